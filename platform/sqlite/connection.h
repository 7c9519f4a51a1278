#pragma once
// A connection to one SQLite database: a file or ":memory:".
//
// Every call that can fail answers false (or an empty value) and leaves the
// message in lastError(); nothing here throws. Files are opened in WAL
// journal mode with a busy timeout, so that several connections and other
// processes can share a file: readers do not block the writer, and a writer
// waits for another writer's lock instead of failing at once.
//
// Text travels as UTF-16 (the QString) through the SQLite *16 calls; the
// database stores it as UTF-8.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

namespace qy::sqlite {

namespace detail {
struct ConnectionState;
}

enum class OpenMode {
  ReadWrite,  // creates the file when it is missing
  ReadOnly,   // the file must exist; every write fails
  // As ReadOnly, for a file on a medium that nothing writes: read without
  // locks or the WAL journal's index, which cannot be made beside it.
  ReadOnlyUnchanging,
};

// A scalar SQL function. It gets the call's arguments as null QVariant,
// qint64, double, QString or QByteArray, and answers its result the same way
// (an invalid QVariant is SQL NULL). An exception thrown inside becomes the
// error of the statement that called the function.
using ScalarFunction = std::function<QVariant(const QVariantList& arguments)>;

class Connection {
 public:
  static constexpr int defaultBusyTimeoutMs = 5000;

  Connection();
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Opens path (closing a database open before): ":memory:" gives a new,
  // private in-memory database; any other path is a database file, switched
  // to WAL when opened for writing. A file that exists but is no database
  // fails here, not at the first statement.
  [[nodiscard]] bool open(const QString& path, OpenMode mode = OpenMode::ReadWrite);

  // Closes the database. Statements still prepared on it then fail with a
  // message; they are released when they are destroyed. Scalar functions
  // are gone: register them again after the next open.
  void close();

  bool isOpen() const;
  // The open database can only be read: it was opened so, or its file is
  // write-protected.
  bool isReadOnly() const;
  // The path given to open().
  const QString& path() const { return path_; }

  // Runs a list of statements separated by ";" (rows they return are
  // dropped). Stops at the first failing statement; those before it keep
  // their effect.
  [[nodiscard]] bool exec(const QString& sql);

  // How long a statement waits for another connection's lock before it
  // fails with "database is locked".
  [[nodiscard]] bool setBusyTimeout(int milliseconds);

  // Row id of the last row inserted through this connection.
  qint64 lastInsertRowId() const;
  // Rows changed by the last INSERT, UPDATE or DELETE of this connection.
  qint64 changes() const;
  // A transaction is open (BEGIN ran and neither COMMIT nor ROLLBACK yet).
  bool inTransaction() const;
  // The databases of the process's connections that hold a write
  // transaction now, which another program on them waits for.
  static QStringList writingDatabases();

  // A number that moves on whenever the database may have changed since it
  // was last asked: by any writing statement of this connection, or by a
  // commit of another connection or process. Callers keep the value with a
  // cached result and trust the result while the number is unchanged. When
  // it cannot tell, it moves on, so a cache is never trusted wrongly.
  // Watches the main database only, not ATTACHed ones.
  quint64 changeCounter();
  // A number that moves on with every commit of another connection or
  // process and every rollback of this connection (never with this
  // connection's own writes): with a count of the own writes to a table it
  // tells when the table may have changed.
  quint64 othersCommitsAndRollbacks();
  // How many times a statement that may write was run (stepped) through
  // this connection.
  quint64 writeSteps() const;
  // How many rows the statements of this connection handed over: what the
  // program read of the database.
  quint64 rowsRead() const;

  // Registers name as an SQL function of argumentCount arguments (-1: any
  // number) on this connection. Registering a name again replaces it.
  [[nodiscard]] bool createScalarFunction(const QString& name, int argumentCount,
                                          ScalarFunction function);

  // Message of the last failure on this connection or a statement of it.
  const QString& lastError() const;

 private:
  friend class Statement;
  friend class Transaction;
  friend class ReadSnapshot;
  bool fail(const QString& message);
  bool failFromDatabase();
  bool readDataVersion(qint64& version);
  // Reads the data version: true (and both counters moved on) when another
  // connection committed since it was last read, or it cannot be read.
  bool othersCommitted();

  std::shared_ptr<detail::ConnectionState> state_;
  QString path_;
};

}  // namespace qy::sqlite
