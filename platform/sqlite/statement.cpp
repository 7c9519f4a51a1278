/*
 * Prepares one SQL statement, binds its parameters, steps it and reads the columns of the current
 * row. A call runs from prepare through the bind methods to step or execute, and the column
 * readers answer from the row that the last step left. Binding goes through readyToBind, which
 * ends a run still in progress, so a statement can be bound and run again without being prepared
 * anew. The handle and the counters live in a state shared with the connection; running a
 * statement moves the counters on, and a database handle that has gone makes calls fail with a
 * message. Text parameters stay in buffers owned by the statement, which SQLite reads in place.
 */
#include "platform/sqlite/statement.h"

#include <sqlite3.h>

#include <utility>

#include "platform/sqlite/connection.h"
#include "platform/sqlite/connection_state.h"

namespace qy::sqlite {

// The result of prepare is dropped here; its message stays in error_ until a later call on the
// unprepared statement replaces it with "no statement prepared".
Statement::Statement(Connection& connection, const QString& sql) {
  (void)prepare(connection, sql);
}

Statement::~Statement() { finalize(); }

// The source gives up its handle, so its destructor finalizes nothing. The bound texts must move
// along with the handle, because SQLite still points at their bytes.
Statement::Statement(Statement&& other) noexcept
    : state_(std::move(other.state_)),
      stmt_(std::exchange(other.stmt_, nullptr)),
      stepped_(other.stepped_),
      sql_(std::move(other.sql_)),
      error_(std::move(other.error_)),
      texts_(std::move(other.texts_)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
  // Without this check, finalize would destroy the very statement that is to be kept.
  if (this != &other) {
    finalize();
    state_ = std::move(other.state_);
    stmt_ = std::exchange(other.stmt_, nullptr);
    stepped_ = other.stepped_;
    sql_ = std::move(other.sql_);
    error_ = std::move(other.error_);
    texts_ = std::move(other.texts_);
  }
  return *this;
}

bool Statement::fail(const QString& message) {
  error_ = message;
  // A moved-from statement has no state, so its message is kept in the statement alone.
  if (state_) state_->setError(message);
  return false;
}

// Needs a state, and must run before another call on the handle, which could replace the message.
bool Statement::failFromDatabase() {
  state_->takeError();
  error_ = state_->lastError;
  return false;
}

bool Statement::prepare(Connection& connection, const QString& sql) {
  finalize();
  state_ = connection.state_;
  sql_ = sql;
  error_.clear();
  if (!state_->db) return fail(detail::closedMessage());

  const QByteArray text = sql.toUtf8();
  const char* tail = text.constData();
  const char* const end = tail + text.size();
  if (sqlite3_prepare_v2(state_->db, tail, int(text.size()), &stmt_, &tail) != SQLITE_OK)
    return failFromDatabase();
  // SQLite reports success but gives no statement for a text that is empty or only a comment.
  if (!stmt_) return fail(QStringLiteral("no SQL statement given"));
  // What follows the statement may only be blanks, comments and ";".
  while (tail < end) {
    sqlite3_stmt* extra = nullptr;
    // Each round compiles the rest and moves tail on. For "SELECT 1; -- x" the second call yields
    // no statement and reaches the end; for "SELECT 1; SELECT 2" it yields an extra one and the
    // whole prepare fails. A rest that does not compile gets the same message.
    const int rc = sqlite3_prepare_v2(state_->db, tail, int(end - tail), &extra, &tail);
    sqlite3_finalize(extra);
    if (rc != SQLITE_OK || extra) {
      finalize();
      return fail(QStringLiteral("more than one SQL statement given: %1").arg(sql));
    }
  }
  return true;
}

void Statement::finalize() {
  // Finalizing also releases a connection that was closed while this
  // statement was still prepared.
  sqlite3_finalize(stmt_);
  stmt_ = nullptr;
  stepped_ = false;
  // Only after the handle is finalized, since until then its parameters may point into these
  // buffers.
  texts_.clear();
}

bool Statement::usable() {
  if (!stmt_) return fail(QStringLiteral("no statement prepared"));
  if (!state_->db) return fail(detail::closedMessage());
  return true;
}

int Statement::parameterCount() const { return stmt_ ? sqlite3_bind_parameter_count(stmt_) : 0; }

// SQLite matches the name with its prefix, as in ":id"; 0 means that there is no such parameter.
int Statement::parameterIndex(const QString& name) const {
  return stmt_ ? sqlite3_bind_parameter_index(stmt_, name.toUtf8().constData()) : 0;
}

// Parameters count from 1, so 0, the answer for an unknown name, is refused too.
bool Statement::readyToBind(int index) {
  if (!usable()) return false;
  if (index < 1 || index > parameterCount())
    return fail(QStringLiteral("no parameter %1 in: %2").arg(QString::number(index), sql_));
  // Values cannot change once the statement has run; a new binding starts
  // a new run.
  reset();
  return true;
}

bool Statement::bound(int rc) { return rc == SQLITE_OK || failFromDatabase(); }

bool Statement::bindNull(int index) {
  return readyToBind(index) && bound(sqlite3_bind_null(stmt_, index));
}

bool Statement::bindInt(int index, int value) { return bindInt64(index, value); }

bool Statement::bindInt64(int index, qint64 value) {
  return readyToBind(index) && bound(sqlite3_bind_int64(stmt_, index, value));
}

bool Statement::bindDouble(int index, double value) {
  return readyToBind(index) && bound(sqlite3_bind_double(stmt_, index, value));
}

// A null QString is bound as an empty text as well; only bindNull gives SQL NULL.
bool Statement::bindText(int index, const QString& value) {
  if (!readyToBind(index)) return false;
  // The text goes to SQLite as UTF-8, the databases' own encoding (handed
  // over as UTF-16 it would cost a copy and a conversion), and stays in a
  // buffer of the parameter's own that SQLite reads in place: the buffer
  // lives until the parameter is bound again or the statement finalized.
  if (texts_.size() <= std::size_t(index)) texts_.resize(std::size_t(index) + 1);
  // The vector is indexed by parameter number, so slot 0 stays unused and binding parameter 3
  // first makes four slots. Growing it leaves the character data of the other texts where SQLite
  // knows them.
  QByteArray& text = texts_[std::size_t(index)];
  const qsizetype n = value.size();
  const QChar* from = value.constData();
  qsizetype i = 0;
  text.resize(n);
  char* to = text.data();
  // ASCII characters take one byte each in UTF-8, so they are copied straight into the n bytes. At
  // the first other character the whole text is converted instead: "aé" stops at i = 1 and becomes
  // three bytes.
  for (; i < n && from[i].unicode() < 0x80; ++i) to[i] = char(from[i].unicode());
  if (i < n) text = value.toUtf8();
  // A null data pointer would bind NULL: an empty text is bound as "".
  return bound(sqlite3_bind_text64(stmt_, index, text.isEmpty() ? "" : text.constData(),
                                   sqlite3_uint64(text.size()), SQLITE_STATIC, SQLITE_UTF8));
}

bool Statement::bindBlob(int index, const QByteArray& value) {
  if (!readyToBind(index)) return false;
  // A null data pointer would bind NULL; an empty value is a blob of no bytes.
  if (value.isEmpty()) return bound(sqlite3_bind_zeroblob(stmt_, index, 0));
  // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's array need not outlive the
  // call.
  return bound(sqlite3_bind_blob64(stmt_, index, value.constData(),
                                   sqlite3_uint64(value.size()), SQLITE_TRANSIENT));
}

int Statement::namedIndex(const QString& name) {
  if (!usable()) return 0;
  const int index = parameterIndex(name);
  if (index == 0) fail(QStringLiteral("no parameter %1 in: %2").arg(name, sql_));
  return index;
}

bool Statement::bindNull(const QString& name) {
  const int index = namedIndex(name);
  return index > 0 && bindNull(index);
}

bool Statement::bindInt(const QString& name, int value) {
  const int index = namedIndex(name);
  return index > 0 && bindInt(index, value);
}

bool Statement::bindInt64(const QString& name, qint64 value) {
  const int index = namedIndex(name);
  return index > 0 && bindInt64(index, value);
}

bool Statement::bindDouble(const QString& name, double value) {
  const int index = namedIndex(name);
  return index > 0 && bindDouble(index, value);
}

bool Statement::bindText(const QString& name, const QString& value) {
  const int index = namedIndex(name);
  return index > 0 && bindText(index, value);
}

bool Statement::bindBlob(const QString& name, const QByteArray& value) {
  const int index = namedIndex(name);
  return index > 0 && bindBlob(index, value);
}

// A reset alone keeps the bound values; this sets each parameter back to NULL.
void Statement::clearBindings() {
  if (!stmt_ || !state_->db) return;
  reset();
  sqlite3_clear_bindings(stmt_);
}

StepResult Statement::step() {
  if (!usable()) return StepResult::Error;
  // Counted before the step, so a failing write counts too. The count is per step, not per run: an
  // INSERT with RETURNING that gives two rows takes three steps and adds 3.
  if (!sqlite3_stmt_readonly(stmt_)) {
    ++state_->changeCounter;
    ++state_->writes;
  }
  stepped_ = true;
  switch (sqlite3_step(stmt_)) {
    case SQLITE_ROW:
      ++state_->rows;
      return StepResult::Row;
    case SQLITE_DONE:
      return StepResult::Done;
    default:
      // The message is taken before the reset, and the reset leaves the statement ready for
      // another run.
      failFromDatabase();
      reset();
      return StepResult::Error;
  }
}

bool Statement::execute() {
  StepResult result;
  while ((result = step()) == StepResult::Row) {
  }
  if (result != StepResult::Done) return false;
  // Bindings survive this, so the next execute runs with the same values unless they are bound
  // again. After a failure step has already reset.
  reset();
  return true;
}

// The stepped_ flag spares the library call when nothing has run since the last reset, as when
// several parameters are bound in a row.
void Statement::reset() {
  // The code sqlite3_reset answers repeats the last step's failure, which
  // step() has already reported.
  if (stmt_ && stepped_ && state_->db) sqlite3_reset(stmt_);
  stepped_ = false;
}

// Tells whether SQLite recompiled the statement by itself, as it does after a schema change.
// Asking sets the count back to zero, so a second call at once answers false.
bool Statement::takeReprepared() {
  return stmt_ && sqlite3_stmt_status(stmt_, SQLITE_STMTSTATUS_REPREPARE, 1) != 0;
}

int Statement::columnCount() const { return stmt_ ? sqlite3_column_count(stmt_) : 0; }

QString Statement::columnName(int column) const {
  if (column < 0 || column >= columnCount()) return QString();
  return QString(static_cast<const QChar*>(sqlite3_column_name16(stmt_, column)));
}

// The first match wins: with columns "a" and "A", either name gives 0.
int Statement::columnIndex(const QString& name) const {
  const int count = columnCount();
  for (int column = 0; column < count; ++column)
    if (columnName(column).compare(name, Qt::CaseInsensitive) == 0) return column;
  return -1;
}

// sqlite3_data_count is 0 unless the last step gave a row, so before the first step and after the
// last row the readers answer null, zero or empty values.
bool Statement::onRow(int column) const {
  return stmt_ && state_->db && column >= 0 && column < sqlite3_data_count(stmt_);
}

ColumnType Statement::columnType(int column) const {
  if (!onRow(column)) return ColumnType::Null;
  switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
      return ColumnType::Integer;
    case SQLITE_FLOAT:
      return ColumnType::Float;
    case SQLITE_TEXT:
      return ColumnType::Text;
    case SQLITE_BLOB:
      return ColumnType::Blob;
    default:
      return ColumnType::Null;
  }
}

bool Statement::isNull(int column) const { return columnType(column) == ColumnType::Null; }

// Keeps only the low 32 bits of a larger value: 4294967297 reads as 1. Use columnInt64 where that
// can occur.
int Statement::columnInt(int column) const {
  return onRow(column) ? sqlite3_column_int(stmt_, column) : 0;
}

qint64 Statement::columnInt64(int column) const {
  return onRow(column) ? sqlite3_column_int64(stmt_, column) : 0;
}

double Statement::columnDouble(int column) const {
  return onRow(column) ? sqlite3_column_double(stmt_, column) : 0.0;
}

// SQL NULL gives a null QString and an empty text an empty one that is not null. The type is asked
// first because reading a value as text may convert it.
QString Statement::columnText(int column) const {
  if (isNull(column)) return QString();
  // Databases hold their text as UTF-8: taking it as stored spares SQLite a
  // conversion into a buffer of its own. The pointer must be taken before
  // the length.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  const int bytes = sqlite3_column_bytes(stmt_, column);
  return text ? QString::fromUtf8(text, bytes) : QStringLiteral("");
}

QByteArray Statement::columnBlob(int column) const {
  if (!onRow(column)) return QByteArray();
  const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
  const int bytes = sqlite3_column_bytes(stmt_, column);
  // Copies the bytes, since SQLite's pointer holds only until the next step or reset. NULL and an
  // empty blob both come out empty; isNull tells them apart.
  return QByteArray(data, bytes);
}

}  // namespace qy::sqlite
