/*
 * Reads a log's contacts straight from the SQLite files, opened read-only, without the program's
 * table classes. Both row readers go through select(), which finds the file and the log by name
 * and returns plain text columns. The waiting methods poll contacts() until a condition holds or
 * time runs out. A failure leaves its reason in error_.
 */
#include "tests/desktop/stored_log.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QThread>

#include "platform/sqlite/connection.h"
#include "platform/sqlite/statement.h"

namespace qy::test::desktop {

using namespace Qt::StringLiterals;

namespace {

// The first row's first column of a query with one text parameter, or
// nothing.
std::optional<qint64> number(sqlite::Connection& db, const QString& sql, const QString& parameter) {
  sqlite::Statement s(db, sql);
  if (!s.isPrepared() || !s.bindText(1, parameter) || s.step() != sqlite::StepResult::Row) return std::nullopt;
  return s.columnInt64(0);
}

}  // namespace

StoredLog::StoredLog(const QString& dataFolder, const QString& logName) : dataFolder_(dataFolder), logName_(logName) {}

std::optional<QList<QStringList>> StoredLog::select(const QString& columns) {
  // The file that holds the logs' heads holds their contacts too: the
  // contacts of the log numbered n stand in the table QYLK<n>.
  QDirIterator files(dataFolder_, {u"*.db"_s}, QDir::Files, QDirIterator::Subdirectories);
  // Files that do not open or have no QYKK table are passed over. The first one with that table
  // decides: if the log's name is missing there, the search ends with an error.
  while (files.hasNext()) {
    const QString file = files.next();
    sqlite::Connection db;
    if (!db.open(file, sqlite::OpenMode::ReadOnly)) continue;
    if (!number(db, u"SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"_s, u"QYKK"_s).value_or(0))
      continue;
    const std::optional<qint64> log = number(db, u"SELECT hrowID FROM QYKK WHERE trim(Name) = ?"_s, logName_);
    if (!log) {
      error_ = u"the log file %1 holds no log named \"%2\""_s.arg(file, logName_);
      return std::nullopt;
    }
    // Counts columns by commas, so "Call, DatumS, ZeitS" gives 3. An expression with a comma
    // inside, such as a function call, would be counted as two columns.
    const int count = int(columns.count(u',')) + 1;
    // The log number is padded to four digits: log 7 is read from QYLK0007.
    sqlite::Statement rows(db, u"SELECT %1 FROM QYLK%2 ORDER BY hrowID"_s.arg(columns).arg(*log, 4, 10, QChar(u'0')));
    if (!rows.isPrepared()) {
      error_ = u"the contacts of \"%1\" in %2 cannot be read: %3"_s.arg(logName_, file, db.lastError());
      return std::nullopt;
    }
    QList<QStringList> contacts;
    sqlite::StepResult step;
    while ((step = rows.step()) == sqlite::StepResult::Row) {
      QStringList row;
      for (int i = 0; i < count; ++i) row << rows.columnText(i);
      contacts << row;
    }
    // The loop also ends on an error, and the rows read until then are dropped rather than
    // returned as a complete list.
    if (step == sqlite::StepResult::Error) {
      error_ = u"the contacts of \"%1\" in %2 cannot be read: %3"_s.arg(logName_, file, rows.errorText());
      return std::nullopt;
    }
    return contacts;
  }
  error_ = u"no log file in %1 holds the heads of the logs"_s.arg(dataFolder_);
  return std::nullopt;
}

std::optional<QStringList> StoredLog::contacts() {
  const std::optional<QList<QStringList>> rows = select(u"Call, DatumS, ZeitS"_s);
  if (!rows) return std::nullopt;
  QStringList contacts;
  for (const QStringList& r : *rows) contacts << (r[0].trimmed() + u' ' + r[1] + u' ' + r[2]);
  return contacts;
}

std::optional<QList<StoredLog::Row>> StoredLog::rows() {
  const std::optional<QList<QStringList>> rows = select(u"Call, DatumS, ZeitS, Bandcode, Mode, RSTs, RSTr, Loc"_s);
  if (!rows) return std::nullopt;
  QList<Row> contacts;
  for (const QStringList& r : *rows)
    contacts << Row{r[0].trimmed(), r[1], r[2], r[3], r[4].trimmed(), r[5], r[6], r[7].trimmed()};
  return contacts;
}

// A failed read is not final, it is tried again after 100 ms. The time is checked after reading,
// so even a timeout of 0 reads once. On timeout the error lists the last contacts read, or wraps
// the last read error if no read succeeded.
bool StoredLog::waitUntil(const std::function<bool(const QStringList& calls)>& done, int timeoutMs) {
  QElapsedTimer t;
  t.start();
  std::optional<QStringList> last;
  for (;;) {
    if (const std::optional<QStringList> read = contacts()) {
      last = read;
      QStringList calls;
      for (const QString& contact : *read) calls << contact.section(u' ', 0, 0);
      if (done(calls)) return true;
    }
    if (t.elapsed() > timeoutMs) break;
    QThread::msleep(100);
  }
  if (last)
    error_ = u"within %1 s the log \"%2\" held %3 contacts: %4"_s.arg(timeoutMs / 1000).arg(logName_).arg(last->size()).arg(
        last->join(u", "_s));
  else
    error_ = u"within %1 s: %2"_s.arg(timeoutMs / 1000).arg(error_);
  return false;
}

// Both lists are sorted, so order does not matter but the number does: an extra contact or a call
// stored twice keeps it waiting.
bool StoredLog::waitForCalls(QStringList calls, int timeoutMs) {
  calls.sort();
  return waitUntil(
      [&](QStringList stored) {
        stored.sort();
        return stored == calls;
      },
      timeoutMs);
}

}  // namespace qy::test::desktop
