// District contests of Mecklenburg-Vorpommern, Baden-Württemberg, Franconia
// and Hesse: the exchange carries a DOK, and the district's DOKs earn points
// and count as multipliers.

#include "contest/rules/contest_blocks.h"
#include "contest/rules/module_titles.h"

namespace qy {
namespace {

// The two exchange shapes of the MVP contest: a serial number and the DOK on
// short wave, the DOK and the locator on VHF.
void mvpSerialAndDok(TContestRec& r, ContestRuleFrame& f) {
  // Fills the second field with the serial number and the third with the DOK. No text to send is
  // preset for the number, just the own DOK for the third field.
  setExchangeKinds(r, {7});
  r.RST2caption = "lfd.Nr";
  r.DrittRSTr = 4;
  r.DrittRSTs = 4;
  r.RST3caption = "DOK";
  setShortText(r.sDrittRSTs, f.headerDokOrNM());
}

// Here the DOK moves up to the second field and the locator takes the third, so the own DOK goes
// into sZweitRSTs, while mvpSerialAndDok puts it into sDrittRSTs. Mixing the two up would send the
// DOK in the field labelled as locator.
void mvpDokAndLocator(TContestRec& r, ContestRuleFrame& f) {
  setExchangeKinds(r, {4});
  r.RST2caption = "DOK";
  r.DrittRSTr = 6;
  r.DrittRSTs = 6;
  r.RST3caption = "Loc";
  setShortText(r.sZweitRSTs, f.headerDokOrNM());
  setShortText(r.sDrittRSTs, f.ownLocator);
}

// Code 86 ('V').
void mvpContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "16.03.2024", "16.03.2024", "13:00:00", "18:30:00");
  r.Druckcaption = "MVP-Contest " + f.contestYear();
  // The own call becomes part of the short names, as "A_" followed by the call. Both guest classes
  // get the same short name, and so do both listener classes, so a short name does not identify a
  // category.
  const QString call = f.ownCall();
  // The number follows the position, not the letter: F comes fourth and is category 4, G1 and G2
  // are 5 and 6, S1 and S2 are 7 and 8.
  setKategorien(r, {{"A:KW,QRO Stn aus MVP,CW", "A_" + call},
                    {"B:KW,QRO Stn aus MVP,SSB", "B_" + call},
                    {"C:KW,QRO Stn aus MVP,MIXED MODE", "C_" + call},
                    {"F:UKW,QRO Stn aus MVP,MIXED MODE", "F_" + call},
                    {"G1:Gäste, KW", "G_" + call},
                    {"G2:Gäste, UKW", "G_" + call},
                    {"S1:SWLs, KW", "S_" + call},
                    {"S2:SWLs, UKW", "S_" + call}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  setBandBisZeiten(r, {{"16.03.2024", "13:00:00", "15:00:00", {"80 m"}},
                       {"16.03.2024", "15:00:00", "16:30:00", {"160 m"}},
                       {"16.03.2024", "16:30:00", "17:30:00", {"70 cm"}},
                       {"16.03.2024", "17:30:00", "18:30:00", {"2 m"}}});
  // The windows do not overlap and have one band each, so the time determines the band: 16:00
  // falls into the 160 m window alone.
  r.ZeitBandAuto = true;
  r.MultiPro = 1;
  setDoks(r.DOKPunkteArray, {"MCM", /* 2 stays empty */ "", "MVP", "Z87", "Z89", "YLV", "DVV", "VO"});
  setDistricts(r.DistriktPunkteArray, {'V'});
  // Copies the DOK and district lists just filled, so that the same DOKs earn points and count as
  // multipliers.
  copyPointListsToMultiplierLists(r);
  r.Drucken = {1, 2, 4, 5, 6, 7, 8, 9, 12};
  r.CabrilloName = "MVP-Contest";
  setCabrilloSingleOpHigh(r);
  r.CabrilloMode = "MIXED";
  r.CabrilloBand = "ALL";
  r.Hilfeindex = 500010201;
  const QStringList allFourModes{"SSB", "CW", "FM", "DIGITAL"};
  const QStringList shortWaveAndVhf{"160 m", "80 m", "2 m", "70 cm"};
  // Guests and listeners share one row with all four bands. Their split into short wave and VHF
  // shows in the exchange chosen below, not in the bands.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1}, .bands = {"160 m", "80 m"}, .modes = {"CW"}, .cabrilloMode = "CW"},
               {.kinds = {2}, .bands = {"160 m", "80 m"}, .modes = {"SSB"}, .cabrilloMode = "SSB"},
               {.kinds = {3}, .bands = {"160 m", "80 m"}, .modes = allFourModes, .cabrilloMode = "MIXED"},
               {.kinds = {4}, .bands = {"2 m", "70 cm"}, .modes = allFourModes, .cabrilloMode = "MIXED"},
               {.kinds = {5, 6, 7, 8}, .bands = shortWaveAndVhf, .modes = allFourModes, .cabrilloMode = "MIXED"}});
  const std::uint8_t t = f.teilnahmeart();
  // The VHF categories 4, 6 and 8 exchange DOK and locator, the others, 0 included, a serial
  // number and the DOK. Category 6 thus takes mvpDokAndLocator and the multiplier set {4},
  // category 4 the same exchange but {2, 4}. A number above 8 sets up no exchange.
  if (t <= 8) {
    // The district's own stations (categories 1 to 4) count DXCC entities as well.
    if (t == 4 || t == 6 || t == 8)
      mvpDokAndLocator(r, f);
    else
      mvpSerialAndDok(r, f);
    r.MultiSet = t <= 4 ? ByteSet{2, 4} : ByteSet{4};
    r.cMultiName = "DOK";
    // The second name is set just where the DXCC entities count, that is for the same categories
    // as the set {2, 4}.
    if (t <= 4) r.cmulti2name = "DXCC";
  }
  // Categories 7 and 8 share their row with the guests, so the row cannot carry .swl.
  if (f.teilnahmeart() == 7 || f.teilnahmeart() == 8) r.SWLMode = true;  // the listener categories
}

// Code 66 ('B').
void bwaContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "30.03.2024", "30.03.2024", "07:00:00", "12:00:00");
  r.Druckcaption = "BWA-Contest " + f.contestYear();
  // The third value points to a window below, counted from 1. The listener class has 0 because it
  // covers the bands of all three windows.
  setKategorien(r, {{"1. 3.5 und 7.0 MHz", "Klasse 1", 1},
                    {"2. 144 MHz", "Klasse 2", 2},
                    {"3. 432 MHz", "Klasse 3", 3},
                    {"4. SWL (Sektionen 1 - 3)", "Klasse 4", 0}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  setBandBisZeiten(r, {{"08.04.2023", "07:00:00", "09:00:00", {"80 m", "40 m"}},
                       {"08.04.2023", "09:00:00", "11:00:00", {"2 m"}},
                       {"08.04.2023", "11:00:00", "12:00:00", {"70 cm"}}});
  r.ZeitBandAuto = false;
  // The multiplier lists are filled directly here. This contest sets no point lists, so there is
  // nothing to copy from them as in the other district contests.
  setDoks(r.DOKMultiErlaubtArray, {"Z06", "Z09", "Z26", "Z29", "Z17", "Z18", "Z46", "Z48", "Z49", "Z55",
                                   "Z58", "Z66", "Z68", "AFP", "AJW", "AND", "AWG", "BWA", "DVA", "DVP",
                                   "DW", "FIH", "FUBP", "IM", "IPA", "UKW", "VO", "YLA", "YLP", "30A53",
                                   "75A05", "50P38", "HAM24", "HE", "RDP", "YL"});
  r.DOKMultiNichtErlaubt = f.headerDok();  // the log's own DOK never counts
  setDistricts(r.DistriktMultiErlaubtArray, {'A', 'P'});
  r.Drucken = {1, 2, 3, 4, 5, 6, 7};
  r.Hilfeindex = 500010301;
  // Covers all four categories and 0; a higher number gets no modes, multipliers or exchange from
  // this block.
  if (f.teilnahmeart() <= 4) {
    setModes(r.ModeArray, {"SSB", "CW"});
    r.MultiSet = {2, 3, 4};
    r.cMultiName = "DOK";
    r.cmulti2name = "DXCC";
    setExchangeKinds(r, {4});
    r.RST2caption = "DOK";
  }
  // The listener category has a row to itself and can therefore carry .swl.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1}, .bands = {"80 m", "40 m"}},
               {.kinds = {2}, .bands = {"2 m"}},
               {.kinds = {3}, .bands = {"70 cm"}},
               {.kinds = {4}, .bands = {"80 m", "40 m", "2 m", "70 cm"}, .swl = true}});
  switch (f.teilnahmeart()) {
    case 0:
    case 1:
      // Kind 0 leaves the third field unused: on short wave the DOK is the whole exchange.
      r.DrittRSTr = 0;
      r.DrittRSTs = 0;
      setShortText(r.sZweitRSTs, f.headerDokOrNM());
      // Repeats the value set for all categories above. Because this assignment comes later, a new
      // duplicate rule for categories 0 to 3 has to be entered in these cases too; category 4
      // takes the one above.
      r.Callbegrenzung = CallBandModeNurMeldung;
      break;
    case 2:
    case 3:
      r.DrittRSTr = 6;
      r.DrittRSTs = 6;
      r.RST3caption = "LOC";
      setShortText(r.sZweitRSTs, f.headerDokOrNM());
      setShortText(r.sDrittRSTs, f.ownLocator);
      r.Callbegrenzung = CallBandModeNurMeldung;
      break;
    case 4:
      // A listener takes down DOK and locator but sends neither, so no texts to send are set in
      // this case.
      r.DrittRSTr = 6;
      r.DrittRSTs = 6;
      r.RST3caption = "LOC";
      break;
  }
}

// Code 70 ('F').
void frankenContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "11.05.2024", "12.05.2024", "16:00:00", "10:00:00");
  r.Druckcaption = "Aktivitätswettbewerb Franken";
  // The third value is the row of the window, not its order in time: A, B and E point to row 1,
  // which is the Sunday morning, while C and D use rows 2 and 3 on the evening before.
  setKategorien(r, {{"A- KW 80/40m CW", "Klasse A", 1},
                    {"B- KW 80/40m SSB", "Klasse B", 1},
                    {"C- 2m CW/SSB", "Klasse C", 2},
                    {"D- 70cm CW/SSB", "Klasse D", 3},
                    {"E- SWL, Mix, CW/SSB", "Klasse E", 1}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  setBandBisZeiten(r, {{"12.05.2024", "07:00:00", "10:00:00", {"40 m", "80 m"}},
                       {"11.05.2024", "16:00:00", "18:00:00", {"2 m"}},
                       {"11.05.2024", "18:00:00", "19:00:00", {"70 cm"}}});
  r.ZeitBandAuto = false;
  setDokExchange(r, f);
  r.MultiSet = {4};
  r.cMultiName = "DOK";
  r.MultiPro = 0;
  r.AlleSDOKalsMulti = true;
  r.SchalterAuswertungSichtbar = false;
  setDoks(r.DOKPunkteArray, {"Z15", "Z42", "Z51", "Z52", "Z61", "DC", "DVB", "YLB", "VO"});
  // The letter is that of the district, B, and not that of the contest code, 'F'. The DOKs listed
  // above begin differently and have to be named one by one.
  setDistricts(r.DistriktPunkteArray, {'B'});
  copyPointListsToMultiplierLists(r);
  r.Drucken = {1, 2, 4, 5, 6, 9};
  r.CabrilloName = "Frankencontest";
  setCabrilloSingleOpHigh(r);
  r.CabrilloMode = "MIXED";
  r.CabrilloBand = "ALL";
  r.Hilfeindex = kContestHelpTopic;
  f.header.NutzeZus.setRaw(255);
  // Sets the same value as above for categories 0 to 5. A change to the multipliers has to be made
  // here as well, or this line takes it back.
  if (f.teilnahmeart() <= 5) r.MultiSet = {4};
  // Single-band categories take the Cabrillo band from their band, the others report "ALL".
  // Category 5 is alone in its row, which lets .swl be set there.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1}, .bands = {"80 m", "40 m"}, .modes = {"CW"}, .cabrilloBand = "ALL",
                .cabrilloMode = "CW"},
               {.kinds = {2}, .bands = {"80 m", "40 m"}, .modes = {"SSB"}, .cabrilloBand = "ALL",
                .cabrilloMode = "SSB"},
               {.kinds = {3}, .bands = {"2 m"}, .modes = {"SSB", "CW"}, .cabrilloFirstBand = true,
                .cabrilloMode = "MIXED"},
               {.kinds = {4}, .bands = {"70 cm"}, .modes = {"SSB", "CW"}, .cabrilloFirstBand = true,
                .cabrilloMode = "MIXED"},
               {.kinds = {5}, .bands = {"80 m", "40 m", "2 m", "70 cm"}, .modes = {"SSB", "CW"},
                .cabrilloBand = "ALL", .cabrilloMode = "MIXED", .swl = true}});
  // On 2 m and 70 cm a locator follows the DOK as the third field; the short wave and listener
  // categories keep the exchange from setDokExchange.
  switch (f.teilnahmeart()) {
    case 3:
    case 4:
      r.DrittRSTr = 6;
      r.DrittRSTs = 6;
      setShortText(r.sDrittRSTs, f.ownLocator);
      r.cmulti2name = "Loc";
      break;
  }
}

// Code 71 ('G').
void hessenContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "18.05.2024", "19.05.2024", "06:00:00", "17:00:00");
  r.Druckcaption = "Hessencontest 2024";
  // These entries have no window number because this contest defines no band/time windows.
  setKategorien(r, {{"80m/40m CW", "80m_40m_CW"},
                    {"80m/40m SSB", "80m_40m_SSB"},
                    {"80m/40m MIXED", "80m_40m_MIXED"},
                    {"80m SSB low power", "80m_SSB_LP"},
                    {"2m CW/SSB", "2m_CW_SSB"},
                    {">70cm CW/SSB", "70cm_CW_SSB"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  r.ZeitBandAuto = false;
  setDokExchange(r, f);
  r.MultiSet = {4};
  r.cMultiName = "DOK";
  r.MultiPro = 0;
  r.AlleSDOKalsMulti = true;
  r.SchalterAuswertungSichtbar = false;
  setDoks(r.DOKPunkteArray, {"Z05", "Z21", "Z25", "Z33", "Z54", "Z62", "CW", "DARC", "DVF", "ATV",
                             "JK", "JR", "HSC", "FIH", "HES", "YL", "YLCW", "YLF", "YLUKW", "SWL",
                             "MPK", "NOTF", /* 23 stays empty */ "", "MAR", "VO", "IPA"});
  // The district letter F is easily confused with the contest codes: this contest has the code
  // 'G', while code 'F' belongs to frankenContest, whose district is B.
  setDistricts(r.DistriktPunkteArray, {'F'});
  copyPointListsToMultiplierLists(r);
  r.Drucken = {1, 2, 4, 5, 6, 9};
  r.CabrilloName = "HESSENCONTEST";
  setCabrilloSingleOpHigh(r);
  r.Hilfeindex = kContestHelpTopic;
  f.header.NutzeZus.setRaw(255);
  // Must follow setCabrilloSingleOpHigh, because category 4, low power, replaces the power with
  // "LOW". Category 6 reaches from 70 cm up to 0.6 cm, eight bands, and so reports "ALL".
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1}, .bands = {"80 m", "40 m"}, .modes = {"CW"}, .cabrilloBand = "ALL",
                .cabrilloMode = "CW"},
               {.kinds = {2}, .bands = {"80 m", "40 m"}, .modes = {"SSB"}, .cabrilloBand = "ALL",
                .cabrilloMode = "SSB"},
               {.kinds = {3}, .bands = {"80 m", "40 m"}, .modes = {"CW", "SSB", "FM", "DIGITAL"},
                .cabrilloBand = "ALL", .cabrilloMode = "MIXED"},
               {.kinds = {4}, .bands = {"80 m"}, .modes = {"SSB"}, .cabrilloFirstBand = true,
                .cabrilloMode = "SSB", .cabrilloPower = "LOW"},
               {.kinds = {5}, .bands = {"2 m"}, .modes = {"CW", "SSB"}, .cabrilloFirstBand = true,
                .cabrilloMode = "MIXED"},
               {.kinds = {6}, .bands = {"70 cm", "23 cm", "13 cm", "9 cm", "6 cm", "3 cm", "1.2cm", "0.6cm"},
                .modes = {"CW", "SSB"}, .cabrilloBand = "ALL", .cabrilloMode = "MIXED"}});
  // The locator is exchanged in these two categories but does not count: MultiSet stays at {4},
  // the DOK.
  switch (f.teilnahmeart()) {
    case 5:
    case 6:
      r.DrittRSTr = 6;
      r.DrittRSTs = 6;
      r.RST3caption = "LOC";
      setShortText(r.sDrittRSTs, f.ownLocator);
      break;
  }
}

// The two MVP exchange functions are steps of mvpContest and have no code, so they do not appear
// here.
constexpr ContestBlockEntry kMvpBwaFranconiaHesseBlocks[]{
    {86, &mvpContest},
    {66, &bwaContest},
    {70, &frankenContest},
    {71, &hessenContest},
};

}  // namespace

// The returned span points into the static table, so it stays valid after the call.
std::span<const ContestBlockEntry> mvpBwaFranconiaHesseContests() { return kMvpBwaFranconiaHesseBlocks; }

}  // namespace qy
