#include "storage/database/sql_database.h"

#include <QFileInfo>
#include <stdexcept>

#include "foundation/strings/vqstrings.h"

namespace qy {
namespace {

// UCASE(text): upper case character by character as the string service does
// it (umlauts change, "ß" stays, the length never changes). NULL stays NULL.
QVariant ucase(const QVariantList& arguments) {
  const QVariant& value = arguments.value(0);
  if (!value.isValid() || value.isNull()) return QVariant();
  if (!oStrings) throw std::runtime_error("UCASE: the string service is not running");
  return oStrings->AnsiUpperCase(value.toString());
}

// A database file the process cannot change: the file or its folder is
// write-protected (a read-only medium).
bool cannotBeWritten(const QString& path) {
  const QFileInfo file(path);
  return file.exists() && (!file.isWritable() || !QFileInfo(file.absolutePath()).isWritable());
}

}  // namespace

bool SqlDatabase::open(const QString& path) {
  idle_.clear();
  schemaAnswers_.clear();
  path_ = path;
  ++generation_;
  ++writeSerial_;
  // Opening for writing needs the journal's index beside the file; on a
  // read-only medium the database is opened for reading instead, without
  // that index when none lies there.
  if (!connection_.open(path) &&
      !(cannotBeWritten(path) && (connection_.open(path, sqlite::OpenMode::ReadOnly) ||
                                  connection_.open(path, sqlite::OpenMode::ReadOnlyUnchanging))))
    return false;
  // Up to 32 MiB of pages in memory (SQLite's default is 2 MiB): walking a
  // log of tens of thousands of contacts in key order reaches its rows out
  // of file order, and would otherwise read most pages from the file again.
  (void)connection_.exec(QStringLiteral("PRAGMA cache_size=-32768;"));
  // The undo record of a savepoint in memory instead of a file: a batch of
  // saves (an import) runs each save as a savepoint, and each would write
  // the pages it touches to a temporary file first.
  (void)connection_.exec(QStringLiteral("PRAGMA temp_store=MEMORY;"));
  if (registerFunctions()) return true;
  connection_.close();  // keeps the message
  return false;
}

void SqlDatabase::close() {
  if (!connection_.isOpen()) return;
  idle_.clear();
  schemaAnswers_.clear();
  connection_.close();
  ++generation_;
  ++writeSerial_;
}

bool SqlDatabase::reopen() {
  if (connection_.inTransaction() && !connection_.exec(QStringLiteral("COMMIT"))) return false;
  connection_.close();
  return open(path_);
}

void SqlDatabase::keepIdle(IdleStatement&& idle, quint64 preparedIn) {
  if (!connection_.isOpen() || preparedIn != generation_ || !idle.statement.isPrepared()) return;
  if (idle_.size() == idleMax) idle_.erase(idle_.begin());
  idle_.push_back(std::move(idle));
}

bool SqlDatabase::takeIdle(const QString& sql, IdleStatement& taken) {
  for (auto it = idle_.rbegin(); it != idle_.rend(); ++it) {
    if (it->sql != sql) continue;
    taken = std::move(*it);
    idle_.erase(std::next(it).base());
    return true;
  }
  return false;
}

bool SqlDatabase::registerFunctions() {
  return connection_.createScalarFunction(QStringLiteral("UCASE"), 1, &ucase);
}

}  // namespace qy
