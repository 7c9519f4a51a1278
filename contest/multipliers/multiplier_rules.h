#pragma once
// Small readings shared by the multiplier tests, the counting walk and the
// point recount.

#include <QChar>
#include <QString>
#include <algorithm>

#include "contest/records/contest_rec.h"
#include "contest/tables/contest_columns.h"
#include "contest/tables/db_contest.h"
#include "foundation/records/record_types.h"
#include "foundation/strings/ascii_chars.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table/dbtreiber.h"

namespace qy::multipliers {

// The own DOK of the current header.
inline QString ownDok(TdbContest* dbContestKopf) {
  return dbContestKopf ? qy::shortText(dbContestKopf->neuRecContestKopf.DOK).trimmed() : QString();
}

// s has a digit at its second and third place.
inline bool digitsAtTwoAndThree(const QString& s) {
  return s.size() >= 3 && isDigit(s[1]) && isDigit(s[2]);
}

// s equals a set entry of a list of the rule record.
inline bool inList(const TDOKArray& list, const QString& s) {
  return std::any_of(list.begin(), list.end(),
                     [&](const QString& e) { return !e.isEmpty() && e == s; });
}

// Characters 4 and 5 of a received exchange, the first part after the
// report, are neither empty nor "NM" (no member).
inline bool exchangePartCounts(const QString& rstr) {
  const QString part = rstr.mid(3, 2);
  return !part.isEmpty() && part != u"NM";
}

// value, trimmed, is the contact's own extra multiplier 1 or 2.
inline bool isOwnExtraMultiplier(const QString& value, TdbContest* dbContestQSO) {
  const QString v = value.trimmed();
  return v == dbContestQSO->clMulti().trimmed() || v == dbContestQSO->clmulti2().trimmed();
}

// The entities whose stations send a state or province.
inline bool sendsStateOrProvince(const QString& entity) {
  return entity == u"K" || entity == u"KH6" || entity == u"KL7" || entity == u"VE" || entity == u"XE";
}

// Sets how many rows a table object reads at once (its page) for the
// lifetime of the object, and puts the previous length back after.
class PageLength {
 public:
  PageLength(TdbContest* db, int length) : db_(db), previous_(db->GetCacheLimit()) {
    db_->SetCacheLimit(length);
  }
  ~PageLength() {
    if (previous_ > 0) db_->SetCacheLimit(previous_);
  }
  PageLength(const PageLength&) = delete;
  PageLength& operator=(const PageLength&) = delete;

 private:
  TdbContest* db_;
  int previous_;
};

// The columns a QSO record is read from, with the row number the record
// takes on reading.
inline const QString recordAndNumberColumns = qy::contestRecordColumns + QStringLiteral(",Nummer");

// While it lives, a table object's selections read only the columns its
// records are made of (and the walked key's, and the row number the record
// takes on reading, so that each record read is the whole record): a walk
// converts a few columns a row instead of all of them.
class RecordColumnsOnly {
 public:
  explicit RecordColumnsOnly(TdbContest* db) : db_(db) {
    db_->LeseSpalten(recordAndNumberColumns);
  }
  ~RecordColumnsOnly() { db_->LeseSpalten(QString()); }
  RecordColumnsOnly(const RecordColumnsOnly&) = delete;
  RecordColumnsOnly& operator=(const RecordColumnsOnly&) = delete;

 private:
  TdbContest* db_;
};

// While it lives, a table object reads the record columns alone (and the
// walked key's, and the row number the record takes on reading), and a
// change writes back the record alone: for a walk that changes only what
// the record keeps and no other column shows, the points.
class RecordOnlyChanges {
 public:
  explicit RecordOnlyChanges(TdbContest* db) : db_(db) {
    db_->LeseSpalten(recordAndNumberColumns);
    db_->NurSatzSchreiben(true);
  }
  ~RecordOnlyChanges() {
    db_->NurSatzSchreiben(false);
    db_->LeseSpalten(QString());
  }
  RecordOnlyChanges(const RecordOnlyChanges&) = delete;
  RecordOnlyChanges& operator=(const RecordOnlyChanges&) = delete;

 private:
  TdbContest* db_;
};

}  // namespace qy::multipliers
