#pragma once
// What a list of contacts of a contest log shows: the columns of the
// painted list for the contest type, the calculated fields of a contact,
// the text of a row and of the header of the long layout, and the key range
// of the small call search. The list controller of the window folder hands
// these to the list panel; they work on a contact record and the rule
// record alone.
//
// Contest types are the character codes of the header's type (#0 for the
// general layout of the band log).

#include <QChar>
#include <QList>
#include <QString>

#include "foundation/records/record_types.h"

class TdbContest;
struct TContestRec;

namespace qy {

// Column kinds of the painted list.
namespace listKind {
inline constexpr int nr = 21, datum = 22, zeit = 23, call = 24, band = 25, mode = 26, rsts = 27, call2 = 28,
                     rstr = 29, rstrGeteilt = 30, multi1 = 31, multi2 = 32, multi3 = 33, qsls = 34, qslr = 35,
                     name = 36, qth = 37, freq = 38, pkt = 39, rstsGeteilt = 40, km = 41;
}

// One column of the painted list.
struct LogListColumn {
  QString name;  // caption, also the field name in the data set
  int kind = 0;
  int minZeichen = 0;  // widths in characters
  int optzeichen = 0;
  int maxzeichen = 0;
  QString shortName;
  bool rightAligned = false;
  bool mittig = false;
  // A cut text of the column reads as another value ("599 7072/123" for
  // "599 7072/1234"): the painted list widens it to the texts it shows.
  bool wholeText = false;
};

// The characters the kind of a received exchange part adds to the minimum
// and the preferred width of an exchange column.
int MinZeichenZuschlag(int exchangeKind);
int OptZeichenZuschlag(int exchangeKind);
// Widths and flags of a column of that kind.
LogListColumn logListKind(int kind, const TContestRec& rec);
// The columns the painted list shows, in order.
QList<LogListColumn> logListColumns(const TContestRec& rec, QChar typ);

// The display text of one calculated field of the contact (empty for a
// name it does not know). kopf: the contest header, for the call
// multipliers of type 107; may be null.
QString logListCalcField(const QString& name, const TdbContest& qso, const TContestRec& rec, QChar typ,
                         TdbContest* kopf);
// The text of a cell of the painted list, by column kind.
QString logListCell(int kind, const TdbContest& qso, const TContestRec& rec, QChar typ, TdbContest* kopf);
// The row of the long layout: cells joined by "; ", a marked contact led by
// character code 1.
QString logListRow(const TdbContest& qso, const TContestRec& rec, QChar typ, TdbContest* kopf);
// The header of the long layout, its captions in the program's language.
QString logListHeader(const TContestRec& rec, QChar typ);
// The field mapping handed with the header.
QString logListFieldMapping();

// The small call search: the key range from the typed call's base call,
// in upper case, to that followed by "ZZZZZZ"; U the typed text in upper
// case, B the base call.
struct CallSearchRange {
  QString U;
  QString B;
  TKeyStr low;
  TKeyStr high;
};
CallSearchRange callSearchRange(const QString& typed);
// The contact a contest list shows after the small call search: the first
// of exactly the typed call, else the first of its base call; 0 for none.
int callSearchTarget(TdbContest& log, const CallSearchRange& r);

}  // namespace qy
