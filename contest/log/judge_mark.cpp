// Whether a log's stored verdicts can be trusted when it is opened.
//
// Every change the judge makes ends with a mark of the log in the table
// "qy_judge" of the log's database: the log's table and the rules it was
// judged by (the judge's version, the contest type, the rule record's
// judging fields, the header's own station). Three triggers on the log's
// table delete the mark whenever a row is written, by this program or any
// other (an older version, a tool), so that a log written without its
// re-judge, or judged by other rules, is judged again on opening. A
// transaction that ends without its commit (a program killed in the
// middle) takes its writes and its mark back together.
//
// "qy_judge" and the triggers are the judge's own: a table of that name
// with another layout (or a view) is never written, and its logs are then
// judged on every opening.

#include <QCryptographicHash>
#include <cstddef>

#include "contest/log/log_judge.h"
#include "contest/records/contest_kopf.h"
#include "contest/tables/db_contest.h"
#include "storage/database/sql_query.h"
#include "storage/sqlite/sqlite_driver.h"

namespace qy {

using namespace Qt::StringLiterals;

namespace {

// Raised whenever the judge decides a verdict otherwise than before: every
// log is then judged again on its next opening.
constexpr int judgeVersion = 1;

const QString markTable = u"qy_judge"_s;

QString triggerName(const QString& table, QChar event) { return u"qy_judge_"_s + table + u'_' + event; }

// Whether the mark table is there as the judge makes it: a table of the
// columns "tabelle" and "regeln".
bool markTableUsable(SqlQuery& q) {
  if (!q.prepare(u"SELECT type FROM sqlite_master WHERE name = ? COLLATE NOCASE"_s) || !q.bind({{}, {markTable}}) ||
      !q.open())
    return false;
  if (q.recordCount() == 0) return true;
  if (q.recordCount() != 1 || SqlQuery::text(q.valueAt(0, 0)) != u"table") return false;
  q.close();
  if (!q.prepare(u"SELECT name FROM pragma_table_info(?) ORDER BY cid"_s) || !q.bind({{}, {markTable}}) || !q.open())
    return false;
  QStringList columns;
  for (int row = 0; row < q.recordCount(); ++row) columns << SqlQuery::text(q.valueAt(row, 0));
  return columns == QStringList{u"tabelle"_s, u"regeln"_s};
}

}  // namespace

// The rules a log is judged by, as a text that changes when they change.
QString LogJudge::judgingRules() const {
  QCryptographicHash h(QCryptographicHash::Sha1);
  const auto add = [&h](const QString& s) {
    h.addData(s.toUtf8());
    h.addData(QByteArrayView("\x1f", 1));
  };
  add(QString::number(judgeVersion));
  add(QString::number(int(rec_.Callbegrenzung)));
  QString set;
  for (int k = 0; k < 256; ++k)
    if (rec_.MultiSet.contains(std::uint8_t(k))) set += QString::number(k) + u',';
  add(set);
  add(QString::number(rec_.MultiPro) + u'/' + QString::number(rec_.MultiProAbweichendMulti4));
  add(QString::number(rec_.ZweitRSTs) + u'/' + QString::number(rec_.DrittRSTs) + u'/' + QString::number(rec_.ViertRSTs));
  add(QString::number(rec_.SWLMode) + u'/' + QString::number(rec_.AlleSDOKalsMulti));
  for (int i = 1; i <= 100; ++i) {
    add(QString(rec_.BandArray[i]) + rec_.ModeArray[i]);
    add(rec_.DOKMultiErlaubtArray[i] + u'|' + rec_.CallMultiErlaubtArray[i]);
  }
  for (int i = 1; i <= 26; ++i) add(QString(rec_.DistriktMultiErlaubtArray[i]));
  add(rec_.DOKMultiNichtErlaubt + u'|' + rec_.KennwortInRSTrMulti + u'|' + rec_.cMultiName + u'|' + rec_.cmulti2name);
  // The header's own station and category, and the contest type.
  const TContestKopf k = kopf_.getRecKopf();
  h.addData(QByteArrayView(reinterpret_cast<const char*>(&k) + offsetof(TContestKopf, DatumVon),
                           offsetof(TContestKopf, wagKopf1) - offsetof(TContestKopf, DatumVon)));
  add(QString::number(k.Teilnahmeart));
  return QString::fromLatin1(h.result().toHex());
}

bool LogJudge::judgedBefore() {
  TSqLiteDriver* driver = logTable();
  if (!driver) return false;
  const QString table = driver->tableName();
  SqlQuery q(driver->database());
  if (!markTableUsable(q)) return false;
  q.close();
  if (!q.prepare(u"SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ? AND name IN (?, ?, ?)"_s) ||
      !q.bind({{}, {table, triggerName(table, u'i'), triggerName(table, u'u'), triggerName(table, u'd')}}) ||
      !q.open() || q.recordCount() != 1 || q.valueAt(0, 0).toLongLong() != 3)
    return false;
  q.close();
  if (!q.prepare(u"SELECT regeln FROM "_s + markTable + u" WHERE tabelle = ?"_s) || !q.bind({{}, {table}}) ||
      !q.open() || q.recordCount() != 1)
    return false;
  return SqlQuery::text(q.valueAt(0, 0)) == judgingRules();
}

void LogJudge::noteJudged() {
  TSqLiteDriver* driver = logTable();
  if (!driver) return;
  const QString table = driver->tableName();
  // The mark belongs to the log: its writes move the log's change stamp,
  // not those of other tables.
  SqlDatabase& database = *driver->database();
  const quint64 writesBefore = database.connection().writeSteps();
  struct Attributed {
    SqlDatabase& database;
    const QString& table;
    quint64 before;
    ~Attributed() { database.attributeWrites(table, database.connection().writeSteps() - before); }
  } attributed{database, table, writesBefore};
  SqlQuery q(driver->database());
  const auto run = [&q](const QString& sql, const QVariantList& values = {}) {
    const bool ok = q.prepare(sql) && q.bind({{}, values}) && q.execute();
    q.close();
    return ok;
  };
  // The table and the triggers are made once a run; a table that another
  // layout holds is never written.
  if (!markMade_) {
    if (!markTableUsable(q)) return;
    q.close();
    if (!run(u"CREATE TABLE IF NOT EXISTS "_s + markTable + u" (tabelle TEXT PRIMARY KEY, regeln TEXT NOT NULL)"_s))
      return;
    for (const auto& [event, name] : {std::pair{u'i', u"INSERT"_s}, std::pair{u'u', u"UPDATE"_s},
                                      std::pair{u'd', u"DELETE"_s}})
      if (!run(u"CREATE TRIGGER IF NOT EXISTS \""_s + triggerName(table, event) + u"\" AFTER "_s + name + u" ON \""_s +
               table + u"\" BEGIN DELETE FROM "_s + markTable + u" WHERE tabelle = '"_s + table + u"'; END"_s))
        return;
    markMade_ = true;
  }
  run(u"INSERT OR REPLACE INTO "_s + markTable + u" (tabelle, regeln) VALUES (?, ?)"_s, {table, judgingRules()});
}

}  // namespace qy
