/*
 * Turns the search and find calls of the contest tables into reads on one of the table's sort
 * keys. A public method builds key parts and a condition, passes them directly or through
 * searchOne or searchBand to run, and run picks the read that suits the driver: one joined key
 * text for ISAM, or key parts with a bound condition otherwise. The record found is then read
 * through the copies held by the base class. The remaining methods copy QSO records between table
 * objects and interpret the edited header copy, whose QSOStruktur decides which QSO layout a log
 * uses.
 */
#include "contest/tables/db_contest.h"

#include "contest/tables/contest_keys.h"
#include "contest/tables/dat_contest.h"
#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "refdata/modes/modi.h"
#include "storage/database/sql_conditions.h"

namespace {

using qy::bothConditions;
using qy::codeCharText;
using qy::columnEquals;
using qy::SqlFragment;

// The value stands in the text itself, so this fragment brings no bound values and can be joined
// to another without shifting its placeholders.
SqlFragment onlyGermanStations() { return QStringLiteral("(DXCC='DL')"); }

// DOK1 and DOK2 of a DOK text: characters 1-6 and the rest. The text of
// the condition is the same for every DOK (each contact's multiplier test
// asks for one) and is built once.
SqlFragment dokEquals(const QString& dok) {
  // The empty values given here are dropped, since just the text is kept. The order DOK1, DOK2
  // must match the order of the values bound below.
  static const QString text =
      qy::joinConditions(columnEquals(QStringLiteral("DOK1"), QString()), QStringLiteral(" and "),
                         columnEquals(QStringLiteral("DOK2"), QString()))
          .text;
  // An eight-character DOK "ABCDEFGH" binds "ABCDEF" and "GH"; "B12" binds "B12" and an empty
  // text.
  SqlFragment f{text, {dok.left(6), dok.mid(6)}};
  // Names the same columns and values as the text above, so a change to one must be made in the
  // other.
  f.equalities = {{QStringLiteral("DOK1"), dok.left(6)}, {QStringLiteral("DOK2"), dok.mid(6)}};
  return f;
}

// The parts DOK1 and DOK2 of a key: characters 1-6 and the rest (none when
// empty).
qy::KeyParts dokKeyParts(const QString& dok) {
  // "B12" gives a single part, so the key says nothing about DOK2, while the condition of
  // dokEquals still compares DOK2 with the empty text.
  qy::KeyParts parts{dok.left(6)};
  if (dok.size() > 6) parts.append(dok.mid(6));
  return parts;
}

}  // namespace

// The width is narrowed to 8 bits, so it has to stay below 256; the callers here use 2 to 14.
QString TdbContest::pad(const QString& s, int width) const {
  return oStrings->PadCut(s, std::uint8_t(width), isam());
}

// Uses the same conversion as getHauptKeyStr, so a number searched for and the number of a record
// read give the same key text.
QString TdbContest::link(int nr) const { return oStrings->link2KeyStr(nr, isam()); }

// The finds and searches here end in this method. The request is stored before the table is read,
// so letzteSuche also shows one that found nothing.
bool TdbContest::run(qy::ContestSuche suche) {
  letzteSuche_ = suche;
  if (isam()) {
    // ISAM keys are the parts back to back; conditions do not apply there.
    const QString key = suche.key.join(QString());
    // Nothing separates the joined parts, so each part before the last must already have its full
    // width, or the ones after it shift.
    return suche.exakt ? Finde(key, suche.index, true, suche.dbLimit)
                       : Search(key, suche.index, suche.dbLimit, suche.gleich);
  }
  // An exact find does not use gleich; key, limit and condition decide alone.
  if (suche.exakt)
    return Finde(suche.key, suche.index, true, suche.dbLimit, suche.condition);
  if (!qy::holdsLikeWildcard(suche.key))
    return SearchPrim(suche.key, suche.index, suche.dbLimit, suche.gleich, suche.condition);
  // The table would take a value holding "%" as a pattern: compare by range
  // as the search does, the leading parts equal and the last one not below.
  const QStringList columns = qy::contestKeys(Typ).value(suche.index - 1).sql.split(u',');
  // Key numbers start at 1 and the key list at 0, hence the index - 1 above. This route does not
  // pass gleich on, so any narrowing has to come from the condition.
  return Erste(suche.index, qy::firstReadLimit(suche.dbLimit),
               bothConditions(qy::keyFrom(columns, suche.key), suche.condition));
}

// gleich_ decides whether the condition is used, and passed is what the table is told. They differ
// for districts and DOKs: with eDBSearchCheckedGleich the condition applies, yet the table
// receives eDBSearchCheckedAlle.
bool TdbContest::searchOne(int index, const qy::KeyParts& key, enumDBLimitTyp dbLimit,
                           enumDBSearch gleich_, enumDBSearch passed,
                           const SqlFragment& condition) {
  // The braces fill ContestSuche by position, as in the other calls of run, so reordering its
  // fields would change the meaning of these calls.
  return run({false, index, key, dbLimit, passed,
              gleich_ == eDBSearchCheckedGleich ? condition : SqlFragment()});
}

// The band becomes the first key part, so index must name a key that begins with the band code.
// leer is the condition for an empty value, where the caller's normal condition would compare a
// column with nothing.
bool TdbContest::searchBand(QChar bc, int index, const qy::KeyParts& value, enumDBLimitTyp dbLimit,
                            enumDBSearch gleich_, enumDBSearch passed,
                            const SqlFragment& condition, const SqlFragment& leer) {
  const QString band = codeCharText(bc);
  // An empty value may arrive as no part or as one empty part; dokKeyParts of an empty DOK and
  // codeCharText of the character 0 both give the latter.
  if (value.isEmpty() || (value.size() == 1 && value.front().isEmpty()))
    return run({false, index, {band}, dbLimit, eDBSearchCheckedAlle,
                bothConditions(columnEquals(QStringLiteral("Bandcode"), band), leer)});
  // Here the band travels in the key; the condition handed on covers the value alone.
  return searchOne(index, qy::KeyParts{band} + value, dbLimit, gleich_, passed, condition);
}

// 3 and 1 are the key numbers getHauptKeyNr gives for these two kinds and must change together
// with it.
bool TdbContest::FindeNr(int Nr) {
  if (Typ == eContestKopf) return run({true, 3, {link(Nr)}, eDBLimit1, eDBSearchAlle, {}});
  if (Typ == eContestKopfZus) return run({true, 1, {link(Nr)}, eDBLimit1, eDBSearchAlle, {}});
  return false;
}

bool TdbContest::FindeCall(const QString& Call) {
  return run({true, qy::keyCall, {pad(Call, 14)}, eDBLimit1, eDBSearchAlle, {}});
}

// The ISAM key holds the DOK as one part of width 8, the SQL key as the columns DOK1 and DOK2, so
// the split depends on the driver.
bool TdbContest::FindeDOK(const QString& dok) {
  return run({true, qy::keyDOK, isam() ? qy::KeyParts{pad(dok, 8)} : dokKeyParts(dok), eDBLimit1,
              eDBSearchAlle, {}});
}

bool TdbContest::FindeBCNr(QChar bc, int Nr) {
  return run({true, qy::keyBandcodeBandNrIntern, {codeCharText(bc), link(Nr)}, eDBLimit1,
              eDBSearchAlle, {}});
}

bool TdbContest::FindeBCCallMode(QChar bc, const QString& call, const QString& mode) {
  return run({true, qy::keyBandcodeCallMode, {codeCharText(bc), pad(call, 14), pad(mode, 6)},
              eDBLimit1, eDBSearchAlle, {}});
}

// The key gives just the call although the index continues with date and time, so the search lands
// on the earliest contact of that call. The condition takes the call as passed, without the
// padding of the key.
bool TdbContest::SearchCall(const QString& Call, enumDBLimitTyp dbLimit, enumDBSearch g) {
  return searchOne(qy::keyCallDatumZeit, {pad(Call, 14)}, dbLimit, g, g,
                   columnEquals(QStringLiteral("Call"), Call));
}

// With eDBSearchCheckedGleich a short locator acts as a prefix: "JO" accepts "JO62QM".
bool TdbContest::SearchLoc(const QString& Loc, enumDBLimitTyp dbLimit, enumDBSearch g) {
  return searchOne(qy::keyLocDatumZeit, {pad(Loc, 6)}, dbLimit, g, g,
                   qy::columnBeginsWith(QStringLiteral("Loc"), Loc));
}

bool TdbContest::SearchDXCC(const QString& DXCC, enumDBLimitTyp dbLimit, enumDBSearch g) {
  return searchOne(qy::keyDXCC, {pad(DXCC, 6)}, dbLimit, g, g,
                   columnEquals(QStringLiteral("DXCC"), DXCC));
}

// The table is told eDBSearchCheckedAlle whatever g is; g just decides whether the district
// condition is added.
bool TdbContest::SearchDistrikt(const QString& distrikt, enumDBLimitTyp dbLimit, enumDBSearch g) {
  return searchOne(qy::keyDistrictSDOK, {distrikt}, dbLimit, g, eDBSearchCheckedAlle,
                   columnEquals(QStringLiteral("District"), distrikt));
}

bool TdbContest::SearchDOK(const QString& dok, enumDBLimitTyp dbLimit, enumDBSearch g) {
  return searchOne(qy::keyDOK, isam() ? qy::KeyParts{pad(dok, 8)} : dokKeyParts(dok), dbLimit, g,
                   eDBSearchCheckedAlle, dokEquals(dok));
}

// Calls run directly because searchOne would drop the condition without eDBSearchCheckedGleich,
// and here the other modes need one of their own.
bool TdbContest::SearchCall2(const QString& Call2, enumDBLimitTyp dbLimit, enumDBSearch g) {
  return run({false, qy::keyCall2, {pad(Call2, 6)}, dbLimit, g,
              g == eDBSearchCheckedGleich ? columnEquals(QStringLiteral("Call2"), Call2)
                                          : SqlFragment(QStringLiteral("(Call2 <> 'NM')"))});
}

bool TdbContest::SearchWAZ_USStaat(const QString& WAZ_USStaat, enumDBLimitTyp dbLimit,
                                   enumDBSearch g) {
  return searchOne(qy::keyWAZ, {pad(WAZ_USStaat, 2)}, dbLimit, g, g,
                   columnEquals(QStringLiteral("WAZ_USStaat"), WAZ_USStaat));
}

// nurDL is part of the condition, so it takes effect with eDBSearchCheckedGleich and has no
// influence on the key.
bool TdbContest::SearchPrefix(const QString& Prefix, enumDBLimitTyp dbLimit, enumDBSearch g,
                              bool nurDL) {
  return searchOne(qy::keyPrefix, {pad(Prefix, 6)}, dbLimit, g, g,
                   bothConditions(columnEquals(QStringLiteral("Prefix"), Prefix),
                                  nurDL ? onlyGermanStations() : SqlFragment()));
}

bool TdbContest::SearchBCCall(QChar bc, const QString& Call, enumDBLimitTyp dbLimit,
                              enumDBSearch g) {
  return searchBand(bc, qy::keyBandcodeCallMode, {pad(Call, 14)}, dbLimit, g, g,
                    columnEquals(QStringLiteral("Call"), Call));
}

bool TdbContest::SearchBCDXCC(QChar bc, const QString& DXCC, enumDBLimitTyp dbLimit,
                              enumDBSearch g) {
  return searchBand(bc, qy::keyBandcodeDXCC, {pad(DXCC, 6)}, dbLimit, g, g,
                    columnEquals(QStringLiteral("DXCC"), DXCC));
}

// The character 0 becomes an empty text, which searchBand answers with the first record of the
// band.
bool TdbContest::SearchBCDistrict(QChar bc, QChar district, enumDBLimitTyp dbLimit,
                                  enumDBSearch g) {
  const QString value = codeCharText(district);
  return searchBand(bc, qy::keyBandcodeDistrict, {value}, dbLimit, g, g,
                    columnEquals(QStringLiteral("District"), value));
}

bool TdbContest::SearchBCDistrikt(QChar bc, const QString& Distrikt, enumDBLimitTyp dbLimit,
                                  enumDBSearch g) {
  return searchBand(bc, qy::keyBandcodeDistrict, {Distrikt}, dbLimit, g, eDBSearchCheckedAlle,
                    columnEquals(QStringLiteral("District"), Distrikt));
}

bool TdbContest::SearchBCSDOK(QChar bc, const QString& sdok, enumDBLimitTyp dbLimit,
                              enumDBSearch g) {
  return searchBand(bc, qy::keyBandcodeSDOK, {sdok}, dbLimit, g, g,
                    columnEquals(QStringLiteral("SDOK"), sdok));
}

bool TdbContest::SearchBCDOK(QChar bc, const QString& DOK, enumDBLimitTyp dbLimit,
                             enumDBSearch g) {
  // For the DOK "B" the condition accepts any DOK1 starting with "B", where dokEquals would demand
  // exactly "B". An empty DOK also reaches dokEquals, but searchBand then ignores that condition.
  return searchBand(bc, qy::keyBandcodeDOK, isam() ? qy::KeyParts{pad(DOK, 8)} : dokKeyParts(DOK),
                    dbLimit, g, eDBSearchCheckedAlle,
                    DOK.size() == 1 ? qy::columnBeginsWith(QStringLiteral("DOK1"), DOK)
                                    : dokEquals(DOK));
}

bool TdbContest::SearchBCPrefix(QChar bc, const QString& Prefix, enumDBLimitTyp dbLimit,
                                enumDBSearch g, bool nurDL) {
  // Passed twice below: joined to the prefix condition, and alone as leer, so that an empty prefix
  // still keeps to German stations.
  const SqlFragment dl = nurDL ? onlyGermanStations() : SqlFragment();
  return searchBand(bc, qy::keyBandcodePrefix, {pad(Prefix, 6)}, dbLimit, g, g,
                    bothConditions(columnEquals(QStringLiteral("Prefix"), Prefix), dl),
                    dl);
}

bool TdbContest::SearchBCLoc(QChar bc, const QString& Loc, enumDBLimitTyp dbLimit,
                             enumDBSearch g) {
  return searchBand(bc, qy::keyBandcodeLoc, {pad(Loc, 6)}, dbLimit, g, g,
                    qy::columnBeginsWith(QStringLiteral("Loc"), Loc));
}

bool TdbContest::SearchBCWAZ_USStaat(QChar bc, const QString& WAZ_USStaat, enumDBLimitTyp dbLimit,
                                     enumDBSearch g) {
  return searchBand(bc, qy::keyBandcodeWAZ, {pad(WAZ_USStaat, 2)}, dbLimit, g, g,
                    columnEquals(QStringLiteral("WAZ_USStaat"), WAZ_USStaat));
}

bool TdbContest::SearchBCCall2(QChar bc, const QString& Call2, enumDBLimitTyp dbLimit,
                               enumDBSearch g) {
  return searchBand(bc, qy::keyBandcodeCall2, {pad(Call2, 6)}, dbLimit, g, g,
                    columnEquals(QStringLiteral("Call2"), Call2));
}

// The band condition is handed over whatever g is, unlike in the searches that go through
// searchOne.
bool TdbContest::SearchBCNr(QChar bc, enumDBLimitTyp dbLimit, enumDBSearch g) {
  const QString band = codeCharText(bc);
  return run({false, qy::keyBandcodeBandNrIntern, {band}, dbLimit, g,
              columnEquals(QStringLiteral("Bandcode"), band)});
}

// Without a condition, a band that has no records can yield a record of another band.
bool TdbContest::SearchBCNr_ESC(QChar bc, int Nr, enumDBLimitTyp dbLimit, enumDBSearch g) {
  return run({false, qy::keyBandcodeBandNrDesc, {codeCharText(bc), link(Nr)}, dbLimit, g, {}});
}

bool TdbContest::SearchBCINr_ESC(QChar bc, int Nr, enumDBLimitTyp dbLimit, enumDBSearch g) {
  return run(
      {false, qy::keyBandcodeBandNrInternDesc, {codeCharText(bc), link(Nr)}, dbLimit, g, {}});
}

bool TdbContest::SearchModeNr_ESC(const QString& Mode, int Nr, enumDBLimitTyp dbLimit,
                                  enumDBSearch g) {
  // The two drivers sort this key differently: ISAM by the one-character mode code and the link
  // form of the number, SQL by the mode text and the plain decimal number.
  const qy::KeyParts key = isam() ? qy::KeyParts{codeCharText(oModi->GetModeCode(Mode)), link(Nr)}
                                  : qy::KeyParts{Mode, QString::number(Nr)};
  return run({false, qy::keyModeNrDesc, key, dbLimit, g, {}});
}

// On an ISAM table false can also follow a successful read, when the record found fails the
// comparison at the end. Both record copies then hold that other contact, so callers must not use
// them after false.
bool TdbContest::SearchCallTag(const QString& call, int datum, QChar bc, const QString& mode) {
  // One text serves both the key and the condition, so the two cannot disagree about the day.
  const QString tag = oDates->DateToSortString(datum, isam());
  SqlFragment condition(QStringLiteral("(Datum = ?)"), {tag});
  // Each join appends its value after those already bound, which keeps the values in the order of
  // the placeholders: day, band, mode.
  if (!bc.isNull())
    condition = qy::joinConditions(condition, QStringLiteral("AND "),
                                   columnEquals(QStringLiteral("Bandcode"), codeCharText(bc)));
  if (!mode.isEmpty())
    condition = qy::joinConditions(condition, QStringLiteral("AND "),
                                   columnEquals(QStringLiteral("Mode"), mode));
  // From the day's first second: the call and the day are equal in the
  // search, so that the contacts of that day come in time order along the
  // index and the first one ends it.
  if (!run({false, qy::keyCallDatumZeit, {pad(call, 14), tag, oDates->TimeToSortString(0, isam())}, eDBLimit1,
            eDBSearchCheckedAlle, condition}))
    return false;
  // An ISAM table ignores the condition and lands on the first key not
  // below the call: the contact found must be of this call and day (and
  // band); its mode is not compared there.
  return !isam() ||
         (clCALL().trimmed() == call.trimmed() && clDatum() == datum && (bc.isNull() || clBandcode() == bc));
}

// Takes the edited copy of the source, including changes there that were not yet stored. A null d
// fails the cast and gives false.
bool TdbContest::copyFrom(TdbBase* d, enumDBcopyWie wie, enumDBAddTyp Fast) {
  auto* von = dynamic_cast<TdbContestBase*>(d);
  if (!von) return false;
  // Headers, header extras and the import layout belong to neither group, so copying them is
  // refused.
  const auto fest = [](enumContest k) { return k == eContestQSO || k == eContestQSOTemp; };
  const auto tagged = [](enumContest k) { return k == eContestQSOVar || k == eContestQSOVarTemp; };
  // Once the next test has passed, beideFest alone tells the layout: true means both fixed, false
  // means both tagged.
  const bool beideFest = fest(Typ) && fest(von->GetTyp());
  if (!beideFest && !(tagged(Typ) && tagged(von->GetTyp()))) return false;
  const auto uebernimm = [&] {
    if (beideFest)
      neuRecContestQSO = von->neuRecContestQSO;
    else
      neuRecContestQSOVar = von->neuRecContestQSOVar;
  };
  switch (wie) {
    // Both values take the same path; how the row is added depends on Fast alone.
    case eDBcopyAdd:
    case eDBcopyAddFastChecked:
      // Must come before uebernimm, since Clear zeroes the edited copy and would otherwise wipe
      // the record just taken over.
      Clear();
      uebernimm();
      return Add(Fast);
    // Fast applies to adding; a change is made with eDBChangeStd.
    case eDBcopyChange:
      uebernimm();
      return Change(eDBChangeStd);
    // No table access: both copies receive the record, so they show no difference.
    case eDBcopyPrim:
      uebernimm();
      if (beideFest)
        iRecContestQSO = neuRecContestQSO;
      else
        iRecContestQSOVar = neuRecContestQSOVar;
      return true;
  }
  // Reached for a value of wie that no case names.
  return false;
}

bool TdbContest::CopyAddSQL(TdbContest* db2, const QString& zusatz) {
  return TreiberTyp == eTreiberSQLite && CopyAddSQLPrim(db2, QString(), zusatz);
}

QString TdbContest::GetKopfBand(bool mitLeerzeichen) {
  // Works on the edited header copy. With the blanks gone first, the unit tests below see one form
  // and the blank added later is the only one.
  QString s = qy::shortText(neuRecContestKopf.BandS).remove(u' ');
  // "144MH" becomes "144MHz", while "50MHz" also has five characters but already holds the full
  // unit and stays as it is.
  if (s.size() == 5) {
    if (s.contains(QStringLiteral("MH")) && !s.contains(QStringLiteral("MHz"))) s += u'z';
    if (s.contains(QStringLiteral("GH")) && !s.contains(QStringLiteral("GHz"))) s += u'z';
  }
  if (mitLeerzeichen) {
    s.replace(QStringLiteral("MHz"), QStringLiteral(" MHz"));
    s.replace(QStringLiteral("GHz"), QStringLiteral(" GHz"));
  }
  return s;
}

// Blanks go before the cut: "144 MHz" is kept whole as "144MHz", while cutting first would leave
// "144MH". The header is changed in memory only, so the caller has to store it.
void TdbContest::SetKopfBand(TContestKopf& akopf, const QString& s) {
  qy::setShortText(akopf.BandS, QString(s).remove(u' ').left(6));
}

// 2 is a key number of the header table, so other kinds are turned away before it is used.
bool TdbContest::SearchContestTyp(const QString& contesttyp) {
  if (Typ != eContestKopf) return false;
  return run({false, 2, {contesttyp}, eDBLimitAll, eDBSearchCheckedAlle,
              columnEquals(QStringLiteral("Typ"), contesttyp)});
}

// Clear sets QSOStruktur to 1, so a new header answers tagged; a header object just constructed is
// all zero and answers fixed.
enumContest TdbContest::GetQSOTyp() const {
  return neuRecContestKopf.QSOStruktur != 0 ? eContestQSOVar : eContestQSO;
}

// Must make the same decision as GetQSOTyp, because copyFrom refuses to move QSOs between the two
// layouts.
enumContest TdbContest::GetQSOTypTemp() const {
  return neuRecContestKopf.QSOStruktur != 0 ? eContestQSOVarTemp : eContestQSOTemp;
}
