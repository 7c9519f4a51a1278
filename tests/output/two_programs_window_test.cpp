// The log window of one program while another program, a process of its
// own, stores, corrects and deletes contacts in the same log of the prefix
// contest (a serial number over the log): the operator types by keys, the
// window's clock ticks; the number the window shows from the first key in
// the call stays put and is the number the contact is stored and sent
// with; the log list shows the other program's changes at the next tick.

#include <poll.h>
#include <unistd.h>

#include <algorithm>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include "browser/list/vqbrow_dbliste.h"
#include "contest/log/cont_log_alle.h"
#include "contest/rules/contest_fkt.h"
#include "foundation/paths/data_folder.h"
#include "platform/sqlite/connection.h"
#include "platform/sqlite/statement.h"
#include "platform/widgets/label.h"
#include "tests/fixtures/browser/drawn_rows.h"
#include "tests/fixtures/logwindow/program_process.h"
#include "tests/output/operator_road_fixture.h"

namespace qy::test {
namespace {

const char16_t prefixContest = 5;
// How long the other program holds its write of the log at most.
constexpr int otherWritesForMs = 60000;

// The sent serial number of the stored contact of call; -1 when none is.
int sentSerial(std::int32_t log, enumContest kind, const QString& call) {
  TdbContest t(kind, log);
  for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true))
    if (t.clCALL() == call) {
      QString s1, s2, s3, s4;
      TContLogAlle::ZerlegeRST(t.clRSTs(), s1, s2, s3, s4);
      return s2.toInt() == t.cllfdNummer() ? t.cllfdNummer() : -2;
    }
  return -1;
}

class TwoProgramsWindow : public OperatorRoadTest {
 protected:
  // The other program changes this log: this test executable run once
  // more, in its own process, as that program. It stores a contact of
  // call at the time (change "store"), gives the contact of call the call
  // newCall ("correct") or deletes it ("delete").
  bool otherProgram(const QString& change, const QString& call, const QString& time = u"10:01"_s,
                    const QString& newCall = QString()) {
    QProcess other;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"ORVO_OTHER_DATA"_s, dataFolder());
    env.insert(u"ORVO_OTHER_LOG"_s, QString::number(logNumber));
    env.insert(u"ORVO_OTHER_CHANGE"_s, change);
    env.insert(u"ORVO_OTHER_CALL"_s, call);
    env.insert(u"ORVO_OTHER_TIME"_s, time);
    env.insert(u"ORVO_OTHER_NEWCALL"_s, newCall);
    other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    startOther(other, u"OtherProgram.DISABLED_ChangesTheLog"_s, env);
    return other.waitForFinished(120000) && other.exitStatus() == QProcess::NormalExit && other.exitCode() == 0;
  }
  // This test executable run once more as the other program, whose test
  // is named, with env.
  static void startOther(QProcess& other, const QString& test, QProcessEnvironment env) {
    // The whole executable runs the other program's test alone.
    for (const QString& sharding : {u"GTEST_SHARD_INDEX"_s, u"GTEST_TOTAL_SHARDS"_s, u"GTEST_SHARD_STATUS_FILE"_s})
      env.remove(sharding);
    other.setProcessEnvironment(env);
    other.start(QCoreApplication::applicationFilePath(),
                {u"--gtest_filter="_s + test, u"--gtest_also_run_disabled_tests"_s});
  }
  QString shownNumber() const { return ctl<TLabel>(u"lNummer"_s)->Caption().trimmed(); }
  // The log of the prefix contest opened in its window, shown: the kind
  // of its contacts.
  enumContest openPrefixContestLog() {
    oSetups->getContest()->MeldungenUnterdruecken = true;
    openLogWindow(prefixContest, [](TContestKopf& k) {
      setShortText(k.Call, u"DL1ABC"_s);
      k.Teilnahmeart = 1;
    });
    showForm(caller.get());
    return module.kopf.GetQSOTyp();
  }
};

TEST_F(TwoProgramsWindow, TheNumberShownFromTheFirstKeyStaysAndIsStored) {
  const enumContest kind = openPrefixContestLog();
  showModal([&] {
    TWinControl* eCall = ctl<TWinControl>(u"eCall"_s);
    focus(eCall);
    tippe(u"G4AAA{Enter}{Pause}1{Enter}25.05.2024{Enter}10:00{Enter}"_s);
    advanceClock(2000);
    // The empty entry holds no number and shows none.
    EXPECT_EQ(shownNumber(), u""_s);
    // The operator begins the next contact; meanwhile the other program
    // stores one, and the window's clock ticks on.
    tippe(u"D"_s);
    // The hold's timer holds the number shown.
    advanceClock(100);
    const QString shown = shownNumber();
    EXPECT_EQ(shown, u"2"_s);
    EXPECT_TRUE(otherProgram(u"store"_s, u"OK1OTH"_s));
    advanceClock(3000);
    saveScreen(window_, u"TwoProgramsWindow.begun"_s);
    EXPECT_EQ(shownNumber(), shown) << "the number changed under the operator";
    tippe(u"N1AAC{Enter}{Pause}7{Enter}25.05.2024{Enter}10:02{Enter}"_s);
    EXPECT_EQ(sentSerial(logNumber, kind, u"DN1AAC"_s), 2);
    // The other program's contact took the next number.
    EXPECT_EQ(sentSerial(logNumber, kind, u"OK1OTH"_s), 3);
    advanceClock(2000);
    EXPECT_EQ(shownNumber(), u""_s);
    EXPECT_TRUE(presenter.messages.isEmpty());
    click(ctl(u"MenueBeenden"_s));
  });
}

// Another program writes the log for seconds (its closing renumbers a
// large log) while the operator begins a contact: every key of the call
// reaches its field at once all the same, while the other program still
// writes; the entry holds its number once the log is free, and the
// contact is stored with the number it showed.
TEST_F(TwoProgramsWindow, KeysReachTheirFieldWhileAnotherProgramWrites) {
  const enumContest kind = openPrefixContestLog();
  const auto database = window_->model().dbContestQSO->getDB()->sqlite()->database();
  const QString file = database->path();
  // The window's statements wait for the other program's lock as long as
  // it may hold it: a key or a timer that waited for it would hold the
  // test up until the other program gives up, however busy the machine.
  ASSERT_TRUE(database->connection().setBusyTimeout(otherWritesForMs + 10000));
  showModal([&] {
    auto* eCall = ctl<TEdit>(u"eCall"_s);
    focus(eCall);
    QProcess other;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"ORVO_OTHER_FILE"_s, file);
    other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    startOther(other, u"OtherProgram.DISABLED_WritesTheLog"_s, env);
    QByteArray said;
    while (!said.contains("holding") && other.waitForReadyRead(60000)) said += other.readAllStandardOutput();
    EXPECT_TRUE(said.contains("holding")) << said.constData();
    // Each key is in the field once its handler returns, in the order
    // typed; the slowest key is printed (the bench holds its figure).
    QString typed;
    qint64 slowestUs = 0;
    for (const QChar key : u"OK1ABC"_s) {
      QElapsedTimer took;
      took.start();
      tippe(QString(key));
      slowestUs = std::max(slowestUs, took.nsecsElapsed() / 1000);
      typed += key;
      EXPECT_EQ(eCall->Text(), typed);
    }
    // The call check after the last key and the hold's timer run while
    // the log is written: neither waits for it, the hold is left to a
    // later tick.
    advanceClock(300);
    // Told to end now, the other program says whether it still wrote.
    other.write("\n");
    other.closeWriteChannel();
    std::printf("slowest key while another program wrote the log: %lld us\n", static_cast<long long>(slowestUs));
    EXPECT_EQ(eCall->Text(), u"OK1ABC"_s);
    saveScreen(window_, u"TwoProgramsWindow.keysWhileWritten"_s);
    EXPECT_TRUE(other.state() == QProcess::NotRunning || other.waitForFinished(60000));
    EXPECT_EQ(other.exitCode(), 0) << "the keys waited for the other program's write";
    // The log free, the entry holds the number it shows.
    advanceClock(100);
    EXPECT_EQ(shownNumber(), u"1"_s);
    sqlite::Connection reader;
    EXPECT_TRUE(reader.open(file, sqlite::OpenMode::ReadOnly));
    sqlite::Statement held(reader, u"SELECT number FROM qy_serials"_s);
    EXPECT_TRUE(held.step() == sqlite::StepResult::Row && held.columnInt(0) == 1) << "no number held";
    tippe(u"{Enter}{Pause}1{Enter}25.05.2024{Enter}10:00{Enter}"_s);
    EXPECT_EQ(sentSerial(logNumber, kind, u"OK1ABC"_s), 1);
    EXPECT_TRUE(presenter.messages.isEmpty());
    click(ctl(u"MenueBeenden"_s));
  });
}

// Another program's change (a contact stored, corrected, deleted) shows
// in the log list at the window's next clock tick, with the score panel:
// a list on the log's last contact, as the entry leaves it, moves on to
// the new last; a list the operator moved onto a contact stays there; the
// entry keeps its focus and its fields.
TEST_F(TwoProgramsWindow, TheListShowsTheOtherProgramsChangesAtTheNextTick) {
  openPrefixContestLog();
  showModal([&] {
    TvqBrowDBListeCtrl* list = ctl<TvqBrowPanel>(u"BrowLogbuch"_s)->BrowDBListeCtrl();
    const auto shows = [&](const QString& call) {
      const QStringList rows = drawnRows(list);
      return std::any_of(rows.begin(), rows.end(), [&](const QString& row) { return row.contains(call); });
    };
    const auto currentCall = [&] { return list->GetDataSet()->FieldText(u"Call"_s).trimmed(); };
    const auto totalQsos = [&] { return ctl<TLabel>(u"ltotalqso"_s)->Caption().trimmed(); };
    const auto focused = [&] { return controlOfWidget(widgetOf(window_)->focusWidget()); };
    auto* eCall = ctl<TWinControl>(u"eCall"_s);
    focus(eCall);
    tippe(u"G4AAA{Enter}{Pause}1{Enter}25.05.2024{Enter}10:00{Enter}"_s);
    tippe(u"G4AAB{Enter}{Pause}2{Enter}25.05.2024{Enter}10:02{Enter}"_s);
    advanceClock(2000);
    ASSERT_EQ(totalQsos(), u"2 QSO"_s);
    const auto entry = [&] {
      QStringList texts;
      for (const QString& name : {u"eCall"_s, u"eRSTr2"_s, u"eDatumD"_s, u"eZeitD"_s})
        texts << ctl<TEdit>(name)->Text();
      return texts;
    };
    const QStringList entryBefore = entry();

    // The entry empty, the list on the last contact: the other program
    // stores a later one.
    ASSERT_TRUE(otherProgram(u"store"_s, u"OK1OTH"_s, u"10:05"_s));
    advanceClock(1000);
    saveScreen(window_, u"TwoProgramsWindow.otherStored"_s);
    EXPECT_EQ(totalQsos(), u"3 QSO"_s);
    EXPECT_TRUE(shows(u"OK1OTH"_s)) << drawnRows(list).join(u'\n').toStdString();
    EXPECT_EQ(currentCall(), u"OK1OTH"_s);
    EXPECT_EQ(focused(), eCall);
    EXPECT_EQ(entry(), entryBefore);

    // The operator looks at his first contact in the list meanwhile.
    TWinControl* rows = zeileWaehlen(refVon(u"G4AAA"_s, u"10:00"_s));
    ASSERT_TRUE(otherProgram(u"correct"_s, u"OK1OTH"_s, {}, u"OK1OTX"_s));
    advanceClock(1000);
    saveScreen(window_, u"TwoProgramsWindow.otherCorrected"_s);
    EXPECT_TRUE(shows(u"OK1OTX"_s)) << drawnRows(list).join(u'\n').toStdString();
    EXPECT_FALSE(shows(u"OK1OTH"_s));
    EXPECT_EQ(currentCall(), u"G4AAA"_s);
    ASSERT_TRUE(otherProgram(u"delete"_s, u"OK1OTX"_s));
    advanceClock(1000);
    saveScreen(window_, u"TwoProgramsWindow.otherDeleted"_s);
    EXPECT_EQ(totalQsos(), u"2 QSO"_s);
    EXPECT_FALSE(shows(u"OK1OTX"_s));
    EXPECT_EQ(currentCall(), u"G4AAA"_s);
    EXPECT_EQ(focused(), rows);
    EXPECT_TRUE(presenter.messages.isEmpty());
    click(ctl(u"MenueBeenden"_s));
  });
}

// The other program of the test above: it writes the log file named in
// its environment, holding its write transaction until the test tells it
// to end (a line on its input), or for otherWritesForMs; its exit code
// tells whether the test told it in time (0) or the time ran out (3).
TEST(OtherProgram, DISABLED_WritesTheLog) {
  sqlite::Connection writer;
  ASSERT_TRUE(writer.open(qEnvironmentVariable("ORVO_OTHER_FILE")));
  ASSERT_TRUE(writer.exec(u"BEGIN IMMEDIATE"_s)) << writer.lastError().toStdString();
  std::printf("holding\n");
  std::fflush(stdout);
  pollfd input{STDIN_FILENO, POLLIN, 0};
  const bool told = poll(&input, 1, otherWritesForMs) == 1;
  ASSERT_TRUE(writer.exec(u"COMMIT"_s));
  std::fflush(stdout);
  if (!told) _exit(3);
}

// The other program of the tests above, run as a process of its own: it
// opens the log named in its environment with the contest's rules and
// types and stores one contact, corrects one in "QSO ändern" or deletes
// one, as its environment says (otherProgram).
TEST(OtherProgram, DISABLED_ChangesTheLog) {
  const QString folder = qEnvironmentVariable("ORVO_OTHER_DATA");
  const std::int32_t log = qEnvironmentVariableIntValue("ORVO_OTHER_LOG");
  ASSERT_FALSE(folder.isEmpty());
  setDataFolder(folder);
  services::ServicesScope services{&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer, &contestLayer};
  TContestRec rec;
  {
    TdbContest header(eContestKopf, 0);
    ASSERT_TRUE(header.FindeNr(log));
    oContestFkt->InitContestRec(rec, header, QChar(prefixContest), false, 1);
  }
  Program p(log, rec);
  const QString change = qEnvironmentVariable("ORVO_OTHER_CHANGE");
  const QString call = qEnvironmentVariable("ORVO_OTHER_CALL");
  if (change == u"store") {
    EXPECT_TRUE(p.save(call, oDates->DMYtoDate(25, 5, 2024),
                       oDates->TimeStringToTime(qEnvironmentVariable("ORVO_OTHER_TIME"), u"hh:mm"_s), u"5"_s));
  } else if (change == u"correct") {
    const QString newCall = qEnvironmentVariable("ORVO_OTHER_NEWCALL");
    EXPECT_TRUE(p.pick(p.rowOf(call)) && p.storeCorrection([&](TdbContest& q) { q.setclCALL(newCall); }));
  } else {
    ASSERT_EQ(change, u"delete"_s);
    EXPECT_TRUE(p.model.LoeschenPrim(p.rowOf(call)));
  }
  EXPECT_TRUE(p.messages().isEmpty());
}

}  // namespace
}  // namespace qy::test
