#include "contest/rules/contest_block_helpers.h"

#include <QStringList>

#include "refdata/bands/baender.h"
#include "settings/setups.h"

namespace qy {
namespace {

// Sets entries 1.. of a list to the values and empties the rest.
template <class T, int N, class Value, class Convert>
void setList(qy::OneBasedArray<T, N>& list, std::initializer_list<Value> values, Convert convert) {
  list = qy::OneBasedArray<T, N>{};
  int i = 0;
  for (const Value& v : values) list[++i] = convert(v);
}

}  // namespace

QChar bandCode(const QString& bandName) { return oBaender->BandName2Code(bandName); }

void setBands(TBandArray& bands, std::initializer_list<QString> bandNames) {
  setList(bands, bandNames, bandCode);
}

void setModes(qy::OneBasedArray<QString, 100>& modes, std::initializer_list<QString> modeNames) {
  setList(modes, modeNames, [](const QString& s) { return s; });
}

void setDoks(TDOKArray& doks, std::initializer_list<QString> entries) {
  setList(doks, entries, [](const QString& s) { return s; });
}

void setDistricts(TDistriktArray& districts, std::initializer_list<char16_t> letters) {
  setList(districts, letters, [](char16_t c) { return QChar(c); });
}

void setBandBisZeit(TBandBisZeit& window, const QString& datumvon, const QString& zeitvon,
                    const QString& zeitbis, std::initializer_list<QString> bandNames) {
  window.Datumvon = datumvon;
  window.zeitvon = zeitvon;
  window.zeitbis = zeitbis;
  setList(window.band, bandNames, bandCode);
}

void setKategorie(TKategorie& kategorie, const QString& s, const QString& sdatei,
                  std::uint8_t bandBisZeitRef) {
  kategorie.s = s;
  kategorie.sdatei = sdatei;
  kategorie.BandBisZeitRef = bandBisZeitRef;
}

void copyPointListsToMultiplierLists(TContestRec& r) {
  r.DOKMultiErlaubtArray = r.DOKPunkteArray;
  copyDistrictPointsToMultipliers(r);
}

void copyDistrictPointsToMultipliers(TContestRec& r) { r.DistriktMultiErlaubtArray = r.DistriktPunkteArray; }

QString cabrilloNameOfFirstBand(const TContestRec& r) { return oBaender->Code2CabName(r.BandArray[1], false); }

void setCallMultiErlaubt(TContestRec& r, char16_t contesttyp) {
  r.CallMultiErlaubtArray = TDOKArray{};
  int i = 0;
  for (const QString& entry : oSetups->contestCallList(contesttyp)) {
    const QString call = entry.trimmed();
    if (call.isEmpty()) continue;
    if (i == TDOKArray::count) break;
    r.CallMultiErlaubtArray[++i] = call;
  }
  if (i == 0) r.MultiSet.exclude(10);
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
