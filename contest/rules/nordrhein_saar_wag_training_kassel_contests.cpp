// German regional and nation-wide contests with the DOK in the exchange:
// the Nordrhein activity, the SAAR contest, Worked All Germany, the DARC
// training contest and the FUNK.TAG Kassel contest. The last three change
// the exchange and the multipliers for stations outside Germany.

#include "contest/checks/call_checks.h"
#include "contest/rules/contest_blocks.h"
#include "contest/rules/module_titles.h"

namespace qy {
namespace {

// Code 97 ('a').
void nordrheinActivity(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "13.01.2024", "13.01.2024", "08:00", "13:00");
  r.Druckcaption = "Nordrhein-Aktivität 2024";
  setKategorien(r, {{"Klasse A:80m  CW", "Klasse A"},
                    {"Klasse B:80m  SSB", "Klasse B"},
                    {"Klasse C:40m  CW", "Klasse C"},
                    {"Klasse D:40m  SSB", "Klasse D"},
                    {"Klasse E:2m   SSB/CW", "Klasse E"},
                    {"Klasse F:70cm SSB/CW", "Klasse F"},
                    {"Klasse G:23cm SSB/CW", "Klasse G"},
                    {"Klasse H:10m SSB/CW", "Klasse H"}});
  r.Callbegrenzung = CallBandNurMeldung;
  r.ZeitBandAuto = false;
  setDokExchange(r, f);
  r.MultiSet = {4};
  r.cMultiName = "DOK";
  r.MultiPro = 0;
  setDoks(r.DOKMultiErlaubtArray, {"BY", "DIG", "DVR", "XRAY", "XX", "YL", "YLR", "CM86", "RDP", "VO", "ARDFR"});
  setDistricts(r.DistriktMultiErlaubtArray, {'R'});
  r.Drucken = {1, 2, 4, 5, 6, 7, 9, 10};
  r.CabrilloName = "Nordrhein-Contest";
  setCabrilloSingleOpHigh(r);
  r.Hilfeindex = kContestHelpTopic;
  // The numbers in kinds are one-based positions in the setKategorien list above: 6 is Klasse F,
  // the sixth entry, and brings 70 cm with SSB and CW. Inserting or moving a category therefore
  // means renumbering these rows too. No row covers 0.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {1}, .bands = {"80 m"}, .modes = {"CW"}, .cabrilloMode = "CW"},
               {.kinds = {2}, .bands = {"80 m"}, .modes = {"SSB"}, .cabrilloMode = "SSB"},
               {.kinds = {3}, .bands = {"40 m"}, .modes = {"CW"}, .cabrilloMode = "CW"},
               {.kinds = {4}, .bands = {"40 m"}, .modes = {"SSB"}, .cabrilloMode = "SSB"},
               {.kinds = {5}, .bands = {"2 m"}, .modes = {"SSB", "CW"}, .cabrilloMode = "MIXED"},
               {.kinds = {6}, .bands = {"70 cm"}, .modes = {"SSB", "CW"}, .cabrilloMode = "MIXED"},
               {.kinds = {7}, .bands = {"23 cm"}, .modes = {"SSB", "CW"}, .cabrilloMode = "MIXED"},
               {.kinds = {8}, .bands = {"10 m"}, .modes = {"SSB", "CW"}, .cabrilloMode = "MIXED"}});
  // The band is read back from the record, so this must follow setCategory. For category 3 the row
  // above has put 40 m into the record, and that band supplies the Cabrillo name. The range check
  // mirrors the rows: for 0 or a number above 8 no row names a band, and CabrilloBand keeps the
  // value it had.
  const std::uint8_t t = f.teilnahmeart();
  if (t >= 1 && t <= 8) r.CabrilloBand = cabrilloNameOfFirstBand(r);  // each category names its band
}

// Code 100 ('d').
void saarContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "16.07.2016", "17.07.2016", "06:00", "10:00");
  r.Druckcaption = "SAAR-Contest " + f.contestYear();
  setKategorien(r, {{"Klasse A: 80m SSB", "Klasse A"},
                    {"Klasse B: 80m CW", "Klasse B"},
                    {"Klasse C: 40m SSB", "Klasse C"},
                    {"Klasse D: 40m CW", "Klasse D"},
                    {"Klasse E: 10m  Phonie und CW", "Klasse E"},
                    {"Klasse F: 2m SSB und CW", "Klasse F"},
                    {"Klasse G: 80m DIGITAL", "Klasse G"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  r.ZeitBandAuto = false;
  setDokExchange(r, f);
  r.MultiSet = {4};
  r.cMultiName = "DOK";
  r.MultiPro = 0;
  // Z19 and district Q stand in both the multiplier and the points lists, YLQ in the multiplier
  // list alone. The lists are filled separately for that reason; copying the points over the
  // multipliers would lose YLQ.
  setDoks(r.DOKMultiErlaubtArray, {"Z19", "YLQ"});
  setDistricts(r.DistriktMultiErlaubtArray, {'Q'});
  setDoks(r.DOKPunkteArray, {"Z19"});
  setDistricts(r.DistriktPunkteArray, {'Q'});
  r.Drucken = {1, 2, 3, 4, 5, 6, 7, 10};
  r.Hilfeindex = kContestHelpTopic;
  // These rows carry bands and modes but no Cabrillo values, and no Cabrillo field is assigned
  // elsewhere in this function. Category 5, the 10 m class, is the one that admits FM as well.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {1}, .bands = {"80 m"}, .modes = {"SSB"}},
               {.kinds = {2}, .bands = {"80 m"}, .modes = {"CW"}},
               {.kinds = {3}, .bands = {"40 m"}, .modes = {"SSB"}},
               {.kinds = {4}, .bands = {"40 m"}, .modes = {"CW"}},
               {.kinds = {5}, .bands = {"10 m"}, .modes = {"SSB", "CW", "FM"}},
               {.kinds = {6}, .bands = {"2 m"}, .modes = {"SSB", "CW"}},
               {.kinds = {7}, .bands = {"80 m"}, .modes = {"DIGITAL"}}});
}

// Code 87 ('W'). A German participant sends its DOK or a serial number and
// counts countries; a station abroad sends a serial number, receives DOKs
// and counts districts.
void workedAllGermany(TContestRec& r, ContestRuleFrame& f) {
  const bool german = isGermanParticipant(f.header);
  setModuleTitles(r);
  setContestPeriod(r, "19.10.2024", "20.10.2024", "15:00:00", "14:59:59");
  r.Druckcaption = "Worked All Germany (WAG) Contest";
  setKategorien(r, {{"Single operator, CW, low power", "Single-CW-low"},
                    {"Single operator, CW, high power", "Single-CW-high"},
                    {"Single operator, SSB, low power", "Single-SSB-low"},
                    {"Single operator, SSB, high power", "Single-SSB-high"},
                    {"Single operator, mixed, low power", "Single-mixed-low"},
                    {"Single operator, mixed, high power", "Single-mixed-high"},
                    {"Single operator, mixed, QRP", "Single-mixed-qrp"},
                    {"Multi operator", "multiOp"},
                    {"SWL, single operator", "SWL"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  setBands(r.BandArray, {"80 m", "40 m", "20 m", "15 m", "10 m"});
  setModes(r.ModeArray, {"SSB", "CW"});
  r.ZeitBandAuto = false;
  // These lines describe the German case as the default. For a station abroad the block below
  // replaces the received kind, the caption, the multiplier set and its name, so a changed default
  // here usually needs a look at its counterpart there.
  r.ZweitRSTr = 7;
  r.RST2caption = "lfd.Nr. / DOK";
  r.MultiSet = {2, 3, 14};
  r.cMultiName = "DXCC";
  if (!german) {
    r.ZweitRSTr = 4;
    r.ZweitRSTs = 7;
    r.RST2caption = "DOK";
    r.MultiSet = {18, 21};
    r.cMultiName = "Distrikt";
  }
  // A German participant sends a fixed text, its DOK or NM. Abroad the sent kind set above is the
  // serial number, so the text is emptied and no DOK from the header gets into that field.
  setShortText(r.sZweitRSTs, german ? f.headerDokOrNM() : QString());
  const std::uint8_t t = f.teilnahmeart();
  // The comparison binds tighter than the conditional, so categories 6 to 9 get 2 and all others,
  // 0 included, get 0. For example 5, mixed with low power, yields 0 and 6, mixed with high power,
  // yields 2.
  r.MultiPro = t >= 6 && t <= 9 ? 2 : 0;
  r.SchalterAuswertungSichtbar = true;
  r.Drucken = {1, 2, 4, 5, 6, 9};
  r.CabrilloName = "WAG";
  r.Hilfeindex = kContestHelpTopic;
  // This setting goes into the log header reached through the frame, not into the contest record,
  // so running the rule function changes more than r.
  f.header.NutzeZus.setRaw(255);
  // The rows name neither bands nor modes. The five bands set above hold for all categories, and
  // the switch below narrows the modes for the single-mode ones; 5 to 9 keep both SSB and CW.
  setCategory(r, t,
              {{.kinds = {1}, .cabrilloMode = "CW", .cabrilloOperator = "SINGLE-OP", .cabrilloPower = "LOW"},
               {.kinds = {2}, .cabrilloMode = "CW", .cabrilloOperator = "SINGLE-OP", .cabrilloPower = "HIGH"},
               {.kinds = {3}, .cabrilloMode = "SSB", .cabrilloOperator = "SINGLE-OP", .cabrilloPower = "LOW"},
               {.kinds = {4}, .cabrilloMode = "SSB", .cabrilloOperator = "SINGLE-OP", .cabrilloPower = "HIGH"},
               {.kinds = {5}, .cabrilloMode = "MIXED", .cabrilloOperator = "SINGLE-OP", .cabrilloPower = "LOW"},
               {.kinds = {6}, .cabrilloMode = "MIXED", .cabrilloOperator = "SINGLE-OP", .cabrilloPower = "HIGH"},
               {.kinds = {7}, .cabrilloMode = "MIXED", .cabrilloOperator = "SINGLE-OP", .cabrilloPower = "QRP"},
               {.kinds = {8}, .cabrilloMode = "MIXED", .cabrilloOperator = "MULTI-OP", .cabrilloPower = "HIGH",
                .cabrilloHinweis = multiOpCabrilloHinweis()},
               {.kinds = {9}, .cabrilloMode = "MIXED", .cabrilloOperator = "SINGLE-OP", .cabrilloPower = "LOW",
                .cabrilloHinweis = multiOpCabrilloHinweis()}});
  // The range matches the rows above: with category 0 there is no Cabrillo row, and the assistance
  // entry is left alone too.
  if (t >= 1 && t <= 9) r.CabrilloAssi = "NON-ASSISTED";
  switch (t) {
    case 0:
    case 1:
    case 2:
      setModes(r.ModeArray, {"CW"});
      r.ZweitRSTs = 4;
      break;
    case 3:
    case 4:
      setModes(r.ModeArray, {"SSB"});
      r.ZweitRSTs = 4;
      break;
    case 9:  // a listener log with district multipliers, for every station
      // These values replace what the German or foreign branch chose further up: the multiplier
      // set {2, 3, 14} or {18, 21} becomes {18} in both cases. The switch has to stay behind that
      // branch, otherwise a listener abroad would end up with {18, 21} again.
      r.SWLMode = true;
      r.ZweitRSTr = 4;
      r.ZweitRSTs = 7;
      r.RST2caption = "DOK";
      r.cMultiName = "Distrikt";
      r.MultiSet = {18};
      break;
  }
}

// Code 117 ('u').
void darcTrainingContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "19.10.2024", "19.10.2024", "12:00:00", "14:30:00");
  r.Druckcaption = "DARC-Ausbildungscontest";
  setKategorien(r, {{"Einsteiger: Stationen mit DN- oder DO-Rufzeichen", "Einsteiger"},
                    {"Fortgeschrittene: Alle anderen DL-Stationen", "Fortgeschrittene"},
                    {"Stationen aus dem Ausland", "Ausland"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  setBands(r.BandArray, {"80 m", "40 m"});
  setModes(r.ModeArray, {"SSB", "CW"});
  r.ZeitBandAuto = true;
  setExchangeKinds(r, {4});
  r.RST2caption = "DOK / lfd.Nr.";
  setShortText(r.sZweitRSTs, f.headerDokOrNM());
  // Two multipliers count side by side, hence the two names below. 2, 3 and 14 are the values
  // Worked All Germany uses for DXCC, and 18 is the one its listener category uses for districts.
  r.MultiSet = {2, 3, 14, 18};
  r.cMultiName = "Distrikt";
  r.cmulti2name = "DXCC";
  r.MultiPro = 0;
  r.SchalterAuswertungSichtbar = false;
  r.Drucken = {1, 2, 4, 5, 6, 9};
  r.CabrilloName = "AC";
  r.Hilfeindex = kContestHelpTopic;
  f.header.NutzeZus.setRaw(255);
  // The chosen category decides here, not isGermanParticipant as in Worked All Germany and the
  // Kassel contest. The block must follow setExchangeKinds and the DOK text above, because it
  // overrides both on the sending side. Since setCategory is not called, the three categories
  // share the same bands and modes.
  if (f.teilnahmeart() == 3) {  // stations abroad send a serial number
    r.ZweitRSTs = 7;
    setShortText(r.sZweitRSTs, QString());
  }
}

// Code 8. A station without DOK sends "NM" when it is a German participant
// and a serial number otherwise.
void funkTagKasselContest(TContestRec& r, ContestRuleFrame& f) {
  const bool german = isGermanParticipant(f.header);
  setModuleTitles(r);
  setContestPeriod(r, "28.08.2022", "28.08.2022", "13:00:00", "18:00:00");
  r.Druckcaption = "FUNK.TAG Kassel Contest";
  setKategorien(r, {{"SOP AB SSB LP", "SOP_AB_SSB_LP"},
                    {"SOP AB CW LP", "SOP_AB_CW_LP"},
                    {"SOP AB Mixed LP", "SOP_AB_Mixed_LP"},
                    {"SWL KW", "SWL_KW"},
                    {"SOP 2m Mixed, LP", "SOP_2m_Mixed_LP"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  r.ZeitBandAuto = false;
  setExchangeKinds(r, {4});
  r.RST2caption = "DOK / lfd.Nr";
  setShortText(r.sZweitRSTs, f.headerDokOrNM());
  // Both conditions are needed. A station abroad with a DOK in the header keeps sending that DOK,
  // and a German participant without one keeps the NM stored above. Just the remaining case,
  // abroad and without DOK, drops the text and changes the sent kind to the serial number.
  if (f.headerDok().isEmpty() && !german) {
    setShortText(r.sZweitRSTs, QString());
    r.ZweitRSTs = 7;
  }
  // 18 and 21 apply to everyone; 1 is added for German participants and 22 for stations abroad.
  // The type has to be spelled out because a bare braced list cannot be an operand of the
  // conditional operator.
  r.MultiSet = german ? ByteSet{1, 18, 21} : ByteSet{18, 21, 22};
  r.cMultiName = "Distrikt";
  r.cmulti2name = "Prefix";
  r.MultiPro = 0;
  r.LfdNr000 = true;
  r.Drucken = {1, 2, 4, 5, 6, 9};
  r.CabrilloName = "FUNK.TAG";
  r.Hilfeindex = kContestHelpTopic;
  f.header.NutzeZus.setRaw(255);
  // Category 0 gets the bands and modes of category 1 but no Cabrillo mode. The listener category
  // 4 is marked by the swl flag in its row, whereas Worked All Germany sets SWLMode by hand in its
  // switch.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0}, .bands = {"80 m", "40 m"}, .modes = {"SSB"}},
               {.kinds = {1}, .bands = {"80 m", "40 m"}, .modes = {"SSB"}, .cabrilloMode = "SSB"},
               {.kinds = {2}, .bands = {"80 m", "40 m"}, .modes = {"CW"}, .cabrilloMode = "CW"},
               {.kinds = {3}, .bands = {"80 m", "40 m"}, .modes = {"CW", "SSB"}, .cabrilloMode = "MIXED"},
               {.kinds = {4}, .bands = {"80 m", "40 m"}, .modes = {"CW", "SSB"}, .cabrilloMode = "MIXED",
                .swl = true},
               {.kinds = {5}, .bands = {"2 m"}, .modes = {"CW", "SSB", "FM"}}});
  // These are the four short-wave categories, which share one set of Cabrillo values. Category 0
  // and the 2 m category 5 receive none of them here.
  if (f.teilnahmeart() >= 1 && f.teilnahmeart() <= 4) {
    r.CabrilloAssi = "NON-ASSISTED";
    r.CabrilloPower = "LOW";
    r.CabrilloOperator = "SINGLE-OP";
    r.CabrilloBand = "ALL";
  }
  if (f.teilnahmeart() == 5) {  // 2 m with serial number and locator, no multipliers
    r.Callbegrenzung = CallBandNurMeldung;
    // The 2 m category rewrites the exchange built above, so this block has to come last. The
    // kinds become serial number and locator even for a station with a DOK, and the old DOK or NM
    // text is cleared so that it does not stay beside the serial number kind.
    setExchangeKinds(r, {7, 6});
    setShortText(r.sZweitRSTs, QString());
    r.RST2caption = "lfd.Nr.";
    setShortText(r.sDrittRSTs, shortText(f.header.MLOC));
    r.RST3caption = "LOC";
    r.cMultiName.clear();
    r.cmulti2name.clear();
    r.MultiSet = {};
    r.Drucken = {1, 2, 4, 5, 6, 13};
  }
}

// The functions above are local to this file and are reached through this table, so a new contest
// needs an entry here as well as its function. The number is the contest code named above each
// function. The entries are not sorted by code.
constexpr ContestBlockEntry kNordrheinSaarWagTrainingKasselBlocks[]{
    {97, &nordrheinActivity},
    {100, &saarContest},
    {87, &workedAllGermany},
    {117, &darcTrainingContest},
    {8, &funkTagKasselContest},
};

}  // namespace

// The span does not own the entries. It refers to the constant table, which has static storage
// duration, so it may be kept for as long as the program runs.
std::span<const ContestBlockEntry> nordrheinSaarWagTrainingKasselContests() {
  return kNordrheinSaarWagTrainingKasselBlocks;
}

}  // namespace qy
