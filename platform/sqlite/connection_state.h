#pragma once
// State that a connection shares with the statements prepared on it. A
// statement keeps the state alive, so a statement that outlives its
// connection (or survives a close) finds the handle gone instead of touching
// a freed one. Internal to platform/sqlite.

#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace qy::sqlite::detail {

struct ConnectionState {
  sqlite3* db = nullptr;
  QString lastError;
  // How long a statement waits for another connection's lock
  // (Connection::setBusyTimeout).
  int busyTimeoutMs = 0;
  // Moves on with every statement that may write through this connection
  // and with every change committed by another connection (seen through
  // PRAGMA data_version).
  quint64 changeCounter = 0;
  qint64 dataVersion = 0;
  // Commits of other connections seen (through the data version), and
  // transactions and savepoints this connection rolled back.
  quint64 othersCommits = 0;
  quint64 rollbacks = 0;
  // Steps of statements that may write, run through this connection.
  quint64 writes = 0;
  // Rows statements of the connection handed over.
  quint64 rows = 0;
  sqlite3_stmt* dataVersionQuery = nullptr;
  // Set while a transaction of this connection holds the write lock (from
  // its BEGIN IMMEDIATE to its end) or a read snapshot: no commit of
  // another connection can become visible then, so the data version needs
  // no reading.
  bool versionFixed = false;
  // Moves on with every transaction this connection begins, so that a read
  // snapshot ends only its own.
  quint64 transactionSerial = 0;
  // Names nested savepoints apart.
  quint64 savepointSerial = 0;
  // Serials of the savepoints open now, outermost first. A savepoint is
  // named after its depth, so the same few names come back save after save
  // and their statements are prepared once.
  std::vector<quint64> openSavepoints;

  // Statements that open and end transactions and savepoints, prepared on
  // first use and kept until the connection closes.
  enum KeptStatement { Begin, BeginRead, Commit, Rollback, KeptStatementCount };
  enum SavepointStatement { Open, Release, RollbackTo, SavepointStatementCount };
  std::array<sqlite3_stmt*, KeptStatementCount> kept{};
  std::vector<std::array<sqlite3_stmt*, SavepointStatementCount>> savepointStatements;

  // Runs a kept statement (preparing sql into slot the first time); false
  // with the message on failure.
  bool runKept(sqlite3_stmt*& slot, const QByteArray& sql);
  bool runKept(KeptStatement which);
  bool runSavepoint(std::size_t depth, SavepointStatement which);
  void finalizeKept();

  // Takes the message of the handle's last failed call.
  void takeError();
  void setError(const QString& message) { lastError = message; }
};

// The text for a failure with the library's extended result code and
// message: the program's own where it installed one (ErrorTexts).
QString toldError(int code, const QString& libraryMessage);

// Message given when a call finds no open database.
QString closedMessage();

}  // namespace qy::sqlite::detail
