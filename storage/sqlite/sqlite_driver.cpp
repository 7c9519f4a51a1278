// Construction, the statement cache of the slots and error reporting of the
// SQLite driver.

#include "storage/sqlite/sqlite_driver.h"

#include "platform/sqlite/transaction.h"
#include "storage/database/error_report.h"
#include "storage/database/sql_names.h"

namespace qy {
QString joinKeyParts(const KeyParts& parts) { return parts.join(QStringLiteral("||")); }
}  // namespace qy

namespace {
// Statements a slot keeps prepared before it starts afresh.
constexpr int statementCacheLimit = 32;
}  // namespace

TSqLiteDriver::TSqLiteDriver(int SizeRec_, std::shared_ptr<qy::SqlDatabase> FDConnection_,
                             const QString& TabelleName_, const TSqliteFelder& F,
                             FelderZuordnenProc P, bool varrec_, TdbBase* Zusatzobject)
    : WorkBuffer(std::size_t(std::max(SizeRec_, 0)), 0),
      SizeRec(std::max(SizeRec_, 0)),
      FelderZuordnen(P),
      varrec(varrec_),
      FDConnection(std::move(FDConnection_)),
      TabelleName(TabelleName_),
      ZusatzObject_(Zusatzobject),
      selectAll_(QStringLiteral("SELECT * FROM ") + TabelleName_) {
  aktid.fill(-1);
  trace("create", [&] { return TabelleName; });
  InitQuery(0);
  Felder.add(QStringLiteral("hrowID"), QStringLiteral("INTEGER"),
             QStringLiteral("PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE"));
  for (int i = 1; i <= F.getLen(); ++i) {
    const TSqLiteFeld* feld = F.get(i);
    Felder.add(feld->Name, feld->Feldtyp, feld->Schluessel);
  }
  // Names are written into statements unquoted: only plain names may pass.
  if (!qy::isSqlName(TabelleName)) {
    schemaOk_ = fail(QStringLiteral("invalid table name"));
  }
  for (int i = 1; i <= Felder.getLen() && schemaOk_; ++i)
    if (!qy::isSqlName(Felder.get(i)->Name))
      schemaOk_ = fail(QStringLiteral("invalid column name: ") + Felder.get(i)->Name);
  Clear();
}

TSqLiteDriver::~TSqLiteDriver() {
  trace("destroy", [&] { return TabelleName; });
  // Writes of a batch still open were each reported as done: keep them.
  if (inTransaction()) EndCache();
}

void TSqLiteDriver::SQLMonitorZeile(const QString& Was, const QString& Details, bool) {
  if (keinSQLMonitor) return;
  qy::sendSqlMonitorLine(QStringLiteral("  -  ") + Was + QStringLiteral("  -  ") + Details);
}

bool TSqLiteDriver::fail(const QString& message) {
  qy::reportDatabaseError(TabelleName + u' ' + message);
  return false;
}

quint64 TSqLiteDriver::changeCounter() const { return FDConnection->connection().changeCounter(); }

void TSqLiteDriver::InitQuery(int Nr) {
  if (Nr < 0 || Nr >= slotCount || FDQuery[std::size_t(Nr)]) return;
  FDQuery[std::size_t(Nr)] = std::make_unique<qy::SqlQuery>(FDConnection);
}

void TSqLiteDriver::setAktFDQuery(int Nr) {
  if (Nr >= 0 && Nr < slotCount && FDQuery[std::size_t(Nr)]) aktFDQuery = Nr;
}

std::shared_ptr<qy::SqlQuery> TSqLiteDriver::sharedStatement(const QString& sql) {
  auto& cache = statements_[slot()];
  auto found = cache.constFind(sql);
  if (found != cache.constEnd()) return *found;
  if (cache.size() >= statementCacheLimit) cache.clear();
  auto q = std::make_shared<qy::SqlQuery>(FDConnection);
  // A text that does not prepare is reported when it runs.
  (void)q->prepare(sql);
  cache.insert(sql, q);
  return q;
}

bool TSqLiteDriver::execOwn(const QString& sql) {
  auto& connection = FDConnection->connection();
  const quint64 before = connection.writeSteps();
  const bool ok = connection.exec(sql);
  FDConnection->attributeWrites(TabelleName, connection.writeSteps() - before);
  return ok;
}

bool TSqLiteDriver::run(qy::SqlQuery& q, const qy::SqlBindings& bindings, bool withRows) {
  // The writes to this table are told as its own, for the table's change
  // stamp.
  const quint64 before = FDConnection->connection().writeSteps();
  const bool ok = q.prepare(q.sql()) && q.bind(bindings) && (withRows ? q.open() : q.execute());
  if (!withRows) FDConnection->attributeWrites(TabelleName, FDConnection->connection().writeSteps() - before);
  if (ok) return true;
  // A database opened for reading only refuses every write: the operator
  // was told so when it opened, not again at each refusal.
  if (!withRows && FDConnection->isReadOnly()) {
    if (traceWanted()) SQLMonitorZeile(QStringLiteral("readonly"), TabelleName + QStringLiteral(": ") + q.errorText());
    return false;
  }
  return failQuery(q);
}

bool TSqLiteDriver::StartCache(bool) {
  trace("startcache in", [&] { return TabelleName; });
  if (inTransaction()) {
    trace("startcache out (inTrans)", [&] { return TabelleName; });
    return true;
  }
  auto transaction = std::make_unique<qy::sqlite::Transaction>(FDConnection->connection());
  const bool ok = transaction->begin();
  if (ok)
    cache_ = std::move(transaction);
  else
    fail(FDConnection->lastError());
  trace("startcache out", [&] { return TabelleName; });
  return ok;
}

bool TSqLiteDriver::EndCache() {
  trace("endcache in", [&] { return TabelleName; });
  if (!inTransaction()) {
    trace("endcache out (notTrans)", [&] { return TabelleName; });
    return true;
  }
  const bool ok = cache_->commit();
  // A failed commit has rolled the batch back: the cache is closed either way.
  cache_.reset();
  FDConnection->noteWrite();
  if (!ok) fail(FDConnection->lastError());
  trace("endcache out", [&] { return TabelleName; });
  return ok;
}

bool TSqLiteDriver::inTransaction() const { return cache_ && cache_->isActive(); }

bool TSqLiteDriver::isCached() const { return FDConnection->connection().inTransaction(); }

bool TSqLiteDriver::ResetDatenbank() {
  if (!FDConnection->isOpen()) return true;
  if (inTransaction() && !EndCache()) return false;
  if (!FDConnection->reopen()) return fail(FDConnection->lastError());
  return true;
}
