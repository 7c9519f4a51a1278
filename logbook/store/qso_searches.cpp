// The searches of the log book: a record found by number, call, date and
// time (with a tolerance in minutes), DXCC, locator, DOK and the other
// keyed fields. On SQLite a key value is handed as its parts (call, date
// "yyyymmdd", time "hhmm"); on ISAM as the padded key text.

#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "logbook/fields/qso_text.h"
#include "logbook/match/match_qso.h"
#include "logbook/store/db_qso.h"
#include "logbook/store/qso_search_terms.h"
#include "settings/projects/project.h"

using namespace qy::logbook;

namespace {

// Names the same kinds as the tagged group of TdbQSOBase, but an unlisted kind is not tagged here,
// while group() takes it as tagged. A new tagged kind has to be added for the searches that ask
// this.
bool taggedKind(enumQSO kind) {
  switch (kind) {
    case eQSOLQY3:
    case eQSOQQY3:
    case eQSOLQy3_2:
    case eQSOLDXAW:
    case eQSOLUndo:
    case eQSOQQy3_2:
      return true;
    default:
      return false;
  }
}

// The clamp works on the int, before the cast to eight bits could wrap it. A call's own length may
// come in as other: 0 gives width 1, and 40 gives 36.
std::uint8_t widthFor(int dateiTyp, int own, int six, int other) {
  return std::uint8_t(std::clamp(dateiTyp == 9 ? own : dateiTyp == 6 ? six : other, 1, 36));
}

// "12:34:56" becomes "1234". The hours need both digits, since the cut counts characters: "9:05"
// would give "905".
QString hhmmOf(const QString& utc) { return QString(utc).remove(u':').left(4); }

}  // namespace

namespace qy::logbook {

QString ymd(const QString& ddmmyyyy) { return oDates->DMY2YMD(ddmmyyyy); }

QString fromNumberCondition(int nr) {
  return QStringLiteral("hRowID >= ") + oStrings->QuotedStr(QString::number(nr));
}

QString columnTableCallCondition(const QString& call) {
  return QStringLiteral("(Fe1=") + oStrings->QuotedStr(call) + u')';
}

// Puts into the key value what is certain for the wanted records and leaves the rest to the
// condition. datum is "dd.mm.yyyy". The tolerance is zero or positive and small enough that the
// window passes midnight once at most, because only one neighbouring day is handled. An empty mode
// is left out of the condition; the band is not optional.
MinuteSearch minuteSearch(TdbProject* p, const QString& call, const QString& datum,
                          const QString& utc, const QString& mode, const QString& band,
                          int tolerance) {
  const auto sql = [p](int field, enumMatchOperator op, const QString& value) {
    return oMatchQSO->ErstelleSQL(field, op, value, p, false, eStrNoTest);
  };
  const QString t = hhmmOf(utc);
  const int minutes = t.left(2).toInt() * 60 + t.mid(2, 2).toInt();
  const QString date = ymd(datum);
  const auto shifted = [&](int delta) {
    // The remainder of a negative number is negative in C++, so a day is added before the second
    // remainder: 00:05 less 10 minutes is -5, then 1435, which is "2355".
    const int m = ((minutes + delta) % 1440 + 1440) % 1440;
    return QString::asprintf("%02d%02d", m / 60, m % 60);
  };
  const auto day = [&](int delta) {
    const std::int32_t d = oDates->DateStringToDate(datum, QStringLiteral("dd.mm.yyyy"));
    return oDates->DateToDateString(oDates->IncDate(d, delta, 0, 0), QStringLiteral("yyyymmdd"));
  };
  MinuteSearch s;
  const QString base = baseCall(call);
  // With a tolerance of 10, 23:50 (1430) and 00:09 (9) cross midnight, while 23:49 (1429) and
  // 00:10 (10) do not: their windows end at 23:59 and begin at 00:00.
  const bool crosses = tolerance > 0 && (minutes > 1439 - tolerance || minutes < tolerance);
  // At 0000 the time stays out of the key, because the condition below then also asks with an
  // empty time. A window across midnight touches two dates, so the call alone remains as key and
  // the dates move into the condition.
  if (tolerance == 0)
    s.value = t == u"0000" ? KeyParts{base, date} : KeyParts{base, date, t};
  else
    s.value = crosses ? KeyParts{base} : KeyParts{base, date};
  if (!mode.isEmpty()) s.condition = sql(16, eMatchGleich, mode) + QStringLiteral(" AND ");
  s.condition += sql(17, eMatchGleich, band) + QStringLiteral(" AND ");
  if (tolerance > 0 && !crosses) {
    s.condition += sql(28, eMatchGroesserGleich, shifted(-tolerance)) + QStringLiteral(" AND ") +
                   sql(28, eMatchKleinerGleich, shifted(tolerance));
  } else if (tolerance > 0) {
    // Late in the day the window runs into the next day, otherwise it starts on the day before.
    // For 21.01.2018 and a tolerance of 10, 23:55 asks for 20180121 from 2345 or 20180122 up to
    // 0005; 00:05 asks for 20180120 from 2355 or 20180121 up to 0015.
    const bool late = minutes > 1439 - tolerance;
    const QString d1 = late ? date : day(-1);
    const QString d2 = late ? day(1) : date;
    // The outer parentheses hold the OR together; without them the mode and band in front would
    // bind to the first day alone.
    s.condition += QStringLiteral("((") + sql(1, eMatchGleich, d1) + QStringLiteral(" AND ") +
                   sql(28, eMatchGroesserGleich, shifted(-tolerance)) + QStringLiteral(") or (") +
                   sql(1, eMatchGleich, d2) + QStringLiteral(" AND ") +
                   sql(28, eMatchKleinerGleich, shifted(tolerance)) + QStringLiteral("))");
  } else {
    if (t == u"0000")
      s.condition += u'(' + sql(28, eMatchGroesserGleich, QStringLiteral("0000")) +
                     QStringLiteral(" OR ") + sql(28, eMatchGroesserGleich, QString()) + u')';
    else
      s.condition += sql(28, eMatchGroesserGleich, t);
    // The upper end is open: 1234 asks for times from 1234 and below 1235. At 23:59 the next
    // minute would wrap to "0000", below which no time lies, so the bound is left out.
    if (minutes < 1439) s.condition += QStringLiteral(" AND ") + sql(28, eMatchKleinerAls, shifted(1));
  }
  return s;
}

}  // namespace qy::logbook

bool TdbQSO::FindeNr(int i) {
  if (!taggedKind(GetTyp()) && GetTyp() != eQSOLB6) return false;
  return Finde(oStrings->link2KeyStr(i, TreiberTyp == eTreiberIsam), 1, true, eDBLimit1);
}

bool TdbQSO::SearchAbNr(int nr, enumDBLimitTyp dbLimit) {
  return TdbBase::Erste(1, dbLimit, qy::SqlFragment{fromNumberCondition(nr), {}});
}

bool TdbQSO::SearchCall_(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                         const qy::SqlFragment& sqlzusatz) {
  const bool isam = TreiberTyp == eTreiberIsam;
  if (GetTyp() == eQSOLB6) {
    // The column table is searched through key 2 by the call as given, not by its base call.
    // sqlzusatz applies to the other kinds only.
    const QString value = isam ? oStrings->PadCutUpcase(s, 20, true) : s;
    const qy::SqlFragment condition =
        isam ? qy::SqlFragment{} : qy::SqlFragment{columnTableCallCondition(s), {}};
    return SearchPrim(qy::KeyParts{value}, 2, dbLimit, gleich, condition);
  }
  const int w = dbProjectFest ? widthFor(dbProjectFest->getLL_().DateiTyp, 14, 20, int(s.size())) : 14;
  return Search_(eKCall, {oStrings->PadCut(baseCall(s), std::uint8_t(w), isam)}, dbLimit, gleich,
                 sqlzusatz);
}

// Differs from SearchCall_ in going through Search2_ and in giving the column table no condition
// on Fe1.
bool TdbQSO::SearchCall2(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                         const qy::SqlFragment& sqlzusatz) {
  const bool isam = TreiberTyp == eTreiberIsam;
  if (GetTyp() == eQSOLB6)
    return SearchPrim(qy::KeyParts{isam ? oStrings->PadCutUpcase(s, 20, true) : s}, 2, dbLimit,
                      gleich);
  const int w = dbProjectFest ? widthFor(dbProjectFest->getLL_().DateiTyp, 14, 20, int(s.size())) : 14;
  return Search2_(eKCall, {oStrings->PadCut(baseCall(s), std::uint8_t(w), isam)}, dbLimit, gleich,
                  sqlzusatz);
}

namespace {
// A search on a named key with the value padded to width n (ISAM only).
bool padded(TdbQSO& q, enumSchluessel key, const QString& s, int n, enumDBLimitTyp dbLimit,
            enumDBSearch gleich, const qy::SqlFragment& sqlzusatz) {
  return q.Search_(key, {oStrings->PadCut(s, std::uint8_t(n), q.getTreiberTyp() == eTreiberIsam)},
                   dbLimit, gleich, sqlzusatz);
}
}  // namespace

bool TdbQSO::SearchDXCC(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                        const qy::SqlFragment& sqlzusatz) {
  const int d = dbProjectFest ? widthFor(dbProjectFest->getLL_().DateiTyp, 6, 20, 4) : 6;
  return padded(*this, eKDXCC, s, d, dbLimit, gleich, sqlzusatz);
}

bool TdbQSO::SearchLoc(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                       const qy::SqlFragment& sqlzusatz) {
  return Search_(eKLoc, {s}, dbLimit, gleich, sqlzusatz);
}

bool TdbQSO::SearchMLoc(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                        const qy::SqlFragment& sqlzusatz) {
  return padded(*this, eKLoc, s, 4, dbLimit, gleich, sqlzusatz);
}

// This search and those below, down to the county, use widths fixed here whatever the project's
// DateiTyp; call and DXCC take theirs from widthFor.
bool TdbQSO::SearchDOK(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                       const qy::SqlFragment& sqlzusatz) {
  return padded(*this, eKDOK, s, 8, dbLimit, gleich, sqlzusatz);
}

bool TdbQSO::SearchLDK(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                       const qy::SqlFragment& sqlzusatz) {
  return padded(*this, eKLDK, s, 6, dbLimit, gleich, sqlzusatz);
}

bool TdbQSO::SearchIOTA(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                        const qy::SqlFragment& sqlzusatz) {
  return padded(*this, eKIOTA, s, 6, dbLimit, gleich, sqlzusatz);
}

bool TdbQSO::SearchState(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                         const qy::SqlFragment& sqlzusatz) {
  return padded(*this, eKState, s, 2, dbLimit, gleich, sqlzusatz);
}

bool TdbQSO::SearchCounty(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                          const qy::SqlFragment& sqlzusatz) {
  return padded(*this, eKCounty, s, 6, dbLimit, gleich, sqlzusatz);
}

// bis is inclusive and counts only off ISAM, where it becomes a condition; 0 or less leaves the
// end open. On ISAM the search just starts from von, so a caller that needs the end date has to
// test it record by record.
bool TdbQSO::SearchDatum(int von, int bis, enumDBLimitTyp dbLimit, enumDBSearch gleich) {
  if (TreiberTyp == eTreiberIsam)
    return Search_(eKDatum, {oDates->DateToSortString(von, true)}, dbLimit, gleich, {});
  qy::SqlFragment condition;
  if (bis > 0 && oMatchQSO)
    condition.text = oMatchQSO->ErstelleSQL(
        1, eMatchKleinerGleich, oDates->DateToDateString(bis, QStringLiteral("yyyymmdd")),
        dbProjectFest, false, eStrNoTest);
  return Search2_(eKDatum, {oDates->DateToDateString(von, QStringLiteral("yyyymmdd"))}, dbLimit,
                  gleich, condition);
}

bool TdbQSO::SearchCallDatumUTC(const QString& call, int datum, int utc, enumDBLimitTyp dbLimit,
                                enumDBSearch gleich) {
  const QString base = baseCall(call);
  // ISAM takes key 5 as one text, so the call is padded to 14 to let the date begin at a fixed
  // place. Otherwise call, date and time go as separate parts.
  if (TreiberTyp == eTreiberIsam)
    return SearchPrim(qy::KeyParts{oStrings->PadCut(base, 14, true) +
                                   oDates->DateToSortString(datum, true) +
                                   oDates->TimeToSortString(utc, true)},
                      5, dbLimit, gleich);
  return SearchPrim(qy::KeyParts{base, oDates->DateToDateString(datum, QStringLiteral("yyyymmdd")),
                                 oDates->TimeToTimeString(utc, QStringLiteral("hhmm"))},
                    5, dbLimit, gleich);
}

bool TdbQSO::SearchCallDatum(const QString& call, const QString& datum, enumDBLimitTyp dbLimit,
                             enumDBSearch gleich) {
  // Leaves the time off key 5, so the value is only the leading part, shared by the contacts with
  // that call on that day.
  const QString base = baseCall(call);
  if (TreiberTyp == eTreiberIsam)
    return SearchPrim(
        qy::KeyParts{oStrings->PadCut(base, 14, true) +
                     oDates->DateToSortString(
                         oDates->DateStringToDate(datum, QStringLiteral("dd.mm.yyyy")), true)},
        5, dbLimit, gleich);
  return SearchPrim(qy::KeyParts{base, ymd(datum)}, 5, dbLimit, gleich);
}

bool TdbQSO::FindeCallDatumUTC(const QString& call, const QString& datum, const QString& utc) {
  if (!taggedKind(GetTyp())) return false;
  const QString base = baseCall(call);
  if (TreiberTyp == eTreiberIsam) {
    const QString picture = utc.size() == 5 ? QStringLiteral("hh:mm") : QStringLiteral("hh:mm:ss");
    return Finde(oStrings->PadCut(base, 14, true) +
                     oDates->DateToSortString(
                         oDates->DateStringToDate(datum, QStringLiteral("dd.mm.yyyy")), true) +
                     oDates->TimeToSortString(oDates->TimeStringToTime(utc, picture), true),
                 5, true, eDBLimit1);
  }
  const QString t = hhmmOf(utc);
  // 0000 is tried before the empty time, so a contact stored at midnight is preferred to one
  // without a time.
  if (Finde(qy::KeyParts{base, ymd(datum), t}, 5, true, eDBLimit1)) return true;
  // A contact stored without a time.
  return t == u"0000" && Finde(qy::KeyParts{base, ymd(datum), QString()}, 5, true, eDBLimit1);
}

bool TdbQSO::FindeCallDatumUTC(const QString& call, int datum, int utc) {
  return FindeCallDatumUTC(call, oDates->DateToDateString(datum, QStringLiteral("dd.mm.yyyy")),
                           oDates->TimeToTimeString(utc, QStringLiteral("hh:mm")));
}

// On success the object stands on the contact found. datum and utc must be written as LbGet(1) and
// LbGet(28) give them, since they are compared as text; mode and band ignore case, the call does
// not.
bool TdbQSO::SearchCallDatumUTCminuteModeBand_alt(const QString& call, const QString& datum,
                                                  const QString& utc, const QString& mode,
                                                  const QString& band, enumDBLimitTyp dbLimit) {
  if (!taggedKind(GetTyp())) return false;
  const QString base = baseCall(call);
  const QString minute = utc.left(5);
  bool found;
  if (TreiberTyp == eTreiberIsam) {
    found = SearchPrim(
        qy::KeyParts{oStrings->PadCut(base, 14, true) +
                     oDates->DateToSortString(
                         oDates->DateStringToDate(datum, QStringLiteral("dd.mm.yyyy")), true) +
                     oDates->TimeToSortString(
                         oDates->TimeStringToTime(minute, QStringLiteral("hh:mm")), true)},
        5, dbLimit, eDBSearchCheckedAlle);
  } else {
    const QString condition = oStrings->strCombine(
        QStringLiteral("AND"), oMatchQSO->ErstelleSQL(16, eMatchGleich, mode, dbProjectFest, false, eStrNoTest),
        oMatchQSO->ErstelleSQL(17, eMatchGleich, band, dbProjectFest, false, eStrNoTest));
    found = SearchPrim(qy::KeyParts{base, ymd(datum), hhmmOf(utc)}, 5, dbLimit,
                       eDBSearchCheckedAlle, qy::SqlFragment{condition, {}});
  }
  const auto upper = [](const QString& s) { return oStrings->AnsiUpperCase(s); };
  while (found) {
    if (LbGet(2) == call && LbGet(1) == datum && upper(LbGet(16)) == upper(mode) &&
        upper(LbGet(17)) == upper(band) && LbGet(28).left(5) == minute)
      return true;
    // The first record with another base call, date or minute ends the search. A contact on
    // another band in the same minute passes this test, so the loop goes on to the next one.
    if (baseCall(LbGet(2)) != base || LbGet(1) != datum || LbGet(28).left(5) != minute)
      return false;
    found = Naechste(false, true);
  }
  return false;
}

bool TdbQSO::SearchCallDatumUTCminuteModeBand(const QString& call, const QString& datum,
                                              const QString& utc, const QString& mode,
                                              const QString& band, enumDBLimitTyp dbLimit,
                                              int mindiff) {
  if (!taggedKind(GetTyp())) return false;
  // ISAM matches the exact minute; mindiff has no effect there.
  if (TreiberTyp == eTreiberIsam)
    return SearchCallDatumUTCminuteModeBand_alt(call, datum, utc, mode, band, dbLimit);
  const auto inner = [&](int tolerance) {
    MinuteSearch s = minuteSearch(dbProjectFest, call, datum, utc, mode, band, tolerance);
    if (SearchPrim(s.value, 5, dbLimit, eDBSearchCheckedAlle, qy::SqlFragment{s.condition, {}}))
      return true;
    // A call ending in "/" and one digit: once more without them.
    const qsizetype slash = call.size() - 2;
    // For "AB/5" slash is 2 and the second search asks for "AB". The test for slash below 1 comes
    // first, so that a short call is not indexed out of range and something remains before the
    // slash.
    if (slash < 1 || call[slash] != u'/' || !call[slash + 1].isDigit()) return false;
    s = minuteSearch(dbProjectFest, call.left(slash), datum, utc, mode, band, tolerance);
    return SearchPrim(s.value, 5, dbLimit, eDBSearchCheckedAlle, qy::SqlFragment{s.condition, {}});
  };
  // The exact minute goes first, with the full and the shortened call, so a contact at that time
  // wins over a neighbour within mindiff.
  return inner(0) || (mindiff != 0 && inner(mindiff));
}
