// Whether a log's stored verdicts can be trusted when it is opened.
//
// Every change the judge makes ends with a mark of the log in the table
// "qy_judge" of the log's database: the log's table, and the rules it was
// judged by (the judge's version, the contest type, the rule record's
// judging fields, the header's own station) with the log's write count at
// the mark (log_writes.h). Every write of a contact, by this program or
// any other (an older version, a tool), moves the count, so that a log
// written without its re-judge, or judged by other rules, is judged again
// on opening. A transaction that ends without its commit (a program
// killed in the middle) takes its writes and its mark back together.
//
// "qy_judge" and the triggers are the judge's own, made again where they
// are missing before the judge writes the log (a tool dropped the table, a
// table was restored without them). No trigger writes "qy_judge": another
// tool that drops or empties it never stops a write of the log, and the
// log is judged again on its next opening. A table of that name with
// another layout, or a view, is never written: the log is then judged on
// every opening.

#include <QCryptographicHash>
#include <cstddef>

#include "contest/log/cont_log_alle.h"
#include "contest/log/log_judge.h"
#include "contest/records/contest_kopf.h"
#include "contest/tables/db_contest.h"
#include "contest/tables/log_writes.h"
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
// 6: a value that did not count for a contact is no value worked; "NM"
// is New Mexico in the 10 m contest.
constexpr int judgeVersion = 6;

const QString markTable = u"qy_judge"_s;

// The table of the marks: the judge's own is a table of the columns
// "tabelle" and "regeln".
OwnTable markTableState(SqlQuery& q) { return ownTableState(q, markTable, {u"tabelle"_s, u"regeln"_s}); }

// The mark of a log judged by rules at the write count writes.
QString markOf(const QString& rules, qint64 writes) { return rules + u'@' + QString::number(writes); }

}  // namespace

bool LogJudge::resolvesCalls() const {
  const char16_t t = typ().unicode();
  return t == 15 || t == 8 || t == 5;
}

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
  // Where the verdicts resolve calls anew (the states and countries of the
  // 10 m contest, the points and multipliers of stations abroad), the
  // prefix tables they read: a choice the operator made since, or new
  // prefix data, judges the log again.
  if (resolvesCalls()) add(rules_.prefixTablesState());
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
  SqlQuery q(driver->database());
  const OwnTable state = markTableState(q);
  q.close();
  if (state == OwnTable::missing &&
      !writeOnLog(u"CREATE TABLE IF NOT EXISTS "_s + markTable + u" (tabelle TEXT PRIMARY KEY, regeln TEXT NOT NULL)"_s))
    return;
  if (!logState().writes) static_cast<void>(keepWriteTriggers(*walk_));
  kept_->keepTable();
}

LogState LogJudge::logState() {
  // Asked several times in every change: read again once the log moved.
  const quint64 now = stamp();
  if (now == 0 || !stateRead_ || stateRead_->first != now)
    stateRead_.emplace(now, logStateOf(*walk_).value_or(LogState{}));
  return stateRead_->second;
}

bool LogJudge::judgedBefore() {
  TSqLiteDriver* driver = logTable();
  if (!driver) return false;
  const std::optional<qint64> writes = logState().writes;
  if (!writes) return false;
  SqlQuery q(driver->database());
  if (markTableState(q) != OwnTable::own) return false;
  q.close();
  if (!q.prepare(u"SELECT regeln FROM "_s + markTable + u" WHERE tabelle = ?"_s) ||
      !q.bind({{}, {driver->tableName()}}) || !q.open() || q.recordCount() != 1)
    return false;
  return SqlQuery::text(q.valueAt(0, 0)) == markOf(judgingRules(), *writes);
}

std::optional<LogState> LogJudge::noteJudged() {
  TSqLiteDriver* driver = logTable();
  if (!driver) return std::nullopt;
  // Without the triggers a mark would outlive the next write.
  const LogState state = logState();
  if (!state.writes) return std::nullopt;
  SqlQuery q(driver->database());
  // A table of another layout is never written.
  if (markTableState(q) != OwnTable::own) return std::nullopt;
  q.close();
  // The mark belongs to the log: its writes move the log's change stamp,
  // not those of other tables.
  if (!writeOnLog(u"INSERT OR REPLACE INTO "_s + markTable + u" (tabelle, regeln) VALUES (?, ?)"_s,
                  {driver->tableName(), markOf(judgingRules(), *state.writes)}))
    return std::nullopt;
  return state;
}

}  // namespace qy
