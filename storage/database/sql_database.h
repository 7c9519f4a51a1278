#pragma once
// One open database: the connection that every table of a table group
// shares, with the SQL functions that the program's statements use
// registered on it (SQLite lacks them).
//
// Table drivers hold the database by shared pointer. Closing it (at the end
// of the program, or when the connection list lets the group go) leaves
// their statements failing with a message instead of touching a freed
// connection.

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/sqlite/connection.h"
#include "platform/sqlite/statement.h"

namespace qy {

class SqlDatabase {
 public:
  // Opens path (":memory:" for a private in-memory database) and registers
  // the SQL functions. A file that this process cannot write (on a
  // read-only medium, or write-protected) opens for reading only. False,
  // with the reason in lastError(), on failure.
  [[nodiscard]] bool open(const QString& path);
  void close();
  // Commits an open transaction, closes and opens the same path again.
  [[nodiscard]] bool reopen();

  bool isOpen() const { return connection_.isOpen(); }
  // Open, but every write fails.
  bool isReadOnly() const { return connection_.isReadOnly(); }
  // The path given to open(): the connection's "Database" parameter.
  const QString& path() const { return path_; }
  sqlite::Connection& connection() { return connection_; }
  const QString& lastError() const { return connection_.lastError(); }

  // Moves on at every open: statements prepared before belong to a
  // connection that is gone and must be prepared again.
  quint64 generation() const { return generation_; }

  // The "changed since" stamp of a table of this database: a number that
  // moves on with every write through this connection that may have
  // touched the table (all but those the drivers of other tables tell as
  // theirs, attributeWrites), with every commit of another connection or
  // process, and with every rollback of this connection. An answer taken
  // at a stamp holds while the stamp stands still. 0 when it cannot be
  // told.
  quint64 changeStamp(const QString& table);
  // A table's driver tells that steps writes (Connection::writeSteps) went
  // to its own table.
  void attributeWrites(const QString& table, quint64 steps);

  // Moves on with every write that the storage layer makes through this
  // connection. Cheap to read, so a held result can ask it per row whether
  // it may still be stale. Writes of other connections are seen through
  // connection().changeCounter().
  quint64 writeSerial() const { return writeSerial_; }
  void noteWrite() { ++writeSerial_; }

  // The parameter numbers of the names a query bound last, in the order it
  // gave them: callers give a statement's names in the same order run after
  // run, so the number kept for the k-th name is the one to check first.
  using NamedIndex = std::vector<std::pair<QString, int>>;

  // A prepared statement of the current connection that no query holds, with
  // what a query needs to run it again without work: its text, its result
  // field names and the numbers of its named parameters. A query hands its
  // statement over when it prepares another text or ends, and takes the one
  // for its new text from here before it parses the text: a holder that
  // turns between a few searches, and a query made for one look-up (a
  // version check, a count), parse each text once. The values bound by its
  // last holder may still be set.
  struct IdleStatement {
    QString sql;
    sqlite::Statement statement;
    QStringList names;
    NamedIndex namedIndex;
  };
  // An answer about the schema (the state of a table, its columns), kept
  // while the schema stays as it was: read() runs where the answer to
  // question was never read or the schema's version (PRAGMA
  // schema_version, which every change of the schema moves on, by any
  // connection, also inside a transaction and at its rollback) moved on
  // since, or cannot be read. The version is read before the answer, so
  // that a change between the two leaves the answer taken for stale.
  int schemaAnswer(const QString& question, const std::function<int()>& read);

  // Keeps the statement, the latest last; a full cache lets its oldest one
  // go. A statement prepared on an earlier connection (`preparedIn`, its
  // generation()) is dropped.
  void keepIdle(IdleStatement&& idle, quint64 preparedIn);
  // Moves the latest idle statement prepared for sql into `taken`; false
  // when there is none. Two queries that want the same text at once
  // therefore never share a statement.
  bool takeIdle(const QString& sql, IdleStatement& taken);

 private:
  [[nodiscard]] bool registerFunctions();

  // Room for every statement that the queries of a log's database leave idle
  // at one time during an import (up to 24), with some to spare: a text
  // that falls out is parsed again.
  static constexpr std::size_t idleMax = 32;
  // The schema's version; false where it cannot be read.
  bool readSchemaVersion(qint64& version);
  sqlite::Statement schemaVersionQuery_;
  quint64 schemaVersionPreparedIn_ = 0;
  // By question: the schema's version and the answer read at it.
  QHash<QString, std::pair<qint64, int>> schemaAnswers_;
  // Statements of the current connection only, the latest last.
  std::vector<IdleStatement> idle_;

  // The writes the drivers told as their tables', per table and in all.
  QHash<QString, quint64> attributed_;
  quint64 attributedTotal_ = 0;

  sqlite::Connection connection_;
  QString path_;
  quint64 generation_ = 0;
  quint64 writeSerial_ = 0;
};

}  // namespace qy
