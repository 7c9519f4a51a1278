// Two club contests: the IPARC contest, which knows its members by a keyword
// in the exchange, and the DIG QSO party, which exchanges member numbers.

#include "contest/rules/contest_blocks.h"
#include "contest/rules/module_titles.h"

namespace qy {
namespace {

// Code 90 ('Z').
void iparcContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  r.DatumVon = "02.11.2024";
  r.Datumbis = "03.11.2024";
  r.zeitvon = "06:00:00";
  r.zeitbis = "18:00:00";
  r.Druckcaption = "IPARC-Contest";
  setKategorien(r, {{"A-CW: Klub- und Sonderstationen ", "Klasse A-CW"},
                    {"A-SSB: Klub- und Sonderstationen ", "Klasse A-SSB"},
                    {"B-CW: Individualstationen", "Klasse B-CW"},
                    {"B-SSB: Individualstationen", "Klasse B-SSB"},
                    {"C-CW: SWL", "Klasse C-CW"},
                    {"C-SSB: SWL", "Klasse C-SSB"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  r.ZeitBandAuto = false;
  r.ZweitRSTr = 7;
  r.DrittRSTr = 99;
  r.ViertRSTr = 12;
  r.ZweitRSTs = 7;
  r.DrittRSTs = 99;
  r.RST4caption = "US-State";
  // A member station (the header's switch) sends the club's keyword.
  setShortText(r.sDrittRSTs, f.header.stdeigenbau_ukwrstsnichtsperren ? QStringLiteral("IPA") : QString());
  r.MultiSet = {2, 3, 12};
  r.cMultiName = "DXCC";
  r.cmulti2name = "US-State";
  r.MultiPro = 0;
  r.MultiMalPunkteProBand = true;
  r.KennwortInRSTrMulti = "IPA";
  r.KennwortInRSTrPunkte = "IPA";
  r.SchalterAuswertungSichtbar = false;
  r.Drucken = {1, 2, 4, 5, 6, 9};
  r.CabrilloName = "IPARC-Contest";
  r.CabrilloAssi = "NON-ASSISTED";
  r.CabrilloBand = "ALL";
  r.Hilfeindex = kContestHelpTopic;
  f.header.NutzeZus.setRaw(255);
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1}, .modes = {"CW"}, .cabrilloMode = "CW", .cabrilloOperator = "MULTI-OP",
                .cabrilloHinweis = multiOpCabrilloHinweis()},
               {.kinds = {2}, .modes = {"SSB"}, .cabrilloMode = "SSB", .cabrilloOperator = "MULTI-OP",
                .cabrilloHinweis = multiOpCabrilloHinweis()},
               {.kinds = {3}, .modes = {"CW"}, .cabrilloMode = "CW", .cabrilloOperator = "SINGLE-OP"},
               {.kinds = {4}, .modes = {"SSB"}, .cabrilloMode = "SSB", .cabrilloOperator = "SINGLE-OP"},
               {.kinds = {5}, .modes = {"CW"}, .cabrilloMode = "CW", .cabrilloOperator = "SINGLE-OP", .swl = true},
               {.kinds = {6}, .modes = {"SSB"}, .cabrilloMode = "SSB", .cabrilloOperator = "SINGLE-OP",
                .swl = true}});
  if (f.teilnahmeart() <= 6) setBands(r.BandArray, {"80 m", "40 m", "20 m", "15 m", "10 m"});  // every category
}

// Code 55 ('7'): the VHF and UHF categories exchange a locator as well and
// count member numbers alone.
void digQsoPartyVhfUhf(TContestRec& r, ContestRuleFrame& f) {
  setModes(r.ModeArray, {"SSB", "CW", "FM"});
  r.cMultiName = "DIG";
  r.MultiSet = {16};
  r.DrittRSTr = 6;
  r.DrittRSTs = 6;
  setShortText(r.sDrittRSTs, f.ownLocator);
  r.Drucken = {1, 2, 5, 6, 9, 13};
}

void digQsoParty(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  r.Druckcaption = "DIG-QSO-Party";
  setKategorien(r, {{"KW Sendeamateure SSB", "KW-SSB"},
                    {"KW Sendeamateure CW", "KW-CW"},
                    {"VHF Sendeamateure", "VHF"},
                    {"UHF Sendeamateure ", "UHF"},
                    {"FRÜHJAHRS-CONTEST"},
                    {"GEBURTSTAGS-CONTEST"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  setBandBisZeiten(r, {{"09.03.2024", "12:00:00", "17:00:00", {"20 m", "15 m", "10 m"}},
                       {"10.03.2024", "07:00:00", "09:00:00", {"80 m"}},
                       {"10.03.2024", "09:00:00", "11:00:00", {"40 m"}},
                       {"13.04.2024", "12:00:00", "17:00:00", {"20 m", "15 m", "10 m"}},
                       {"14.04.2024", "07:00:00", "09:00:00", {"80 m"}},
                       {"14.04.2024", "09:00:00", "11:00:00", {"40 m"}},
                       {"11.05.2024", "13:00:00", "16:00:00", {"2 m"}},
                       {"11.05.2024", "13:00:00", "16:00:00", {"70 cm"}}});
  r.ZeitBandAuto = true;
  r.ZweitRSTr = 16;
  r.ZweitRSTs = 16;
  // The member number the configuration keeps in the header.
  setShortText(r.sZweitRSTs, f.positiveOdxText());
  r.MultiSet = {2, 3, 14, 16};
  r.MultiPro = 0;
  r.MultiProAbweichendMulti4 = 1;
  r.SchalterAuswertungSichtbar = false;
  r.Drucken = {1, 2, 4, 5, 6, 9};
  r.CabrilloName = "DIG QSO-PARTY";
  r.CabrilloAssi = "NON-ASSISTED";
  r.CabrilloPower = "HIGH";
  r.CabrilloOperator = "SINGLE-OP";
  r.CabrilloMode = "MIXED";
  r.Hilfeindex = kContestHelpTopic;
  f.header.NutzeZus.setRaw(255);
  switch (f.teilnahmeart()) {
    case 0:
    case 1:
      setBands(r.BandArray, {"80 m", "40 m", "20 m", "15 m", "10 m"});
      setModes(r.ModeArray, {"SSB"});
      r.cMultiName = "DXCC";
      r.cmulti2name = "DIG";
      r.CabrilloMode = "SSB";
      r.CabrilloBand = "ALL";
      break;
    case 2:
      setBands(r.BandArray, {"80 m", "40 m", "20 m", "15 m", "10 m"});
      setModes(r.ModeArray, {"CW"});
      r.cMultiName = "DXCC";
      r.cmulti2name = "DIG";
      r.CabrilloMode = "CW";
      r.CabrilloBand = "ALL";
      break;
    case 3:
      setBands(r.BandArray, {"2 m"});
      digQsoPartyVhfUhf(r, f);
      break;
    case 4:
      setBands(r.BandArray, {"70 cm"});
      digQsoPartyVhfUhf(r, f);
      r.RST3caption = "LOC";
      break;
    case 5:
      setBands(r.BandArray, {"80 m"});
      setModes(r.ModeArray, {"CW", "SSB"});
      r.cMultiName = "DXCC";
      r.cmulti2name = "DIG";
      r.CabrilloName = "FRÜHJAHRS-CONTEST";
      r.CabrilloBand = cabrilloNameOfFirstBand(r);
      break;
    case 6:
      setBands(r.BandArray, {"80 m"});
      setModes(r.ModeArray, {"CW", "SSB"});
      r.cMultiName = "DXCC";
      r.cmulti2name = "DIG";
      r.CabrilloName = "GEBURTSTAGS-CONTEST";
      r.CabrilloBand = cabrilloNameOfFirstBand(r);
      break;
  }
}

constexpr ContestBlockEntry kIparcDigBlocks[]{
    {90, &iparcContest},
    {55, &digQsoParty},
};

}  // namespace

std::span<const ContestBlockEntry> iparcDigContests() { return kIparcDigBlocks; }

}  // namespace qy
