#include "contest/log/base_call_rows.h"

#include "refdata/prefix/call_analyser.h"
#include "storage/database/sql_database.h"
#include "storage/database/sql_query.h"
#include "storage/table/dbbase.h"

namespace qy {

namespace {

using namespace Qt::StringLiterals;

TSqLiteDriver* driverOf(TdbBase& log) {
  TdbTreiber* treiber = log.getDB();
  return treiber ? treiber->SqLiteTreiber : nullptr;
}

}  // namespace

void BaseCallRows::refresh() {
  TSqLiteDriver* driver = driverOf(log_);
  if (!driver) {
    andereFormen_.clear();
    gueltig_ = false;
    return;
  }
  const quint64 stand = driver->FDConnection->connection().changeCounter();
  if (gueltig_ && stand == stand_) return;
  andereFormen_.clear();
  // A text made only of call characters is its own base call; every other
  // one (a "/" part, a blank, lower case, a slashed zero) is analysed.
  SqlQuery q(driver->FDConnection);
  if (q.prepare(u"SELECT DISTINCT Call FROM "_s + driver->TabelleName +
                u" WHERE Call GLOB '*[^-#0-9A-Z]*';"_s) &&
      q.open()) {
    for (int row = 0; row < q.recordCount(); ++row) {
      const QString text = SqlQuery::text(q.valueAt(row, 0));
      const QString basis = oPrefix->CallAusCall(text, false, nullptr);
      if (basis != text) andereFormen_[basis].append(text);
    }
    q.close();
  }
  stand_ = stand;
  gueltig_ = true;
}

QStringList BaseCallRows::callTexts(const QString& basisCall) {
  refresh();
  return QStringList{basisCall} + andereFormen_.value(basisCall);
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
  return log_.DoSQL(SqlFragment(u"SELECT * FROM "_s + driver->TabelleName + u" WHERE "_s +
                                    condition + u" ORDER BY Datum, Zeit"_s,
                                values));
}

bool BaseCallRows::naechste() { return log_.NaechsteSQL(); }

}  // namespace qy
