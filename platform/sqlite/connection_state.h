#pragma once
// State that a connection shares with the statements prepared on it. A
// statement keeps the state alive, so a statement that outlives its
// connection (or survives a close) finds the handle gone instead of touching
// a freed one. Internal to platform/sqlite.

#include <QString>
#include <QtGlobal>

struct sqlite3;
struct sqlite3_stmt;

namespace qy::sqlite::detail {

struct ConnectionState {
  sqlite3* db = nullptr;
  QString lastError;
  // Moves on with every statement that may write through this connection
  // and with every change committed by another connection (seen through
  // PRAGMA data_version).
  quint64 changeCounter = 0;
  qint64 dataVersion = 0;
  sqlite3_stmt* dataVersionQuery = nullptr;
  // Names nested savepoints apart.
  quint64 savepointSerial = 0;

  // Takes the message of the handle's last failed call.
  void takeError();
  void setError(const QString& message) { lastError = message; }
};

// Message given when a call finds no open database.
QString closedMessage();

}  // namespace qy::sqlite::detail
