#include "contest/tables/held_numbers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QUuid>
#include <algorithm>

#include "contest/records/multi_typ.h"
#include "contest/tables/log_numbers.h"
#include "contest/tables/own_table.h"
#include "storage/database/sql_query.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table/table_transaction.h"

namespace qy {

using namespace Qt::StringLiterals;

namespace {

const QString table = u"qy_serials"_s;
const QStringList& columns() {
  static const QStringList names{u"log"_s, u"scope"_s, u"number"_s, u"owner"_s, u"taken"_s};
  return names;
}

// A hold is renewed when it is this old.
constexpr qint64 renewAfterSecs = 60;
// How long a giving back that waits (the log's window closing) waits for
// another program's write.
constexpr int givingBackPatienceMs = 3000;

bool isOwn(TSqLiteDriver& log) {
  SqlQuery q(log.database());
  return ownTableState(q, table, columns()) == OwnTable::own;
}

// A statement on the table of the holds, beside the log.
bool write(TSqLiteDriver& log, const QString& sql, const QVariantList& values) {
  return writeAsTable(log.database(), table, sql, values);
}

}  // namespace

QString heldScope(int serialKind, QChar band, const QString& mode) {
  switch (serialKind) {
    case multiTyp::serialOverLog: return u"lfd"_s;
    case multiTyp::serialPerBand: return u"band|"_s + band;
    case multiTyp::serialPerMode: return u"mode|"_s + mode;
    default: return u"number"_s;
  }
}

HeldNumbers::HeldNumbers(TdbContest& log)
    : clock([] { return QDateTime::currentSecsSinceEpoch(); }), log_(log) {}

const QString& HeldNumbers::owner() {
  if (owner_.isEmpty())
    owner_ = QString::number(QCoreApplication::applicationPid()) + u'/' +
             QUuid::createUuid().toString(QUuid::WithoutBraces);
  return owner_;
}

std::int32_t HeldNumbers::above(const QString& scope) {
  TSqLiteDriver* log = sqliteOf(log_);
  if (!log || !isOwn(*log)) return 0;
  SqlQuery q(log->database());
  if (!q.prepare(u"SELECT IFNULL(MAX(number), 0), IFNULL(MIN(taken), 0) FROM "_s + table +
                 u" WHERE log = ? AND scope = ? AND taken >= ?"_s) ||
      !q.bind({{}, {log->tableName(), scope, clock() - lifeSecs}}) || !q.open() || q.recordCount() != 1)
    return 0;
  const std::int32_t highest = std::int32_t(q.valueAt(0, 0).toLongLong());
  if (highest <= 0) return 0;
  const qint64 runsOut = q.valueAt(0, 1).toLongLong() + lifeSecs;
  if (countedRunsOut_ == 0 || runsOut < countedRunsOut_) countedRunsOut_ = runsOut;
  return highest + 1;
}

bool HeldNumbers::countedRanOut() const { return countedRunsOut_ > 0 && clock() >= countedRunsOut_; }

std::int32_t HeldNumbers::number(const QString& scope) const {
  const auto it = mine_.find(scope);
  return it == mine_.end() ? 0 : it->second;
}

bool HeldNumbers::keepTable() {
  TSqLiteDriver& log = *sqliteOf(log_);
  SqlQuery q(log.database());
  const OwnTable state = ownTableState(q, table, columns());
  q.close();
  if (state == OwnTable::foreign) return false;
  return state == OwnTable::own ||
         write(log,
               u"CREATE TABLE IF NOT EXISTS "_s + table +
                   u" (log TEXT NOT NULL, scope TEXT NOT NULL, number INTEGER NOT NULL, owner TEXT NOT NULL, "
                   u"taken INTEGER NOT NULL, PRIMARY KEY (log, scope, number))"_s,
               {});
}

bool HeldNumbers::dropMine() {
  TSqLiteDriver& log = *sqliteOf(log_);
  // A table another tool dropped holds nothing of this program's.
  if (!isOwn(log)) return true;
  return write(log, u"DELETE FROM "_s + table + u" WHERE log = ? AND owner = ?"_s, {log.tableName(), owner()});
}

HeldNumbers::Outcome HeldNumbers::take(const std::vector<QString>& scopes,
                                       const std::function<std::int32_t(const QString&)>& storedNext,
                                       const std::function<bool(const QString&, std::int32_t)>& stored) {
  TSqLiteDriver* log = sqliteOf(log_);
  if (!log) return Outcome::refused;
  TableTransaction transaction({&log_}, TableTransaction::withoutWaiting);
  if (transaction.failed()) return transaction.busy() ? Outcome::busy : Outcome::refused;
  if (!keepTable()) return Outcome::refused;
  const QString logName = log->tableName();
  const qint64 now = clock();
  // The leftovers of programs that ended hold nothing, nor do this
  // program's holds of before, the numbers kept aside.
  bool ok = write(*log, u"DELETE FROM "_s + table + u" WHERE log = ? AND taken < ?"_s, {logName, now - lifeSecs}) &&
            dropMine();
  std::map<QString, std::int32_t> held;
  const auto next = [&](const QString& scope) { return std::max(storedNext(scope), above(scope)); };
  for (const QString& scope : scopes) {
    const std::int32_t kept = number(scope);
    held[scope] = kept > 0 && !stored(scope, kept) ? kept : next(scope);
  }
  // A number held already stays this entry's, also where another program
  // swept its hold away as a leftover; another's hold is never taken over:
  // where another program holds it, or a contact was stored with it
  // (another tool emptied the table under this program's hold, and the
  // other program took the number meanwhile), the entry takes the next
  // number nobody holds.
  for (auto& [scope, n] : held) {
    const auto insert = [&, scope = scope](std::int32_t number) {
      return write(*log,
                   u"INSERT OR IGNORE INTO "_s + table +
                       u" (log, scope, number, owner, taken) VALUES (?, ?, ?, ?, ?)"_s,
                   {logName, scope, number, owner(), now});
    };
    for (ok = ok && insert(n); ok; ok = insert(n)) {
      const QString holder = holderOf(*log, scope, n);
      // A hold that cannot be read back is no hold.
      ok = !holder.isEmpty();
      if (!ok || holder == owner()) break;
      n = std::max(n + 1, next(scope));
    }
  }
  if (!ok || !transaction.commit()) return Outcome::refused;
  mine_ = std::move(held);
  renewed_ = now;
  leftToGiveBack_ = false;
  return Outcome::held;
}

void HeldNumbers::giveBack(bool waiting) {
  // A hold not given back runs out.
  leftToGiveBack_ = leftToGiveBack_ || !mine_.empty();
  mine_.clear();
  if (!leftToGiveBack_ || !sqliteOf(log_)) return;
  TableTransaction transaction({&log_}, waiting ? givingBackPatienceMs : TableTransaction::withoutWaiting);
  if (!transaction.failed() && dropMine() && transaction.commit()) leftToGiveBack_ = false;
}

bool HeldNumbers::lost() {
  TSqLiteDriver* log = sqliteOf(log_);
  if (mine_.empty() || !log) return false;
  if (!isOwn(*log)) return true;
  SqlQuery q(log->database());
  return !q.prepare(u"SELECT COUNT(*) FROM "_s + table + u" WHERE log = ? AND owner = ?"_s) ||
         !q.bind({{}, {log->tableName(), owner()}}) || !q.open() || q.recordCount() != 1 ||
         q.valueAt(0, 0).toLongLong() < qint64(mine_.size());
}

QString HeldNumbers::holderOf(TSqLiteDriver& log, const QString& scope, std::int32_t number) {
  SqlQuery q(log.database());
  if (!q.prepare(u"SELECT owner FROM "_s + table + u" WHERE log = ? AND scope = ? AND number = ?"_s) ||
      !q.bind({{}, {log.tableName(), scope, number}}) || !q.open() || q.recordCount() != 1)
    return {};
  return SqlQuery::text(q.valueAt(0, 0));
}

bool HeldNumbers::tend() {
  if (leftToGiveBack_) {
    giveBack();
    return false;
  }
  const qint64 now = clock();
  TSqLiteDriver* log = sqliteOf(log_);
  if (mine_.empty() || !log) return false;
  // Another tool dropped or emptied the table under the holds: they are
  // taken again (the numbers kept where nobody took them meanwhile).
  if (lost()) return true;
  if (now >= renewed_ && now - renewed_ < renewAfterSecs) return false;
  TableTransaction transaction({&log_}, TableTransaction::withoutWaiting);
  if (!transaction.failed() &&
      write(*log, u"UPDATE "_s + table + u" SET taken = ? WHERE log = ? AND owner = ?"_s,
            {now, log->tableName(), owner()}) &&
      transaction.commit())
    renewed_ = now;
  return false;
}

bool HeldNumbers::handOver() { return !sqliteOf(log_) || dropMine(); }

void HeldNumbers::handedOver() {
  mine_.clear();
  leftToGiveBack_ = false;
}

}  // namespace qy
