#include "contest/rules/contest_rule_frame.h"

#include <utility>

#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "refdata/bands/baender.h"
#include "settings/setups.h"

namespace qy {

ContestRuleFrame::ContestRuleFrame(TContestKopf& header, QString ownLocator, QString ownName)
    : header(header), ownLocator(std::move(ownLocator)), ownName(std::move(ownName)) {}

QString ContestRuleFrame::contestYear() const {
  if (header.DatumVon <= 0) return todaysYear();
  return oDates->DateToDateString(header.DatumVon, QStringLiteral("yyyy"));
}

QString ContestRuleFrame::todaysYear() const { return oDates->TodayString(QStringLiteral("yyyy")); }

QString ContestRuleFrame::today() const { return oDates->TodayString(QStringLiteral("dd.mm.yyyy")); }

QString ContestRuleFrame::odxTwoDigits() const { return oStrings->NullStr(header.ODX, 2); }

QString ContestRuleFrame::odxFiveDigits() const { return oStrings->NullStr(header.ODX, 5); }

QString ContestRuleFrame::odxText() const { return oStrings->Str(header.ODX, 0); }

QString ContestRuleFrame::ownCall() const { return oSetups->GetGlobCall(false, false); }

QString ContestRuleFrame::ownCallForFileName() const { return oSetups->GetGlobCall(true, true); }

QChar bandCode(const QString& bandName) { return oBaender->BandName2Code(bandName); }

void setBands(TBandArray& bands, std::initializer_list<QString> bandNames) {
  int i = 0;
  for (const QString& name : bandNames) bands[++i] = bandCode(name);
}

void setModes(qy::OneBasedArray<QString, 100>& modes, std::initializer_list<QString> modeNames) {
  int i = 0;
  for (const QString& name : modeNames) modes[++i] = name;
}

void setBandBisZeit(TBandBisZeit& window, const QString& datumvon, const QString& zeitvon,
                    const QString& zeitbis, std::initializer_list<QString> bandNames) {
  window.Datumvon = datumvon;
  window.zeitvon = zeitvon;
  window.zeitbis = zeitbis;
  int i = 0;
  for (const QString& name : bandNames) window.band[++i] = bandCode(name);
}

void setKategorie(TKategorie& kategorie, const QString& s, const QString& sdatei,
                  std::uint8_t bandBisZeitRef) {
  kategorie.s = s;
  kategorie.sdatei = sdatei;
  kategorie.BandBisZeitRef = bandBisZeitRef;
}

}  // namespace qy
