// Short activity contests of the districts H, S and W, of Thuringia, of the
// Ruhr area and of East Bavaria: a DOK exchange, DOK multipliers, and points
// for the districts' DOKs.

#include "contest/rules/contest_blocks.h"
#include "contest/rules/module_titles.h"

namespace qy {
namespace {

// Code 83 ('S').
void hswActivityContests(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  // The period encloses the windows below: the first opens at 06:00 and the last closes at 15:00.
  setContestPeriod(r, "31.08.2024", "31.08.2024", "06:00:00", "15:00:00");
  r.Druckcaption = "Aktivitätswettbewerbe H, S, W";
  // The third value is the position, counted from 1, of the category's row in the band/time
  // windows below. Class A has 2 and so 07:00 to 10:00, class B has 1 and so 06:00 to 09:00, and
  // class D has 4, the 70 cm hour. Reordering the windows without these numbers would give a class
  // the wrong hours.
  setKategorien(r, {{"A=80 m/10 m CW", "Klasse A", 2},
                    {"B=80 m/10 m SSB", "Klasse B", 1},
                    {"C=2 m CW, SSB, FM", "Klasse C", 3},
                    {"D=70 cm CW, SSB, FM", "Klasse D", 4},
                    {"A-SWL=80 m/10 m CW", "Klasse A-SWL", 2},
                    {"B-SWL=80 m/10 m SSB", "Klasse B-SWL", 1},
                    {"C-SWL=2 m CW, SSB, FM", "Klasse C", 3},
                    {"D-SWL=70 cm CW, SSB, FM", "Klasse D", 4}});
  r.Callbegrenzung = CallBandNurMeldung;
  // The first two windows overlap and name the same bands, so the time alone cannot tell them
  // apart: 08:00 fits both. The number in the category list decides which one applies.
  setBandBisZeiten(r, {{"31.08.2024", "06:00:00", "09:00:00", {"80 m", "10 m"}},
                       {"31.08.2024", "07:00:00", "10:00:00", {"80 m", "10 m"}},
                       {"31.08.2024", "12:00:00", "14:00:00", {"2 m"}},
                       {"31.08.2024", "14:00:00", "15:00:00", {"70 cm"}}});
  r.ZeitBandAuto = false;
  // The second exchange field is a serial number, the third the DOK. The own DOK therefore goes
  // into sDrittRSTs, not into sZweitRSTs as in the contests that exchange the DOK alone.
  setExchangeKinds(r, {7, 4});
  r.RST2caption = "Nr";
  r.RST3caption = "DOK";
  setShortText(r.sDrittRSTs, f.headerDokOrNM());
  r.MultiSet = {4};
  r.cMultiName = "DOK";
  r.MultiPro = 0;
  r.SchalterAuswertungSichtbar = false;
  // These DOKs are listed one by one because their first letter does not place them in a district
  // of this contest. The regular DOKs of the districts are covered by the letters set after this
  // list.
  setDoks(r.DOKPunkteArray, {"Z01", "Z08", "Z35", "Z47", "Z78", "Z84", "Z85", "Z91", "AWG", "CW",
                             "DMC", "DN", "DRF", "DRK", "DSA", "DSW", "DVH", "DVS", "DVW", "FIH",
                             "FUBZ", "GDM", "IPA", "JR", "JSZ19", "JUH", "KIDS", "LMM", "MF", "NOTH",
                             "QRP", "RTC", "SAX", "SWL", "VO", "VFDB", "VFDB70", "VFDBHQ", "WFFDL", "YL",
                             "YLH", "YLS", "YLW", "2025CH", "25BVS", "25H65", "25Z91", "30H63", "500DOM", "60SBK",
                             "60WOF", "70H07", "MORSE", "70IPA", "70LBFA", "BOWA20", "ERZ19"});
  setDistricts(r.DistriktPunkteArray, {'H', 'S', 'W'});
  // Has to follow both point lists, since it copies what they hold at this moment. An entry added
  // to them later would earn points but be missing from the multipliers.
  copyPointListsToMultiplierLists(r);
  r.Drucken = {1, 2, 4, 5, 6, 9};
  // The Cabrillo name repeats the print title, so the title has to be set first, and a change to
  // it also changes the Cabrillo header.
  r.CabrilloName = r.Druckcaption;
  setCabrilloSingleOpHigh(r);
  r.Hilfeindex = kContestHelpTopic;
  f.header.NutzeZus.setRaw(255);
  // A listener category shares the row of its sending category, four numbers lower: 5 goes with 1
  // and 8 with 4. Rows with two bands report "ALL" to Cabrillo, while rows with a single band take
  // the name from that band.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1, 5}, .bands = {"80 m", "10 m"}, .modes = {"CW"}, .cabrilloBand = "ALL",
                .cabrilloMode = "CW"},
               {.kinds = {2, 6}, .bands = {"80 m", "10 m"}, .modes = {"SSB"}, .cabrilloBand = "ALL",
                .cabrilloMode = "SSB"},
               {.kinds = {3, 7}, .bands = {"2 m"}, .modes = {"SSB", "CW", "FM"}, .cabrilloFirstBand = true,
                .cabrilloMode = "MIXED"},
               {.kinds = {4, 8}, .bands = {"70 cm"}, .modes = {"SSB", "CW", "FM"}, .cabrilloFirstBand = true,
                .cabrilloMode = "MIXED"}});
  // The listener categories 5 to 8 keep no duplicate rule.
  if (f.teilnahmeart() >= 5 && f.teilnahmeart() <= 8) {
    // Set here and not with .swl in a row, because each row above also serves a sending category.
    r.SWLMode = true;
    // Replaces the rule set for all categories further up, so it must stay behind that assignment.
    r.Callbegrenzung = CallBegrenzungKeine;
  }
}

// Code 84 ('T').
void thueringenContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "21.09.2024", "22.09.2024", "06:00:00", "15:00:00");
  r.Druckcaption = "Thüringen-Contest";
  setKategorien(r, {{"A: 3,5 MHz CW", "Klasse A", 1},
                    {"B: 3,5 MHz SSB", "Klasse B", 2},
                    {"C: 144 MHz CW, SSB", "Klasse C", 3},
                    {"D: 144 MHz FM", "Klasse D", 3},
                    {"E: 432 MHz CW, SSB", "Klasse E", 4},
                    {"F: 432 MHz FM", "Klasse F", 4},
                    {"G: ab 1,2 GHz", "Klasse G", 5},
                    {"H: 144 MHz RTTY", "Klasse H", 7},
                    {"I: 144 MHz FT4", "Klasse I", 6},
                    {"A-SWL: 3,5 MHz CW", "Klasse A-SWL", 1},
                    {"B-SWL: 3,5 MHz SSB", "Klasse B-SWL", 2},
                    {"C-SWL: 144 MHz CW, SSB", "Klasse C-SWL", 3},
                    {"D-SWL: 144 MHz FM", "Klasse D-SWL", 3},
                    {"E-SWL: 432 MHz CW, SSB", "Klasse E-SWL", 4},
                    {"F-SWL: 432 MHz FM", "Klasse F-SWL", 4}});
  r.Callbegrenzung = CallNichtDoppeltNurMeldung;
  setBandBisZeiten(r, {{"21.09.2024", "06:00:00", "07:00:00", {"80 m"}},
                       {"21.09.2024", "07:00:00", "08:00:00", {"80 m"}},
                       {"21.09.2024", "12:30:00", "14:00:00", {"2 m"}},
                       {"21.09.2024", "14:00:00", "15:00:00", {"70 cm"}},
                       {"16.09.2024", "14:00:00", "15:00:00", {"23 cm", "13 cm", "9 cm", "6 cm", "3 cm", "1.2cm"}},
                       {"22.09.2024", "09:00:00", "10:00:00", {"2 m"}},
                       {"22.09.2024", "08:00:00", "09:00:00", {"2 m"}}});
  // The window comes from the category's number, not from the clock.
  r.ZeitBandAuto = false;
  // Sets up the DOK exchange for all categories. The FT4 category takes it back further down, so
  // this call has to come first.
  setDokExchange(r, f);
  r.MultiSet = {4};
  r.cMultiName = "DOK";
  r.MultiPro = 1;
  r.SchalterAuswertungSichtbar = false;
  setDoks(r.DOKPunkteArray, {"Z83", "Z88", "Z90", "Z91", "THR", "DVX", "VO", "YLX"});
  setDistricts(r.DistriktPunkteArray, {'X'});
  // Copies the two lists above, which must be complete by now.
  copyPointListsToMultiplierLists(r);
  r.Drucken = {1, 2, 4, 5, 6, 9};
  r.CabrilloName = r.Druckcaption;
  setCabrilloSingleOpHigh(r);
  r.Hilfeindex = kContestHelpTopic;
  f.header.NutzeZus.setRaw(255);
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1, 10}, .bands = {"80 m"}, .modes = {"CW"}, .cabrilloFirstBand = true,
                .cabrilloMode = "CW"},
               {.kinds = {2, 11}, .bands = {"80 m"}, .modes = {"SSB"}, .cabrilloFirstBand = true,
                .cabrilloMode = "SSB"},
               {.kinds = {3, 12}, .bands = {"2 m"}, .modes = {"SSB", "CW"}, .cabrilloFirstBand = true,
                .cabrilloMode = "MIXED"},
               {.kinds = {4, 13}, .bands = {"2 m"}, .modes = {"FM"}, .cabrilloFirstBand = true,
                .cabrilloMode = "FM"},
               {.kinds = {5, 14}, .bands = {"70 cm"}, .modes = {"SSB", "CW"}, .cabrilloFirstBand = true,
                .cabrilloMode = "MIXED"},
               {.kinds = {6, 15}, .bands = {"70 cm"}, .modes = {"FM"}, .cabrilloFirstBand = true,
                .cabrilloMode = "FM"},
               {.kinds = {7}, .bands = {"23 cm", "13 cm", "9 cm", "6 cm", "3 cm", "1.2cm"},
                .modes = {"SSB", "CW", "FM"}, .cabrilloBand = "ALL", .cabrilloMode = "MIXED"},
               {.kinds = {8, 9}, .bands = {"2 m"}, .modes = {"DIGITAL"}, .cabrilloFirstBand = true,
                .cabrilloMode = "DIGITAL"}});
  // Class G is the one category here with more than one band, so its duplicate rule takes the band
  // into account.
  if (f.teilnahmeart() == 7) r.Callbegrenzung = CallBandNurMeldung;
  // Categories 8 and 9 share a row above, so what sets FT4 apart from RTTY is done here, after the
  // common setup that it undoes.
  if (f.teilnahmeart() == 9) {
    // FT4 exchanges no DOK, and nothing counts as a multiplier.
    r.MultiSet = {};
    r.cMultiName.clear();
    setExchangeKinds(r, {0});
    r.RST2caption.clear();
    // Empties the text to send, which would otherwise keep the own DOK from the common setup.
    setShortText(r.sZweitRSTs, QString());
    // The row above allows just "DIGITAL"; this names the mode itself.
    r.Digimode = "FT4";
  }
  // The rows are shared with sending categories and so cannot carry .swl.
  if (f.teilnahmeart() >= 10 && f.teilnahmeart() <= 15) r.SWLMode = true;  // the listener categories
}

// Code 76 ('L').
void ruhrActivityDays(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "27.09.2024", "29.09.2024", "07:00:00", "11:00:00");
  r.Druckcaption = "Aktivitäts-Tage (Ruhrgebietscontest)";
  setKategorien(r, {{"A: 80m CW", "A", 1},
                    {"B: 80m SSB", "B", 1},
                    {"C: 80m SSB,CW", "C", 1},
                    {"D: 10m CW", "D", 2},
                    {"E: 10m SSB", "E", 2},
                    {"F: 10m SSB,CW", "F", 2},
                    {"G: 2m SSB,CW", "G", 3},
                    {"H: 70cm SSB,CW", "H", 3},
                    {"I: 2m,70cm SSB,CW", "I", 3}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  setBandBisZeiten(r, {{"27.09.2024", "17:00:00", "20:00:00", {"80 m"}},
                       {"28.09.2024", "17:00:00", "20:00:00", {"10 m"}},
                       {"29.09.2024", "17:00:00", "20:00:00", {"2 m", "70 cm"}}});
  r.ZeitBandAuto = false;
  setExchangeKinds(r, {4});
  // The DOK is the only exchange field here, so the own DOK goes into the second field.
  setShortText(r.sZweitRSTs, f.headerDokOrNM());
  r.MultiSet = {4};
  r.cMultiName = "DOK";
  r.MultiPro = 3;
  r.SchalterAuswertungSichtbar = false;
  setDoks(r.DOKPunkteArray, {"Z40", "Z45", "Z59", "Z63", "Z81", "DRG", "YLL", "DVL", "VO", "75DRG"});
  setDistricts(r.DistriktPunkteArray, {'L'});
  // Gives the multipliers the same DOKs and district as the points, so it must follow the two
  // calls above.
  copyPointListsToMultiplierLists(r);
  r.Drucken = {1, 2, 4, 5, 6, 9};
  r.CabrilloName = r.Druckcaption;
  setCabrilloSingleOpHigh(r);
  // Mode and band are general values that the category rows below replace: category 4 turns them
  // into CW and the name of the 10 m band.
  r.CabrilloMode = "MIXED";
  r.CabrilloBand = "ALL";
  r.Hilfeindex = kContestHelpTopic;
  f.header.NutzeZus.setRaw(255);
  // Category 9 is the only one with two bands and therefore reports "ALL"; the others take the
  // Cabrillo band from their single band. Categories that allow both SSB and CW report MIXED.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1}, .bands = {"80 m"}, .modes = {"CW"}, .cabrilloFirstBand = true,
                .cabrilloMode = "CW"},
               {.kinds = {2}, .bands = {"80 m"}, .modes = {"SSB"}, .cabrilloFirstBand = true,
                .cabrilloMode = "SSB"},
               {.kinds = {3}, .bands = {"80 m"}, .modes = {"SSB", "CW"}, .cabrilloFirstBand = true,
                .cabrilloMode = "MIXED"},
               {.kinds = {4}, .bands = {"10 m"}, .modes = {"CW"}, .cabrilloFirstBand = true, .cabrilloMode = "CW"},
               {.kinds = {5}, .bands = {"10 m"}, .modes = {"SSB"}, .cabrilloFirstBand = true,
                .cabrilloMode = "SSB"},
               {.kinds = {6}, .bands = {"10 m"}, .modes = {"SSB", "CW"}, .cabrilloFirstBand = true,
                .cabrilloMode = "MIXED"},
               {.kinds = {7}, .bands = {"2 m"}, .modes = {"SSB", "CW"}, .cabrilloFirstBand = true,
                .cabrilloMode = "MIXED"},
               {.kinds = {8}, .bands = {"70 cm"}, .modes = {"SSB", "CW"}, .cabrilloFirstBand = true,
                .cabrilloMode = "MIXED"},
               {.kinds = {9}, .bands = {"2 m", "70 cm"}, .modes = {"SSB", "CW"}, .cabrilloBand = "ALL",
                .cabrilloMode = "MIXED"}});
}

// Code 85 ('U'): the VHF and UHF categories exchange a locator of four
// characters as well, which counts as a multiplier, and do not follow the
// band/time windows.
void bayernOstLocatorExchange(TContestRec& r, ContestRuleFrame& f) {
  // Kind 5 is the locator of four characters, such as JO62, and goes with ownLocator4(). Contests
  // that send the full ownLocator use kind 6.
  r.DrittRSTr = 5;
  r.DrittRSTs = 5;
  r.RST3caption = "LOC";
  // Replaces the caller's {4}: the DOK still counts and keeps its name in cMultiName, and the
  // locator joins it as the second multiplier.
  r.MultiSet = {4, 5};
  r.cmulti2name = "Loc";
  setShortText(r.sDrittRSTs, f.ownLocator4());
  // Takes back the true that the caller sets for all categories, so this function has to be called
  // after that assignment.
  r.ZeitBandAuto = false;
}

// First sets up the DOK exchange for all categories, then lets bayernOstLocatorExchange change it
// for VHF and UHF, and last reads the Cabrillo band from the bands that the category has chosen.
void bayernOstContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "19.10.2024", "20.10.2024", "06:00:00", "10:00:00");
  r.Druckcaption = "Bayern-Ost-Contest";
  // The short wave classes have 0 and so no window of their own; C and D point to windows 5 and 6
  // below, counted from 1.
  setKategorien(r, {{"A 80m-KW (CW)", "Klasse A80", 0},
                    {"A 40m-KW (CW)", "Klasse A40", 0},
                    {"B 80m-KW (SSB)", "Klasse B80", 0},
                    {"B 40m-KW (SSB)", "Klasse B40", 0},
                    {"C 2m - VHF", "Klasse C", 5},
                    {"D 70cm - UHF", "Klasse D", 6},
                    {"A-SWL: KW80 (CW)", "Klasse A80-SWL", 0},
                    {"A-SWL: KW40 (CW)", "Klasse A40-SWL", 0},
                    {"B-SWL: KW80 (SSB)", "Klasse B80-SWL", 0},
                    {"B-SWL: KW40 (SSB)", "Klasse B40-SWL", 0},
                    {"C-SWL: VHF", "Klasse C-SWL", 5},
                    {"D-SWL: UHF", "Klasse D-SWL", 6}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  setBandBisZeiten(r, {{"19.10.2024", "06:00:00", "07:00:00", {"80 m"}},
                       {"19.10.2024", "07:00:00", "08:00:00", {"80 m"}},
                       {"19.10.2024", "08:00:00", "09:00:00", {"40 m"}},
                       {"19.10.2024", "09:00:00", "10:00:00", {"40 m"}},
                       {"20.10.2024", "07:00:00", "08:30:00", {"2 m"}},
                       {"20.10.2024", "09:00:00", "10:00:00", {"70 cm"}}});
  // Suits the short wave classes, which are not tied to a window by number.
  r.ZeitBandAuto = true;
  setDokExchange(r, f);
  r.MultiSet = {4};
  r.cMultiName = "DOK";
  r.MultiPro = 0;
  r.SchalterAuswertungSichtbar = false;
  r.Drucken = {1, 2, 4, 5, 6, 9};
  r.CabrilloName = r.Druckcaption;
  setCabrilloSingleOpHigh(r);
  r.CabrilloMode = "MIXED";
  r.Hilfeindex = kContestHelpTopic;
  f.header.NutzeZus.setRaw(255);
  // A listener category shares the row of its sending category, six numbers lower: 7 goes with 1
  // and 12 with 6. No row names a Cabrillo band, because it is set for all of them at the end.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1, 7}, .bands = {"80 m"}, .modes = {"CW"}, .cabrilloMode = "CW"},
               {.kinds = {2, 8}, .bands = {"40 m"}, .modes = {"CW"}, .cabrilloMode = "CW"},
               {.kinds = {3, 9}, .bands = {"80 m"}, .modes = {"SSB"}, .cabrilloMode = "SSB"},
               {.kinds = {4, 10}, .bands = {"40 m"}, .modes = {"SSB"}, .cabrilloMode = "SSB"},
               {.kinds = {5, 11}, .bands = {"2 m"}, .modes = {"SSB", "CW", "FM"}, .cabrilloMode = "MIXED"},
               {.kinds = {6, 12}, .bands = {"70 cm"}, .modes = {"SSB", "CW", "FM"}, .cabrilloMode = "MIXED"}});
  // Runs last among the exchange settings because it overwrites several of them. Categories 5 and
  // 11 are 2 m, 6 and 12 are 70 cm; the short wave categories match no case and keep the DOK
  // alone.
  switch (f.teilnahmeart()) {
    case 5:
    case 11:
    case 6:
    case 12:
      bayernOstLocatorExchange(r, f);
      break;
  }
  if (f.teilnahmeart() >= 7 && f.teilnahmeart() <= 12) r.SWLMode = true;  // the listener categories
  // Must come after setCategory, which fills the band list: category 2 then gives the Cabrillo
  // name of 40 m.
  r.CabrilloBand = cabrilloNameOfFirstBand(r);  // whatever the category, "-" without a band
}

// bayernOstLocatorExchange has no entry because it is a step of bayernOstContest and not a contest
// with its own code.
constexpr ContestBlockEntry kHswThuringiaRuhrEastBavariaBlocks[]{
    {83, &hswActivityContests},
    {84, &thueringenContest},
    {76, &ruhrActivityDays},
    {85, &bayernOstContest},
};

}  // namespace

// The span refers to the static table above and copies nothing.
std::span<const ContestBlockEntry> hswThuringiaRuhrEastBavariaContests() {
  return kHswThuringiaRuhrEastBavariaBlocks;
}

}  // namespace qy
