#pragma once
// What a contest log holds and shows after a step of the operator's road:
// its stored contacts with their numbers, marks and points, the counts of
// its header, the figures of the score panel, and what the organiser's
// file claims; and where two such records of the same contacts differ,
// by kind of figure.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <tuple>

#include "contest/records/multi_typ.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "foundation/dates/vqdates.h"
#include "refdata/bands/baender.h"
#include "tests/logwindow/road_driver.h"

namespace qy::test {

using namespace Qt::StringLiterals;

// One stored contact.
struct StoredContact {
  std::int32_t ref = 0;  // row reference
  std::int64_t moment = 0;  // day number and time, in seconds
  std::int32_t nummer = 0, lfdNummer = 0, nrAufBand = 0, nrAufMode = 0;
  QString call, call2, band, mode, day, time, sent, received, dok, district;
  bool duplicate = false;
  QString multi1, multi2, multi3;
  int points = 0;
  // "call day time band mode", for messages.
  QString name() const;
};

struct LogFigures {
  // In the order of time (date, time), contacts of the same minute in the
  // order of what they are (call, band, mode, exchange).
  QList<StoredContact> contacts;
  // The header's counts ("wagKopf1[3]=12"), those of its extra record
  // when the header keeps them there.
  QStringList header;
  PanelFigures panel;
  // The claimed score of the Cabrillo or EDI file written from the log;
  // empty when no file was written.
  QString claimedScore;
  // The number the table gives the next contact.
  std::int32_t nextContact = 0;
};

// The stored contacts of log `log`, whose QSO records are of `kind`, in
// the order of time; the counts of its header (and extra record).
QList<StoredContact> storedContacts(std::int32_t log, enumContest kind);
QStringList headerCounts(std::int32_t log);

// The kinds of figure the test compares, in the order a message names them.
enum class Figure : std::uint8_t {
  contacts,         // the contacts themselves (count, call, band, mode, time, exchange, DOK)
  numbers,          // record, running, band and mode numbers, the next contact's number
  duplicateMarks,   // the duplicate marks
  multiplierMarks,  // the multiplier columns
  points,           // the points of each contact
  header,           // the header's counts
  scorePanel,       // the score panel's rows, totals and score
  entryCounters,    // the current band's counters
  multiplierGrid,   // the values the multiplier grid lists
  claimedScore,     // the claimed score of the organiser's file
};
inline constexpr int figureCount = 10;
QString figureName(Figure f);

// How the numbers of a log's contacts stand against the recount's. The
// numbers a contact is sent and counted with (running, on the band, in the
// mode) stand as the recount's, and so does a serial number the entry
// shows for the next contact; where it shows the next contact's own
// number, that is the number the table gives the next contact.
// A contact keeps its record number on the live road: a contact typed late
// takes the next number and a deletion leaves a gap. So the record numbers
// stand as the recount's only in a log whose contest sends a serial number
// over the whole log (whose numbers the recount keeps); in any other log
// they differ from each other, and once the log was closed and opened
// again, which numbers the log in time order, they run 1, 2, 3 ... without
// a gap. The contacts are matched by what they are.
struct NumberRule {
  bool serials = false;        // the contest sends a serial number over the whole log
  bool afterFullRoad = false;  // the step just done closed and opened the log
  bool ownNumberShown = false;  // the entry shows the next contact's number, not a serial number
};
// Whether the entry of a log of the rules shows the next contact's own
// number rather than a serial number it sends.
bool entryShowsOwnNumber(const TContestRec& rec);
// Whether the contest of the rules sends a serial number over the whole log
// (a log whose contacts keep their numbers on the full road too).
bool sendsSerials(const TContestRec& rec);

// Where `actual` differs from `expected` (the recount), by kind: for each
// kind that differs, the first difference in words (a contact named by
// its call, day, time, band and mode); empty where they agree.
QList<std::pair<Figure, QString>> differences(const LogFigures& actual, const LogFigures& expected,
                                              const NumberRule& numbering);

// ---- Definitions

namespace detail {

template <class T, std::size_t N>
inline void listCounts(QStringList& out, const QString& name, const T (&values)[N]) {
  for (std::size_t i = 0; i < N; ++i) out << u"%1[%2]=%3"_s.arg(name).arg(i + 1).arg(values[i]);
}
inline void listCount(QStringList& out, const QString& name, std::int64_t value) {
  out << u"%1=%2"_s.arg(name).arg(value);
}

// The first entry of a list that differs from the other's, in words.
inline QString firstDifference(const QStringList& actual, const QStringList& expected) {
  for (qsizetype i = 0; i < std::max(actual.size(), expected.size()); ++i) {
    const QString a = actual.value(i, u"(none)"_s), e = expected.value(i, u"(none)"_s);
    if (a != e) return u"%1 here, %2 in the recount"_s.arg(a, e);
  }
  return {};
}

// The grid merges the sorted lists of the kinds into one sorted list: the
// first value that differs, and whether only the order differs (a kind's
// list kept out of order).
inline QString gridDifference(const QStringList& actual, const QStringList& expected) {
  const QString first = firstDifference(actual, expected);
  if (first.isEmpty()) return first;
  QStringList a = actual, e = expected;
  a.sort();
  e.sort();
  return a == e ? first + u" (the same values in another order)"_s : first;
}

// The numbers a contact is sent and counted with.
inline QString numbers(const StoredContact& c) {
  return u"running %1, on the band %2, in the mode %3"_s.arg(c.lfdNummer).arg(c.nrAufBand).arg(c.nrAufMode);
}
// The numbers of the contacts against the recount's, by the rule; the
// first difference in words, empty where they agree.
inline QString numbersDifference(const LogFigures& actual, const LogFigures& expected, const NumberRule& rule) {
  for (qsizetype i = 0; i < std::min(actual.contacts.size(), expected.contacts.size()); ++i) {
    const StoredContact& a = actual.contacts[i];
    const StoredContact& e = expected.contacts[i];
    if (numbers(a) != numbers(e))
      return u"contact "_s + a.name() + u": "_s + numbers(a) + u" here, "_s + numbers(e) + u" in the recount"_s;
    if (rule.serials && a.nummer != e.nummer)
      return u"contact %1: number %2 here, %3 in the recount"_s.arg(a.name()).arg(a.nummer).arg(e.nummer);
  }
  if (rule.ownNumberShown && actual.panel.nextNumber != QString::number(actual.nextContact))
    return u"next number %1 shown, the next contact takes %2"_s.arg(actual.panel.nextNumber).arg(actual.nextContact);
  if (!rule.ownNumberShown && actual.panel.nextNumber != expected.panel.nextNumber)
    return u"next number %1 here, %2 in the recount"_s.arg(actual.panel.nextNumber, expected.panel.nextNumber);
  if (rule.serials) return {};
  QHash<std::int32_t, QString> seen;
  for (const StoredContact& c : actual.contacts) {
    if (const auto other = seen.constFind(c.nummer); other != seen.cend())
      return u"contacts %1 and %2 both have the number %3"_s.arg(*other, c.name()).arg(c.nummer);
    seen.insert(c.nummer, c.name());
  }
  if (rule.afterFullRoad)
    for (std::int32_t n = 1; n <= std::int32_t(actual.contacts.size()); ++n)
      if (!seen.contains(n)) return u"no contact has the number %1 after the log was opened again"_s.arg(n);
  return {};
}

inline QString contents(const StoredContact& c) {
  return QStringList{c.name(), c.call2, c.sent, c.received, c.dok, c.district}.join(u" | "_s);
}
inline QString multipliers(const StoredContact& c) { return u"[%1|%2|%3]"_s.arg(c.multi1, c.multi2, c.multi3); }

}  // namespace detail

inline QString StoredContact::name() const { return QStringList{call, day, time, band, mode}.join(u' '); }

inline QList<StoredContact> storedContacts(std::int32_t log, enumContest kind) {
  QList<StoredContact> list;
  TdbContest t(kind, log);
  for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true)) {
    StoredContact c;
    c.ref = t.getWorkRefNr();
    c.moment = std::int64_t(t.clDatum()) * 86400 + t.clZeit();
    c.nummer = t.clNummer();
    c.lfdNummer = t.cllfdNummer();
    c.nrAufBand = t.clNrAufBand();
    c.nrAufMode = t.clNrAufMode();
    c.call = t.clCALL();
    c.call2 = t.clCall2();
    c.band = oBaender->Code2BandName(t.clBandcode(), false);
    c.mode = t.clMode();
    c.day = oDates->DateToDateString(t.clDatum(), DefaultDatePicture);
    c.time = oDates->TimeToTimeString(t.clZeit(), DefaultTimePicture);
    c.sent = t.clRSTs();
    c.received = t.clRSTr();
    c.dok = t.clDOK();
    // The district letter, or the marker a part of another kind leaves.
    const QChar district = t.clDistrikt();
    c.district = district.unicode() < 32 ? u"#%1"_s.arg(district.unicode()) : QString(district);
    c.duplicate = t.clistdoppelt();
    c.multi1 = t.clMulti();
    c.multi2 = t.clmulti2();
    c.multi3 = t.clMulti3();
    c.points = t.clPkt();
    list << c;
  }
  // Contacts of the same minute by what they are, not by their numbers.
  const auto key = [](const StoredContact& c) {
    return std::tie(c.moment, c.call, c.call2, c.band, c.mode, c.received, c.sent);
  };
  std::stable_sort(list.begin(), list.end(),
                   [&key](const StoredContact& a, const StoredContact& b) { return key(a) < key(b); });
  return list;
}

inline QStringList headerCounts(std::int32_t log) {
  QStringList h;
  TdbContest kopfTable(eContestKopf, 0);
  if (!kopfTable.FindeNr(log)) return {u"no header"_s};
  const TContestKopf k = kopfTable.getRecKopf();
  detail::listCounts(h, u"wagKopf1"_s, k.wagKopf1);
  detail::listCounts(h, u"wagKopf2"_s, k.wagKopf2);
  detail::listCounts(h, u"zcmultiKopf1"_s, k.zcmultiKopf1);
  detail::listCounts(h, u"zcmultiKopf2"_s, k.zcmultiKopf2);
  detail::listCount(h, u"wagKopf1_6_1"_s, k.wagKopf1_6_1);
  detail::listCount(h, u"wagKopf1_6_2"_s, k.wagKopf1_6_2);
  detail::listCount(h, u"wagKopf2_6"_s, k.wagKopf2_6);
  detail::listCount(h, u"zcmultiKopf1_6"_s, k.zcmultiKopf1_6);
  detail::listCount(h, u"zcmultiKopf2_6"_s, k.zcmultiKopf2_6);
  detail::listCount(h, u"wagKopf1_7_1"_s, k.wagKopf1_7_1);
  detail::listCount(h, u"wagKopf1_7_2"_s, k.wagKopf1_7_2);
  detail::listCount(h, u"wagKopf2_7"_s, k.wagKopf2_7);
  detail::listCount(h, u"zcmultiKopf1_7"_s, k.zcmultiKopf1_7);
  detail::listCount(h, u"zcmultiKopf2_7"_s, k.zcmultiKopf2_7);
  if (k.NutzeZus) {
    TdbContest zusTable(eContestKopfZus, 0);
    if (!zusTable.FindeNr(log)) return h << u"no extra record"_s;
    const auto z = std::make_unique<TContestKopfZus>(zusTable.getRecKopfZus());
    detail::listCounts(h, u"datzusQSO"_s, z->datzusQSO);
    detail::listCounts(h, u"datzusMulti"_s, z->datzusMulti);
    detail::listCounts(h, u"datzusPunkte"_s, z->datzusPunkte);
    detail::listCounts(h, u"datzuscmulti1"_s, z->datzuscmulti1);
    detail::listCounts(h, u"datzuscmulti2"_s, z->datzuscmulti2);
    detail::listCounts(h, u"datzuscmulti3"_s, z->datzuscmulti3);
  }
  return h;
}

inline QString figureName(Figure f) {
  static const char16_t* names[figureCount] = {
      u"contacts", u"numbers",     u"duplicate marks", u"multiplier marks", u"points",
      u"header",   u"score panel", u"entry counters",  u"multiplier grid",  u"claimed score"};
  return QString::fromUtf16(names[int(f)]);
}

inline bool sendsSerials(const TContestRec& rec) {
  return rec.ZweitRSTs == multiTyp::serialOverLog || rec.DrittRSTs == multiTyp::serialOverLog ||
         rec.ViertRSTs == multiTyp::serialOverLog;
}

inline bool entryShowsOwnNumber(const TContestRec& rec) {
  return rec.SWLMode || (!multiTyp::isSerial(rec.ZweitRSTs) && !multiTyp::isSerial(rec.DrittRSTs));
}

inline QList<std::pair<Figure, QString>> differences(const LogFigures& actual, const LogFigures& expected,
                                                     const NumberRule& numbering) {
  QList<std::pair<Figure, QString>> d;
  const auto note = [&d](Figure f, const QString& what) {
    for (const auto& [known, text] : d)
      if (known == f) return;
    d << std::pair{f, what};
  };
  if (actual.contacts.size() != expected.contacts.size())
    note(Figure::contacts,
         u"%1 contacts here, %2 in the recount"_s.arg(actual.contacts.size()).arg(expected.contacts.size()));
  for (qsizetype i = 0; i < std::min(actual.contacts.size(), expected.contacts.size()); ++i) {
    const StoredContact& a = actual.contacts[i];
    const StoredContact& e = expected.contacts[i];
    const QString which = u"contact "_s + a.name() + u": "_s;
    if (detail::contents(a) != detail::contents(e))
      note(Figure::contacts, which + detail::contents(a) + u" here, "_s + detail::contents(e) + u" in the recount"_s);
    if (a.duplicate != e.duplicate)
      note(Figure::duplicateMarks, which + (a.duplicate ? u"marked duplicate here, not in the recount"_s
                                                        : u"not marked duplicate here, marked in the recount"_s));
    if (detail::multipliers(a) != detail::multipliers(e))
      note(Figure::multiplierMarks,
           which + detail::multipliers(a) + u" here, "_s + detail::multipliers(e) + u" in the recount"_s);
    if (a.points != e.points)
      note(Figure::points, which + u"%1 points here, %2 in the recount"_s.arg(a.points).arg(e.points));
  }
  const std::pair<Figure, QString> lists[] = {
      {Figure::numbers, detail::numbersDifference(actual, expected, numbering)},
      {Figure::header, detail::firstDifference(actual.header, expected.header)},
      {Figure::scorePanel, detail::firstDifference(actual.panel.scorePanel, expected.panel.scorePanel)},
      {Figure::entryCounters, detail::firstDifference(actual.panel.entryCounters, expected.panel.entryCounters)},
      {Figure::multiplierGrid, detail::gridDifference(actual.panel.gridValues, expected.panel.gridValues)},
      {Figure::claimedScore, actual.claimedScore == expected.claimedScore
                                 ? QString()
                                 : u"%1 here, %2 in the recount"_s.arg(actual.claimedScore, expected.claimedScore)}};
  for (const auto& [f, text] : lists)
    if (!text.isEmpty()) note(f, text);
  std::sort(d.begin(), d.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  return d;
}

}  // namespace qy::test
