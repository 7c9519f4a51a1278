// The contest log window on logs of a DOK and DXCC contest with a
// band-and-mode duplicate rule and no serial numbers, each road driven as
// the window drives it (the window model and the judge it asks): the first
// opening of a log no judge has seen, of a log another version of the
// judge marked, the opening of a judged log, the first key in a call (also
// while another program writes the log, and through the window shown
// offscreen, its controls updated and painted), the call check, the save
// (also with the hold's tick a typed contact pays), late entries (also
// the one forgotten contact after an opening), corrections, the deletion
// of the first contact, the full road with its renumbering and the
// closings after the last contact was deleted, after a late entry and
// after a deletion in the middle of the numbers. bench/README.md says what
// each figure times and its goal.

#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QWidget>
#include <cstdlib>
#include <cstring>

#include "bench/bench_start.h"
#include "bench/bench_util.h"
#include "bench/log_window_session.h"
#include "bench/raw_statement.h"
#include "contest/contest_layer.h"
#include "contest/records/call_begrenzung.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "controls/controls_layer.h"
#include "dialogs/configuration/contest_module_access.h"
#include "foundation/dates/vqdates.h"
#include "foundation/foundation_layer.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "layout/layout_layer.h"
#include "logwindow/model/contest_log_model.h"
#include "logwindow/window/contest_log_std.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "settings/setups.h"
#include "storage/database/sql_database.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/storage_layer.h"
#include "storage/table/dbtreiber.h"

namespace {

using namespace Qt::StringLiterals;
using namespace qy::bench;
using qy::Control;

const QChar bands[] = {u'b', u'c', u'e', u'g', u'i', u'k'};
const QString countries[] = {u"DL"_s, u"F"_s, u"G"_s, u"I"_s, u"OK"_s, u"SP"_s, u"EA"_s, u"ON"_s};

QString call(int i) { return u"DL"_s + QString::number(i % 10) + QString::number(i, 36).toUpper(); }
QString dok(int i) { return QString(QChar(u'A' + i % 26)) + QString::number(10 + i % 90); }

// The day of the stored contacts.
constexpr std::int32_t day = 739000;

// Contacts first ... first + count - 1 added to the log as another tool
// adds them: no marks or points, the i-th a copy of the station, band,
// mode and exchange of contact copyOf(i), at the second secondOf(i) of the
// day.
template <class CopyOf, class SecondOf>
void addContacts(Facade& facade, int log, int first, int count, CopyOf&& copyOf, SecondOf&& secondOf) {
  TdbContest q(facade.header.GetQSOTyp(), log);
  q.StartCache(false);
  for (int i = first; i < first + count; ++i) {
    const int c = copyOf(i);
    q.Clear();
    q.setclCALL(call(c));
    q.setclBandcode(bands[c % 6]);
    q.setclMode(c % 3 ? u"CW"_s : u"SSB"_s);
    q.setclDXCC(countries[c % 8]);
    q.setclDOK(dok(c), dok(c)[0]);
    q.setcllfdNummer(i + 1);
    q.setclDatum(day);
    q.setclZeit(secondOf(i));
    q.Add(eDBAddStd);
  }
  q.EndCache(true);
}

// A new log of `count` contacts of one day, as an older program or another
// tool leaves it: numbered in time order, no marks or points, nothing of
// the judge's. It is the current log of the facade; answers its number.
int newLog(Facade& facade, int count) {
  facade.header.Clear();
  TContestKopf k = facade.header.getRecKopf();
  k.typ = 'x';
  facade.header.setRec(k);
  facade.header.Add();
  facade.extra.Clear();
  const int log = facade.header.getRecKopf().Nummer;
  addContacts(facade, log, 0, count, [](int i) { return i; }, [](int i) { return i % 86400; });
  return log;
}

// The median time in microseconds of running sql on the log's file, each
// run binding the call of its number when the statement takes one.
double rawMicroseconds(const QString& path, const QString& sql, int runs) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  double us = 0;
  {
    qy::bench::Raw stmt(db, sql.toUtf8().constData());
    us = qy::bench::medianMicroseconds(runs, [&](int i) {
      if (sqlite3_bind_parameter_count(stmt.stmt) > 0) {
        const QByteArray c = call(i * 7919 % 60000).toUtf8();
        sqlite3_bind_text(stmt.stmt, 1, c.constData(), -1, SQLITE_TRANSIENT);
      }
      long n = 0;
      while (sqlite3_step(stmt.stmt) == SQLITE_ROW) ++n;
      qy::bench::keep(n);
      sqlite3_reset(stmt.stmt);
    });
  }
  sqlite3_close(db);
  return us;
}

// One prepared INSERT of a copy of a stored row into the log's table and
// its COMMIT, in plain SQLite: the least a save can cost. The copy's row
// identity (hrowID) is left empty, so that each insert takes a new one as
// a saved contact does. Median microseconds.
double rawInsertMicroseconds(const LogTable& log, int runs) {
  sqlite3* db = nullptr;
  sqlite3_open(QFile::encodeName(log.path).constData(), &db);
  sqlite3_busy_timeout(db, 30000);
  const QString copy = u"CREATE TEMP TABLE template_row AS SELECT * FROM "_s + log.table +
                       u" LIMIT 1; UPDATE template_row SET hrowID = NULL;"_s;
  sqlite3_exec(db, copy.toUtf8().constData(), nullptr, nullptr, nullptr);
  double us = 0;
  {
    qy::bench::Raw insert(db, ("INSERT INTO " + log.table + " SELECT * FROM template_row").toUtf8().constData());
    bool failed = false;
    us = qy::bench::medianMicroseconds(runs, [&](int) {
      sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
      failed = sqlite3_step(insert.stmt) != SQLITE_DONE || failed;
      sqlite3_reset(insert.stmt);
      sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    });
    if (failed) std::fprintf(stderr, "the raw insert failed: %s\n", sqlite3_errmsg(db));
  }
  sqlite3_close(db);
  return us;
}

// Marks the log as judged by another version of the judge: its mark
// names other rules, as the previous version's mark does.
void judgedByAnotherVersion(const QString& path) {
  sqlite3* db = nullptr;
  sqlite3_open(QFile::encodeName(path).constData(), &db);
  sqlite3_busy_timeout(db, 30000);
  if (sqlite3_exec(db, "UPDATE qy_judge SET regeln = 'previous version'", nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_changes(db) == 0)
    std::fprintf(stderr, "the log keeps its mark: %s\n", sqlite3_errmsg(db));
  sqlite3_close(db);
}

// The shown widget of the window's control of that name.
QWidget* shownWidget(const QString& name) {
  for (QWidget* w : QApplication::allWidgets())
    if (w->objectName() == name && w->isVisible()) return w;
  return nullptr;
}

// A key pressed and released in widget, and what it posts run (the
// controls' updates and their paint); the median microseconds of runs
// first keys in the call of a new contact, each emptied afterwards
// (Escape, untimed).
double keyThroughWindow(QWidget* call, int runs) {
  const auto key = [call](int code, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(call, &press);
    QApplication::sendEvent(call, &release);
    QApplication::processEvents();
  };
  std::vector<double> keys;
  for (int i = 0; i < runs; ++i) {
    keys.push_back(qy::bench::microsecondsOnce([&] { key(Qt::Key_D, u"D"_s); }));
    key(Qt::Key_Escape, u"\x1b"_s);
  }
  return qy::bench::median(keys);
}

// Types and saves a contact as the window does with a typed one: the call
// begins it, the hold's timer ticks once and holds its number, then the
// save.
void saveTyped(qy::ContestLogModel& m, const QString& callsign, std::int32_t date, std::int32_t seconds) {
  m.setText(Control::eCall, callsign);
  m.holdTimerTick();
  m.setText(Control::eDatumD, oDates->DateToDateString(date, DefaultDatePicture));
  m.setText(Control::eZeitD, oDates->TimeToTimeString(seconds, u"hh:mm"_s));
  m.btnSpeichernaClick();
}

// The first key in the call of a new contact, as the window hands it to
// the entry (the call timer restarted, the entry's number left to the
// hold's timer), and the tick of the hold's timer after it, each run's
// contact emptied afterwards (Escape): the median microseconds of each.
// While other holds the write lock of the log's file (another program
// writing it), the hold's tick finds the log written and leaves the
// number to its next tick.
std::pair<double, double> firstKeyAndHold(qy::ContestLogModel& m, int runs) {
  std::vector<double> keys, holds;
  for (int i = 0; i < runs; ++i) {
    keys.push_back(qy::bench::microsecondsOnce([&] { m.setText(Control::eCall, u"D"_s); }));
    holds.push_back(qy::bench::microsecondsOnce([&] { m.holdTimerTick(); }));
    m.btnCleara1Click(false);
  }
  return {qy::bench::median(keys), qy::bench::median(holds)};
}

// The reference of the first (or last) contact in time order, as the log
// list in time order shows it.
int refInTimeOrder(qy::ContestLogModel& m, bool last) {
  TdbContest& q = *m.dbContestQSO;
  const bool found = last ? q.Letzte(qy::keyDatumZeit, eDBLimit1) : q.Erste(qy::keyDatumZeit, eDBLimit1);
  const int ref = found ? q.getWorkRefNr() : 0;
  q.Clear();
  return ref;
}

// The reference of the contact in the middle of the numbers of a log
// numbered 1, 2, 3 ... in time order.
int refInTheMiddle(qy::ContestLogModel& m) {
  TdbContest& q = *m.dbContestQSO;
  const int ref = q.UsedRecs() / 2;
  const bool found = q.FindByRef(ref);
  q.Clear();
  return found ? ref : 0;
}

// Closing the window after a change: each of three runs opens the window
// (the closing before closed it), makes the change (given the window and
// the run's number) and times the closing; the median milliseconds.
template <class Change>
double closingAfter(std::unique_ptr<qy::ContestLogModel>& m, Change&& change) {
  std::vector<double> closings;
  for (int run = 0; run < 3; ++run) {
    if (!m) m = openWindow();
    change(*m, run);
    closings.push_back(qy::bench::microsecondsOnce([&] { closeWindow(m); }));
  }
  return qy::bench::median(closings) / 1000.0;
}

// A late entry: a contact made the day before every stored one; the
// median milliseconds of `runs` of them.
double lateEntryBeforeAll(qy::ContestLogModel& m, int runs) {
  return qy::bench::medianMicroseconds(runs, [&](int i) {
           save(m, u"G"_s + QString::number(i) + u"FIRST"_s, day - 1, 60 * i);
         }) /
         1000.0;
}

// The rules of the benchmark's contest.
void contestRules(TContestRec& rec) {
  for (int i = 0; i < 6; ++i) rec.BandArray[i + 1] = bands[i];
  rec.ModeArray[1] = u"CW"_s;
  rec.ModeArray[2] = u"SSB"_s;
  rec.MultiSet.include(qy::multiTyp::dok);
  rec.MultiSet.include(qy::multiTyp::dxcc);
  rec.Callbegrenzung = CallBandMode;
}

const std::initializer_list<const qy::services::ServiceLayer*> windowLayers = {
    &qy::foundationLayer, &qy::storageLayer,           &qy::refdataLayer,  &qy::settingsLayer,
    &qy::contestLayer,    &qy::foundationWindowsLayer, &qy::controlsLayer, &qy::layoutLayer};

// The day the two programs type on, after every other contact.
constexpr std::int32_t twoProgramsDay = day + 6;
// How many contacts each of the two programs saves, and the longest pause
// of this one before a save.
constexpr int twoProgramsSaves = 25;
constexpr int pauseBeforeSaveMs = 1000;
// How long one program waits for the other's line before it gives up.
constexpr int otherProgramPatienceMs = 60000;

// The other program on the log: started by the benchmark as a process of
// its own on its data folder and log (the arguments after
// --other-program). For each "key" line on its input, which this program
// writes while its save holds the log's write lock, it types the first key
// of a contact's call and ticks the hold's timer once, which finds the log
// written ("keyed"; "held at once" when it did not: the two did not
// overlap), then ticks it every millisecond until its number is held,
// saves the contact and says how long its hold waited: the microseconds
// from the key until the number was held ("saved <us>").
int otherProgram(int argc, char** argv) {
  if (argc < 4) return 2;
  qy::bench::Start<QApplication> program(argc, argv, windowLayers, QString::fromLocal8Bit(argv[2]));
  oSetups->getContest()->MeldungenUnterdruecken = true;
  Facade facade;
  qy::Hook<qy::ContestModuleAccess>::Scope scope{&facade};
  contestRules(facade.rec);
  const int log = std::atoi(argv[3]);
  if (!facade.header.FindeNr(log)) return 3;
  if (!facade.extra.FindeNr(log)) facade.extra.Clear();
  std::unique_ptr<qy::ContestLogModel> m = openWindow();
  const auto say = [](const char* line) {
    std::puts(line);
    std::fflush(stdout);
  };
  say("open");
  char line[64];
  for (int i = 0; i < twoProgramsSaves && std::fgets(line, sizeof line, stdin); ++i) {
    const QString callsign = u"OT"_s + QString::number(i) + u"HER"_s;
    QElapsedTimer held;
    held.start();
    m->setText(Control::eCall, callsign);
    m->holdTimerTick();
    const bool waits = !m->numbersHeld();
    say(waits ? "keyed" : "held at once");
    while (!m->numbersHeld()) {
      QThread::msleep(1);
      m->holdTimerTick();
    }
    const qint64 waitedUs = held.nsecsElapsed() / 1000;
    save(*m, callsign, twoProgramsDay, 120 * i);
    std::printf("saved %lld\n", static_cast<long long>(waitedUs));
    std::fflush(stdout);
  }
  closeWindow(m);
  return 0;
}

// The next line of the other program, trimmed; empty when none came in
// time.
QByteArray lineOf(QProcess& other) {
  while (!other.canReadLine() && other.waitForReadyRead(otherProgramPatienceMs)) {
  }
  return other.readLine().trimmed();
}

// Two programs on the log: the other program (otherProgram) types a
// contact while this one saves, its first key made while this program's
// save holds the log's write lock (a temporary trigger on the log's table
// of this program's connection asks for the key once the save has stored
// its row, and the save goes on once the key was made), and saves it after
// its hold; this program saves at a moment of its own after each of the
// other's saves, so each save but the first follows a change of the
// other's. Answers the wall and CPU times of this program's saves, less
// the time a save stood still for the other's key, and the other's waits
// for its holds, in microseconds; fewer than twoProgramsSaves of them
// where the other program stopped, or its key did not meet a save.
struct TwoPrograms {
  std::vector<double> wall, cpu, otherHoldWaits;
};
TwoPrograms twoPrograms(qy::ContestLogModel& m, Facade& facade, const QString& folder, int log, const char* self) {
  TwoPrograms t;
  QProcess other;
  other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  other.start(QString::fromLocal8Bit(self), {u"--other-program"_s, folder, QString::number(log)});
  if (!other.waitForStarted() || lineOf(other) != "open") return t;
  TdbContest probe(facade.header.GetQSOTyp(), log);
  TSqLiteDriver& table = *probe.getDB()->sqlite();
  qy::sqlite::Connection& connection = table.database()->connection();
  bool asked = false, keyed = false;
  double stoodStillUs = 0;
  const bool hooked =
      connection.createScalarFunction(u"bench_other_key"_s, 0,
                                      [&](const QVariantList&) {
                                        if (!asked) {
                                          asked = true;
                                          stoodStillUs = qy::bench::microsecondsOnce([&] {
                                            other.write("key\n");
                                            keyed = lineOf(other) == "keyed";
                                          });
                                        }
                                        return QVariant();
                                      }) &&
      connection.exec(u"CREATE TEMP TRIGGER bench_other_key AFTER INSERT ON main.\""_s + table.tableName() +
                      u"\" BEGIN SELECT bench_other_key(); END"_s);
  if (!hooked) {
    std::fprintf(stderr, "no trigger for the other program's key: %s\n", qPrintable(connection.lastError()));
    other.kill();
    other.waitForFinished();
    return t;
  }
  QRandomGenerator moments(11);
  for (int i = 0; i < twoProgramsSaves; ++i) {
    QThread::msleep(std::uint32_t(moments.bounded(pauseBeforeSaveMs)));
    asked = keyed = false;
    const qy::bench::WallAndCpu s = qy::bench::wallAndCpuOnce(
        [&] { save(m, u"TW"_s + QString::number(i) + u"OPR"_s, twoProgramsDay, 120 * i + 60); });
    const QByteArray saved = lineOf(other);
    if (!keyed || !saved.startsWith("saved ")) {
      std::fprintf(stderr, "the other program's key %s this program's save\n",
                   asked ? "did not wait for" : "was never asked for in");
      break;
    }
    t.wall.push_back(s.wallUs - stoodStillUs);
    t.cpu.push_back(s.cpuUs);
    t.otherHoldWaits.push_back(saved.mid(6).toDouble());
  }
  // The trigger goes, and the function no longer reaches this call's state.
  static_cast<void>(connection.exec(u"DROP TRIGGER IF EXISTS temp.bench_other_key"_s));
  static_cast<void>(
      connection.createScalarFunction(u"bench_other_key"_s, 0, [](const QVariantList&) { return QVariant(); }));
  other.closeWriteChannel();
  if (!other.waitForFinished(otherProgramPatienceMs)) other.kill();
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--other-program") == 0) return otherProgram(argc, argv);
  qy::bench::Start<QApplication> program(argc, argv, windowLayers);
  oSetups->getContest()->MeldungenUnterdruecken = true;
  Facade facade;
  qy::Hook<qy::ContestModuleAccess>::Scope scope{&facade};
  contestRules(facade.rec);

  // The first opening of a log no judge has marked: each run a new log,
  // the file without the judge's table and triggers.
  std::unique_ptr<qy::ContestLogModel> m;
  std::vector<double> firstOpenings;
  int log = 0;
  for (int run = 0; run < 3; ++run) {
    if (m) closeWindow(m);
    log = newLog(facade, 50000);
    withoutJudgeMarks(logTable(facade, log).path);
    firstOpenings.push_back(qy::bench::microsecondsOnce([&] { m = openWindow(); }));
  }
  const LogTable table = logTable(facade, log);
  const double scan = rawMicroseconds(table.path, u"SELECT * FROM "_s + table.table, 5) / 1000.0;
  qy::bench::report("logwindow.open_first_50k", qy::bench::median(firstOpenings) / 1000.0, "ms", scan);

  // Opening the log again, now that the judge has marked it.
  std::vector<double> openings;
  for (int run = 0; run < 3; ++run) {
    closeWindow(m);
    openings.push_back(qy::bench::microsecondsOnce([&] { m = openWindow(); }));
  }
  qy::bench::report("logwindow.open_50k", qy::bench::median(openings) / 1000.0, "ms", scan);

  // The first opening after another version of the judge marked the log.
  std::vector<double> versionOpenings;
  for (int run = 0; run < 3; ++run) {
    closeWindow(m);
    judgedByAnotherVersion(table.path);
    versionOpenings.push_back(qy::bench::microsecondsOnce([&] { m = openWindow(); }));
  }
  qy::bench::report("logwindow.open_judged_by_another_version_50k", qy::bench::median(versionOpenings) / 1000.0,
                    "ms", scan);

  // The first key in the call through the log window shown offscreen:
  // the key's events, the entry and the controls following, their paint.
  double windowKeyUs = 0;
  {
    closeWindow(m);
    TContestLogStd* window = TContestLogStd::initDirekt(Application, 0);
    window->SetBounds(20, 20, 1400, 860);
    window->preeingabe(0, false);
    window->Show();
    QApplication::processEvents();
    if (QWidget* call = shownWidget(u"eCall"_s)) {
      call->setFocus();
      QApplication::processEvents();
      windowKeyUs = keyThroughWindow(call, 30);
    } else {
      std::fprintf(stderr, "the log window shows no call field\n");
      qy::bench::unmeasured("logwindow.first_key_window_50k");
    }
    window->Free();
    m = openWindow();
  }

  // The first key in the call, while no other program writes the log and
  // while another holds its write lock.
  const auto [keyUs, holdUs] = firstKeyAndHold(*m, 50);
  double writtenMs = 0;
  {
    sqlite3* other = nullptr;
    sqlite3_open(QFile::encodeName(table.path).constData(), &other);
    if (sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
      std::fprintf(stderr, "the other program cannot write: %s\n", sqlite3_errmsg(other));
    const auto [writtenKeyUs, writtenHoldUs] = firstKeyAndHold(*m, 20);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    writtenMs = (writtenKeyUs + writtenHoldUs) / 1000.0;
  }

  m->useCallTimer(false);
  const double checkUs = qy::bench::medianMicroseconds(300, [&](int i) {
    m->setText(Control::eCall, call((i * 7919) % 60000));
    m->wagPost_Edit(Control::eCall);
  });
  qy::bench::report("logwindow.call_check_50k", checkUs, "us",
                    rawMicroseconds(table.path, u"SELECT * FROM "_s + table.table + u" WHERE Call = ?"_s, 2000));

  // Each saved contact comes after the stored ones (the day after them,
  // a minute of its own), as typed during the contest.
  const int saves = 200;
  const double saveUs = qy::bench::medianMicroseconds(
      saves, [&](int i) { save(*m, u"F"_s + QString::number(i) + u"XYZ"_s, day + 1, 60 * i); });
  // The same with the hold's tick every typed contact pays, after them.
  const double saveTypedUs = qy::bench::medianMicroseconds(
      saves, [&](int i) { saveTyped(*m, u"T"_s + QString::number(i) + u"XYZ"_s, day + 2, 60 * i); });

  // Late entries: a contact the operator forgot, made ten minutes before
  // the last stored one; and one made before every stored contact.
  const std::int32_t lastMinute = (saves - 1) * 60;
  const double lateRecentUs = qy::bench::medianMicroseconds(5, [&](int i) {
    save(*m, u"G"_s + QString::number(i) + u"LATE"_s, day + 2, lastMinute - 10 * 60 + 60 * i);
  });
  const double lateFirstMs = lateEntryBeforeAll(*m, 3);
  // The operator's one forgotten contact right after the window opened:
  // each of three runs opens the window anew and saves one contact made
  // before every stored one (each run's a day before the last run's).
  std::vector<double> lateAfterOpenings;
  for (int run = 0; run < 3; ++run) {
    closeWindow(m);
    m = openWindow();
    lateAfterOpenings.push_back(qy::bench::microsecondsOnce(
        [&] { save(*m, u"J"_s + QString::number(run) + u"FIRST"_s, day - 10 - run, 3600); }));
  }
  const double lateAfterOpeningMs = qy::bench::median(lateAfterOpenings) / 1000.0;

  // A correction that turns a contact into a duplicate of an earlier one,
  // and back: the contact loaded as the log list loads it, its call
  // changed and stored through the judge as the QSO edit dialog does, and
  // the window following.
  TdbContest& q = *m->dbContestQSO;
  QList<int> refs;
  q.Erste(qy::keyNummer, eDBLimitCache);
  for (int n = 0; n < 121; ++n, q.Naechste(true, true))
    if (n >= 100) refs.append(q.getWorkRefNr());
  const double correctUs = qy::bench::medianMicroseconds(21, [&](int i) {
    m->LadeKontakt(refs[i]);
    q.setclCALL(i % 2 ? call(6) : call(0));
    m->speichereKorrektur(true);
    m->NachAendern(true);
    q.Clear();
  });

  // A correction of the time of the last contact to before the first: the
  // operator's clock was ahead (before the forgotten contacts above too).
  const double toStartUs = qy::bench::medianMicroseconds(3, [&](int) {
    m->LadeKontakt(refInTimeOrder(*m, true));
    q.setclDatum(day - 20);
    m->speichereKorrektur(true);
    m->NachAendern(true);
    q.Clear();
  });

  // The deletion of the first contact, through the window's deletion with
  // its safety question answered yes.
  const double deleteUs =
      qy::bench::medianMicroseconds(3, [&](int) { deleteThroughWindow(*m, refInTimeOrder(*m, false)); });

  // The log window's full road: every contact judged again in time order,
  // the numbers made to run in that order, the window's counts. Each run
  // follows a late entry before every contact, which the road numbers.
  std::vector<double> fullRoads;
  for (int run = 0; run < 3; ++run) {
    save(*m, u"H"_s + QString::number(run) + u"FIRST"_s, day - 21, 60 * run);
    fullRoads.push_back(qy::bench::microsecondsOnce([&] {
      m->NeuNummerierung(true, true);
      m->countAllAnew();
      m->AktualisiereMultiesUndPunkteImEditor(false);
    }));
  }
  const double fullMs = qy::bench::median(fullRoads) / 1000.0;

  // Closing the window after the last contact in time order was deleted:
  // the numbers stand in time order, only the next contact's number is to
  // follow the last again.
  const double closeMs =
      closingAfter(m, [](qy::ContestLogModel& w, int) { deleteThroughWindow(w, refInTimeOrder(w, true)); });

  // Closing the window after a contact the operator forgot, made in the
  // middle of the log's time: it took the next number, and the contacts
  // after it in time order are to move one number on.
  const double closeLateMs = closingAfter(m, [](qy::ContestLogModel& w, int run) {
    save(w, u"K"_s + QString::number(run) + u"LATE"_s, day, 25000 + 60 * run);
  });

  // Closing the window after the deletion of the contact in the middle of
  // the numbers: the contacts after it are to move one number back.
  const double closeMiddleMs =
      closingAfter(m, [](qy::ContestLogModel& w, int) { deleteThroughWindow(w, refInTheMiddle(w)); });

  qy::bench::report("logwindow.full_recount_50k", fullMs, "ms", scan);
  const double insertUs = rawInsertMicroseconds(table, saves);
  qy::bench::report("logwindow.first_key_50k", keyUs / 1000.0, "ms", insertUs / 1000.0);
  qy::bench::report("logwindow.hold_numbers_50k", holdUs / 1000.0, "ms", insertUs / 1000.0);
  qy::bench::report("logwindow.first_key_log_written_50k", writtenMs, "ms");
  if (windowKeyUs > 0)
    qy::bench::report("logwindow.first_key_window_50k", windowKeyUs / 1000.0, "ms", insertUs / 1000.0);
  qy::bench::report("logwindow.save_50k", saveUs, "us", insertUs);
  qy::bench::report("logwindow.save_typed_50k", saveTypedUs, "us", insertUs);
  qy::bench::report("logwindow.correct_50k", correctUs / 1000.0, "ms", fullMs);
  qy::bench::report("logwindow.late_entry_recent_50k", lateRecentUs / 1000.0, "ms", fullMs);
  qy::bench::report("logwindow.late_entry_50k", lateFirstMs, "ms", fullMs);
  qy::bench::report("logwindow.late_entry_after_opening_50k", lateAfterOpeningMs, "ms", fullMs);
  qy::bench::report("logwindow.correct_time_to_start_50k", toStartUs / 1000.0, "ms", fullMs);
  qy::bench::report("logwindow.delete_first_50k", deleteUs / 1000.0, "ms", fullMs);
  qy::bench::report("logwindow.close_after_deleting_last_50k", closeMs, "ms", fullMs);
  qy::bench::report("logwindow.close_after_late_entry_50k", closeLateMs, "ms", fullMs);
  qy::bench::report("logwindow.close_after_deleting_middle_50k", closeMiddleMs, "ms", fullMs);

  // Two programs on the log, the other typing while this one saves.
  m = openWindow();
  const TwoPrograms two = twoPrograms(*m, facade, program.path(), log, argv[0]);
  closeWindow(m);
  if (two.wall.size() < std::size_t(twoProgramsSaves)) {
    std::fprintf(stderr, "the two programs saved %zu of %d contacts each\n", two.wall.size(), twoProgramsSaves);
    for (const char* figure : {"logwindow.two_programs_save_50k", "logwindow.two_programs_save_p99_50k",
                               "logwindow.two_programs_save_cpu_50k", "logwindow.two_programs_save_cpu_p99_50k",
                               "logwindow.two_programs_hold_wait_50k"})
      qy::bench::unmeasured(figure);
  } else {
    const double saveP99 = qy::bench::percentile(two.wall, 0.99);
    qy::bench::report("logwindow.two_programs_save_50k", qy::bench::median(two.wall) / 1000.0, "ms",
                      insertUs / 1000.0);
    qy::bench::report("logwindow.two_programs_save_p99_50k", saveP99 / 1000.0, "ms", insertUs / 1000.0);
    qy::bench::report("logwindow.two_programs_save_cpu_50k", qy::bench::median(two.cpu) / 1000.0, "ms",
                      insertUs / 1000.0);
    qy::bench::report("logwindow.two_programs_save_cpu_p99_50k", qy::bench::percentile(two.cpu, 0.99) / 1000.0,
                      "ms", insertUs / 1000.0);
    // The other program's longest wait for its hold beside this one's
    // longest save.
    qy::bench::report("logwindow.two_programs_hold_wait_50k",
                      qy::bench::percentile(two.otherHoldWaits, 1.0) / 1000.0, "ms",
                      qy::bench::percentile(two.wall, 1.0) / 1000.0);
  }

  // A contact the operator forgot, made in the middle of the log's time:
  // the contacts after it in time order are judged again where it moves a
  // verdict. The median of five such saves.
  m = openWindow();
  const double lateMiddleMs = qy::bench::medianMicroseconds(5, [&](int i) {
                                save(*m, u"M"_s + QString::number(i) + u"MIDDLE"_s, day, 43200 + 60 * i);
                              }) /
                              1000.0;
  closeWindow(m);
  qy::bench::report("logwindow.late_entry_middle_50k", lateMiddleMs, "ms", fullMs);

  // The late entry before every contact in a log of 5,000.
  newLog(facade, 5000);
  m = openWindow();
  qy::bench::report("logwindow.late_entry_5k", lateEntryBeforeAll(*m, 3), "ms");
  closeWindow(m);

  // The opening of a judged log of 20,000 contacts of a contest whose
  // duplicate rule is per band, after another tool added 30,000 rows to
  // it, all copies of one of its contacts made at one moment (the second
  // of its 10,000th contact): the log is judged and numbered anew.
  facade.rec.Callbegrenzung = CallBand;
  const int tied = newLog(facade, 20000);
  m = openWindow();
  closeWindow(m);
  addContacts(facade, tied, 20000, 30000, [](int) { return 9999; }, [](int) { return 9999; });
  const double tiedMs = qy::bench::microsecondsOnce([&] { m = openWindow(); }) / 1000.0;
  closeWindow(m);
  const LogTable tiedTable = logTable(facade, tied);
  qy::bench::report("logwindow.open_copies_at_one_moment_50k", tiedMs, "ms",
                    rawMicroseconds(tiedTable.path, u"SELECT * FROM "_s + tiedTable.table, 5) / 1000.0);
}
