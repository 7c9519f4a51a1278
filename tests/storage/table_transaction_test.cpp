// One transaction over the writes to several tables: it commits when asked,
// rolls back when its scope ends without a commit, runs as a savepoint in a
// transaction begun elsewhere, and does not begin over tables of different
// databases.

#include "storage/table/table_transaction.h"
#include "tests/storage/storage_test_support.h"

namespace qy::test {
namespace {

using TableTransactionTest = StorageTest;

// The answer is that of Add(), so a test can chain two writes with && and stop at the first one
// that fails.
bool addCall(TdbSample& table, const QString& call) {
  table.set(call);
  return table.Add();
}

TEST_F(TableTransactionTest, CommitsOrRollsBackAtTheEndOfItsScope) {
  ToDatSample binder;
  // Another table name but the same table group, so both tables lie in one database, which the
  // transaction needs to begin.
  ToDatSample otherBinder(sampleTable(QStringLiteral("QYOTHER")));
  TdbSample a(binder);
  TdbSample b(otherBinder);
  {
    TableTransaction transaction({&a, &b});
    ASSERT_FALSE(transaction.failed());
    EXPECT_FALSE(transaction.isNested());
    ASSERT_TRUE(addCall(a, QStringLiteral("DL1ABC")) && addCall(b, QStringLiteral("OE3XYZ")));
    EXPECT_TRUE(transaction.commit());
    EXPECT_FALSE(transaction.commit()) << "committed once";
  }
  {
    // Nothing commits here: leaving the block destroys the transaction, which takes back the rows
    // of both tables.
    TableTransaction transaction({&a, &b});
    ASSERT_TRUE(addCall(a, QStringLiteral("F5AAA")) && addCall(b, QStringLiteral("G4ABC")));
  }
  // One row each, not two: DL1ABC and OE3XYZ from the committed block are all that is left.
  EXPECT_EQ(a.UsedRecs(), 1);
  EXPECT_EQ(b.UsedRecs(), 1);
  EXPECT_FALSE(a.FindWithHauptKeyStr(QStringLiteral("F5AAA")));
  EXPECT_TRUE(errors().isEmpty()) << errors().join(u'\n').toStdString();
}

TEST_F(TableTransactionTest, InsideAnotherItRollsBackOnlyItsOwnWrites) {
  ToDatSample binder;
  TdbSample a(binder);
  TableTransaction outer({&a});
  ASSERT_TRUE(addCall(a, QStringLiteral("DL1ABC")));
  {
    // Ends without a commit, so OE3XYZ goes, while DL1ABC, written earlier under the outer
    // transaction, stays.
    TableTransaction inner({&a});
    ASSERT_FALSE(inner.failed());
    EXPECT_TRUE(inner.isNested());
    ASSERT_TRUE(addCall(a, QStringLiteral("OE3XYZ")));
  }
  {
    TableTransaction inner({&a});
    ASSERT_TRUE(addCall(a, QStringLiteral("F5AAA")));
    // This keeps F5AAA only within the outer transaction; the row becomes lasting with
    // outer.commit().
    EXPECT_TRUE(inner.commit());
  }
  ASSERT_TRUE(outer.commit());
  EXPECT_TRUE(a.FindWithHauptKeyStr(QStringLiteral("DL1ABC")));
  EXPECT_FALSE(a.FindWithHauptKeyStr(QStringLiteral("OE3XYZ")));
  EXPECT_TRUE(a.FindWithHauptKeyStr(QStringLiteral("F5AAA")));
}

TEST_F(TableTransactionTest, DoesNotBeginWithoutOneSharedDatabase) {
  ToDatSample binder;
  // The other table group puts this table into a different database.
  ToDatSample elsewhere(sampleTable(QStringLiteral("QYELSE"), eTreiberTabUserContest));
  TdbSample a(binder);
  TdbSample b(elsewhere);
  TdbBase unopened(eTreiberSQLite);
  // A transaction that never began shows it through failed() and a refused commit, not through an
  // error text.
  const auto expectNotBegun = [](TableTransaction&& t) {
    EXPECT_TRUE(t.failed());
    EXPECT_FALSE(t.commit());
    EXPECT_TRUE(t.lastError().isEmpty());
  };
  expectNotBegun(TableTransaction({&a, &b}));
  expectNotBegun(TableTransaction({&unopened}));
  expectNotBegun(TableTransaction({}));
}

}  // namespace
}  // namespace qy::test
