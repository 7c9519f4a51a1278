#include "contest/log/base_call_rows.h"

#include "refdata/prefix/call_analyser.h"
#include "storage/database/sql_database.h"
#include "storage/database/sql_query.h"
#include "storage/table/table_transaction.h"
#include "storage/table/dbbase.h"

namespace qy {

namespace {

using namespace Qt::StringLiterals;

// The call column compares without regard to case and has an index; the
// part after the first "/" gets one of its own. A query must spell the
// expression exactly like this for SQLite to use that index.
const QString wholeCall = u"Call"_s;
const QString afterFirstSlash = u"substr(Call,instr(Call,'/')+1) COLLATE NOCASE"_s;

TSqLiteDriver* driverOf(TdbBase& log) {
  TdbTreiber* treiber = log.getDB();
  return treiber ? treiber->sqlite() : nullptr;
}

// Makes the index on the part after the first "/" unless the table has it.
// Without it (a read-only file) the searches still work, only slower.
// Asked first, so that a table that has the index is not written to: a
// write moves the log's change stamp. The call check runs between the
// operator's keys: where another program writes the log (its closing
// renumbers a large log for seconds), the index is left to a later check
// rather than wait for it; false then.
bool ensureIndex(TdbBase& log, TSqLiteDriver& driver) {
  const QString table = driver.tableName();
  SqlQuery q(driver.database());
  if (q.prepare(u"SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?"_s) &&
      q.bind({{}, {table + u"_basiscall"_s}}) && q.open() && q.recordCount() > 0)
    return true;
  q.close();
  TableTransaction transaction({&log}, TableTransaction::withoutWaiting);
  if (transaction.busy()) return false;
  (void)driver.execOwn(u"CREATE INDEX IF NOT EXISTS "_s + table + u"_basiscall ON "_s + table + u" ("_s +
                       afterFirstSlash + u");"_s);
  (void)transaction.commit();
  driver.database()->noteWrite();
  return true;
}

// The rows whose expression lies from base up to base + "0": the base
// itself and every text beginning with base + "/" ("0" is the character
// after "/"), besides a few other texts beginning with base that the
// caller sorts out. One index range search, where an OR of the two forms
// would make SQLite scan the whole index.
QString fromBaseToSlashForms(const QString& table, const QString& expression) {
  return u"SELECT Call FROM "_s + table + u" WHERE "_s + expression + u">=? AND "_s +
         expression + u"<?"_s;
}

}  // namespace

void BaseCallRows::index(TdbBase& log) {
  if (TSqLiteDriver* driver = driverOf(log)) static_cast<void>(ensureIndex(log, *driver));
}

QStringList BaseCallRows::readTexts(TSqLiteDriver& driver, const QString& basisCall) {
  QStringList texts{basisCall};
  const QString& table = driver.tableName();
  SqlQuery q(driver.database());
  if (!q.prepare(fromBaseToSlashForms(table, wholeCall) + u" UNION "_s + fromBaseToSlashForms(table, afterFirstSlash) +
                 u';') ||
      !q.bind({{}, {basisCall, basisCall + u'0', basisCall, basisCall + u'0'}}) || !q.open())
    return texts;
  for (int row = 0; row < q.recordCount(); ++row) {
    const QString text = SqlQuery::text(q.valueAt(row, 0));
    if (!texts.contains(text) && oPrefix->CallAusCall(text, false, nullptr) == basisCall) texts.append(text);
  }
  return texts;
}

void BaseCallRows::takeTextsFrom(TdbBase* whole) {
  whole_ = whole;
  wholeTexts_.clear();
}

QStringList BaseCallRows::callTexts(const QString& basisCall) {
  if (basisCall.isEmpty()) return {basisCall};
  if (TSqLiteDriver* whole = whole_ ? driverOf(*whole_) : nullptr) {
    const auto kept = wholeTexts_.constFind(basisCall);
    if (kept != wholeTexts_.cend()) return *kept;
    return *wholeTexts_.insert(basisCall, readTexts(*whole, basisCall));
  }
  TSqLiteDriver* driver = driverOf(log_);
  if (!driver) return {basisCall};
  if (!indexed_) indexed_ = ensureIndex(log_, *driver);
  const QString& table = driver->tableName();
  SqlDatabase& database = *driver->database();
  const quint64 stamp = database.changeStamp(table);
  if (stamp != 0 && last_.stamp == stamp && last_.basisCall == basisCall && last_.table == table &&
      last_.database == &database && last_.generation == database.generation())
    return last_.texts;
  const QStringList texts = readTexts(*driver, basisCall);
  last_ = {table, &database, database.generation(), stamp, basisCall, texts};
  return texts;
}

bool BaseCallRows::erste(const QString& basisCall, QChar band) {
  TSqLiteDriver* driver = driverOf(log_);
  if (!driver || basisCall.isEmpty()) return false;
  const QStringList texts = callTexts(basisCall);
  QVariantList values;
  QString condition;
  if (band != QChar(0)) {
    condition = u"(Bandcode=?) AND "_s;
    values.append(QString(band));
  }
  QStringList marks;
  for (const QString& text : texts) {
    marks.append(u"?"_s);
    values.append(text);
  }
  condition += u"(Call IN ("_s + marks.join(u',') + u"))"_s;
  // The rows of one stored form come in time order along the index of the
  // call, date and time, and a page ends the reading. Those of several are
  // found through the call index and sorted ("+" keeps SQLite from walking
  // the whole date index for the order).
  const QString order = texts.size() == 1 ? u" ORDER BY Datum, Zeit, hrowID"_s : u" ORDER BY +Datum, +Zeit, hrowID"_s;
  selection_ = SqlFragment(u"SELECT * FROM "_s + driver->tableName() + u" WHERE "_s + condition + order, values);
  read_ = 0;
  return readPage(firstPage);
}

bool BaseCallRows::readPage(int rows) {
  SqlFragment page = selection_;
  page.text += u" LIMIT "_s + QString::number(rows) + u" OFFSET "_s + QString::number(read_);
  pageRows_ = rows;
  pageEnd_ = read_ + rows;
  if (!log_.DoSQL(page)) return false;
  ++read_;
  return true;
}

bool BaseCallRows::naechste() {
  if (log_.NaechsteSQL()) {
    ++read_;
    return true;
  }
  // A page read to its end: the rows after it, in a page twice as long.
  return read_ == pageEnd_ && readPage(2 * pageRows_);
}

}  // namespace qy
