// Another program beside the running one: after an import through the
// program's file dialog, the sqlite3 shell reads the log's file as an
// operator's script would. The program keeps its journal and its locks
// on the file, and the reader sees every contact, also one stored after
// the read.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>

#include "tests/desktop/log_session.h"
#include "tests/fixtures/desktop/screen_text.h"
#include "tests/fixtures/file_locks.h"
#include "tests/fixtures/platform/qt_print.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

// What the sqlite3 shell prints for the query on the database, trimmed;
// "<failed: ...>" when it does not run through.
QString shellRead(const QString& database, const QString& sql) {
  QProcess shell;
  shell.start(u"sqlite3"_s, {database, sql});
  if (!shell.waitForFinished(ProgramSession::patienceMs) || shell.exitStatus() != QProcess::NormalExit ||
      shell.exitCode() != 0)
    return u"<failed: "_s + shell.errorString() + u' ' + QString::fromUtf8(shell.readAllStandardError()) + u'>';
  return QString::fromUtf8(shell.readAllStandardOutput()).trimmed();
}

TEST(DatabaseLocks, AReaderBesideTheProgramAfterAnImportSeesEveryContact) {
  Road road = brisvaleRoad();
  road.imported = otherStations(0, 300);
  LogSession log(road, u"locks_after_import"_s);
  ASSERT_TRUE(log.begin()) << log.error();
  OperatorRoad& o = log.road();
  // Both checks ticked, as an operator importing another logger's file
  // of a contest's hours does.
  const QString message = o.importFile(o.writeAdif(road.imported, 20, u"three_hundred.adi"_s), true, true,
                                       [](const QString& text) { return numberBefore(text, u"QSOs"_s) == 300; });
  ASSERT_EQ(numberBefore(message, u"QSOs"_s), 300) << message.toStdString();

  const QString database = log.session().dataFolder() + u"usercontest.db"_s;
  const pid_t program = log.session().pid();
  const QStringList locks{u"database"_s, u"WAL index"_s};
  EXPECT_EQ(databaseLocks(database, program), locks) << "the program's locks on its log's file";
  const QString table = u"QYLK%1"_s.arg(shellRead(database, u"SELECT hrowID FROM QYKK"_s).toInt(), 4, 10, QChar(u'0'));
  EXPECT_TRUE(QFileInfo::exists(database + u"-wal"_s)) << "the read took the program's journal away";
  EXPECT_EQ(databaseLocks(database, program), locks);
  EXPECT_EQ(shellRead(database, u"SELECT count(*) FROM "_s + table), u"300"_s);

  // The contact typed after the read reaches the reader.
  log.waitForKeyboard();
  log.typeContact(u"DL1AA"_s, u"1"_s, u"1000"_s);
  QString seen;
  for (QDeadlineTimer limit(ProgramSession::patienceMs); !limit.hasExpired() && seen != u"301"_s;) {
    seen = shellRead(database, u"SELECT count(*) FROM "_s + table);
    log.x().settle(200);
  }
  EXPECT_EQ(seen, u"301"_s) << "the reader does not see the contact stored after its read";
  log.session().picture(u"typed_after_the_read"_s);
  EXPECT_EQ(log.closeAndReadStored().size(), 301);
}

}  // namespace
}  // namespace qy::test::desktop
