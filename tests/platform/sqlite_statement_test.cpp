/*
 * Runs SQL against an in-memory SQLite database and checks how values, errors and lifetimes come
 * through Statement. A statement is prepared by its constructor, bound through parameters numbered
 * from 1, stepped, and then read through columns numbered from 0. Failures come back as return
 * values with an error text kept on the statement. The later tests reuse one statement after a
 * failed step, in the middle of a result, after a move and after its connection has closed.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "platform/sqlite/connection.h"
#include "platform/sqlite/statement.h"

namespace {

using qy::sqlite::ColumnType;
using qy::sqlite::Connection;
using qy::sqlite::Statement;
using qy::sqlite::StepResult;

// gtest builds a new fixture for each test, so rows never carry over from one to the next. A fatal
// failure in SetUp skips the test body.
class SqliteStatement : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db_.open(QStringLiteral(":memory:")));
    // Columns without a declared type keep every value as it was bound.
    ASSERT_TRUE(db_.exec(QStringLiteral("CREATE TABLE v(n, i, big, d, t, b)")));
  }
  Connection db_;
};

const QString quotes = QStringLiteral("O'Neil said \"hi\" -- '; DROP TABLE v; --");
// The last character lies outside the basic plane: one code point, but two UTF-16 units in a
// QString and four bytes in UTF-8. Counting in the wrong unit therefore shows up.
const QString umlauts = QStringLiteral("Jürgen Größe ÄÖÜ äöüß € \U0001F4E1");
// The length is given because a plain C string would end at the first zero byte and leave the
// array empty.
const QByteArray blob("\x00\x01\x00\xff\x00", 5);

TEST_F(SqliteStatement, EveryTypeRoundTripsByNumberAndByName) {
  Statement byNumber(db_, QStringLiteral("INSERT INTO v VALUES(?, ?, ?, ?, ?, ?)"));
  ASSERT_TRUE(byNumber.isPrepared()) << byNumber.errorText().toStdString();
  EXPECT_EQ(byNumber.parameterCount(), 6);
  ASSERT_TRUE(byNumber.bindNull(1) && byNumber.bindInt(2, -42) &&
              byNumber.bindInt64(3, Q_INT64_C(-9000000000123)) && byNumber.bindDouble(4, 0.1) &&
              byNumber.bindText(5, quotes) && byNumber.bindBlob(6, blob));
  ASSERT_TRUE(byNumber.execute()) << byNumber.errorText().toStdString();

  Statement byName(db_, QStringLiteral("INSERT INTO v VALUES(:N, :I, :Big, :D, :T, :B)"));
  // SQLite numbers named parameters by first appearance, so :T is the fifth. The colon is part of
  // the name.
  EXPECT_EQ(byName.parameterIndex(QStringLiteral(":T")), 5);
  ASSERT_TRUE(byName.bindNull(QStringLiteral(":N")) && byName.bindInt(QStringLiteral(":I"), 7) &&
              byName.bindInt64(QStringLiteral(":Big"), Q_INT64_C(1) << 40) &&
              byName.bindDouble(QStringLiteral(":D"), -2.5) &&
              byName.bindText(QStringLiteral(":T"), umlauts) &&
              byName.bindBlob(QStringLiteral(":B"), QByteArray()));
  ASSERT_TRUE(byName.execute()) << byName.errorText().toStdString();
  // Empty text is text, not NULL.
  ASSERT_TRUE(byName.bindText(QStringLiteral(":T"), QString()));
  ASSERT_TRUE(byName.execute());

  // The rowid order is the order of insertion: first the row bound by number, then the two bound
  // by name.
  Statement read(db_, QStringLiteral("SELECT n, i, big, d, t, b FROM v ORDER BY rowid"));
  ASSERT_EQ(read.step(), StepResult::Row);
  EXPECT_TRUE(read.isNull(0));
  EXPECT_TRUE(read.columnText(0).isNull());
  EXPECT_EQ(read.columnType(1), ColumnType::Integer);
  EXPECT_EQ(read.columnInt(1), -42);
  EXPECT_EQ(read.columnInt64(2), Q_INT64_C(-9000000000123));
  EXPECT_EQ(read.columnType(3), ColumnType::Float);
  // Exact comparison is right here: the double is stored in its eight bytes and never passes
  // through decimal text.
  EXPECT_EQ(read.columnDouble(3), 0.1);
  EXPECT_EQ(read.columnType(4), ColumnType::Text);
  EXPECT_EQ(read.columnText(4), quotes);
  EXPECT_EQ(read.columnType(5), ColumnType::Blob);
  EXPECT_EQ(read.columnBlob(5), blob);

  ASSERT_EQ(read.step(), StepResult::Row);
  EXPECT_EQ(read.columnInt(1), 7);
  EXPECT_EQ(read.columnInt64(2), Q_INT64_C(1) << 40);
  EXPECT_EQ(read.columnDouble(3), -2.5);
  EXPECT_EQ(read.columnText(4), umlauts);
  // A blob of length zero must stay a blob; SQL treats it differently from NULL.
  EXPECT_EQ(read.columnType(5), ColumnType::Blob);
  EXPECT_TRUE(read.columnBlob(5).isEmpty());

  ASSERT_EQ(read.step(), StepResult::Row);
  EXPECT_EQ(read.columnType(4), ColumnType::Text);
  EXPECT_FALSE(read.columnText(4).isNull());
  EXPECT_TRUE(read.columnText(4).isEmpty());

  EXPECT_EQ(read.step(), StepResult::Done);
  EXPECT_EQ(read.step(), StepResult::Row) << "after Done a step runs the query again";
}

TEST_F(SqliteStatement, StoredTextIsUtf8AndComparesAsBound) {
  Statement insert(db_, QStringLiteral("INSERT INTO v(t) VALUES(?)"));
  ASSERT_TRUE(insert.bindText(1, umlauts));
  ASSERT_TRUE(insert.execute());
  // hex() exposes the stored bytes, while length() counts characters, so the encoding and the
  // character count are checked separately.
  Statement find(db_, QStringLiteral("SELECT hex(t), length(t) FROM v WHERE t = ?"));
  ASSERT_TRUE(find.bindText(1, umlauts));
  ASSERT_EQ(find.step(), StepResult::Row);
  EXPECT_EQ(find.columnText(0), QString::fromLatin1(umlauts.toUtf8().toHex().toUpper()));
  // toUcs4 counts code points, as length() does; QString::size() would count the last character
  // twice.
  EXPECT_EQ(find.columnInt(1), umlauts.toUcs4().size());
}

TEST_F(SqliteStatement, ColumnsAreNamedAndGuarded) {
  ASSERT_TRUE(db_.exec(QStringLiteral("INSERT INTO v(i, t) VALUES(1, 'a')")));
  Statement read(db_, QStringLiteral("SELECT i AS hrowID, t AS Prefix FROM v"));
  EXPECT_EQ(read.columnCount(), 2);
  EXPECT_EQ(read.columnName(1), QStringLiteral("Prefix"));
  // The lookup ignores case: HROWID finds the column named hrowID. An unknown name gives -1.
  EXPECT_EQ(read.columnIndex(QStringLiteral("HROWID")), 0);
  EXPECT_EQ(read.columnIndex(QStringLiteral("Rec")), -1);
  EXPECT_TRUE(read.columnName(2).isNull());
  // No row yet, or a column out of range: NULL, never a stray read.
  EXPECT_EQ(read.columnType(0), ColumnType::Null);
  ASSERT_EQ(read.step(), StepResult::Row);
  EXPECT_EQ(read.columnText(1), QStringLiteral("a"));
  // Only columns 0 and 1 exist, so 2 is the first index past the end.
  for (int column : {-1, 2, 1000}) {
    EXPECT_TRUE(read.isNull(column));
    EXPECT_TRUE(read.columnText(column).isNull());
    EXPECT_TRUE(read.columnBlob(column).isNull());
    EXPECT_EQ(read.columnInt64(column), 0);
  }
}

TEST_F(SqliteStatement, FailuresReportTheirText) {
  Statement syntax(db_, QStringLiteral("SELEKT * FROM v"));
  EXPECT_FALSE(syntax.isPrepared());
  EXPECT_TRUE(syntax.errorText().contains(QStringLiteral("syntax error")));
  EXPECT_EQ(db_.lastError(), syntax.errorText());
  EXPECT_EQ(syntax.step(), StepResult::Error);

  Statement missing(db_, QStringLiteral("SELECT * FROM nosuch"));
  EXPECT_EQ(missing.errorText(), QStringLiteral("no such table: nosuch"));

  // A second statement would be silently dropped by SQLite; it is refused.
  Statement two(db_, QStringLiteral("SELECT 1; DELETE FROM v"));
  EXPECT_FALSE(two.isPrepared());
  EXPECT_TRUE(two.errorText().startsWith(QStringLiteral("more than one SQL statement")));
  // What follows the first statement may hold blanks, comments and semicolons, since none of it
  // would run.
  Statement trailing(db_, QStringLiteral("SELECT 1; -- done\n;"));
  EXPECT_TRUE(trailing.isPrepared()) << trailing.errorText().toStdString();
  // SQLite itself prepares such text without an error and yields no statement, so the message has
  // to come from the wrapper.
  Statement empty(db_, QStringLiteral("  ;"));
  EXPECT_FALSE(empty.isPrepared());
  EXPECT_FALSE(empty.errorText().isEmpty());

  Statement insert(db_, QStringLiteral("INSERT INTO v(i) VALUES(:I)"));
  // With one parameter only index 1 is valid; 0 and 2 are its neighbours on either side.
  for (int index : {0, 2}) {
    EXPECT_FALSE(insert.bindInt(index, 1));
    EXPECT_TRUE(insert.errorText().startsWith(QStringLiteral("no parameter")));
  }
  EXPECT_FALSE(insert.bindText(QStringLiteral(":Nope"), QStringLiteral("x")));
  EXPECT_EQ(insert.errorText(),
            QStringLiteral("no parameter :Nope in: INSERT INTO v(i) VALUES(:I)"));
}

TEST_F(SqliteStatement, AFailedStepCanBeRetriedWithNewValues) {
  ASSERT_TRUE(db_.exec(QStringLiteral("CREATE TABLE k(a UNIQUE)")));
  Statement insert(db_, QStringLiteral("INSERT INTO k VALUES(?)"));
  ASSERT_TRUE(insert.bindInt(1, 1));
  ASSERT_TRUE(insert.execute());
  // Runs again without binding: the 1 is still bound and collides with the stored row. Had
  // execute() cleared it, the value would be NULL, which a UNIQUE column accepts repeatedly.
  EXPECT_FALSE(insert.execute());
  EXPECT_EQ(insert.errorText(), QStringLiteral("UNIQUE constraint failed: k.a"));
  EXPECT_EQ(db_.lastError(), insert.errorText());
  ASSERT_TRUE(insert.bindInt(1, 2));
  EXPECT_TRUE(insert.execute()) << insert.errorText().toStdString();
}

TEST_F(SqliteStatement, RebindingRestartsAStatementLeftOnARow) {
  ASSERT_TRUE(db_.exec(QStringLiteral("INSERT INTO v(i) VALUES(1), (2), (3)")));
  Statement find(db_, QStringLiteral("SELECT i FROM v WHERE i >= ? ORDER BY i"));
  ASSERT_TRUE(find.bindInt(1, 2));
  ASSERT_EQ(find.step(), StepResult::Row);
  EXPECT_EQ(find.columnInt(0), 2);
  // The statement still stands on the row with 2. SQLite refuses to bind in the middle of a run,
  // so binding has to reset first; the next step then starts over and finds 1.
  ASSERT_TRUE(find.bindInt(1, 1));
  ASSERT_EQ(find.step(), StepResult::Row);
  EXPECT_EQ(find.columnInt(0), 1);

  find.clearBindings();
  EXPECT_EQ(find.step(), StepResult::Done) << "i >= NULL matches nothing";
  ASSERT_TRUE(find.bindInt(1, 3));
  // reset() rewinds but keeps the bindings: the 3 bound just before still selects the row.
  find.reset();
  ASSERT_EQ(find.step(), StepResult::Row);
  EXPECT_EQ(find.columnInt(0), 3);
}

TEST_F(SqliteStatement, MovedStatementsKeepWorking) {
  std::vector<Statement> slots;
  // No space is reserved, so the growing vector also moves statements it already holds.
  for (int i = 0; i < 10; ++i)
    slots.emplace_back(db_, QStringLiteral("SELECT %1").arg(i));
  Statement taken = std::move(slots[3]);
  EXPECT_FALSE(slots[3].isPrepared());
  EXPECT_EQ(slots[3].step(), StepResult::Error);
  ASSERT_EQ(taken.step(), StepResult::Row);
  EXPECT_EQ(taken.columnInt(0), 3);
  ASSERT_EQ(slots[9].step(), StepResult::Row);
  EXPECT_EQ(slots[9].columnInt(0), 9);
  // The current row travels with the move: taken stood on its row, so 3 is readable without
  // another step.
  slots[9] = std::move(taken);
  EXPECT_EQ(slots[9].columnInt(0), 3);
}

// Bound texts are read where they were bound: they must stay intact while
// the statement moves, runs again, and its other parameters take longer
// or shorter texts.
TEST_F(SqliteStatement, BoundTextsStayReadableUntilBoundAgain) {
  std::vector<Statement> slots;
  slots.emplace_back(db_, QStringLiteral("SELECT ?, ?"));
  ASSERT_TRUE(slots[0].bindText(1, QStringLiteral("short")) && slots[0].bindText(2, umlauts));
  for (int i = 0; i < 20; ++i) slots.emplace_back(db_, QStringLiteral("SELECT 1"));  // moves slots[0]
  Statement s = std::move(slots[0]);
  // Copies both texts before reset() ends the row, and rewinds so that the next call runs the
  // query afresh. Without a row it returns an empty list, which matches no expected pair.
  const auto row = [&] {
    const StepResult step = s.step();
    const QStringList texts{s.columnText(0), s.columnText(1)};
    s.reset();
    return step == StepResult::Row ? texts : QStringList{};
  };
  EXPECT_EQ(row(), (QStringList{"short", umlauts}));
  EXPECT_EQ(row(), (QStringList{"short", umlauts})) << "run again with the same values";
  const QString longer(5000, u'x');
  // Only the first parameter is bound again; the second must still deliver the umlauts bound
  // before the moves.
  ASSERT_TRUE(s.bindText(1, longer));
  EXPECT_EQ(row(), (QStringList{longer, umlauts}));
  ASSERT_TRUE(s.bindText(1, QStringLiteral("ÄÖ")) && s.bindText(2, QString()));
  EXPECT_EQ(row(), (QStringList{"ÄÖ", ""}));
  // A number replaces the text bound earlier, and columnText() gives it back as "4".
  ASSERT_TRUE(s.bindInt(1, 4) && s.bindText(2, QStringLiteral("after a number")));
  EXPECT_EQ(row(), (QStringList{"4", "after a number"}));
}

TEST_F(SqliteStatement, AStatementOutlivingItsConnectionFailsCleanly) {
  auto connection = std::make_unique<Connection>();
  ASSERT_TRUE(connection->open(QStringLiteral(":memory:")));
  // Two rows, so that a further step would normally find one: the Error after close() comes from
  // the closing, not from the end of the result.
  Statement read(*connection, QStringLiteral("SELECT 1 UNION ALL SELECT 2"));
  ASSERT_EQ(read.step(), StepResult::Row);
  connection->close();
  EXPECT_TRUE(read.isNull(0));
  EXPECT_EQ(read.step(), StepResult::Error);
  EXPECT_FALSE(read.errorText().isEmpty());
  EXPECT_FALSE(read.bindInt(1, 1));

  // A reopened connection does not hand its new database to old statements.
  ASSERT_TRUE(connection->open(QStringLiteral(":memory:")));
  EXPECT_EQ(read.step(), StepResult::Error);
  // Now the Connection object itself is gone, so the statement must not reach for it through the
  // reference it was built with.
  connection.reset();
  EXPECT_EQ(read.step(), StepResult::Error);
}

}  // namespace
