// The Holyland contest, the European day of school stations and the Nordic
// Activity Contest: area, name and locator exchanges with area, WAE and
// locator multipliers.

#include "contest/rules/contest_blocks.h"
#include "contest/rules/module_titles.h"
#include "foundation/trace/language.h"

namespace qy {
namespace {

// Code 72 ('H').
void holylandContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  // The end lies one second before the start on the clock, so the contest runs for practically 24
  // hours across midnight. Only the times are set here, no dates.
  r.zeitvon = "21:00:01";
  r.zeitbis = "21:00:00";
  r.Druckcaption = "Holyland-Contest " + f.contestYear();
  // The position in this list is the category number used by setCategory below: the first entry is
  // 1 and "SWL" is 8. An entry inserted in the middle shifts the later numbers, and the kinds
  // below have to move with them.
  setKategorien(r, {{"Single Op, All Band, Mix", "Klasse SOP All Band Mix"},
                    {"Single Op, All Band, SSB", "Klasse SOP All Band SSB"},
                    {"Single Op, All Band, CW", "Klasse SOP All Band CW"},
                    {"Single Op, Single Band, CW", "Klasse SOP Single Band CW"},
                    {"Single Op, Single Band, SSB", "Klasse SOP Single Band SSB"},
                    {"Multi Op, All Band, Mix", "Klasse MOP"},
                    {"YN", "Klasse YN"},
                    {"SWL", "Klasse SWL"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  setBands(r.BandArray, {"160 m", "80 m", "40 m", "20 m", "15 m", "10 m"});
  // The directions differ: the log receives kind 8, the area, but sends kind 7, which the MVP
  // contest labels as a serial number.
  r.ZweitRSTr = 8;
  r.ZweitRSTs = 7;
  r.RST2caption = "Area";
  r.MultiSet = {2, 3, 8};
  r.cMultiName = "Area";
  r.cmulti2name = "DXCC";
  r.MultiPro = 0;
  r.Drucken = {1, 2, 4, 5, 6, 7, 9, 10};
  r.CabrilloName = "HOLYLAND";
  r.CabrilloAssi = "NON-ASSISTED";
  r.CabrilloPower = "HIGH";
  r.CabrilloOperator = "SINGLE-OP";
  r.CabrilloMode = "MIXED";
  r.CabrilloBand = "ALL";
  r.Hilfeindex = kContestHelpTopic;
  // The program's texts turn English from here on (in memory only; the
  // stored settings keep their language).
  Sprache = 0;
  const QString powerNote = cabrilloPowerNote();
  // Categories 4 and 5 cover a single band that the rules do not know, while CabrilloBand is
  // preset to "ALL". The note asks for the band to be entered.
  const QString bandNote = QStringLiteral("Band eintragen");
  // Runs after the presets because a row can replace them: category 6 turns SINGLE-OP into
  // MULTI-OP. Number 0, which belongs to no entry of the list, shares the row of category 1.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1}, .modes = {"SSB", "CW"}, .cabrilloMode = "MIXED", .cabrilloHinweis = powerNote},
               {.kinds = {2}, .modes = {"SSB"}, .cabrilloMode = "SSB", .cabrilloHinweis = powerNote},
               {.kinds = {3}, .modes = {"CW"}, .cabrilloMode = "CW", .cabrilloHinweis = powerNote},
               {.kinds = {4}, .modes = {"CW"}, .cabrilloMode = "MIXED", .cabrilloHinweis = bandNote},
               {.kinds = {5}, .modes = {"SSB"}, .cabrilloMode = "MIXED", .cabrilloHinweis = bandNote},
               {.kinds = {6}, .modes = {"SSB", "CW"}, .cabrilloMode = "MIXED", .cabrilloOperator = "MULTI-OP",
                .cabrilloHinweis = multiOpCabrilloHinweis()},
               {.kinds = {7}, .modes = {"SSB", "CW"}, .cabrilloMode = "MIXED"},
               {.kinds = {8}, .modes = {"SSB", "CW"}, .cabrilloMode = "MIXED", .swl = true}});
}

// Code 69 ('E').
void schoolStationsDay(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "06.05.2024", "06.05.2024", "08:00:00", "18:00:00");
  r.Druckcaption = "Europatag der Schulstationen";
  setKategorien(r, {{"A HF", "HF"},
                    {"B VHF/UHF/SHF", "VHF-UHF-SHF"},
                    {"C QO-100 oder anderer Sat", "SAT"}});
  r.Callbegrenzung = CallModeCWSSBDigi;
  setModes(r.ModeArray, {"SSB", "CW", "FM", "DIGITAL"});
  // The locator takes the second exchange field and the name the third; the texts to send are
  // filled in below from the station's own data.
  setExchangeKinds(r, {6});
  r.RST2caption = "LOC";
  r.DrittRSTr = 20;
  r.DrittRSTs = 20;
  r.RST3caption = "Name";
  setShortText(r.sZweitRSTs, f.ownLocator);
  setShortText(r.sDrittRSTs, f.ownFirstName());
  r.cMultiName = "WAE";
  r.cmulti2name = "Loc";
  r.MultiPro = 1;
  r.SchalterAuswertungSichtbar = false;
  r.Drucken = {1, 2, 4, 5, 6};
  r.DruckEmpfohlen = {5, 6};
  r.Hilfeindex = kContestHelpTopic;
  // Bands and multipliers depend on the category. Categories 2 and 3 add multiplier 5, the
  // locator. A number above 3 matches no case and leaves both fields as they were on entry.
  switch (f.teilnahmeart()) {
    case 0:
    case 1:
      setBands(r.BandArray, {"160 m", "80 m", "40 m", "20 m", "15 m", "10 m"});
      r.MultiSet = {2, 3, 9, 14};
      break;
    case 2:
      setBands(r.BandArray, {"2 m", "70 cm"});
      r.MultiSet = {2, 3, 5, 9, 14};
      break;
    case 3:
      // The uplink of QO-100 lies in the 13 cm band.
      setBands(r.BandArray, {"13 cm"});
      r.MultiSet = {2, 3, 5, 9, 14};
      break;
  }
}

// Code 78 ('N').
void nordicActivityContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  // The evening on which the rules are loaded.
  setContestPeriod(r, f.today(), f.today(), "17:00:00", "21:00:00");
  r.Druckcaption = "Nordic Activity Contest";
  setKategorien(r, {{"2 m / Mixed", "2m"},
                    {"2 m / FM", "2m"},
                    {"70 cm / Mixed", "70cm"}});
  r.Callbegrenzung = CallBandNurMeldung;
  setExchangeKinds(r, {6});
  r.RST2caption = "LOC";
  setShortText(r.sZweitRSTs, f.ownLocator);
  // Multiplier numbers are not exchange kinds: the locator is exchanged as kind 6 but counted as
  // multiplier 5.
  r.MultiSet = {5};
  r.cMultiName = "Loc";
  r.MultiPro = 0;
  r.nMultiMal = true;
  r.SchalterAuswertungSichtbar = false;
  r.Drucken = {1, 2, 3, 4, 5, 6, 13};
  r.Hilfeindex = kContestHelpTopic;
  // This writes to the header in the frame, so loading the rules changes f as well as r.
  f.header.NutzeZus.setRaw(255);
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1}, .bands = {"2 m"}, .modes = {"SSB", "CW", "FM"}},
               {.kinds = {2}, .bands = {"2 m"}, .modes = {"FM"}},
               {.kinds = {3}, .bands = {"70 cm"}, .modes = {"SSB", "CW", "FM"}}});
}

constexpr ContestBlockEntry kHolylandSchoolNordicBlocks[]{
    {72, &holylandContest},
    {69, &schoolStationsDay},
    {78, &nordicActivityContest},
};

}  // namespace

// The span views a static array, so the caller owns nothing and the view stays valid for the whole
// run.
std::span<const ContestBlockEntry> holylandSchoolNordicContests() { return kHolylandSchoolNordicBlocks; }

}  // namespace qy
