// The end of the session (SIGTERM, as a logout sends it) while the program
// waits for the operator in a modal window: the program ends by itself
// within seconds, with exit code 0, its databases closed the ordinary way
// and every contact stored before kept.

#include <gtest/gtest.h>
#include <signal.h>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <cstdio>

#include "foundation/foundation_layer.h"
#include "foundation/paths/data_folder.h"
#include "refdata/prefix/db_prefix.h"
#include "refdata/refdata_layer.h"
#include "storage/storage_layer.h"
#include "tests/desktop/log_session.h"
#include "tests/fixtures/caught_signals.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

// Sends SIGTERM to the program and expects it to end the ordinary way
// within the time a step may take: exit code 0, no database left with its
// WAL journal (a closed database takes its journal back into the file).
void endsOnSigterm(ProgramSession& session, const QString& step) {
  session.picture(step);
  ASSERT_EQ(::kill(session.pid(), SIGTERM), 0);
  const int code = session.waitForEnd(ProgramSession::patienceMs);
  ASSERT_EQ(code, 0) << "after SIGTERM at \"" << step.toStdString() << "\" the program "
                     << (code < 0 ? "ran on" : "ended with an error") << ": " << session.programLog().toStdString();
  QStringList journals;
  for (QDirIterator wal(session.dataFolder(), {u"*.db-wal"_s}, QDir::Files); wal.hasNext();) journals << wal.next();
  EXPECT_EQ(journals.join(u", "_s).toStdString(), "") << "databases not closed";
}

// The first start: SIGTERM while its notice "Versionsprüfung" waits, and
// while the configuration of the new log waits after it.
TEST(StopSignal, EndsTheProgramAtTheStartNoticeAndInTheConfiguration) {
  for (const bool configuration : {false, true}) {
    ProgramSession session(configuration ? u"sigterm_configuration"_s : u"sigterm_start_notice"_s,
                           QDateTime(QDate(2025, 1, 1), QTime(9, 0), Qt::UTC));
    ASSERT_TRUE(session.start(QRegularExpression(u"^Quillory Contest"_s))) << session.error().toStdString();
    ASSERT_TRUE(session.waitFor(u"^\\s*Contest —"_s)) << session.error().toStdString();
    if (configuration) {
      session.x().keys(u"{Return}"_s);
      ASSERT_TRUE(session.waitFor(u"Contest-Konfiguration"_s)) << session.error().toStdString();
    }
    endsOnSigterm(session, configuration ? u"configuration"_s : u"start_notice"_s);
  }
}

// The number of prefixes in the data folder, read through the program's
// tables while it does not run.
int prefixesIn(const QString& dataFolder) {
  setDataFolder(dataFolder);
  int n = -1;
  {
    services::ServicesScope scope{{&foundationLayer, &storageLayer, &refdataLayer}};
    n = TdbPrefix(ePrefix, eTreiberSQLite).UsedRecs();
  }
  setDataFolder(QString());
  return n;
}

// The first start: SIGTERM while it puts the prefixes into the new data
// folder, before any window shows. The program ends by itself with exit
// code 0 before that setup would have ended (it stores the prefixes at
// its end), and the next start completes the folder: the operator sets up
// a new log, its log window opens and stores a contact.
TEST(StopSignal, EndsTheProgramInTheFirstStartsSetupAndTheNextStartOpensANewLog) {
  LogSession log(brisvaleRoad(), u"sigterm_first_start_setup"_s);
  ProgramSession& session = log.session();
  ASSERT_TRUE(session.launch()) << session.error().toStdString();
  // The setup has begun once the prefix database is there.
  const QString prefixDatabase = session.dataFolder() + u"daten.db-wal"_s;
  QElapsedTimer waited;
  waited.start();
  while (!QFile::exists(prefixDatabase) || !catchesSignals(session.pid(), {SIGTERM})) {
    ASSERT_LT(waited.elapsed(), ProgramSession::patienceMs) << "the setup did not begin";
    QThread::msleep(20);
  }
  ASSERT_EQ(::kill(session.pid(), SIGTERM), 0);
  waited.start();
  const int code = session.waitForEnd(ProgramSession::patienceMs);
  std::printf("ended %lld ms after SIGTERM\n", static_cast<long long>(waited.elapsed()));
  ASSERT_EQ(code, 0) << session.programLog().toStdString();
  session.picture(u"setup_stopped"_s);
  EXPECT_EQ(prefixesIn(session.dataFolder()), 0) << "the setup ended before the program";

  ASSERT_TRUE(log.begin()) << log.error();
  log.typeContact(u"DL2XD"_s, u"71"_s, u"9215"_s);
  ASSERT_TRUE(log.waitForStored(1));
  EXPECT_EQ(log.closeAndReadStored().size(), 1);
  EXPECT_GT(prefixesIn(session.dataFolder()), 0);
}

// In the log window, contacts typed, while the notice of a call worked
// before waits: the contacts stay in the log's file.
TEST(StopSignal, EndsTheProgramBesideADuplicateNoticeWithTheContactsStored) {
  LogSession log(brisvaleRoad(), u"sigterm_duplicate_notice"_s);
  ASSERT_TRUE(log.begin()) << log.error();
  log.typeContact(u"DL2XD"_s, u"71"_s, u"9215"_s);
  log.typeContact(u"HA6YY"_s, u"72"_s, u"9216"_s);
  StoredLog& stored = log.road().stored();
  ASSERT_TRUE(stored.waitForCalls({u"DL2XD"_s, u"HA6YY"_s}, ProgramSession::patienceMs)) << stored.error().toStdString();
  log.session().moveClock(1);
  log.x().keys(u"DL2XD"_s);
  ASSERT_TRUE(log.session().waitFor(LogSession::notices()))
      << "no duplicate notice for DL2XD";
  endsOnSigterm(log.session(), u"duplicate_notice"_s);
  const std::optional<QStringList> contacts = stored.contacts();
  ASSERT_TRUE(contacts.has_value()) << stored.error().toStdString();
  EXPECT_EQ(contacts->size(), 2) << contacts->join(u", "_s).toStdString();
}

}  // namespace
}  // namespace qy::test::desktop
