/*
 * Fills the rule record from the short value lists a contest block passes. Two list writers do
 * most of the work: one overwrites just the leading entries, the other empties the list first. The
 * setters write straight into the caller's record, so a later call replaces what an earlier one
 * stored. Some also read the record, such as the copies of the point lists and the Cabrillo name
 * of the first band, and need those fields set before. Band codes and the call list come through
 * the global oBaender and oSetups, which must exist before a block runs.
 */
#include "contest/rules/contest_block_helpers.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <utility>

#include "refdata/bands/baender.h"
#include "settings/setups.h"

namespace qy {
namespace {

// Sets entries 1.. of a list, one from each value; the entries after them
// keep what they hold.
template <class T, int N, class Values, class Set>
void setEntries(qy::OneBasedArray<T, N>& list, const Values& values, Set set) {
  int i = 0;
  // The index is raised before use because the lists start at entry 1. The loop does not compare
  // it with N, so callers pass at most N values.
  for (const auto& v : values) set(list[++i], v);
}

// Sets entries 1.. of a list to the values and empties the rest.
template <class T, int N, class Values, class Convert>
void setList(qy::OneBasedArray<T, N>& list, const Values& values, Convert convert) {
  // Matters when a category replaces a longer list: {"80 m", "40 m"} followed by {"2 m"} must not
  // leave 40 m in entry 2.
  list = qy::OneBasedArray<T, N>{};
  setEntries(list, values, [&](T& entry, const auto& v) { entry = convert(v); });
}

}  // namespace

QChar bandCode(const QString& bandName) { return oBaender->BandName2Code(bandName); }

void setContestPeriod(TContestRec& r, const QString& datumVon, const QString& datumBis, const QString& zeitVon,
                      const QString& zeitBis) {
  r.DatumVon = datumVon;
  r.Datumbis = datumBis;
  r.zeitvon = zeitVon;
  r.zeitbis = zeitBis;
}

void setBands(TBandArray& bands, const QStringList& bandNames) {
  setList(bands, bandNames, bandCode);
}

void setModes(qy::OneBasedArray<QString, 100>& modes, const QStringList& modeNames) {
  setList(modes, modeNames, [](const QString& s) { return s; });
}

void setDoks(TDOKArray& doks, std::initializer_list<QString> entries) {
  setList(doks, entries, [](const QString& s) { return s; });
}

void setDistricts(TDistriktArray& districts, std::initializer_list<char16_t> letters) {
  setList(districts, letters, [](char16_t c) { return QChar(c); });
}

void setBandBisZeiten(TContestRec& r, std::initializer_list<BandBisZeitRow> windows) {
  setEntries(r.BandBisZeit, windows, [](TBandBisZeit& window, const BandBisZeitRow& row) {
    window.Datumvon = row.datumvon;
    window.zeitvon = row.zeitvon;
    window.zeitbis = row.zeitbis;
    // Replaces the window's band list whole, so no band from an earlier setting stays in it.
    setList(window.band, row.bands, bandCode);
  });
}

void setKategorien(TContestRec& r, std::initializer_list<KategorieRow> kategorien) {
  setEntries(r.Kategorien, kategorien, [](TKategorie& kategorie, const KategorieRow& row) {
    // Assigns the whole entry, so a row of a caption alone, such as {"alle"}, also clears the file
    // name part and sets the window number to 0.
    kategorie = TKategorie{.s = row.s, .BandBisZeitRef = row.bandBisZeitRef, .sdatei = row.sdatei};
  });
}

void copyPointListsToMultiplierLists(TContestRec& r) {
  r.DOKMultiErlaubtArray = r.DOKPunkteArray;
  copyDistrictPointsToMultipliers(r);
}

void copyDistrictPointsToMultipliers(TContestRec& r) { r.DistriktMultiErlaubtArray = r.DistriktPunkteArray; }

QString cabrilloNameOfFirstBand(const TContestRec& r) { return oBaender->Code2CabName(r.BandArray[1], false); }

void setCategory(TContestRec& r, std::uint8_t teilnahmeart, std::initializer_list<CategoryRow> rows) {
  for (const CategoryRow& row : rows) {
    // The first row that lists the number wins, since the return below ends the search.
    if (std::find(row.kinds.begin(), row.kinds.end(), teilnahmeart) == row.kinds.end()) continue;
    if (!row.bands.isEmpty()) setBands(r.BandArray, row.bands);
    if (!row.modes.isEmpty()) setModes(r.ModeArray, row.modes);
    // Reads BandArray entry 1, so it has to follow setBands; a cabrilloBand text in the same row
    // then overrides it.
    if (row.cabrilloFirstBand) r.CabrilloBand = cabrilloNameOfFirstBand(r);
    // Pairing each field with its row text lets one test keep the fields whose text is empty: a
    // row with just cabrilloMode "CW" changes CabrilloMode and no other field here.
    for (const auto& [field, value] : {std::pair{&r.CabrilloBand, &row.cabrilloBand},
                                       {&r.CabrilloMode, &row.cabrilloMode},
                                       {&r.CabrilloOperator, &row.cabrilloOperator},
                                       {&r.CabrilloPower, &row.cabrilloPower},
                                       {&r.CabrilloAssi, &row.cabrilloAssi},
                                       {&r.CabrilloTransmitter, &row.cabrilloTransmitter},
                                       {&r.CabrilloTime, &row.cabrilloTime},
                                       {&r.CabrilloName, &row.cabrilloName},
                                       {&r.CabrilloHinweis, &row.cabrilloHinweis}})
      if (!value->isEmpty()) *field = *value;
    // A row can turn listener mode on but not off.
    if (row.swl) r.SWLMode = true;
    return;
  }
}

void setCallMultiErlaubt(TContestRec& r, char16_t contesttyp) {
  r.CallMultiErlaubtArray = TDOKArray{};
  int i = 0;
  for (const QString& entry : oSetups->contestCallList(contesttyp)) {
    const QString call = entry.trimmed();
    if (call.isEmpty()) continue;
    // Comes after the blank test, so blank entries use up no place; once the list is full, further
    // calls are dropped.
    if (i == TDOKArray::count) break;
    r.CallMultiErlaubtArray[++i] = call;
  }
  // Counts stored calls, not entries read, so a list of nothing but blanks takes kind 10 out too.
  if (i == 0) r.MultiSet.exclude(10);
}

void setExchangeKinds(TContestRec& r, std::initializer_list<std::int32_t> kinds) {
  // Each pair holds the received and the sent field of one place: {99, 5} puts 99 in both ZweitRST
  // fields and 5 in both DrittRST fields, and leaves the ViertRST fields alone.
  constexpr std::array<std::pair<std::int32_t TContestRec::*, std::int32_t TContestRec::*>, 3> fields{
      {{&TContestRec::ZweitRSTr, &TContestRec::ZweitRSTs},
       {&TContestRec::DrittRSTr, &TContestRec::DrittRSTs},
       {&TContestRec::ViertRSTr, &TContestRec::ViertRSTs}}};
  auto field = fields.begin();
  for (const std::int32_t kind : kinds) {
    if (field == fields.end()) break;  // a record has three such fields
    r.*(field->first) = kind;
    r.*(field->second) = kind;
    ++field;
  }
}

void setDokExchange(TContestRec& r, const ContestRuleFrame& f) {
  setExchangeKinds(r, {4});
  r.RST2caption = "DOK";
  setShortText(r.sZweitRSTs, f.headerDokOrNM());
}

void setCabrilloSingleOpHigh(TContestRec& r) {
  r.CabrilloAssi = "NON-ASSISTED";
  r.CabrilloOperator = "SINGLE-OP";
  r.CabrilloPower = "HIGH";
}

QString cabrilloOperatorNote() { return QStringLiteral("Operator eintragen"); }

QString cabrilloTransmitterNote() {
  return QStringLiteral("CATEGORY-TRANSMITTER festlegen, falls nicht ONE  >> ") +
         QStringLiteral(" (ONE,TWO,UNLIMITED)");
}

QString cabrilloPowerNote() {
  return QStringLiteral("CATEGORY-POWER festlegen, falls nicht HIGH  >> ") + QStringLiteral(" (HIGH,LOW,QRP)");
}

QString cabrilloTwoClassPowerNote() {
  return QStringLiteral("CATEGORY-POWER festlegen, falls nicht HIGH  >> ") + QStringLiteral(" (HIGH,LOW)");
}

QString cabrilloBandNote(const QString& bands) {
  return QStringLiteral("CATEGORY-BAND festlegen") + QStringLiteral(" (") + bands + u')';
}

QString cabrilloNoteLines(std::initializer_list<QString> lines) {
  return QStringList(lines).join(QStringLiteral("\r\n"));
}

QString multiOpCabrilloHinweis() { return cabrilloNoteLines({cabrilloOperatorNote(), cabrilloTransmitterNote()}); }

}  // namespace qy
