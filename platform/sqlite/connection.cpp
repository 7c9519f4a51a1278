/*
 * Opens an SQLite database, runs SQL text and transaction control on it, and lets SQL call C++
 * functions. Failures come back as false, with their text in lastError(). The handle, the kept
 * statements, the error and the counters live in a shared ConnectionState; close() puts a new one
 * in its place, so whoever still holds the old one finds a null handle there. Changes by other
 * connections are noticed by comparing SQLite's data_version with the value read last. A
 * process-wide list of the connections, without a lock, serves writingDatabases().
 */
#include "platform/sqlite/connection.h"

#include <sqlite3.h>

#include <QElapsedTimer>
#include <QFile>
#include <QUrl>
#include <exception>
#include <vector>

#include "platform/hook.h"
#include "platform/sqlite/connection_state.h"
#include "platform/sqlite/error_texts.h"

namespace qy::sqlite {

namespace detail {

// Extended result codes carry the primary code in their low byte: SQLITE_IOERR_READ is 266, and
// 266 & 0xff is 10, SQLITE_IOERR. Codes without a Failure of their own keep the library's message.
QString toldError(int code, const QString& libraryMessage) {
  const Failure failure = [code] {
    switch (code & 0xff) {
      case SQLITE_NOTADB: return Failure::NotADatabase;
      case SQLITE_CORRUPT: return Failure::Damaged;
      case SQLITE_FULL: return Failure::DiskFull;
      case SQLITE_READONLY: return Failure::WriteProtected;
      case SQLITE_BUSY:
      case SQLITE_LOCKED: return Failure::Locked;
      case SQLITE_IOERR: return Failure::InputOutput;
      case SQLITE_CANTOPEN:
      case SQLITE_PERM: return Failure::CannotOpen;
      default: return Failure::Other;
    }
  }();
  return failure == Failure::Other ? libraryMessage : Hook<ErrorTexts>::get().text(failure, libraryMessage);
}

// Call it right after the failing call: the next call on the same handle may replace the code and
// the message.
void ConnectionState::takeError() {
  lastError = db ? toldError(sqlite3_extended_errcode(db), QString(static_cast<const QChar*>(sqlite3_errmsg16(db))))
                 : closedMessage();
}

QString closedMessage() { return QStringLiteral("the database is not open"); }

// Prepares the statement on first use and leaves it in the caller's slot; from then on sql is not
// read. A failed prepare leaves the slot null, so the next call tries again.
bool ConnectionState::runKept(sqlite3_stmt*& slot, const QByteArray& sql) {
  if (!db) {
    setError(closedMessage());
    return false;
  }
  if (!slot && sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &slot, nullptr) !=
                   SQLITE_OK) {
    takeError();
    sqlite3_finalize(slot);
    slot = nullptr;
    return false;
  }
  // Transaction control changes no data by itself: the writes inside a
  // transaction move the change counter, and so does a rollback
  // (Transaction::rollback), but beginning or committing one does not.
  const int rc = sqlite3_step(slot);
  // The error is read before the reset, and the reset follows on failure too, so that the kept
  // statement can be stepped again.
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) takeError();
  sqlite3_reset(slot);
  return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

bool ConnectionState::runKept(KeptStatement which) {
  // Indexed by KeptStatement, so the order here must match the enum. The byte array made from a
  // text does not copy it, which works because literals live as long as the program.
  static const char* const texts[KeptStatementCount] = {"BEGIN IMMEDIATE", "BEGIN", "COMMIT", "ROLLBACK"};
  return runKept(kept[which], QByteArray::fromRawData(texts[which], qstrlen(texts[which])));
}

// Savepoint names count from 1 while depth counts from 0: depth 0 uses qy_savepoint_1. Each depth
// keeps its own three statements, since the name is part of the SQL and cannot be bound as a
// parameter.
bool ConnectionState::runSavepoint(std::size_t depth, SavepointStatement which) {
  if (savepointStatements.size() <= depth) savepointStatements.resize(depth + 1);
  static const char* const verbs[SavepointStatementCount] = {"SAVEPOINT ", "RELEASE ",
                                                             "ROLLBACK TO "};
  // The text is put together only for the first use, as runKept does not read it once the slot is
  // filled.
  const QByteArray sql = savepointStatements[depth][which]
                             ? QByteArray()
                             : verbs[which] + QByteArray("qy_savepoint_") +
                                   QByteArray::number(quint64(depth) + 1);
  return runKept(savepointStatements[depth][which], sql);
}

// Must run while the handle is still there, as close() does it. Slots never used are null, which
// sqlite3_finalize ignores.
void ConnectionState::finalizeKept() {
  for (sqlite3_stmt*& stmt : kept) {
    sqlite3_finalize(stmt);
    stmt = nullptr;
  }
  for (auto& statements : savepointStatements)
    for (sqlite3_stmt* stmt : statements) sqlite3_finalize(stmt);
  savepointStatements.clear();
  openSavepoints.clear();
}

}  // namespace detail

namespace {

QVariant toVariant(sqlite3_value* value) {
  switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
      return QVariant(qint64(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
      return QVariant(sqlite3_value_double(value));
    case SQLITE_TEXT: {
      // The text is fetched before its length, because this call may convert the value to UTF-16
      // and the length must be that of the converted text. It is given in bytes: 6 bytes make 3
      // QChars.
      const auto* text = static_cast<const QChar*>(sqlite3_value_text16(value));
      return QVariant(QString(text, sqlite3_value_bytes16(value) / 2));
    }
    case SQLITE_BLOB: {
      const auto* data = static_cast<const char*>(sqlite3_value_blob(value));
      return QVariant(QByteArray(data, sqlite3_value_bytes(value)));
    }
    default:
      return QVariant();
  }
}

// Integers and booleans become SQL integers, so true arrives as 1; types not listed are handed
// over as their text.
void setResult(sqlite3_context* context, const QVariant& result) {
  if (!result.isValid() || result.isNull()) {
    sqlite3_result_null(context);
    return;
  }
  switch (result.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      sqlite3_result_int64(context, result.toLongLong());
      return;
    case QMetaType::Double:
    case QMetaType::Float:
      sqlite3_result_double(context, result.toDouble());
      return;
    case QMetaType::QByteArray: {
      const QByteArray bytes = result.toByteArray();
      // SQLITE_TRANSIENT makes SQLite take its own copy before this returns, as the local bytes
      // are gone afterwards.
      sqlite3_result_blob64(context, bytes.constData(), sqlite3_uint64(bytes.size()),
                            SQLITE_TRANSIENT);
      return;
    }
    default: {
      const QString text = result.toString();
      sqlite3_result_text16(context, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
      return;
    }
  }
}

// Called by SQLite for every use of a registered function. No exception may
// cross back into the C library.
void callScalarFunction(sqlite3_context* context, int count, sqlite3_value** values) {
  try {
    const auto& function = *static_cast<const ScalarFunction*>(sqlite3_user_data(context));
    QVariantList arguments;
    arguments.reserve(count);
    for (int i = 0; i < count; ++i) arguments.append(toVariant(values[i]));
    setResult(context, function(arguments));
  } catch (const std::exception& error) {
    sqlite3_result_error(context, error.what(), -1);
  } catch (...) {
    sqlite3_result_error(context, "the SQL function failed", -1);
  }
}

void deleteScalarFunction(void* function) { delete static_cast<ScalarFunction*>(function); }

}  // namespace

namespace {

// Every connection of the process, for the look at the open writes.
std::vector<const Connection*>& connections() {
  static std::vector<const Connection*> all;
  return all;
}

}  // namespace

Connection::Connection() : state_(std::make_shared<detail::ConnectionState>()) { connections().push_back(this); }

Connection::~Connection() {
  close();
  std::erase(connections(), this);
}

// With no schema named, SQLite reports the highest transaction state among all databases of the
// connection, attached ones included. A transaction that has only read so far is not listed.
QStringList Connection::writingDatabases() {
  QStringList paths;
  for (const Connection* c : connections())
    if (c->isOpen() && sqlite3_txn_state(c->state_->db, nullptr) == SQLITE_TXN_WRITE) paths << c->path();
  return paths;
}

bool Connection::fail(const QString& message) {
  state_->setError(message);
  return false;
}

bool Connection::failFromDatabase() {
  state_->takeError();
  return false;
}

// A connection already open is closed first, even if the new opening then fails. After a failure
// the connection is closed and lastError() tells why.
bool Connection::open(const QString& path, OpenMode mode) {
  close();
  path_ = path;
  const bool memory = path == QStringLiteral(":memory:");
  // The library counts its memory under a lock of its own unless told
  // otherwise before its first use; nothing here reads the count.
  static const bool memoryCountOff = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
  (void)memoryCountOff;
  // A connection is used by one thread at a time: it needs no lock of
  // its own around every call.
  const bool unchanging = mode == OpenMode::ReadOnlyUnchanging && !memory;
  const int flags = SQLITE_OPEN_PRIVATECACHE | SQLITE_OPEN_NOMUTEX |
                    (mode == OpenMode::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                                 : SQLITE_OPEN_READONLY) |
                    (unchanging ? SQLITE_OPEN_URI : 0);
  // The immutable option is read only from a URI name, hence the flag above. It makes SQLite skip
  // locking and change detection, so the file must not change while open. Encoding the path keeps
  // a question mark in a file name from starting the options: a?b becomes a%3Fb.
  const QByteArray name = memory       ? QByteArrayLiteral(":memory:")
                          : unchanging ? QUrl::fromLocalFile(path).toEncoded() + "?immutable=1"
                                       : QFile::encodeName(path);
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(name.constData(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    // The handle is allocated even when opening fails; it carries the message.
    const QString message =
        detail::toldError(db ? sqlite3_extended_errcode(db) : rc,
                          db ? QString(static_cast<const QChar*>(sqlite3_errmsg16(db))) : QString::fromLatin1(sqlite3_errstr(rc)));
    sqlite3_close_v2(db);
    return fail(message);
  }
  // The state gets the handle before the rest of the setup, because setBusyTimeout() and
  // readDataVersion() work through it.
  state_->db = db;

  if (!setBusyTimeout(defaultBusyTimeoutMs)) {
    // No message is set here: close() carries the one from setBusyTimeout() over to the new state.
    close();
    return false;
  }
  // A database in memory cannot use WAL, and a read-only connection cannot switch the journal, so
  // both skip this.
  if (!memory && mode == OpenMode::ReadWrite) {
    sqlite3_stmt* stmt = nullptr;
    QString journal;
    // Switching a new database to WAL needs the file to itself for a moment.
    // When another process opens it at the same time, SQLite answers "busy"
    // at once instead of waiting, so the switch is tried again within the
    // busy timeout.
    const auto switchToWal = [&] {
      QElapsedTimer waited;
      waited.start();
      int rc;
      while ((rc = sqlite3_step(stmt)) == SQLITE_BUSY && waited.elapsed() < defaultBusyTimeoutMs) {
        // The statement goes back to its start before the next try; the 5 ms pause keeps the loop
        // from spinning.
        sqlite3_reset(stmt);
        sqlite3_sleep(5);
      }
      return rc == SQLITE_ROW;
    };
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr) == SQLITE_OK &&
        switchToWal())
      journal = QString::fromLatin1(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    else
      state_->takeError();
    // Finalizing comes after the mode and the error are read: the column text belongs to the
    // statement and goes with it.
    sqlite3_finalize(stmt);
    if (journal != QStringLiteral("wal")) {
      const QString message =
          journal.isEmpty() ? state_->lastError
                            : QStringLiteral("cannot use the WAL journal (mode %1)").arg(journal);
      close();
      return fail(message);
    }
  }
  // The first look at the data version also proves that the file is a
  // database.
  if (sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &state_->dataVersionQuery, nullptr) !=
      SQLITE_OK)
    state_->takeError();
  if (!state_->dataVersionQuery || !readDataVersion(state_->dataVersion)) {
    const QString message = state_->lastError;
    close();
    return fail(message);
  }
  return true;
}

void Connection::close() {
  if (!state_->db) return;
  // The connection's own statements go first; otherwise they would keep the database open behind
  // the deferred close.
  sqlite3_finalize(state_->dataVersionQuery);
  state_->finalizeKept();
  // close_v2 defers the real close until the last statement is finalized.
  sqlite3_close_v2(state_->db);
  // Statements of the closed database keep the old state; the next open
  // starts afresh.
  const QString message = state_->lastError;
  state_->db = nullptr;
  state_->dataVersionQuery = nullptr;
  state_ = std::make_shared<detail::ConnectionState>();
  // The message survives the change of state, so a caller that closes after a failure can still
  // report it.
  state_->lastError = message;
}

bool Connection::isOpen() const { return state_->db != nullptr; }

bool Connection::isReadOnly() const { return state_->db && sqlite3_db_readonly(state_->db, "main") == 1; }

// Each statement is prepared only after the one before it has run, so a later one may use a table
// created earlier in the same text. The first failure stops the rest; what ran before it stays
// done unless the caller has a transaction to roll back.
bool Connection::exec(const QString& sql) {
  if (!isOpen()) return fail(detail::closedMessage());
  const QByteArray text = sql.toUtf8();
  const char* tail = text.constData();
  const char* const end = tail + text.size();
  while (tail < end) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(state_->db, tail, int(end - tail), &stmt, &tail) != SQLITE_OK)
      return failFromDatabase();
    if (!stmt) continue;  // only blanks or a comment were left
    // Counted before the step, so a write that fails counts as well. Two INSERTs and a SELECT
    // raise both counters by 2.
    if (!sqlite3_stmt_readonly(stmt)) {
      ++state_->changeCounter;
      ++state_->writes;
    }
    int rc;
    // Rows are thrown away, but stepping must go on to the end for the statement to finish its
    // work.
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) state_->takeError();
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return false;
  }
  return true;
}

bool Connection::setBusyTimeout(int milliseconds) {
  if (!isOpen()) return fail(detail::closedMessage());
  if (sqlite3_busy_timeout(state_->db, milliseconds) != SQLITE_OK) return failFromDatabase();
  state_->busyTimeoutMs = milliseconds;
  return true;
}

qint64 Connection::lastInsertRowId() const {
  return isOpen() ? sqlite3_last_insert_rowid(state_->db) : 0;
}

qint64 Connection::changes() const { return isOpen() ? sqlite3_changes64(state_->db) : 0; }

bool Connection::inTransaction() const {
  // Autocommit is off from BEGIN, or from an outermost SAVEPOINT, until the transaction ends.
  return isOpen() && sqlite3_get_autocommit(state_->db) == 0;
}

// Needs the query that open() prepared. On failure version stays as the caller set it.
bool Connection::readDataVersion(qint64& version) {
  sqlite3_stmt* query = state_->dataVersionQuery;
  const bool ok = sqlite3_step(query) == SQLITE_ROW;
  if (ok)
    version = sqlite3_column_int64(query, 0);
  else
    state_->takeError();
  // Without the reset the query would stay active and hold its read transaction open.
  sqlite3_reset(query);
  return ok;
}

// SQLite's data_version moves when another connection commits, not for this one's own commits.
// Several commits between two calls count once: with 5 stored and 7 read, the counters go up by 1
// and 7 is stored, so the next call returns false if nothing else happens.
bool Connection::othersCommitted() {
  if (state_->versionFixed && inTransaction()) return false;
  // Stays 0 when the connection is closed or the reading fails; both count as a change, since
  // nothing shows that the data is the same.
  qint64 version = 0;
  if (isOpen() && readDataVersion(version) && version == state_->dataVersion) return false;
  state_->dataVersion = version;
  ++state_->changeCounter;
  ++state_->othersCommits;
  return true;
}

// Looks for commits of others first, so the number returned includes them; the call may therefore
// raise the counter itself.
quint64 Connection::changeCounter() {
  othersCommitted();
  return state_->changeCounter;
}

quint64 Connection::writeSteps() const { return state_ ? state_->writes : 0; }

quint64 Connection::rowsRead() const { return state_ ? state_->rows : 0; }

// Writes made through exec() do not move this sum, unlike changeCounter().
quint64 Connection::othersCommitsAndRollbacks() {
  othersCommitted();
  return state_->othersCommits + state_->rollbacks;
}

bool Connection::createScalarFunction(const QString& name, int argumentCount,
                                      ScalarFunction function) {
  if (!isOpen()) return fail(detail::closedMessage());
  // An empty function is refused here, as calling it later would only throw inside every query
  // that uses it.
  if (!function) return fail(QStringLiteral("no function given for %1").arg(name));
  // SQLite owns the copy from here on and deletes it through the destructor
  // callback, also when registering fails.
  auto* owned = new ScalarFunction(std::move(function));
  // The two null callbacks are those of an aggregate; leaving them out makes this a scalar
  // function. The owned pointer comes back to callScalarFunction as its user data.
  const int rc = sqlite3_create_function_v2(state_->db, name.toUtf8().constData(), argumentCount,
                                            SQLITE_UTF8, owned, callScalarFunction, nullptr,
                                            nullptr, deleteScalarFunction);
  return rc == SQLITE_OK || failFromDatabase();
}

const QString& Connection::lastError() const { return state_->lastError; }

}  // namespace qy::sqlite
