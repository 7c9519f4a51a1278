// Field days and VHF/UHF contests: the short-wave and the summer VHF field
// day, the North Sea and the Nord contest on VHF with their band windows and
// DOK lists, the IARU contests on 50/70 MHz and on 2 m, and the meteor
// scatter sprint. The VHF contests carry the own locator in an exchange
// field.

#include "contest/rules/contest_blocks.h"
#include "contest/rules/module_titles.h"

namespace qy {
namespace {

// Code 57 ('9').
void iaruRegion1FieldDay(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "07.09.2024", "08.09.2024", "15:00", "14:59");
  r.Druckcaption = "IARU-Region-1-Fieldday " + f.contestYear();
  setKategorien(r, {{"Portable, single op, QRP, assisted", "Portable-single operator-QRP-assisted"},
                    {"Portable, single op, low power, non-assisted", "Portable-single operator-low power-non-assisted"},
                    {"Portable, multi op, low power, non-assisted", "Portable-multi operator-low power-non-assisted"},
                    {"Portable, multi op, low power, assisted", "Portable-multi operator-low power-assisted"},
                    {"Portable, multi op, QRP, assisted", "Portable-multi operator-QRP-assisted"},
                    {"Portable, multi op, high power, assisted", "Portable-multi operator-high power-assisted"},
                    {"Fixed", "Fixed"}});
  r.Callbegrenzung = CallBandNurMeldung;
  setBands(r.BandArray, {"160 m", "80 m", "40 m", "20 m", "15 m", "10 m"});
  setModes(r.ModeArray, {"CW", "SSB"});
  r.ZeitBandAuto = false;
  // The kinds fill the exchange from the second field on, so the single 7 makes that field a
  // serial number. No preset text is stored for it, unlike the locator and DOK fields of the VHF
  // contests below.
  setExchangeKinds(r, {7});
  r.MultiSet = {2, 3, 14};
  r.cMultiName = "DXCC";
  r.MultiPro = 0;
  r.Drucken = {1, 2, 4, 5, 6, 7, 9, 10};
  r.CabrilloName = "IARU-FD-R1-DARC";
  r.Hilfeindex = kContestHelpTopic;
  // The kinds are positions in the category list above, counted from 1, so both lists must keep
  // the same order. Category 5, "Portable, multi op, QRP, assisted", thus yields MULTI-OP, QRP and
  // ASSISTED. The multi-operator rows 3 to 6 also carry a Cabrillo hint. Category 0 has no row,
  // and this function then names no operator, power or assistance value for it.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {1}, .cabrilloOperator = "SINGLE-OP", .cabrilloPower = "QRP", .cabrilloAssi = "ASSISTED"},
               {.kinds = {2}, .cabrilloOperator = "SINGLE-OP", .cabrilloPower = "LOW",
                .cabrilloAssi = "NON-ASSISTED"},
               {.kinds = {3}, .cabrilloOperator = "MULTI-OP", .cabrilloPower = "LOW",
                .cabrilloAssi = "NON-ASSISTED", .cabrilloHinweis = multiOpCabrilloHinweis()},
               {.kinds = {4}, .cabrilloOperator = "MULTI-OP", .cabrilloPower = "LOW", .cabrilloAssi = "ASSISTED",
                .cabrilloHinweis = multiOpCabrilloHinweis()},
               {.kinds = {5}, .cabrilloOperator = "MULTI-OP", .cabrilloPower = "QRP", .cabrilloAssi = "ASSISTED",
                .cabrilloHinweis = multiOpCabrilloHinweis()},
               {.kinds = {6}, .cabrilloOperator = "MULTI-OP", .cabrilloPower = "HIGH", .cabrilloAssi = "ASSISTED",
                .cabrilloHinweis = multiOpCabrilloHinweis()},
               {.kinds = {7}, .cabrilloOperator = "SINGLE-OP", .cabrilloPower = "HIGH",
                .cabrilloAssi = "NON-ASSISTED"}});
}

// Code 14. The period is given by its days alone.
void vhfSummerFieldDay(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  // The days go straight into the record because this contest has no times to hand to
  // setContestPeriod, which the other contests here call with a start and an end time.
  r.DatumVon = "03.08.2024";
  r.Datumbis = "04.08.2024";
  r.Druckcaption = "UKW Sommer Fieldday " + f.contestYear();
  setKategorien(r, {{"UKW Sommer: Single OP, /p, max. 15W", "UKW"}});
  r.Callbegrenzung = CallBandNurMeldung;
  setBands(r.BandArray, {"2 m", "70 cm", "23 cm", "13 cm", "9 cm", "6 cm"});
  setModes(r.ModeArray, {"SSB", "CW", "FM"});
  r.ZeitBandAuto = false;
  // Two kinds cover the second and third field in that order: 7 is the serial number, 6 the full
  // locator. Caption and preset for the locator therefore belong to the third field, and changing
  // the order here means moving both.
  setExchangeKinds(r, {7, 6});
  r.RST3caption = "LOC";
  setShortText(r.sDrittRSTs, f.ownLocator);
  r.MultiSet = {};
  r.MultiPro = 0;
  r.Drucken = {1, 2, 4, 5, 6, 7, 10, 13};
  r.Hilfeindex = kContestHelpTopic;
}

// Code 103 ('g').
void northSeaVhfContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "15.11.2008", "16.11.2008", "08:30", "17:00");
  r.Druckcaption = "UKW Nordsee-Contest " + f.contestYear();
  setKategorien(r, {{"Sektion A - Stationen aus dem DARC-Distrikt I", "Sektion A"},
                    {"Sektion B - Stationen außerhalb DARC-Distrikt I", "Sektion B"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  setBands(r.BandArray, {"2 m", "70 cm", "23 cm"});
  setModes(r.ModeArray, {"CW", "SSB"});
  // The windows repeat the dates of the contest period as literals, so a new year has to be
  // entered in both places. Between 10:30 and 11:00 on the second day no window is open.
  setBandBisZeiten(r, {{"15.11.2008", "14:00:00", "17:00:00", {"2 m"}},
                       {"16.11.2008", "08:30:00", "10:30:00", {"70 cm"}},
                       {"16.11.2008", "11:00:00", "12:00:00", {"23 cm"}}});
  // Within these field day and VHF rules the flag is true just for the two contests that list band
  // windows, this one and the Nord contest.
  r.ZeitBandAuto = true;
  setExchangeKinds(r, {7, 5, 4});
  r.RST3caption = "LOC";
  r.RST4caption = "DOK";
  // The third field has kind 5 and takes the own square, not the full locator that the contests
  // with kind 6 send. Kind and preset have to change together.
  setShortText(r.sDrittRSTs, f.ownLocator4());
  setShortText(r.sViertRSTs, f.headerDok());
  r.MultiSet = {4, 5};
  r.cMultiName = "Loc";
  r.cmulti2name = "DOK";
  r.MultiPro = 0;
  setDistricts(r.DistriktPunkteArray, {'I'});
  setDoks(r.DOKPunkteArray,
          {"Z02",   "Z31",   "Z36",   "Z43",        "Z53",   "Z65",    "40I23", "DVI",   "IPAHB", "DOK",      "33I28",
           "DKTOS", "OL900", "60I15", "60VEGESACK", "75I04", "QCWA08", "30I37", "60I08", "50I19", "60BHVI05", "QCWA",
           "YLI",   "AWG",   "YL",    "RDP",        "ND",    "JR",     "HFC",   "FZH",   "DSW",   "CW",       "VO"});
  // Has to follow setDistricts and setDoks, because it works from the point lists they fill. An
  // entry added after this call would count for points without reaching the multiplier lists.
  copyPointListsToMultiplierLists(r);
  r.Drucken = {1, 2, 4, 5, 6, 7, 10};
  r.Hilfeindex = kContestHelpTopic;
}

// Code 101 ('e'). Its band windows lie on the contest's day.
void nordContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "20.04.2024", "20.04.2024", "12:00", "16:00");
  r.Druckcaption = "Nord-Contest " + f.contestYear();
  setKategorien(r, {{"Sektion A - 144MHz", "Sektion A"},
                    {"Sektion B - 432MHz", "Sektion B"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  // Both windows take their date from r.DatumVon, so the period must be set first; a new date
  // there then moves the windows along. The 2 m window ends at 14:30:00, the same moment at which
  // the 70 cm window begins.
  setBandBisZeiten(r, {{r.DatumVon, "12:00:00", "14:30:00", {"2 m"}},
                       {r.DatumVon, "14:30:00", "16:00:00", {"70 cm"}}});
  r.ZeitBandAuto = true;
  setExchangeKinds(r, {7, 5, 4});
  r.RST4caption = "DOK";
  setShortText(r.sDrittRSTs, f.ownLocator4());
  setShortText(r.sViertRSTs, f.headerDok());
  r.MultiSet = {4, 5};
  r.cMultiName = "Loc";
  r.cmulti2name = "DOK";
  r.MultiPro = 0;
  // The first letter of an ordinary DOK names its district, so five letters cover five districts.
  // Codes such as Z01 or 40H57 do not begin with one of these letters and need their own entry in
  // the list that follows.
  setDistricts(r.DistriktPunkteArray, {'E', 'H', 'I', 'M', 'V'});
  setDoks(
      r.DOKPunkteArray,
      {"Z01",   "Z02",    "Z07",   "Z08",   "Z10",   "Z24",   "Z27",   "Z28",   "Z31",   "Z35",  "Z36",  "Z43", "Z47",
       "Z50",   "Z53",    "Z65",   "Z70",   "Z71",   "Z72",   "Z78",   "Z79",   "Z84",   "Z87",  "Z89",  "AFM", "AIS",
       "CW",    "DCW",    "DI",    "DN",    "DOK",   "DSW",   "DVE",   "DVH",   "DVI",   "DVM",  "DVV",  "DVZ", "EUDXF",
       "FIH",   "FTG",    "FUBZ",  "FZH",   "GDM",   "GDXF",  "HFC",   "HHC",   "HMB",   "IBF",  "IPA",  "JR",  "JUH",
       "MCM",   "MF",     "MFP",   "MVP",   "ND",    "NOTH",  "QCWA",  "QRP",   "RDP",   "SH",   "SKCC", "SWL", "U995",
       "VFDB",  "VFDBHQ", "VO",    "WFFDL", "WWFF",  "YL",    "YLE",   "YLH",   "YLI",   "YLM",  "YLV",  "YLZ", "40H57",
       "40M32", "50H37",  "50H39", "60I21", "75H01", "75H15", "75H44", "DOK23", "NB775", "OWD30"});
  copyPointListsToMultiplierLists(r);
  r.Drucken = {1, 2, 4, 5, 6, 7, 10, 13};
  r.Hilfeindex = kContestHelpTopic;
  // There is no setBands or setModes call in this function; the section chosen supplies both.
  // Section A (1) gets 2 m and section B (2) gets 70 cm, in step with the two windows above.
  // Category 0 has no row.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {1}, .bands = {"2 m"}, .modes = {"CW", "SSB"}},
               {.kinds = {2}, .bands = {"70 cm"}, .modes = {"CW", "SSB"}}});
}

// Code 17. The categories with machine modes (MGM) exchange the own square
// in the second field and no third one.
bool iaruMgmCategory(std::uint8_t teilnahmeart) {
  // The numbers are positions in the category list of iaru50And70MHzContest: 4 to 6 are the 50 MHz
  // MGM entries, 9 and 10 those on 70 MHz, with the CW/SSB categories 7 and 8 in between.
  // Inserting or moving a category there means adjusting these cases, and they must match the rows
  // whose modes are MGM.
  switch (teilnahmeart) {
    case 4:
    case 5:
    case 6:
    case 9:
    case 10: return true;
  }
  // Also reached for 0 and for values above 10, which therefore keep the exchange of serial number
  // and full locator.
  return false;
}

// Builds the record in layers, and the order matters: first the exchange and Cabrillo values for
// CW/SSB, then the changes for machine modes, then bands, modes and Cabrillo values of the
// category, and last the Cabrillo band, which is read from the bands just set.
void iaru50And70MHzContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "15.06.2024", "16.06.2024", "14:00:00", "14:00:00");
  r.Druckcaption = "IARU-Contest " + f.contestYear();
  // The second texts repeat across the two bands: SO_CWSSB stands for categories 1 and 7, SO_MGM
  // for 4 and 9. They cannot identify a category by themselves; the position in the list does.
  setKategorien(r, {{"50MHz SO CW/SSB", "SO_CWSSB"},
                    {"50MHz MO CW/SSB", "MO_CWSSB"},
                    {"50MHz 6H CW/SSB", "6H_CWSSB"},
                    {"50MHz SO-MGM", "SO_MGM"},
                    {"50MHz MO-MGM", "MO_MGM"},
                    {"50MHz 6H-MGM", "6H_MGM"},
                    {"70MHz SO CW/SSB", "SO_CWSSB"},
                    {"70MHz MO CW/SSB", "MO_CWSSB"},
                    {"70MHz SO-MGM", "SO_MGM"},
                    {"70MHz MO-MGM", "MO_MGM"}});
  r.Callbegrenzung = CallBandNurMeldung;
  r.ZeitBandAuto = false;
  setExchangeKinds(r, {7, 6});
  r.RST2caption = "lfd.Nr";
  r.RST3caption = "LOC";
  setShortText(r.sDrittRSTs, f.ownLocator);
  r.MultiSet = {};
  r.SchalterAuswertungSichtbar = false;
  r.Drucken = {1, 2, 4, 5, 6, 7, 8, 10, 13};
  // Power, assistance and mode are fixed for the whole contest. The category rows below do not
  // mention them, so these values hold for the MGM categories too.
  r.CabrilloPower = "LOW";
  r.CabrilloAssi = "NON-ASSISTED";
  r.CabrilloMode = "MIXED";
  r.Hilfeindex = kContestHelpTopic;
  // Unlike the settings around it, this one goes through the frame into the header and not into r.
  f.header.NutzeZus.setRaw(255);
  // Takes back part of the setup above, so it must come after it. For category 4 the second field
  // changes from serial number to own square. The third field already holds kind 6 and the full
  // locator, which is why its received and sent kinds are zeroed and its preset emptied one by
  // one.
  if (iaruMgmCategory(f.teilnahmeart())) {
    setExchangeKinds(r, {5});
    setShortText(r.sZweitRSTs, f.ownLocator4());
    r.DrittRSTr = 0;
    r.DrittRSTs = 0;
    setShortText(r.sDrittRSTs, QString());
    r.RST2caption.clear();
    r.Drucken = {4};
  }
  // Category 0 is treated like 1, the single operator on 50 MHz. Rows 3 and 6 add the 6-HOURS
  // time. A value above 10 matches no row, and nothing else in this function names a band.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1}, .bands = {"6 m"}, .modes = {"CW", "SSB"}, .cabrilloOperator = "SINGLE-OP",
                .cabrilloName = "IARU-Region-1 50 MHz"},
               {.kinds = {2}, .bands = {"6 m"}, .modes = {"CW", "SSB"}, .cabrilloOperator = "MULTI-OP",
                .cabrilloName = "IARU-Region-1 50 MHz"},
               {.kinds = {3}, .bands = {"6 m"}, .modes = {"CW", "SSB"}, .cabrilloOperator = "SINGLE-OP",
                .cabrilloTime = "6-HOURS", .cabrilloName = "IARU-Region-1 50 MHz"},
               {.kinds = {4}, .bands = {"6 m"}, .modes = {"MGM"}, .cabrilloOperator = "SINGLE-OP",
                .cabrilloName = "IARU-Region-1 50 MHz"},
               {.kinds = {5}, .bands = {"6 m"}, .modes = {"MGM"}, .cabrilloOperator = "MULTI-OP",
                .cabrilloName = "IARU-Region-1 50 MHz"},
               {.kinds = {6}, .bands = {"6 m"}, .modes = {"MGM"}, .cabrilloOperator = "SINGLE-OP",
                .cabrilloTime = "6-HOURS", .cabrilloName = "IARU-Region-1 50 MHz"},
               {.kinds = {7}, .bands = {"4 m"}, .modes = {"CW", "SSB"}, .cabrilloOperator = "SINGLE-OP",
                .cabrilloName = "IARU-Region-1 70 MHz"},
               {.kinds = {8}, .bands = {"4 m"}, .modes = {"CW", "SSB"}, .cabrilloOperator = "MULTI-OP",
                .cabrilloName = "IARU-Region-1 70 MHz"},
               {.kinds = {9}, .bands = {"4 m"}, .modes = {"MGM"}, .cabrilloOperator = "SINGLE-OP",
                .cabrilloName = "IARU-Region-1 70 MHz"},
               {.kinds = {10}, .bands = {"4 m"}, .modes = {"MGM"}, .cabrilloOperator = "MULTI-OP",
                .cabrilloName = "IARU-Region-1 70 MHz"}});
  // Must stay behind setCategory, which brings the bands: with category 8 the first band is 4 m,
  // with category 2 it is 6 m.
  r.CabrilloBand = cabrilloNameOfFirstBand(r);  // whatever the category, "-" without a band
}

// Code 18.
void iaru2mContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "07.09.2024", "08.09.2024", "14:00", "14:00");
  r.Druckcaption = "IARU-Contest " + f.contestYear();
  setKategorien(r, {{"Single Operator", "SO"},
                    {"Multi Operator", "MO"},
                    {"Checklog", "Checklog"}});
  r.Callbegrenzung = CallBandNurMeldung;
  // Band and modes are the same for all three categories, so there is no setCategory call and the
  // category number is not consulted.
  setBands(r.BandArray, {"2 m"});
  setModes(r.ModeArray, {"SSB", "CW", "FM"});
  r.ZeitBandAuto = false;
  setExchangeKinds(r, {7, 6});
  r.RST3caption = "LOC";
  setShortText(r.sDrittRSTs, f.ownLocator);
  r.MultiSet = {};
  r.Drucken = {1, 2, 4, 5, 6, 7, 10, 13};
  r.Hilfeindex = kContestHelpTopic;
}

// Code 106 ('j').
void meteorScatterSprint(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "12.08.2012", "13.08.2012", "12:00:00", "12:00:00");
  r.Druckcaption = "MSSprint-Contest";
  // The position counts here as well: TEAM is third, and the test for 3 at the end of this
  // function relies on that.
  setKategorien(r, {{"QRP (max. 1,5 KW ERP/2.5KW EIRP)"},
                    {"QRO (> 1,5 KW ERP/12KW EIRP)"},
                    {"TEAM (no power limitation)"}});
  r.Callbegrenzung = CallBandNurMeldung;
  setBands(r.BandArray, {"2 m"});
  setModes(r.ModeArray, {"CW", "SSB", "FSK441"});
  r.ZeitBandAuto = false;
  // With a single kind the locator moves up into the second field, so caption and preset are those
  // of the second field and no serial number is exchanged.
  setExchangeKinds(r, {6});
  r.RST2caption = "LOC";
  setShortText(r.sZweitRSTs, f.ownLocator);
  r.MultiSet = {};
  r.MultiPro = 1;
  r.SchalterAuswertungSichtbar = false;
  r.Drucken = {1, 2, 4, 5, 6, 10};
  r.Hilfeindex = kContestHelpTopic;
  f.header.NutzeZus.setRaw(255);
  // The slots count from 1, so slot 3 holds FSK441, the third mode passed to setModes. Reordering
  // that call would make this line clear a different mode.
  if (f.teilnahmeart() == 3) r.ModeArray[3].clear();  // the team works CW and SSB only
}

// Pairs each contest code with the function that fills its record. The functions are local to this
// namespace, so a contest without an entry cannot be reached from outside. The codes are not in
// ascending order, which rules out a binary search.
constexpr ContestBlockEntry kFieldDayVhfBlocks[]{
    {57, &iaruRegion1FieldDay},
    {14, &vhfSummerFieldDay},
    {103, &northSeaVhfContest},
    {101, &nordContest},
    {17, &iaru50And70MHzContest},
    {18, &iaru2mContest},
    {106, &meteorScatterSprint},
};

}  // namespace

// The span only points into the table, which has static storage and thus stays valid for the whole
// run.
std::span<const ContestBlockEntry> fieldDayVhfContests() { return kFieldDayVhfBlocks; }

}  // namespace qy
