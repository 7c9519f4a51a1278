#pragma once
// Groups writes on one connection so that they take effect together or not
// at all.
//
// begin() opens a transaction when the connection has none (BEGIN IMMEDIATE:
// the write lock is taken at once, so that the commit cannot fail for a lock
// taken too late), and otherwise a savepoint inside the open transaction.
// It waits for other writers within the busy timeout, and again while they
// keep committing: a program that saves one contact after another may take
// the lock again each time before the waiting one looks, which is work
// going on, not a stuck lock. Only a lock held through a whole timeout
// without a commit makes begin() fail. Code that must be
// atomic can therefore use a Transaction whether or not its caller already
// batches writes in one.
//
// commit() answers false when the work could not be made permanent; the work
// of this Transaction is then rolled back, never left open. A Transaction
// still active when it is destroyed is rolled back.

#include <QtGlobal>
#include <cstddef>

namespace qy::sqlite {

class Connection;

class Transaction {
 public:
  explicit Transaction(Connection& connection) : connection_(connection) {}
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  [[nodiscard]] bool begin();
  // The same, waiting for another writer's lock until patienceMs have
  // passed, also while it commits nothing: for work that must not give up
  // while another program runs a long write (a recount of a large log).
  [[nodiscard]] bool begin(int patienceMs);
  // The same without waiting at all: where another connection holds the
  // write lock, it fails at once (busy() tells so), for work that is tried
  // again later rather than keep the program waiting.
  [[nodiscard]] bool beginWithoutWaiting();
  // The last begin failed because another connection held the write lock.
  bool busy() const { return busy_; }
  [[nodiscard]] bool commit();
  // Undoes the work since begin(). False when even that failed.
  bool rollback();

  bool isActive() const { return active_; }
  // Runs as a savepoint inside a transaction begun elsewhere.
  bool isNested() const { return serial_ != 0; }
  // Work inside it is under way: a savepoint in it is open.
  bool holdsSavepoints() const;

 private:
  // BEGIN IMMEDIATE, tried again after each busy timeout in which another
  // connection committed; tried once for a patience below 0.
  bool beginWhileOthersWrite(int patienceMs);
  // Whether this Transaction's savepoint is still open: an outer one that
  // ended first took it along.
  bool savepointOpen() const;

  Connection& connection_;
  // Depth and serial of this Transaction's savepoint; serial 0 when it runs
  // the transaction itself.
  std::size_t depth_ = 0;
  quint64 serial_ = 0;
  bool active_ = false;
  bool busy_ = false;
  // The connection's write steps when this Transaction began.
  quint64 writesAtBegin_ = 0;
};

}  // namespace qy::sqlite
