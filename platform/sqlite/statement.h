#pragma once
// One prepared SQL statement on a Connection.
//
// Parameters are numbered from 1 (or named, ":Name" as written in the SQL),
// result columns from 0, as in SQLite. A statement is prepared once and run
// many times: bind, step until Done, bind again. Every failure answers false
// (or StepResult::Error) and leaves the message in errorText() and in the
// connection's lastError(); nothing throws.
//
// A statement standing on a row holds a read snapshot of the database: it
// does not see later commits of other connections until it reaches Done or
// is reset. Binding resets a statement that has been stepped.

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

struct sqlite3_stmt;

namespace qy::sqlite {

class Connection;
namespace detail {
struct ConnectionState;
}

enum class StepResult { Row, Done, Error };
enum class ColumnType { Integer, Float, Text, Blob, Null };

class Statement {
 public:
  Statement() = default;
  // Prepares at once; check isPrepared() or errorText().
  Statement(Connection& connection, const QString& sql);
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Prepares exactly one statement (a trailing ";" is allowed); a text that
  // holds a second statement is refused rather than half run.
  [[nodiscard]] bool prepare(Connection& connection, const QString& sql);
  bool isPrepared() const { return stmt_ != nullptr; }
  // Releases the prepared statement.
  void finalize();
  const QString& sql() const { return sql_; }
  const QString& errorText() const { return error_; }

  int parameterCount() const;
  // Number of the parameter with this name (":Name"), 0 when there is none.
  int parameterIndex(const QString& name) const;

  // An empty or null QString binds the empty text, not NULL; an empty
  // QByteArray binds a blob of no bytes.
  [[nodiscard]] bool bindNull(int index);
  [[nodiscard]] bool bindInt(int index, int value);
  [[nodiscard]] bool bindInt64(int index, qint64 value);
  [[nodiscard]] bool bindDouble(int index, double value);
  [[nodiscard]] bool bindText(int index, const QString& value);
  [[nodiscard]] bool bindBlob(int index, const QByteArray& value);

  [[nodiscard]] bool bindNull(const QString& name);
  [[nodiscard]] bool bindInt(const QString& name, int value);
  [[nodiscard]] bool bindInt64(const QString& name, qint64 value);
  [[nodiscard]] bool bindDouble(const QString& name, double value);
  [[nodiscard]] bool bindText(const QString& name, const QString& value);
  [[nodiscard]] bool bindBlob(const QString& name, const QByteArray& value);

  // Sets every parameter back to NULL.
  void clearBindings();

  // Runs to the next row. After Done or Error the next step() runs the
  // statement again from its start.
  [[nodiscard]] StepResult step();
  // Runs a statement to its end, dropping any rows, and makes it ready to
  // run again. True when it reached its end.
  [[nodiscard]] bool execute();
  // Makes the statement ready to run again from its start; bindings stay.
  void reset();

  // Result columns. The values are those of the row the last step() stood
  // on; a column number out of range, or no current row, reads as NULL.
  int columnCount() const;
  QString columnName(int column) const;
  // Number of the first result column of this name (compared without
  // regard to case, as SQL does), -1 when there is none.
  int columnIndex(const QString& name) const;
  ColumnType columnType(int column) const;
  // Whether SQLite prepared the statement again since the last ask (it
  // does so by itself when the schema changed under it): its result
  // columns may now be others.
  bool takeReprepared();
  bool isNull(int column) const;
  int columnInt(int column) const;
  qint64 columnInt64(int column) const;
  double columnDouble(int column) const;
  // A null QString for NULL.
  QString columnText(int column) const;
  QByteArray columnBlob(int column) const;

 private:
  bool usable();
  bool readyToBind(int index);
  bool bound(int rc);
  int namedIndex(const QString& name);
  bool onRow(int column) const;
  bool fail(const QString& message);
  bool failFromDatabase();

  std::shared_ptr<detail::ConnectionState> state_;
  sqlite3_stmt* stmt_ = nullptr;
  // Stepped since the last reset: values can only be bound after a reset.
  bool stepped_ = false;
  QString sql_;
  QString error_;
  // The bytes of the texts bound, by parameter number: SQLite reads them in
  // place until the parameter is bound again or the statement finalized.
  std::vector<QByteArray> texts_;
};

}  // namespace qy::sqlite
