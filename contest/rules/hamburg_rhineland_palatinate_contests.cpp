// The Hamburg contest and the Rhineland-Palatinate activity evenings and
// week: a DOK exchange, DOK multipliers, and points for the district's DOKs;
// the Rhineland-Palatinate contests count club and special-event stations as
// call multipliers too.

#include "contest/rules/contest_blocks.h"
#include "contest/rules/module_titles.h"

namespace qy {
namespace {

// Code 74 ('J').
void hamburgContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "26.05.2024", "26.05.2024", "10:00:00", "18:00:00");
  r.Druckcaption = "Hamburg Contest";
  // The first four categories stand in the same order as the four band windows below, 40 m first
  // and 80 m last. SWL, the fifth, has no window of its own and carries 0.
  setKategorien(r, {{"40 m", "40m", 1},
                    {"2 m", "2m", 2},
                    {"70 cm", "70cm", 3},
                    {"80 m", "80m", 4},
                    {"SWL", "SWL", 0}});
  r.Callbegrenzung = CallBandNurMeldung;
  // The windows leave two breaks, 14:00 to 14:30 and 15:30 to 16:00, in which no band is open.
  // Their date repeats the one of the period and has to be changed with it.
  setBandBisZeiten(r, {{"26.05.2024", "10:00:00", "12:00:00", {"40 m"}},
                       {"26.05.2024", "12:00:00", "14:00:00", {"2 m"}},
                       {"26.05.2024", "14:30:00", "15:30:00", {"70 cm"}},
                       {"26.05.2024", "16:00:00", "18:00:00", {"80 m"}}});
  r.ZeitBandAuto = true;
  setDokExchange(r, f);
  r.cMultiName = "DOK";
  r.cmulti2name = "DXCC";
  r.MultiPro = 0;
  r.AlleSDOKalsMulti = true;
  r.SchalterAuswertungSichtbar = false;
  setDoks(r.DOKPunkteArray, {"Z07", "Z27", "Z28", "Z50", "Z70", "Z72", "Z87", "Z89", "HMB", "FTG",
                             "DVE", "60E05", "50E12", "DCW", "CW", "MF", "QCWA", "YLE", "VO", "DARC",
                             "40E27", "25E38", "40E2840", "50E13", "AIS", "AFM", "40E27"});
  setDistricts(r.DistriktPunkteArray, {'E'});
  // Runs after both point lists are filled, since it works from them; later additions would miss
  // the multiplier lists.
  copyPointListsToMultiplierLists(r);
  r.Drucken = {1, 2, 4, 5, 6, 9};
  r.CabrilloName = "HAMBURG-CONTEST";
  setCabrilloSingleOpHigh(r);
  r.CabrilloMode = "MIXED";
  r.CabrilloBand = "ALL";
  r.Hilfeindex = kContestHelpTopic;
  f.header.NutzeZus.setRaw(255);
  // The category rows below name no modes, so they are set here, for category 0 as well.
  if (f.teilnahmeart() <= 5) setModes(r.ModeArray, {"SSB", "CW"});
  // Follows the general Cabrillo values because the single-band rows ask for the name of their
  // band in place of the preset ALL. Category 2, for example, has 2 m as its first and only band.
  // The SWL row spans all four bands and keeps ALL.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1}, .bands = {"40 m"}, .cabrilloFirstBand = true},
               {.kinds = {2}, .bands = {"2 m"}, .cabrilloFirstBand = true},
               {.kinds = {3}, .bands = {"70 cm"}, .cabrilloFirstBand = true},
               {.kinds = {4}, .bands = {"80 m"}, .cabrilloFirstBand = true},
               {.kinds = {5}, .bands = {"80 m", "40 m", "2 m", "70 cm"}, .cabrilloBand = "ALL", .swl = true}});
  // The multipliers depend on the band, so MultiSet is assigned only here; a value above 5 leaves
  // it untouched. The 40 m and 80 m categories do without 5, the set member that comes with the
  // locator multiplier.
  switch (f.teilnahmeart()) {
    case 0:
    case 1:
    case 4:
      r.MultiSet = {2, 3, 4};
      break;
    case 2:
    case 3:
      r.MultiSet = {2, 3, 4, 5};
      r.cmulti3name = "Loc";
      // Adds a third field to the DOK exchange, received and sent, with the own full locator as
      // preset. The kinds are written directly so that the second field stays as setDokExchange
      // left it.
      r.DrittRSTr = 6;
      r.DrittRSTs = 6;
      r.RST3caption = "LOC";
      setShortText(r.sDrittRSTs, f.ownLocator);
      break;
    case 5:
      r.MultiSet = {2, 3, 4, 5};
      break;
  }
}

// Code 82 ('R').
void rheinlandPfalzEvenings(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "03.10.2024", "03.10.2024", "16:00:00", "18:00:00");
  r.Druckcaption = "Rheinland-Pfalz - Aktivitätsabende";
  setKategorien(r, {{"2 m", "2m", 1},
                    {"70cm", "70cm", 2},
                    {"10m", "10m", 3},
                    {"80m", "80m", 4}});
  r.Callbegrenzung = CallBandNurMeldung;
  setBandBisZeiten(r, {{"11.05.2024", "16:00:00", "18:00:00", {"2 m"}},
                       {"08.06.2024", "16:00:00", "18:00:00", {"70 cm"}},
                       {"31.08.2024", "16:00:00", "18:00:00", {"10 m"}},
                       {"03.10.2024", "16:00:00", "18:00:00", {"80 m"}}});
  // Stays false although windows are listed, unlike in the Hamburg contest: each evening is a
  // category of its own, and the switch below sets its band.
  r.ZeitBandAuto = false;
  setDokExchange(r, f);
  r.MultiSet = {4, 10};
  r.cMultiName = "DOK";
  r.cmulti2name = "Callmulti";
  r.MultiPro = 0;
  r.SchalterAuswertungSichtbar = false;
  setDoks(r.DOKPunkteArray, {"Z11", "Z22", "Z74", "Z77", "DVK", "CPU", "EPG", "VO", "NOTK", "IPA",
                             "RTA", "165NT", "AJWK", "EMVK", "RP", "YLK", "JSZ21", "25GEO", "75K"});
  setDistricts(r.DistriktPunkteArray, {'K'});
  // The argument is this contest's own code, the same 82 as in the table at the end; the activity
  // week passes 104. A block copied for another contest needs its own number here.
  setCallMultiErlaubt(r, 82);
  copyPointListsToMultiplierLists(r);
  r.Drucken = {1, 2, 4, 5, 6, 9};
  r.CabrilloName = "Rheinland-Pfalz - Aktivitätsabende";
  setCabrilloSingleOpHigh(r);
  r.CabrilloMode = "MIXED";
  r.CabrilloBand = "ALL";
  r.Hilfeindex = kContestHelpTopic;
  f.header.NutzeZus.setRaw(255);
  // Only the 70 cm evening replaces the call limit set above, so this switch must come after that
  // assignment.
  switch (f.teilnahmeart()) {
    case 1: setBands(r.BandArray, {"2 m"}); break;
    case 2:
      setBands(r.BandArray, {"70 cm"});
      r.Callbegrenzung = CallBegrenzungKeine;
      break;
    case 3: setBands(r.BandArray, {"10 m"}); break;
    case 4: setBands(r.BandArray, {"80 m"}); break;
  }
  // Comes after the switch because the Cabrillo name is read from the band just set: category 3
  // gives the name of 10 m. Category 0 gets neither band nor modes here and keeps ALL.
  if (f.teilnahmeart() >= 1 && f.teilnahmeart() <= 4) {
    setModes(r.ModeArray, {"SSB", "CW", "FM"});
    r.CabrilloBand = cabrilloNameOfFirstBand(r);
  }
}

// Code 104 ('h').
void rheinlandPfalzWeek(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "01.01.2024", "07.01.2024", "00:00:00", "23:59:59");
  r.Druckcaption = "Rheinland-Pfalz - Aktivitätswoche";
  // The second text is built anew from the header data, own call and DOK joined by a hyphen, and
  // so differs from station to station.
  setKategorien(r, {{"alle Klassen", f.ownCall() + "-" + f.headerDok()}});
  r.Callbegrenzung = CallBandModeTagNurMeldung;
  r.ZeitBandAuto = false;
  setDokExchange(r, f);
  r.MultiSet = {4, 10};
  r.cMultiName = "DOK";
  r.cmulti2name = "Callmulti";
  r.MultiPro = 1;
  r.SchalterAuswertungSichtbar = false;
  setDoks(r.DOKPunkteArray, {"Z11", "Z22", "Z74", "Z77", "Z82", "DVK", "YLK", "AJWK", "EMVK", "RP", "75K"});
  setDistricts(r.DistriktPunkteArray, {'K'});
  setCallMultiErlaubt(r, 104);
  copyPointListsToMultiplierLists(r);
  r.Drucken = {1, 2, 4, 5, 6, 9};
  r.CabrilloName = "Aktivitätswoche Rheinland-Pfalz";
  r.CabrilloAssi = "NON-ASSISTED";
  r.CabrilloPower = "HIGH";
  r.CabrilloOperator = "SINGLE-OP";
  r.CabrilloMode = "MIXED";
  r.CabrilloBand = "ALL";
  r.Hilfeindex = kContestHelpTopic;
  f.header.NutzeZus.setRaw(255);
  // Runs after the presets MIXED and ALL, which the rows override where needed: category 2 is CW
  // on 80 m and replaces both, 3 and 4 replace the band only. Categories 5 and 6 cover several
  // bands and leave both presets alone. Category 0 is treated like 1, the only row that allows AM.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1}, .bands = {"80 m", "40 m", "10 m", "2 m", "70 cm", "23 cm"},
                .modes = {"SSB", "CW", "FM", "AM"}},
               {.kinds = {2}, .bands = {"80 m"}, .modes = {"CW"}, .cabrilloFirstBand = true, .cabrilloMode = "CW"},
               {.kinds = {3}, .bands = {"10 m"}, .modes = {"SSB", "CW", "FM"}, .cabrilloFirstBand = true},
               {.kinds = {4}, .bands = {"2 m"}, .modes = {"SSB", "CW", "FM"}, .cabrilloFirstBand = true},
               {.kinds = {5}, .bands = {"70 cm", "23 cm", "13 cm", "9 cm", "6 cm", "3 cm", "1.2cm", "0.6cm"},
                .modes = {"SSB", "CW", "FM"}},
               {.kinds = {6},
                .bands = {"160 m", "80 m", "40 m", "30 m", "20 m", "17 m", "15 m", "12 m", "10 m", "6 m", "2 m",
                          "70 cm", "23 cm", "13 cm", "9 cm", "6 cm", "3 cm", "2190m", "1.2cm", "0.6cm", "4 m",
                          "60 m", "630 m"},
                .modes = {"SSB", "CW"}}});
}

// The code in each entry must agree with the one its function passes to setCallMultiErlaubt, which
// concerns 82 and 104.
constexpr ContestBlockEntry kHamburgRhinelandPalatinateBlocks[]{
    {74, &hamburgContest},
    {82, &rheinlandPfalzEvenings},
    {104, &rheinlandPfalzWeek},
};

}  // namespace

std::span<const ContestBlockEntry> hamburgRhinelandPalatinateContests() {
  // Returns a view of the static table, not a copy, so callers may keep it.
  return kHamburgRhinelandPalatinateBlocks;
}

}  // namespace qy
