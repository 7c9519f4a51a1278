/*
 * Exercises the SQLite wrapper on real files in a temporary folder and on in-memory databases. A
 * Connection is opened first, then statements are prepared on it, bound, and stepped or executed.
 * Failures come back as false or StepResult::Error, with a text to read from the connection or the
 * statement. The tests of locking and of the change counter put two connections on one file and
 * hold a write open in a Transaction until its commit.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "platform/sqlite/connection.h"
#include "platform/sqlite/statement.h"
#include "platform/sqlite/transaction.h"

namespace {

using qy::sqlite::Connection;
using qy::sqlite::OpenMode;
using qy::sqlite::Statement;
using qy::sqlite::StepResult;

// The first column of the first row of a query, as text.
QString scalar(Connection& connection, const QString& sql) {
  // The statement is stepped once and not run to its end, so it must be local: its read ends with
  // this function and cannot hold up a later DROP or DETACH.
  Statement query(connection, sql);
  return query.step() == StepResult::Row ? query.columnText(0) : QStringLiteral("<none>");
}

// GoogleTest builds a new fixture for each test, so every test starts with an empty folder, which
// QTemporaryDir deletes afterwards.
class SqliteConnection : public ::testing::Test {
 protected:
  QString file(const QString& name) const { return dir_.filePath(name); }
  QTemporaryDir dir_;
};

TEST_F(SqliteConnection, CreatesAMissingFileInWalMode) {
  const QString path = file(QStringLiteral("usercontest.db"));
  ASSERT_FALSE(QFile::exists(path));
  Connection db;
  ASSERT_TRUE(db.open(path)) << db.lastError().toStdString();
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_EQ(db.path(), path);
  // Asked of the database itself, since SQLite answers with the mode really in force.
  EXPECT_EQ(scalar(db, QStringLiteral("PRAGMA journal_mode")), QStringLiteral("wal"));
  ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE t(a); INSERT INTO t VALUES(1);")));
  db.close();
  EXPECT_FALSE(db.isOpen());

  // Reopened read-only, the data is there and writes are refused.
  ASSERT_TRUE(db.open(path, OpenMode::ReadOnly)) << db.lastError().toStdString();
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT count(*) FROM t")), QStringLiteral("1"));
  EXPECT_FALSE(db.exec(QStringLiteral("INSERT INTO t VALUES(2)")));
  EXPECT_TRUE(db.lastError().contains(QStringLiteral("readonly"))) << db.lastError().toStdString();
}

TEST_F(SqliteConnection, OpenFailsWithAMessage) {
  QFile garbage(file(QStringLiteral("garbage.db")));
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  // SQLite reads a file's header on first access and not when it opens the file, so open() has to
  // touch the content to fail on this one.
  garbage.write(QByteArray(4096, 'x'));
  garbage.close();

  const struct {
    const char* what;
    QString path;
    OpenMode mode;
  } cases[] = {
      {"folder missing", file(QStringLiteral("no/such/folder/a.db")), OpenMode::ReadWrite},
      {"path is a folder", dir_.path(), OpenMode::ReadWrite},
      {"read-only and missing", file(QStringLiteral("missing.db")), OpenMode::ReadOnly},
      {"not a database", garbage.fileName(), OpenMode::ReadWrite},
      {"not a database, read-only", garbage.fileName(), OpenMode::ReadOnly},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Connection db;
    EXPECT_FALSE(db.open(c.path, c.mode));
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(db.lastError().isEmpty());
    // Calls on the failed connection fail too, without crashing.
    EXPECT_FALSE(db.exec(QStringLiteral("SELECT 1")));
  }
  // A read-only open must not create the file it misses, and a failed open must leave a foreign
  // file as it was.
  EXPECT_FALSE(QFile::exists(file(QStringLiteral("missing.db"))));
  EXPECT_EQ(QFileInfo(garbage.fileName()).size(), 4096);
}

TEST_F(SqliteConnection, MemoryDatabasesArePrivateToTheirConnection) {
  Connection a;
  Connection b;
  ASSERT_TRUE(a.open(QStringLiteral(":memory:")));
  ASSERT_TRUE(b.open(QStringLiteral(":memory:")));
  ASSERT_TRUE(a.exec(QStringLiteral("CREATE TABLE t(a)")));
  // Both connections use the same name, yet each gets a database of its own, so the table made
  // through a is unknown to b.
  EXPECT_FALSE(b.exec(QStringLiteral("SELECT * FROM t")));
  EXPECT_EQ(b.lastError(), QStringLiteral("no such table: t"));
  EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

TEST_F(SqliteConnection, ExecStopsAtTheFirstFailingStatement) {
  Connection db;
  ASSERT_TRUE(db.open(QStringLiteral(":memory:")));
  EXPECT_FALSE(db.exec(QStringLiteral(
      "CREATE TABLE t(a); INSERT INTO t VALUES(1); -- one row\n"
      "INSERT INTO nosuch VALUES(2); INSERT INTO t VALUES(3);")));
  EXPECT_EQ(db.lastError(), QStringLiteral("no such table: nosuch"));
  // The statements before the failure keep their effect, as nothing rolls them back: row 1 stays,
  // and the insert of 3 after the failing one never runs.
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT group_concat(a) FROM t")), QStringLiteral("1"));
  EXPECT_FALSE(db.exec(QStringLiteral("SELEKT 1")));
  EXPECT_TRUE(db.lastError().contains(QStringLiteral("syntax error")));
}

TEST_F(SqliteConnection, ReportsRowIdsAndChangedRows) {
  Connection db;
  ASSERT_TRUE(db.open(file(QStringLiteral("ids.db"))));
  ASSERT_TRUE(db.exec(QStringLiteral(
      "CREATE TABLE t(hrowID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, a)")));
  Statement insert(db, QStringLiteral("INSERT INTO t(a) VALUES(?)"));
  for (int i = 1; i <= 3; ++i) {
    // The same statement is bound again after each execute, so execute must leave it reset. The
    // values are 1, 0 and 1, which is why the UPDATE below changes two rows.
    ASSERT_TRUE(insert.bindInt(1, i % 2));
    ASSERT_TRUE(insert.execute());
    EXPECT_EQ(db.lastInsertRowId(), i);
    EXPECT_EQ(db.changes(), 1);
  }
  ASSERT_TRUE(db.exec(QStringLiteral("UPDATE t SET a = 5 WHERE a = 1")));
  EXPECT_EQ(db.changes(), 2);
  // Emptying the table and restarting the sequence numbers from 1 again.
  ASSERT_TRUE(db.exec(QStringLiteral(
      "DELETE FROM t; UPDATE SQLITE_SEQUENCE SET SEQ=0 WHERE (NAME='t');")));
  ASSERT_TRUE(insert.execute());
  // AUTOINCREMENT keeps the highest id in SQLITE_SEQUENCE even when the rows are deleted; without
  // the reset the next id would be 4.
  EXPECT_EQ(db.lastInsertRowId(), 1);
}

TEST_F(SqliteConnection, ChangeCounterSeesWritesOfEveryConnection) {
  const QString path = file(QStringLiteral("shared.db"));
  Connection mine;
  Connection other;
  ASSERT_TRUE(mine.open(path));
  ASSERT_TRUE(mine.exec(QStringLiteral("CREATE TABLE t(a)")));
  ASSERT_TRUE(other.open(path));

  // The counter's value means nothing by itself; it is compared with one seen earlier, for equal
  // or not equal.
  quint64 seen = mine.changeCounter();
  EXPECT_EQ(mine.changeCounter(), seen) << "asking alone is no change";
  EXPECT_EQ(scalar(mine, QStringLiteral("SELECT count(*) FROM t")), QStringLiteral("0"));
  EXPECT_EQ(mine.changeCounter(), seen) << "reading is no change";

  // Through this connection, by a statement and by exec.
  Statement insert(mine, QStringLiteral("INSERT INTO t VALUES(1)"));
  ASSERT_TRUE(insert.execute());
  EXPECT_NE(mine.changeCounter(), seen);
  seen = mine.changeCounter();
  // A change of the schema counts too. The new table is empty, which matters for the row count at
  // the end of this test.
  ASSERT_TRUE(mine.exec(QStringLiteral("DROP TABLE t; CREATE TABLE t(a)")));
  EXPECT_NE(mine.changeCounter(), seen);
  seen = mine.changeCounter();

  // Through another connection: seen once it commits, not before.
  qy::sqlite::Transaction batch(other);
  ASSERT_TRUE(batch.begin());
  ASSERT_TRUE(other.exec(QStringLiteral("INSERT INTO t VALUES(2)")));
  // The insert is still inside the open transaction, so this connection must not take it for a
  // change yet.
  EXPECT_EQ(mine.changeCounter(), seen);
  ASSERT_TRUE(batch.commit());
  EXPECT_NE(mine.changeCounter(), seen);
  seen = mine.changeCounter();
  EXPECT_EQ(mine.changeCounter(), seen);
  // One row and not two: the row inserted first went away with the dropped table.
  EXPECT_EQ(scalar(mine, QStringLiteral("SELECT count(*) FROM t")), QStringLiteral("1"));

  // A closed connection cannot tell, so it never claims "unchanged".
  mine.close();
  // Two calls in a row differ from each other, so a caller that compares them reads its data
  // again.
  EXPECT_NE(mine.changeCounter(), mine.changeCounter());
}

TEST_F(SqliteConnection, WaitsForAnotherWriterOnlyUntilTheBusyTimeout) {
  const QString path = file(QStringLiteral("locked.db"));
  Connection writer;
  Connection blocked;
  ASSERT_TRUE(writer.open(path));
  ASSERT_TRUE(writer.exec(QStringLiteral("CREATE TABLE t(a)")));
  ASSERT_TRUE(blocked.open(path));
  // A short wait keeps the expected failure below quick.
  ASSERT_TRUE(blocked.setBusyTimeout(20));

  qy::sqlite::Transaction batch(writer);
  ASSERT_TRUE(batch.begin());
  ASSERT_TRUE(writer.exec(QStringLiteral("INSERT INTO t VALUES(1)")));
  Statement insert(blocked, QStringLiteral("INSERT INTO t VALUES(2)"));
  // Preparing the insert takes no write lock; the conflict appears when it is stepped, after the
  // timeout has run out.
  EXPECT_EQ(insert.step(), StepResult::Error);
  EXPECT_EQ(insert.errorText(), QStringLiteral("database is locked"));
  EXPECT_EQ(blocked.lastError(), QStringLiteral("database is locked"));
  // Readers are not blocked by the writer in WAL mode.
  EXPECT_EQ(scalar(blocked, QStringLiteral("SELECT count(*) FROM t")), QStringLiteral("0"));

  ASSERT_TRUE(batch.commit());
  // The statement that failed can be run again without being prepared anew once the lock is
  // released.
  EXPECT_TRUE(insert.execute()) << insert.errorText().toStdString();
  EXPECT_EQ(scalar(blocked, QStringLiteral("SELECT count(*) FROM t")), QStringLiteral("2"));
}

// Per-character upper-casing as the storage layer registers it; the test
// stands in with a plain per-character toUpper.
QVariant upperCase(const QVariantList& arguments) {
  // NULL stays NULL, as with SQL's own functions; the query with ifnull in the test below relies
  // on it.
  if (arguments.at(0).isNull()) return QVariant();
  QString text = arguments.at(0).toString();
  // Character by character the length cannot change, so ß stays ß, while QString::toUpper would
  // turn it into SS.
  for (QChar& c : text) c = c.toUpper();
  return text;
}

TEST_F(SqliteConnection, RegisteredScalarFunctionsAreCallable) {
  Connection db;
  ASSERT_TRUE(db.open(QStringLiteral(":memory:")));
  ASSERT_TRUE(db.createScalarFunction(QStringLiteral("UCASE"), 1, upperCase));
  ASSERT_TRUE(db.exec(QStringLiteral(
      "CREATE TABLE t(Call VARCHAR COLLATE NOCASE);"
      "INSERT INTO t VALUES('dl1abc'), ('Größe'), (NULL);")));
  // Three rows give two names because group_concat skips the NULL.
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT group_concat(UCASE(Call), ',') FROM t")),
            QStringLiteral("DL1ABC,GRÖßE"));
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT count(*) FROM t WHERE ifnull (UCASE(Call),'') = ''")),
            QStringLiteral("1"));
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT instr(UCASE(Call),'/X')>0 FROM t LIMIT 1")),
            QStringLiteral("0"));

  // Wrong argument count and a throwing function are SQL errors with a text.
  EXPECT_FALSE(db.exec(QStringLiteral("SELECT UCASE('a', 'b')")));
  EXPECT_TRUE(db.lastError().contains(QStringLiteral("wrong number of arguments")));
  const auto fails = [](const QVariantList&) -> QVariant {
    throw std::runtime_error("no upper case today");
  };
  ASSERT_TRUE(db.createScalarFunction(QStringLiteral("FAILS"), 0, fails));
  Statement failing(db, QStringLiteral("SELECT FAILS()"));
  // The exception must not travel through SQLite's C code; it arrives here as an error of the
  // step, with its what() as the text.
  EXPECT_EQ(failing.step(), StepResult::Error);
  EXPECT_EQ(failing.errorText(), QStringLiteral("no upper case today"));

  Connection closed;
  EXPECT_FALSE(closed.createScalarFunction(QStringLiteral("UCASE"), 1, upperCase));
  EXPECT_FALSE(closed.lastError().isEmpty());
}

TEST_F(SqliteConnection, ScalarFunctionsPassEveryValueTypeThrough) {
  Connection db;
  ASSERT_TRUE(db.open(QStringLiteral(":memory:")));
  // Hands its argument back unchanged, so typeof and quote show whether type and value survive the
  // way into a QVariant and out again.
  const auto same = [](const QVariantList& arguments) { return arguments.at(0); };
  ASSERT_TRUE(db.createScalarFunction(QStringLiteral("same"), 1, same));
  // 9000000000 does not fit into 32 bits, so it would come back wrong if integers were narrowed.
  // The blob holds zero bytes, which would cut it short if it were handled as a C string.
  Statement query(db, QStringLiteral(
      "SELECT typeof(same(x)), quote(same(x)) FROM (SELECT 7 AS x UNION ALL SELECT 2.5 "
      "UNION ALL SELECT 'ä''s' UNION ALL SELECT x'00ff00' UNION ALL SELECT NULL "
      "UNION ALL SELECT 9000000000)"));
  QStringList seen;
  while (query.step() == StepResult::Row)
    seen << query.columnText(0) + QStringLiteral(" ") + query.columnText(1);
  EXPECT_EQ(seen, (QStringList{QStringLiteral("integer 7"), QStringLiteral("real 2.5"),
                               QStringLiteral("text 'ä''s'"), QStringLiteral("blob X'00FF00'"),
                               QStringLiteral("null NULL"),
                               QStringLiteral("integer 9000000000")}));
}

TEST_F(SqliteConnection, AttachesASecondDatabaseByABoundPath) {
  // The apostrophe would end a quoted SQL literal if the path were pasted into the statement; a
  // bound value needs no escaping.
  const QString second = file(QStringLiteral("it's second.db"));
  {
    // Lives in its own block so that the file is closed before it is attached below.
    Connection other;
    ASSERT_TRUE(other.open(second));
    ASSERT_TRUE(other.exec(QStringLiteral("CREATE TABLE t(a); INSERT INTO t VALUES('x');")));
  }
  Connection db;
  ASSERT_TRUE(db.open(file(QStringLiteral("first.db"))));
  // ATTACH takes an expression for the file name, so a parameter may stand there; it is bound by
  // its name, colon included.
  Statement attach(db, QStringLiteral("ATTACH :path AS SecondaryDB"));
  ASSERT_TRUE(attach.bindText(QStringLiteral(":path"), second));
  ASSERT_TRUE(attach.execute()) << attach.errorText().toStdString();
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT a FROM SecondaryDB.t")), QStringLiteral("x"));
  // SQLite refuses to detach a database that is still being read, so this also shows that the
  // query above has let go of it.
  EXPECT_TRUE(db.exec(QStringLiteral("DETACH SecondaryDB")));
}

}  // namespace
