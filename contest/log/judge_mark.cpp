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
// "qy_judge" and the triggers are the judge's own, made again where they
// are missing before the judge writes the log (a tool dropped the table, a
// table was restored without them). A table of that name with another
// layout, or a view, is never written: the judge then removes its triggers
// from the log, which would fail every write of the log on it, and judges
// the log on every opening.

#include <QCryptographicHash>
#include <QSet>
#include <cstddef>

#include "contest/log/log_judge.h"
#include "contest/records/contest_kopf.h"
#include "contest/tables/db_contest.h"
#include "contest/tables/own_table.h"
#include "storage/database/sql_query.h"
#include "storage/sqlite/sqlite_driver.h"

namespace qy {

using namespace Qt::StringLiterals;

namespace {

// Raised whenever the judge decides a verdict otherwise than before: every
// log is then judged again on its next opening.
// 2: the calls an older version stored with slashed zeros are read with
// the digit.
// 3: a zone, a member number or an age stored as typed is read in its one
// form ("8" and "08" are one zone).
// 4: the IARU officials' signs are zones of their list, a "#" before a
// received number is its number sign, and a serial received in the 10 m
// contest keeps the serial's form.
// 5: the fields that keep a member number, a zone, a postcode or an age
// follow the stored exchange alone (a part stored empty counts nothing).
constexpr int judgeVersion = 5;

const QString markTable = u"qy_judge"_s;

QString triggerName(const QString& table, QChar event) { return u"qy_judge_"_s + table + u'_' + event; }

// The table of the marks: the judge's own is a table of the columns
// "tabelle" and "regeln".
OwnTable markTableState(SqlQuery& q) { return ownTableState(q, markTable, {u"tabelle"_s, u"regeln"_s}); }

const std::pair<QChar, QString> triggerEvents[] = {{u'i', u"INSERT"_s}, {u'u', u"UPDATE"_s}, {u'd', u"DELETE"_s}};

// The judge's triggers the log's table has; read anew only after the
// schema changed, as they are asked for at every save.
QSet<QString> triggersOf(SqlQuery& q, const QString& table) {
  const auto read = [&] {
    int events = 0;
    if (q.prepare(u"SELECT name FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ? AND name IN (?, ?, ?)"_s) &&
        q.bind({{}, {table, triggerName(table, u'i'), triggerName(table, u'u'), triggerName(table, u'd')}}) &&
        q.open())
      for (int row = 0; row < q.recordCount(); ++row)
        for (std::size_t e = 0; e < std::size(triggerEvents); ++e)
          if (SqlQuery::text(q.valueAt(row, 0)) == triggerName(table, triggerEvents[e].first)) events |= 1 << e;
    q.close();
    return events;
  };
  const int events = q.database().schemaAnswer(u"judge's triggers of "_s + table, read);
  QSet<QString> found;
  for (std::size_t e = 0; e < std::size(triggerEvents); ++e)
    if (events & (1 << e)) found.insert(triggerName(table, triggerEvents[e].first));
  return found;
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

void LogJudge::keepMarkTable() {
  TSqLiteDriver* driver = logTable();
  if (!driver) return;
  const QString table = driver->tableName();
  SqlQuery q(driver->database());
  const OwnTable state = markTableState(q);
  q.close();
  const QSet<QString> there = triggersOf(q, table);
  QStringList missing;
  for (const auto& [event, name] : triggerEvents) {
    const QString trigger = triggerName(table, event);
    if (state == OwnTable::foreign && there.contains(trigger))
      missing << u"DROP TRIGGER IF EXISTS \""_s + trigger + u'"';
    else if (state != OwnTable::foreign && !there.contains(trigger))
      missing << u"CREATE TRIGGER IF NOT EXISTS \""_s + trigger + u"\" AFTER "_s + name + u" ON \""_s + table +
                     u"\" BEGIN DELETE FROM "_s + markTable + u" WHERE tabelle = '"_s + table + u"'; END"_s;
  }
  if (state == OwnTable::missing)
    missing.prepend(u"CREATE TABLE IF NOT EXISTS "_s + markTable + u" (tabelle TEXT PRIMARY KEY, regeln TEXT NOT NULL)"_s);
  // Made or removed where they are not as the judge keeps them.
  for (const QString& sql : missing)
    if (!writeOnLog(sql)) return;
  storedCounts_->keep();
}

bool LogJudge::judgedBefore() {
  TSqLiteDriver* driver = logTable();
  if (!driver) return false;
  const QString table = driver->tableName();
  SqlQuery q(driver->database());
  if (markTableState(q) != OwnTable::own) return false;
  q.close();
  if (triggersOf(q, table).size() != 3) return false;
  if (!q.prepare(u"SELECT regeln FROM "_s + markTable + u" WHERE tabelle = ?"_s) || !q.bind({{}, {table}}) ||
      !q.open() || q.recordCount() != 1)
    return false;
  return SqlQuery::text(q.valueAt(0, 0)) == judgingRules();
}

bool LogJudge::noteJudged() {
  TSqLiteDriver* driver = logTable();
  if (!driver) return false;
  const QString table = driver->tableName();
  SqlQuery q(driver->database());
  // A table of another layout is never written; without the triggers a
  // mark would not be taken back by the next write.
  if (markTableState(q) != OwnTable::own) return false;
  q.close();
  if (triggersOf(q, table).size() != 3) return false;
  // The mark belongs to the log: its writes move the log's change stamp,
  // not those of other tables.
  return writeOnLog(u"INSERT OR REPLACE INTO "_s + markTable + u" (tabelle, regeln) VALUES (?, ?)"_s,
                    {table, judgingRules()});
}

}  // namespace qy
