// The built program in a data folder of its own: it reaches its main
// window, and the end of the session (SIGTERM, or SIGINT from a terminal)
// closes it the ordinary way, also when it comes while the program is
// still starting; the first start's setup stops for it at once. A start
// that cannot use its databases (a damaged file, a full disk) ends with
// exit code 1 and leaves the folder as it was.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <functional>
#include <memory>

#include "contest/contest_layer.h"
#include "contest/records/contest_kopf.h"
#include "contest/tables/db_contest.h"
#include "foundation/foundation_layer.h"
#include "foundation/paths/data_folder.h"
#include "foundation/records/record_types.h"
#include "mainwindow/first_start/start_prefixes.h"
#include "mainwindow/mainwindow_layer.h"
#include "refdata/prefix/db_prefix.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "storage/storage_layer.h"
#include "tests/fixtures/caught_signals.h"
#include "tests/fixtures/platform/qt_print.h"
#include "tests/fixtures/test_support.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

// How long a step of the program may take on a busy machine.
constexpr int patienceMs = 60000;

QByteArray readBytes(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString readAll(const QString& file) { return QString::fromUtf8(readBytes(file)); }

// Waits until what holds; false after timeoutMs.
bool waitUntil(const std::function<bool()>& what, int timeoutMs = patienceMs) {
  QElapsedTimer t;
  t.start();
  while (!what()) {
    if (t.elapsed() > timeoutMs) return false;
    QThread::msleep(20);
  }
  return true;
}

// A home of the program's own: its data folder, settings and trace.
class ProgramHome {
 public:
  ProgramHome() { QDir().mkpath(folder()); }
  QString path() const { return home_.path(); }
  QString folder() const { return home_.path() + u"/data/quillory/"_s; }
  // The program writes its diagnostic lines into it, when it is there.
  QString trace() const { return folder() + u"protokoll.dat"_s; }
  bool traced(const QString& text) const { return readAll(trace()).contains(text); }

  // Runs what with the program's services on the data folder, the program
  // not running.
  void withServices(const std::function<void()>& what) const {
    setDataFolder(folder());
    {
      services::ServicesScope scope{
          {&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer, &contestLayer, &mainwindowLayer}};
      what();
    }
    setDataFolder(QString());
  }

  // The prefixes of the excerpt and, unless withoutLog, a contest log with
  // one contact: no dialog waits at the start. Without a log the start
  // asks for one.
  void seed(bool withLog = true) const {
    withServices([&] {
      ASSERT_TRUE(installStartPrefixes(fixturePath(u"cty_excerpt.dat"_s)));
      if (!withLog) return;
      TdbContest kopf(eContestKopf, 0);
      kopf.Clear();
      TContestKopf k = kopf.getRecKopf();
      k.typ = 'f';
      setShortText(k.Name, u"Brisvale 2024"_s);
      kopf.setRec(k);
      ASSERT_TRUE(kopf.Add());
      TdbContest qso(eContestQSO, kopf.getRecKopf().Nummer);
      qso.Clear();
      qso.setclCALL(u"DL1ABC"_s);
      ASSERT_TRUE(qso.Add());
    });
  }

  // The number of prefixes in the data folder's prefix table.
  int prefixes() const {
    int n = -1;
    withServices([&] { n = TdbPrefix(ePrefix, eTreiberSQLite).UsedRecs(); });
    return n;
  }

  // The names of the logs and the calls of their contacts, "name: CALL, ...".
  QStringList logs() const {
    QStringList found;
    withServices([&] {
      TdbContest kopf(eContestKopf, 0);
      for (bool ok = kopf.Erste(0, eDBLimitAll); ok; ok = kopf.Naechste(true, true)) {
        QStringList calls;
        TdbContest qso(eContestQSO, kopf.getRecKopf().Nummer);
        for (bool q = qso.Erste(0, eDBLimitAll); q; q = qso.Naechste(true, true)) calls << qso.clCALL();
        found << shortText(kopf.getRecKopf().Name) + u": "_s + calls.join(u", "_s);
      }
    });
    return found;
  }

 private:
  QTemporaryDir home_;
};

// The program started in a home; it is killed when still running at the
// end of the test.
class Program {
 public:
  // fileSizeLimit above 0: no file can be written past that size, as on a
  // full disk (the writes fail with EFBIG instead of ENOSPC, and the signal
  // such a write would raise is ignored).
  explicit Program(const ProgramHome& home, rlim_t fileSizeLimit = 0) {
    // The trace begins empty (the services of the seeding write into it).
    QFile trace(home.trace());
    trace.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    env.insert(u"HOME"_s, home.path());
    env.insert(u"XDG_DATA_HOME"_s, home.path() + u"/data"_s);
    env.insert(u"XDG_CONFIG_HOME"_s, home.path() + u"/config"_s);
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (fileSizeLimit > 0)
      process_.setChildProcessModifier([fileSizeLimit] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
      });
    process_.start(QStringLiteral(ORVOCONT_PATH), {});
  }
  ~Program() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(10000);
    }
  }
  bool started() { return process_.waitForStarted(patienceMs); }
  bool signal(int number) {
    signalled_.start();
    return ::kill(pid(), number) == 0;
  }
  // Waits for the end within the patience; false when it runs on.
  bool ended() {
    if (process_.waitForFinished(patienceMs)) {
      endedMs_ = signalled_.isValid() ? signalled_.elapsed() : -1;
      return true;
    }
    return false;
  }
  // "exit code n", or "crashed" for an end by a signal (an abort among them).
  QString end() const {
    return process_.exitStatus() == QProcess::NormalExit ? u"exit code %1"_s.arg(process_.exitCode())
                                                         : u"crashed"_s;
  }
  pid_t pid() const { return pid_t(process_.processId()); }
  // The milliseconds from the signal to the end.
  qint64 endedMs() const { return endedMs_; }

 private:
  QProcess process_;
  QElapsedTimer signalled_;
  qint64 endedMs_ = -1;
};

// Starts the program, sends SIGTERM once its trace holds the text (then
// in traceBefore, when given) and expects the end.
void endsOnSigtermAfter(const ProgramHome& home, const QString& traceText, const QString& expectedEnd,
                        rlim_t fileSizeLimit = 0, QString* traceBefore = nullptr) {
  Program program(home, fileSizeLimit);
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(waitUntil([&] { return home.traced(traceText); })) << readAll(home.trace()).toStdString();
  if (traceBefore) *traceBefore = readAll(home.trace());
  ASSERT_TRUE(program.signal(SIGTERM));
  ASSERT_TRUE(program.ended()) << "the program ran on after SIGTERM";
  EXPECT_EQ(program.end(), expectedEnd) << readAll(home.trace()).toStdString();
}

// Starts the program, sends SIGTERM once its trace holds the text, and
// expects the ordinary end: the main window made and closed, exit code 0,
// the databases closed.
void endsOrdinarilyOnSigtermAfter(const QString& traceText, bool withLog = true) {
  ProgramHome home;
  home.seed(withLog);
  QString beforeEnd;
  endsOnSigtermAfter(home, traceText, u"exit code 0"_s, 0, &beforeEnd);
  // The window's close handed the list's column layout to the trace and
  // closed the databases, whose write-ahead files then go.
  const QString traced = readAll(home.trace());
  EXPECT_GT(traced.size(), beforeEnd.size());
  EXPECT_TRUE(traced.contains(u"TContestBrow.FormCreate out"_s)) << traced.toStdString();
  for (const char* db : {"usercontest.db-wal", "usereinstellungen.db-wal", "daten.db-wal"})
    EXPECT_FALSE(QFile::exists(home.folder() + QString::fromUtf8(db))) << db;
}

TEST(ProgramRun, ReachesItsMainWindowAndEndsOrdinarilyOnSigterm) {
  endsOrdinarilyOnSigtermAfter(u"TContestBrow.FormCreate out"_s);
}

// The session ends while the program opens its first database: it still
// comes to its main window and closes it the ordinary way.
TEST(ProgramRun, EndsOrdinarilyOnSigtermWhileItStarts) { endsOrdinarilyOnSigtermAfter(u"IC 1 "_s); }

// The session ends while the first start's notice "Versionsprüfung" waits
// for the operator, before the main window runs: the notice closes, no
// configuration follows, and the program ends the ordinary way.
TEST(ProgramRun, EndsOrdinarilyOnSigtermWhileTheStartNoticeShows) {
  endsOrdinarilyOnSigtermAfter(u"ScaleF: HinweisForm"_s, false);
}

// The next start after a hostile one: it comes to its main window with the
// log of the folder listed (or, in a folder without a log, to the first
// start's question for one) and ends the ordinary way; the folder has its
// prefixes and the log its contact.
void nextStartCompletes(const ProgramHome& home, bool withLog) {
  endsOnSigtermAfter(home, withLog ? u"TContestBrow.FormCreate out"_s : u"ScaleF: HinweisForm"_s, u"exit code 0"_s);
  EXPECT_GT(home.prefixes(), 0);
  if (withLog) {
    EXPECT_EQ(home.logs(), QStringList{u"Brisvale 2024: DL1ABC"_s});
  }
}

// A contest database that cannot be read: after the error message the
// program ends with exit code 1, not by an uncaught exception, and leaves
// the damaged file as it was, for the operator to rescue. Put back sound,
// the file serves the next start. (The message waits for the operator: the
// end of the session answers it here.)
TEST(HostileStart, ADamagedContestDatabaseEndsTheProgramWithExitCodeOne) {
  const struct {
    const char* damage;
    std::function<QByteArray(const QByteArray&)> damaged;
  } cases[] = {
      {"garbage", [](const QByteArray& sound) { return QByteArray(sound.size(), '\x5a'); }},
      {"cut short", [](const QByteArray& sound) { return sound.left(sound.size() / 3); }},
      {"its head overwritten",
       [](const QByteArray& sound) { return sound.left(16) + QByteArray(84, '\xff') + sound.mid(100); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    ProgramHome home;
    home.seed();
    const QString file = home.folder() + u"usercontest.db"_s;
    const QByteArray sound = readBytes(file);
    const QByteArray damaged = c.damaged(sound);
    {
      QFile f(file);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(damaged);
    }
    endsOnSigtermAfter(home, u"ScaleF: FehlerForm"_s, u"exit code 1"_s);
    EXPECT_EQ(readBytes(file), damaged);
    {
      QFile f(file);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(sound);
    }
    nextStartCompletes(home, true);
  }
}

// A disk that is full from the start, in a folder with a log and in a new
// one: after its error messages the program ends with exit code 1; once
// there is room again, the next start completes the folder.
TEST(HostileStart, AFullDiskEndsTheProgramWithExitCodeOne) {
  for (const bool withLog : {true, false}) {
    SCOPED_TRACE(withLog ? "a folder with a log" : "a new folder");
    ProgramHome home;
    if (withLog) home.seed();
    endsOnSigtermAfter(home, u"ScaleF: FehlerForm"_s, u"exit code 1"_s, 4096);
    nextStartCompletes(home, withLog);
  }
}

// The signal while the first start puts the prefixes into a new folder,
// before any window, to one program or to two started at once: each ends
// the ordinary way, before the setup would have ended (it stores the
// prefixes at its end, as one transaction), and the next start completes
// the folder.
void stopsTheFirstStartsSetup(int signalNumber) {
  for (const int programs : {1, 2}) {
    SCOPED_TRACE(u"%1 program(s)"_s.arg(programs).toStdString());
    ProgramHome home;
    std::vector<std::unique_ptr<Program>> started;
    for (int i = 0; i < programs; ++i) {
      started.push_back(std::make_unique<Program>(home));
      ASSERT_TRUE(started.back()->started());
    }
    // The setup has begun once the prefix database is there.
    ASSERT_TRUE(waitUntil([&] {
      return QFile::exists(home.folder() + u"daten.db-wal"_s) &&
             std::all_of(started.begin(), started.end(),
                         [](const auto& p) { return catchesSignals(p->pid(), {SIGTERM, SIGINT}); });
    }));
    for (auto& p : started) ASSERT_TRUE(p->signal(signalNumber));
    for (auto& p : started) {
      ASSERT_TRUE(p->ended()) << "the program ran on after the signal";
      EXPECT_EQ(p->end(), u"exit code 0"_s) << readAll(home.trace()).toStdString();
      std::printf("ended %lld ms after the signal\n", static_cast<long long>(p->endedMs()));
    }
    EXPECT_EQ(home.prefixes(), 0) << "the setup ended before the program";
    nextStartCompletes(home, false);
  }
}

TEST(HostileStart, SigtermStopsTheFirstStartsSetup) { stopsTheFirstStartsSetup(SIGTERM); }

// Ctrl+C in the terminal the program was started from.
TEST(HostileStart, SigintStopsTheFirstStartsSetup) { stopsTheFirstStartsSetup(SIGINT); }

}  // namespace
}  // namespace qy::test
