// Activity contests of the districts North Sea, Schleswig-Holstein, Swabia,
// Brandenburg-Berlin and Cologne-Aachen: the DOK is part of every exchange,
// with a name, a town or a serial number beside it.

#include "contest/rules/contest_blocks.h"
#include "contest/rules/module_titles.h"

namespace qy {
namespace {

// Code 73 ('I').
void northSeaShortWaveDay(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "03.10.2008", "03.10.2008", "08:00:00", "11:30:00");
  r.Druckcaption = "Kurzwellenaktivitätstag des Distriktes Nordsee";
  setKategorien(r, {{"A: 80 m", "Klasse A"},
                    {"B: 40 m", "Klasse B"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  // The windows carry their own dates, so a new contest date must be entered here as well as in
  // setContestPeriod. They follow one another without a gap and together fill the period: 80 m for
  // two hours, then 40 m for one and a half.
  setBandBisZeiten(r, {{"03.10.2008", "08:00:00", "10:00:00", {"80 m"}},
                       {"03.10.2008", "10:00:00", "11:30:00", {"40 m"}}});
  r.ZeitBandAuto = false;
  setDokExchange(r, f);
  r.MultiSet = {4};
  r.MultiPro = 0;
  r.SchalterAuswertungSichtbar = false;
  setDistricts(r.DistriktPunkteArray, {'I'});
  copyDistrictPointsToMultipliers(r);
  r.Drucken = {1, 2, 3, 4, 5, 6};
  r.Hilfeindex = kContestHelpTopic;
  f.header.NutzeZus.setRaw(255);
  // Category 0 is treated like category 1, so the log has a band and modes even before one of the
  // two classes applies.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1}, .bands = {"80 m"}, .modes = {"SSB", "CW", "DIGITAL"}},
               {.kinds = {2}, .bands = {"40 m"}, .modes = {"SSB", "CW", "DIGITAL"}}});
}

// Code 108 ('l').
void northSeaActivityDay(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "03.10.2024", "03.10.2024", "08:00:00", "14:00:00");
  r.Druckcaption = "Aktivitätstag des Distriktes Nordsee";
  // The third value follows the order of the time windows below. Here it happens to equal the
  // position in the list, which is the number setCategory works with; in the Cologne-Aachen
  // contest the two differ.
  setKategorien(r, {{"Sektion A: 80 m CW+SSB", "Sektion A", 1},
                    {"Sektion B: 10 m ALL", "Sektion B", 2},
                    {"Sektion C: 2 m CW+SSB", "Sektion C", 3},
                    {"Sektion D: 70 cm CW+SSB", "Sektion D", 4}});
  r.Callbegrenzung = CallBandNurMeldung;
  setBandBisZeiten(r, {{"03.10.2024", "08:00:00", "10:00:00", {"80 m"}},
                       {"03.10.2024", "10:00:00", "11:00:00", {"10 m"}},
                       {"03.10.2024", "11:00:00", "13:00:00", {"2 m"}},
                       {"03.10.2024", "13:00:00", "14:00:00", {"70 cm"}}});
  r.ZeitBandAuto = false;
  setExchangeKinds(r, {4, 0});
  r.RST2caption = "DOK";
  setShortText(r.sZweitRSTs, f.headerDokOrNM());
  setShortText(r.sDrittRSTs, f.ownFirstName() + u' ' + f.ownPlace());  // the town without its postcode
  r.MultiSet = {4};
  r.cMultiName = "DOK";
  r.MultiPro = 0;
  r.SchalterAuswertungSichtbar = false;
  setDoks(r.DOKPunkteArray, {"Z02", "Z31", "Z36", "Z43", "Z53", "Z65", "ND", "DVI", "VO", "125BV2"});
  setDistricts(r.DistriktPunkteArray, {'I'});
  // This copies both the DOK and the district points, so it has to stay behind the two lists
  // above. A DOK added to the points list becomes a multiplier without further change.
  copyPointListsToMultiplierLists(r);
  r.Drucken = {1, 2, 3, 4, 5, 6};
  // The print title doubles as the Cabrillo contest name, so it must be set earlier in this
  // function, and rewording it also changes the name in the Cabrillo header.
  r.CabrilloName = r.Druckcaption;
  setCabrilloSingleOpHigh(r);
  // The mode is set once for all categories because the rows below give no cabrilloMode. In the
  // Nordrhein activity the rows supply it instead.
  r.CabrilloMode = "MIXED";
  r.Hilfeindex = kContestHelpTopic;
  f.header.NutzeZus.setRaw(255);
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1}, .bands = {"80 m"}, .modes = {"CW", "SSB"}},
               {.kinds = {2}, .bands = {"10 m"}, .modes = {"SSB", "CW"}},
               {.kinds = {3}, .bands = {"2 m"}, .modes = {"CW", "SSB"}},
               {.kinds = {4}, .bands = {"70 cm"}, .modes = {"CW", "SSB"}}});
  r.CabrilloBand = cabrilloNameOfFirstBand(r);  // whatever the category, "-" without a band
}

// Code 79 ('O'): the Saturday and the Sunday category of one letter
// (n and n + 7) behave alike.
bool shWeekendVhf(std::uint8_t teilnahmeart) {
  // 3, 5 and 7 are the Saturday categories C, E and G, and adding 7 gives their Sunday twins 10,
  // 12 and 14. Any other number, 0 included, falls through to false. The switch near the end of
  // shActivityWeekend lists the same six numbers and must be kept in step, or the name is
  // shortened for a locator that is not sent, or the other way round.
  switch (teilnahmeart) {
    case 3:
    case 5:
    case 7:
    case 10:
    case 12:
    case 14: return true;
  }
  return false;
}

// Builds an exchange of name and DOK, to which the VHF categories add the locator as a fourth
// field. The DOK is stored first because its length decides how much of the name fits. The
// category is consulted several times: for the name length, for bands and modes, for the locator
// and for the listener mode.
void shActivityWeekend(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "09.11.2024", "10.11.2024", "07:00:00", "19:00:00");
  r.Druckcaption = "Aktivitätswochenende SH";
  setKategorien(r, {{"Sa A: KW CW", "Sa_A"},
                    {"Sa B: KW SSB", "Sa_B"},
                    {"Sa C: UKW (CW/SSB/FM)", "Sa_C"},
                    {"Sa D: KW (Lizenzklasse E)", "Sa_D"},
                    {"Sa E: UKW (Lizenzklasse E)", "Sa_E"},
                    {"Sa F: SWL KW", "Sa_F"},
                    {"Sa G: SWL UKW", "Sa_G"},
                    {"So A: KW CW", "So_A"},
                    {"So B: KW SSB", "So_B"},
                    {"So C: UKW (CW/SSB/FM)", "So_C"},
                    {"So D: KW (Lizenzklasse E)", "So_D"},
                    {"So E: UKW (Lizenzklasse E)", "So_E"},
                    {"So F: SWL KW", "So_F"},
                    {"So G: SWL UKW", "So_G"}});
  r.Callbegrenzung = CallBandNurMeldung;
  r.ZeitBandAuto = false;
  // The name comes before the DOK here, unlike in most functions of this file, so the DOK belongs
  // in the third field and the name in the second.
  setExchangeKinds(r, {20, 4});
  r.RST2caption = "Name";
  r.RST3caption = "DOK";
  setShortText(r.sDrittRSTs, f.headerDokOrNM());
  // The name and the DOK share 16 characters, the VHF categories' locator
  // takes 7 more.
  const int nameLength = 16 - int(shortText(r.sDrittRSTs).size()) - (shWeekendVhf(f.teilnahmeart()) ? 7 : 0);
  // With the three-character DOK M01 a short-wave station has 16 - 3 = 13 characters for the name,
  // and a VHF station 13 - 7 = 6. The calculation needs a DOK of at most 9 characters in the VHF
  // categories, because QString::left returns the whole string for a negative length.
  setShortText(r.sZweitRSTs, f.ownFirstName().left(nameLength));
  // 4 stands with the DOK as in the neighbouring contests, and 2, 3 and 14 belong to DXCC, the
  // second multiplier name below.
  r.MultiSet = {2, 3, 4, 14};
  r.cMultiName = "DOK";
  r.cmulti2name = "DXCC";
  r.MultiPro = 1;
  r.SchalterAuswertungSichtbar = false;
  setDoks(r.DOKMultiErlaubtArray, {"Z10", "Z71", "Z79", "DVM", "ITU", "MF", "SH", "SHF", "YLM", "DSW", "IPA",
                                   "VO", "OSTSEE", "40YLM", "60M12", "MFS"});
  setDistricts(r.DistriktMultiErlaubtArray, {'M'});
  r.Drucken = {1, 2, 4, 5, 6};
  r.Hilfeindex = kContestHelpTopic;
  f.header.NutzeZus.setRaw(255);
  // Saturday and Sunday numbers of one letter share a row, for example 4 and 11 for category D.
  // The listeners are placed with the stations they hear: F, 6 and 13, on short wave and G, 7 and
  // 14, on VHF.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1, 8}, .bands = {"40 m", "80 m"}, .modes = {"CW"}},
               {.kinds = {2, 9}, .bands = {"40 m", "80 m"}, .modes = {"SSB"}},
               {.kinds = {3, 5, 7, 10, 12, 14}, .bands = {"2 m", "70 cm"}, .modes = {"SSB", "CW", "FM"}},
               {.kinds = {4, 6, 11, 13}, .bands = {"40 m", "80 m"}, .modes = {"SSB", "CW", "FM"}}});
  // setExchangeKinds above was given two fields, so the fourth is filled by hand. Both the
  // received and the sent kind are set, since the locator is exchanged in both directions.
  switch (f.teilnahmeart()) {
    case 3:
    case 5:
    case 7:
    case 10:
    case 12:
    case 14:
      r.ViertRSTr = 6;
      r.ViertRSTs = 6;
      setShortText(r.sViertRSTs, f.ownLocator);
      r.RST4caption = "LOC";
      break;
  }
  // F is 6 on Saturday and 13 on Sunday, G is 7 and 14. The VHF listeners 7 and 14 also passed
  // through the switch above and therefore have the locator field as well.
  const std::uint8_t t = f.teilnahmeart();
  if (t == 6 || t == 7 || t == 13 || t == 14) r.SWLMode = true;  // the listener categories
}

// Code 81 ('Q').
void schwabenContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "06.01.2024", "06.01.2024", "07:00:00", "16:00:00");
  r.Druckcaption = "Schwaben-Contest 2024";
  setKategorien(r, {{"A: KW SSB", "A: KW SSB"},
                    {"B: KW CW", "B: KW CW"},
                    {"C: KW Mixed (SSB/CW)", "C: KW Mixed (SSB/CW)"},
                    {"D: UKW", "D: UKW"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  // The short-wave and VHF parts follow each other at 12:00. The bands match those of the category
  // rows below, so a band added to a row also needs a window here.
  setBandBisZeiten(r, {{"06.01.2024", "07:00:00", "12:00:00", {"80 m", "40 m"}},
                       {"06.01.2024", "12:00:00", "16:00:00", {"2 m", "70 cm"}}});
  r.ZeitBandAuto = false;
  setExchangeKinds(r, {4});
  r.RST2caption = "DOK";
  setShortText(r.sZweitRSTs, f.headerDok());
  if (f.headerDok().isEmpty()) r.ZweitRSTs = 7;  // a station without DOK sends a serial number
  // There are no multipliers in this contest. The DOK and district lists below go into the points
  // arrays and, unlike in the Brandenburg-Berlin contest, are not copied to the multiplier lists.
  r.MultiSet = {};
  r.MultiPro = 1;
  r.SchalterAuswertungSichtbar = false;
  setDoks(r.DOKPunkteArray, {"Z30", "DVT", "YLT", "SQ"});
  setDistricts(r.DistriktPunkteArray, {'T'});
  r.Drucken = {1, 2, 4, 5, 6, 7, 8, 9, 10};
  r.CabrilloName = "SCHWABEN-CONTEST";
  r.CabrilloAssi = "NON-ASSISTED";
  r.CabrilloPower = "HIGH";
  r.CabrilloOperator = "SINGLE-OP";
  r.CabrilloBand = "ALL";
  r.Hilfeindex = kContestHelpTopic;
  f.header.NutzeZus.setRaw(255);
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1}, .bands = {"80 m", "40 m"}, .modes = {"SSB"}, .cabrilloMode = "SSB"},
               {.kinds = {2}, .bands = {"80 m", "40 m"}, .modes = {"CW"}, .cabrilloMode = "CW"},
               {.kinds = {3}, .bands = {"80 m", "40 m"}, .modes = {"SSB", "CW"}, .cabrilloMode = "MIXED"},
               {.kinds = {4}, .bands = {"2 m", "70 cm"}, .modes = {"CW", "SSB", "FM"}, .cabrilloMode = "MIXED"}});
  // This must run after the check for an empty DOK. For a VHF station without DOK the sent kind
  // goes from 4 to 7 and back to 4 here, while short-wave categories keep the 7.
  if (f.teilnahmeart() == 4) {
    setExchangeKinds(r, {4, 6});  // the DOK field also for a station without DOK
    setShortText(r.sDrittRSTs, f.ownLocator);
    r.RST3caption = "LOC";
  }
}

// Code 67 ('C').
void brandenburgBerlinContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "01.12.2024", "01.12.2024", "07:00:00", "15:00:00");
  r.Druckcaption = "Brandenburg-Berlin-Contest " + f.contestYear();
  setKategorien(r, {{"1: KW-Stationen", "Klasse 1"},
                    {"2: UKW-Stationen", "Klasse 2"},
                    {"3: KW-Stationen, nur Zeugnisklasse E", "Klasse 3"},
                    {"4: SWL KW", "Klasse 4"},
                    {"5: SWL UKW", "Klasse 5"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  // The 80 m and 40 m parts are entered as separate one-hour windows, while VHF has a single
  // window of two hours. No window covers 11:00 to 13:00, although the contest period runs through
  // that time.
  setBandBisZeiten(r, {{"01.12.2024", "07:00:00", "08:00:00", {"80 m"}},
                       {"01.12.2024", "08:00:00", "09:00:00", {"80 m"}},
                       {"01.12.2024", "09:00:00", "10:00:00", {"40 m"}},
                       {"01.12.2024", "10:00:00", "11:00:00", {"40 m"}},
                       {"01.12.2024", "13:00:00", "15:00:00", {"2 m", "70 cm"}}});
  setExchangeKinds(r, {4});
  r.RST2caption = "DOK";
  setShortText(r.sZweitRSTs, f.headerDok());
  // headerDok is used rather than headerDokOrNM, so a missing DOK shows up as an empty string. The
  // override has to follow setExchangeKinds, which sets this field's kind to DOK.
  if (f.headerDok().isEmpty()) {  // a station without DOK sends a serial number
    r.ZweitRSTs = 7;
    r.RST2caption = "Nr";
  }
  r.MultiSet = {4};
  r.cMultiName = "DOK";
  r.MultiPro = 0;
  r.SchalterAuswertungSichtbar = false;
  setDoks(r.DOKPunkteArray, {"Z20", "Z86", "Z94", "BLN", "BRA", "DVD", "DVY", "YLY", "NOTY", "NOTD", "YLD", "VO"});
  setDistricts(r.DistriktPunkteArray, {'D', 'Y'});
  copyPointListsToMultiplierLists(r);
  r.Drucken = {1, 2, 4, 5, 6, 7, 8, 9, 10};
  r.CabrilloName = "Brandenburg-Berlin-Contest";
  setCabrilloSingleOpHigh(r);
  r.CabrilloMode = "MIXED";
  r.CabrilloBand = "ALL";
  r.Hilfeindex = kContestHelpTopic;
  f.header.NutzeZus.setRaw(255);
  // This is the starting value for the switch below, which turns it on for categories 0, 1 and 4.
  // It must stay ahead of that switch; 2, 3 and 5 keep false.
  r.ZeitBandAuto = false;
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1, 3}, .bands = {"80 m", "40 m"}, .modes = {"SSB", "CW"}},
               {.kinds = {2}, .bands = {"2 m", "70 cm"}, .modes = {"SSB", "CW", "FM"}},
               {.kinds = {4}, .bands = {"80 m", "40 m"}, .modes = {"SSB", "CW"}, .swl = true},
               {.kinds = {5}, .bands = {"2 m", "70 cm"}, .modes = {"SSB", "CW", "FM"}, .swl = true}});
  // Both listener categories, 4 and 5, get a number as third field, but just the short-wave one
  // also takes the automatic setting. Category 3 has the bands and modes of category 1 without
  // that setting.
  switch (f.teilnahmeart()) {
    case 0:
    case 1:
      r.ZeitBandAuto = true;
      break;
    case 4:
      r.ZeitBandAuto = true;
      r.DrittRSTs = 7;
      r.RST3caption = "Nr";
      break;
    case 5:
      r.DrittRSTs = 7;
      r.RST3caption = "Nr";
      break;
  }
}

// Code 75 ('K').
void cologneAachenAutumnContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  // The times are the earliest start and the latest end among the windows below, taken over both
  // days: 10 m begins at 08:30 on Sunday and 70 cm ends at 20:30 on Saturday.
  setContestPeriod(r, "16.11.2024", "17.11.2024", "08:30:00", "20:30:00");
  r.Druckcaption = "Herbst-Contest Köln-Aachen " + f.contestYear();
  // The third value follows the timetable, with phone before CW on each band: 2 m has 1 and 2, 70
  // cm 3 and 4, 10 m 5 and 6, 80 m 7 and 8. It is not the category number used by setCategory,
  // where Klasse A is 1 although it carries 7 here.
  setKategorien(r, {{"A: 80m  SSB", "Klasse A", 7},
                    {"B: 10m  SSB", "Klasse B", 5},
                    {"C:  2m (Fonie)SSB/FM", "Klasse C", 1},
                    {"D: 70cm (Fonie)SSB/FM", "Klasse D", 3},
                    {"E: 80m  CW", "Klasse E", 8},
                    {"F: 10m  CW", "Klasse F", 6},
                    {"G:  2m  CW", "Klasse G", 2},
                    {"H: 70cm CW", "Klasse H", 4}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  setBandBisZeiten(r, {{"16.11.2024", "15:30:00", "17:00:00", {"2 m"}},
                       {"16.11.2024", "17:00:00", "18:00:00", {"2 m"}},
                       {"16.11.2024", "18:00:00", "19:30:00", {"70 cm"}},
                       {"16.11.2024", "19:30:00", "20:30:00", {"70 cm"}},
                       {"17.11.2024", "08:30:00", "10:00:00", {"10 m"}},
                       {"17.11.2024", "10:00:00", "11:00:00", {"10 m"}},
                       {"17.11.2024", "14:00:00", "15:00:00", {"80 m"}},
                       {"17.11.2024", "15:00:00", "16:30:00", {"80 m"}}});
  r.ZeitBandAuto = false;
  // The DOK is the second of the two kinds and so lands in the third exchange field, which is why
  // the caption and the text below are those of field three.
  setExchangeKinds(r, {13, 4});
  r.RST3caption = "DOK";
  setShortText(r.sDrittRSTs, f.headerDokOrNM());
  r.MultiSet = {4};
  r.cMultiName = "DOK";
  r.MultiPro = 0;
  r.SchalterAuswertungSichtbar = false;
  setDoks(r.DOKMultiErlaubtArray, {"Z12", "Z32", "Z37", "KA", "DVG", "VO", "YLG", "HHC"});
  setDistricts(r.DistriktMultiErlaubtArray, {'G'});
  r.Drucken = {1, 2, 4, 5, 6, 9};
  r.CabrilloName = "HERBSTCONTEST KOELN-AACHEN";
  setCabrilloSingleOpHigh(r);
  r.Hilfeindex = kContestHelpTopic;
  f.header.NutzeZus.setRaw(255);
  // The kinds count the list positions, so phone is 1 to 4 and CW 5 to 8. The phone categories on
  // 2 m and 70 cm allow SSB and FM and are reported as MIXED.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1}, .bands = {"80 m"}, .modes = {"SSB"}, .cabrilloMode = "SSB"},
               {.kinds = {2}, .bands = {"10 m"}, .modes = {"SSB"}, .cabrilloMode = "SSB"},
               {.kinds = {3}, .bands = {"2 m"}, .modes = {"SSB", "FM"}, .cabrilloMode = "MIXED"},
               {.kinds = {4}, .bands = {"70 cm"}, .modes = {"SSB", "FM"}, .cabrilloMode = "MIXED"},
               {.kinds = {5}, .bands = {"80 m"}, .modes = {"CW"}, .cabrilloMode = "CW"},
               {.kinds = {6}, .bands = {"10 m"}, .modes = {"CW"}, .cabrilloMode = "CW"},
               {.kinds = {7}, .bands = {"2 m"}, .modes = {"CW"}, .cabrilloMode = "CW"},
               {.kinds = {8}, .bands = {"70 cm"}, .modes = {"CW"}, .cabrilloMode = "CW"}});
  // Category 0 is included, unlike in the Nordrhein activity, because the first row gives it 80 m
  // as well. The band is read from the record, so setCategory has to run first.
  if (f.teilnahmeart() <= 8) r.CabrilloBand = cabrilloNameOfFirstBand(r);  // each category names its band
}

// Each code is paired with the function that fills in its contest. The functions are local to this
// file, so one without an entry here could not be reached from outside.
constexpr ContestBlockEntry kNorthSeaShSwabiaBerlinCologneBlocks[]{
    {73, &northSeaShortWaveDay},
    {108, &northSeaActivityDay},
    {79, &shActivityWeekend},
    {81, &schwabenContest},
    {67, &brandenburgBerlinContest},
    {75, &cologneAachenAutumnContest},
};

}  // namespace

// The returned span refers to the constant table above and copies nothing; the table has static
// storage duration, so the view does not expire.
std::span<const ContestBlockEntry> northSeaShSwabiaBerlinCologneContests() {
  return kNorthSeaShSwabiaBerlinCologneBlocks;
}

}  // namespace qy
