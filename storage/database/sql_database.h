#pragma once
// One open database: the connection that every table of a table group
// shares, with the SQL functions that the program's statements use
// registered on it (SQLite lacks them).
//
// Table drivers hold the database by shared pointer. Closing it (at the end
// of the program, or when the connection list lets the group go) leaves
// their statements failing with a message instead of touching a freed
// connection.

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/sqlite/connection.h"
#include "platform/sqlite/statement.h"

namespace qy {

class SqlDatabase {
 public:
  // Opens path (":memory:" for a private in-memory database) and registers
  // the SQL functions. False, with the reason in lastError(), on failure.
  [[nodiscard]] bool open(const QString& path);
  void close();
  // Commits an open transaction, closes and opens the same path again.
  [[nodiscard]] bool reopen();

  bool isOpen() const { return connection_.isOpen(); }
  // The path given to open(): the connection's "Database" parameter.
  const QString& path() const { return path_; }
  sqlite::Connection& connection() { return connection_; }
  const QString& lastError() const { return connection_.lastError(); }

  // Moves on at every open: statements prepared before belong to a
  // connection that is gone and must be prepared again.
  quint64 generation() const { return generation_; }

  // Moves on with every write that the storage layer makes through this
  // connection. Cheap to read, so a held result can ask it per row whether
  // it may still be stale. Writes of other connections are seen through
  // connection().changeCounter().
  quint64 writeSerial() const { return writeSerial_; }
  void noteWrite() { ++writeSerial_; }

  // A prepared statement that its query no longer needs, with its text and
  // result field names. A query made for one look-up (a version check, a
  // count) ends with the call; the next one that prepares the same text
  // takes the statement back instead of parsing the text again.
  struct IdleStatement {
    QString sql;
    sqlite::Statement statement;
    QStringList names;
  };
  void keepIdle(IdleStatement&& idle);
  // Moves the idle statement prepared for sql into `taken`; false when
  // there is none.
  bool takeIdle(const QString& sql, IdleStatement& taken);

 private:
  [[nodiscard]] bool registerFunctions();

  static constexpr std::size_t idleMax = 16;
  // Statements of the current connection only, the latest last.
  std::vector<IdleStatement> idle_;

  sqlite::Connection connection_;
  QString path_;
  quint64 generation_ = 0;
  quint64 writeSerial_ = 0;
};

}  // namespace qy
