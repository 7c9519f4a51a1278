#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/sqlite/connection.h"
#include "platform/sqlite/read_snapshot.h"
#include "platform/sqlite/statement.h"
#include "platform/sqlite/transaction.h"

namespace {

using qy::sqlite::Connection;
using qy::sqlite::ReadSnapshot;
using qy::sqlite::Statement;
using qy::sqlite::StepResult;
using qy::sqlite::Transaction;

class SqliteTransaction : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db_.open(dir_.filePath(QStringLiteral("t.db"))));
    ASSERT_TRUE(db_.exec(QStringLiteral("CREATE TABLE t(a)")));
  }
  QString rows() {
    Statement query(db_, QStringLiteral("SELECT ifnull(group_concat(a, ','), '') FROM t"));
    return query.step() == StepResult::Row ? query.columnText(0) : QStringLiteral("<error>");
  }
  bool insert(int value) {
    return db_.exec(QStringLiteral("INSERT INTO t VALUES(%1)").arg(value));
  }
  QTemporaryDir dir_;
  Connection db_;
};

TEST_F(SqliteTransaction, CommitKeepsAndRollbackDropsTheWork) {
  {
    Transaction kept(db_);
    ASSERT_TRUE(kept.begin());
    EXPECT_TRUE(db_.inTransaction());
    EXPECT_FALSE(kept.isNested());
    ASSERT_TRUE(insert(1));
    ASSERT_TRUE(kept.commit());
    EXPECT_FALSE(kept.isActive());
  }
  {
    Transaction dropped(db_);
    ASSERT_TRUE(dropped.begin());
    ASSERT_TRUE(insert(2));
    EXPECT_TRUE(dropped.rollback());
  }
  {
    Transaction forgotten(db_);
    ASSERT_TRUE(forgotten.begin());
    ASSERT_TRUE(insert(3));
  }
  EXPECT_FALSE(db_.inTransaction());
  EXPECT_EQ(rows(), QStringLiteral("1"));

  Transaction none(db_);
  EXPECT_FALSE(none.commit());
  EXPECT_FALSE(db_.lastError().isEmpty());
}

TEST_F(SqliteTransaction, AFailedCommitRollsBackAndSaysWhy) {
  // A deferred foreign key is checked only at COMMIT, which then fails and
  // would leave the transaction open.
  ASSERT_TRUE(db_.exec(QStringLiteral(
      "PRAGMA foreign_keys=on;"
      "CREATE TABLE parent(id INTEGER PRIMARY KEY);"
      "CREATE TABLE child(p REFERENCES parent(id) DEFERRABLE INITIALLY DEFERRED);")));
  Transaction batch(db_);
  ASSERT_TRUE(batch.begin());
  ASSERT_TRUE(insert(1));
  ASSERT_TRUE(db_.exec(QStringLiteral("INSERT INTO child VALUES(99)")));
  EXPECT_FALSE(batch.commit());
  EXPECT_EQ(db_.lastError(), QStringLiteral("FOREIGN KEY constraint failed"));
  EXPECT_FALSE(batch.isActive());
  EXPECT_FALSE(db_.inTransaction());
  EXPECT_EQ(rows(), QString());

  // The connection goes on working: later writes are not swallowed by a
  // transaction left open.
  ASSERT_TRUE(insert(2));
  Connection other;
  ASSERT_TRUE(other.open(db_.path()));
  Statement count(other, QStringLiteral("SELECT count(*) FROM t"));
  ASSERT_EQ(count.step(), StepResult::Row);
  EXPECT_EQ(count.columnInt(0), 1);
}

TEST_F(SqliteTransaction, NestedTransactionsAreSavepoints) {
  Transaction outer(db_);
  ASSERT_TRUE(outer.begin());
  ASSERT_TRUE(insert(1));
  {
    Transaction undone(db_);
    ASSERT_TRUE(undone.begin());
    EXPECT_TRUE(undone.isNested());
    ASSERT_TRUE(insert(2));
    EXPECT_TRUE(undone.rollback());
  }
  {
    Transaction kept(db_);
    ASSERT_TRUE(kept.begin());
    ASSERT_TRUE(insert(3));
    {
      Transaction inner(db_);
      ASSERT_TRUE(inner.begin());
      ASSERT_TRUE(insert(4));
      ASSERT_TRUE(inner.commit());
    }
    ASSERT_TRUE(kept.commit());
  }
  EXPECT_TRUE(db_.inTransaction()) << "only the outermost ends the transaction";
  EXPECT_EQ(rows(), QStringLiteral("1,3,4"));
  ASSERT_TRUE(outer.commit());
  EXPECT_FALSE(db_.inTransaction());

  // Work kept by a nested commit still goes with the outer rollback.
  Transaction second(db_);
  ASSERT_TRUE(second.begin());
  {
    Transaction inner(db_);
    ASSERT_TRUE(inner.begin());
    ASSERT_TRUE(insert(5));
    ASSERT_TRUE(inner.commit());
  }
  EXPECT_TRUE(second.rollback());
  EXPECT_EQ(rows(), QStringLiteral("1,3,4"));
}

TEST_F(SqliteTransaction, SavepointsEndedOutOfOrderAndUndoneWork) {
  Transaction outer(db_);
  ASSERT_TRUE(outer.begin());
  Transaction first(db_);
  ASSERT_TRUE(first.begin());
  ASSERT_TRUE(insert(1));
  Transaction second(db_);
  ASSERT_TRUE(second.begin());
  ASSERT_TRUE(insert(2));
  // Ending the outer savepoint ends the inner one with it.
  ASSERT_TRUE(first.commit());
  EXPECT_FALSE(second.commit());
  EXPECT_FALSE(db_.lastError().isEmpty());
  EXPECT_EQ(rows(), QStringLiteral("1,2")) << "the failed commit must not undo released work";

  // A savepoint opened afterwards at the same depth is its own.
  Transaction third(db_);
  ASSERT_TRUE(third.begin());
  ASSERT_TRUE(insert(3));
  const quint64 seen = db_.changeCounter();
  EXPECT_TRUE(third.rollback());
  EXPECT_NE(db_.changeCounter(), seen) << "undone writes are a change";
  EXPECT_TRUE(outer.isActive());
  ASSERT_TRUE(outer.commit());
  EXPECT_EQ(rows(), QStringLiteral("1,2"));
}

TEST_F(SqliteTransaction, BeginFailsWithAMessage) {
  Connection reader;
  ASSERT_TRUE(reader.open(db_.path()));
  ASSERT_TRUE(reader.setBusyTimeout(10));
  Transaction writer(db_);
  ASSERT_TRUE(writer.begin());
  // The write lock is taken at begin, so a second writer learns it there.
  Transaction second(reader);
  EXPECT_FALSE(second.begin());
  EXPECT_EQ(reader.lastError(), QStringLiteral("database is locked"));
  EXPECT_FALSE(second.isActive());

  Connection closed;
  Transaction none(closed);
  EXPECT_FALSE(none.begin());
  EXPECT_FALSE(closed.lastError().isEmpty());
}

// Work that is tried again later begins without waiting: where another
// connection holds the write lock, it fails at once and says so, and the
// connection's busy timeout stays for its other statements.
TEST_F(SqliteTransaction, BeginWithoutWaitingFailsAtOnceWhereAnotherWrites) {
  Connection other;
  ASSERT_TRUE(other.open(db_.path()));
  ASSERT_TRUE(db_.setBusyTimeout(60000));
  Transaction writing(other);
  ASSERT_TRUE(writing.begin());
  Transaction mine(db_);
  QElapsedTimer waited;
  waited.start();
  EXPECT_FALSE(mine.beginWithoutWaiting());
  EXPECT_LT(waited.elapsed(), 30000) << "it waited for the other writer";
  EXPECT_TRUE(mine.busy());
  EXPECT_EQ(db_.lastError(), QStringLiteral("database is locked"));
  // A statement of its own still waits for the other's commit.
  std::thread commits([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(writing.commit());
  });
  EXPECT_TRUE(insert(1)) << db_.lastError().toStdString();
  commits.join();
  EXPECT_TRUE(mine.beginWithoutWaiting());
  EXPECT_FALSE(mine.busy());
  EXPECT_TRUE(mine.commit());
}

// Another program saving row after row holds the write lock nearly all the
// time: a second writer waits while it keeps committing, beyond its busy
// timeout, and takes its turn when the other is done.
TEST_F(SqliteTransaction, BeginWaitsWhileAnotherWriterKeepsCommitting) {
  Connection waiting;
  ASSERT_TRUE(waiting.open(db_.path()));
  // The timeout is far longer than the other's pause between commits, so a
  // slow machine (sanitizers, load) still sees progress in every wait.
  ASSERT_TRUE(waiting.setBusyTimeout(250));
  Transaction busy(db_);
  ASSERT_TRUE(busy.begin());
  std::thread other([&] {
    // Longer than a busy timeout, the lock taken again at once after each commit.
    for (int i = 1; i <= 15; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      EXPECT_TRUE(insert(i));
      EXPECT_TRUE(busy.commit());
      EXPECT_TRUE(busy.begin());
    }
    EXPECT_TRUE(busy.commit());
  });
  // Its turn may also come between two of the other's transactions.
  Transaction mine(waiting);
  const bool begun = mine.begin();
  const bool stored = begun && waiting.exec(QStringLiteral("INSERT INTO t VALUES(16)")) && mine.commit();
  other.join();
  EXPECT_TRUE(begun) << waiting.lastError().toStdString();
  EXPECT_TRUE(stored);
  Statement count(db_, QStringLiteral("SELECT count(DISTINCT a), min(a), max(a) FROM t"));
  ASSERT_EQ(count.step(), StepResult::Row);
  EXPECT_EQ(count.columnText(0) + u' ' + count.columnText(1) + u' ' + count.columnText(2), QStringLiteral("16 1 16"));
}

// While the write lock is held, or a read snapshot, no commit of another
// connection can become visible: the change counter sees what others
// committed before, once, and again only after the end.
TEST_F(SqliteTransaction, TheLockAndASnapshotSeeOthersCommitsBeforeAndAfter) {
  Connection other;
  ASSERT_TRUE(other.open(db_.path()));
  const auto othersInsert = [&](int value) {
    return other.exec(QStringLiteral("INSERT INTO t VALUES(%1)").arg(value));
  };
  quint64 seen = db_.changeCounter();
  ASSERT_TRUE(othersInsert(1));
  {
    Transaction locked(db_);
    ASSERT_TRUE(locked.begin());
    EXPECT_NE(db_.changeCounter(), seen) << "the commit before the lock";
    seen = db_.changeCounter();
    EXPECT_EQ(db_.changeCounter(), seen);
    ASSERT_TRUE(locked.commit());
  }
  ASSERT_TRUE(othersInsert(2));
  {
    ReadSnapshot snapshot(db_);
    ASSERT_TRUE(snapshot.isHeld());
    EXPECT_NE(db_.changeCounter(), seen) << "the commit before the snapshot";
    seen = db_.changeCounter();
    ASSERT_TRUE(othersInsert(3));
    EXPECT_EQ(db_.changeCounter(), seen);
    EXPECT_EQ(rows(), QStringLiteral("1,2"));
  }
  EXPECT_NE(db_.changeCounter(), seen) << "the commit during the snapshot";
  EXPECT_EQ(rows(), QStringLiteral("1,2,3"));
}

// A snapshot inside a transaction leaves it alone; a write through the
// connection joins a snapshot and is committed with its end.
TEST_F(SqliteTransaction, ASnapshotEndsOnlyItsOwnReadTransaction) {
  Connection other;
  ASSERT_TRUE(other.open(db_.path()));
  const auto othersRows = [&] {
    Statement query(other, QStringLiteral("SELECT ifnull(group_concat(a, ','), '') FROM t"));
    return query.step() == StepResult::Row ? query.columnText(0) : QStringLiteral("<error>");
  };
  Transaction outer(db_);
  ASSERT_TRUE(outer.begin());
  { EXPECT_FALSE(ReadSnapshot(db_).isHeld()); }
  ASSERT_TRUE(insert(1));
  ASSERT_TRUE(outer.commit()) << db_.lastError().toStdString();
  {
    ReadSnapshot snapshot(db_);
    ASSERT_TRUE(insert(2));
    EXPECT_EQ(othersRows(), QStringLiteral("1"));
  }
  EXPECT_EQ(othersRows(), QStringLiteral("1,2"));
  EXPECT_FALSE(db_.inTransaction());

  // Closed and opened again while a snapshot was held: the transaction
  // begun afterwards is not the snapshot's.
  auto snapshot = std::make_unique<ReadSnapshot>(db_);
  db_.close();
  ASSERT_TRUE(db_.open(dir_.filePath(QStringLiteral("t.db"))));
  Transaction after(db_);
  ASSERT_TRUE(after.begin());
  snapshot.reset();
  EXPECT_TRUE(db_.inTransaction());
  EXPECT_TRUE(after.commit());
}

}  // namespace
