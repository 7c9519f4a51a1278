// Club contests whose exchange carries a member number, a club number or a
// class: the RTC party, the Original QRP contest, the QCWA party, the IBFD
// activity day, the DSW short contest, the MRR activity and the Naval
// contest. The configuration keeps the own member number in the header's
// ODX and the own club number in its ODXLoc.

#include "contest/notes/station_text_file.h"
#include "contest/rules/contest_blocks.h"
#include "contest/rules/module_titles.h"

namespace qy {
namespace {

QString ownClubNumber(const ContestRuleFrame& f) { return shortText(f.header.ODXLoc); }

// Code 52 ('4').
void rtcParty(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "20.12.2015", "20.12.2015", "08:00:00", "10:00:00");
  r.Druckcaption = "RTC-Party " + f.contestYear();
  setKategorien(r, {{"alle"}});
  r.Callbegrenzung = CallBandNurMeldung;
  setBands(r.BandArray, {"80 m", "40 m"});
  setModes(r.ModeArray, {"CW"});
  setBandBisZeiten(r, {{"20.12.2015", "08:00:00", "09:00:00", {"80 m"}},
                       {"20.12.2015", "09:00:00", "10:00:00", {"40 m"}}});
  r.ZeitBandAuto = true;
  setExchangeKinds(r, {99, 5});
  r.RST2caption = "RTC-Nr";
  r.RST3caption = "Loc";
  setShortText(r.sZweitRSTs, f.positiveOdxText());
  setShortText(r.sDrittRSTs, f.ownLocator4());
  r.MultiSet = {5};
  r.cMultiName = "Nr";
  r.cmulti2name = "Loc";
  r.MultiPro = 1;
  r.Drucken = {1, 2, 4, 5, 6, 7, 9};
  r.CabrilloName = "RTC-PARTY";
  r.Hilfeindex = kContestHelpTopic;
}

// Code 98 ('b').
void originalQrpContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "28.12.2024", "29.12.2024", "15:00", "15:00");
  r.Druckcaption = "Original-QRP-Contest " + f.contestYear();
  setKategorien(r, {{"V L P  (1W out / 2W in)", "VLP"},
                    {"Q R P  (5W out / 10W in)", "QRP"},
                    {"M P    (20W out / 40W in)", "MP"},
                    {"Keine QRO-Klasse", "keine QRO-Klasse"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  setBands(r.BandArray, {"80 m", "40 m", "20 m"});
  setModes(r.ModeArray, {"CW", "SSB"});
  r.ZeitBandAuto = false;
  setExchangeKinds(r, {7, 99});
  r.RST3caption = "Klasse";
  switch (f.teilnahmeart()) {
    case 1: setShortText(r.sDrittRSTs, "VLP"); break;
    case 2: setShortText(r.sDrittRSTs, "QRP"); break;
    case 3: setShortText(r.sDrittRSTs, "MP"); break;
  }
  r.MultiSet = {2, 3};
  r.cMultiName = "DXCC";
  r.MultiPro = 0;
  r.Drucken = {1, 2, 3, 4, 5, 6, 7, 10};
  r.Hilfeindex = kContestHelpTopic;
}

// Code 107 ('k'). The club number field carries the member number, which
// the third field sends.
void qcwaParty(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "02.09.2024", "02.09.2024", "15:00:00", "16:00:00");
  r.Druckcaption = "QCWA-Party";
  setKategorien(r, {{"alle"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  setBands(r.BandArray, {"80 m"});
  setModes(r.ModeArray, {"SSB"});
  r.ZeitBandAuto = false;
  setExchangeKinds(r, {19});
  setShortText(r.sDrittRSTs, f.positiveOdxText());
  r.MultiSet = {2, 3, 10, 14, 19};
  r.cMultiName = "DXCC";
  r.cmulti2name = "QCWA";
  r.cmulti3name = "Callmulti";
  setCallMultiErlaubt(r, 107);
  r.MultiPro = 1;
  r.SchalterAuswertungSichtbar = false;
  r.Drucken = {1, 2, 3, 4, 5, 6, 7};
  r.Hilfeindex = kContestHelpTopic;
  f.header.NutzeZus.setRaw(255);
}

// Code 110 ('n'). Each category's band and listener mode follow its
// caption: 2 m and 70 cm, each for stations and for listeners.
void ibfdActivityDay(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "15.10.2010", "15.10.2010", "15:00", "19:00");
  r.Druckcaption = "IBFD-Aktivitätstag";
  setKategorien(r, {{"1. Kurzwelle", "Kurzwelle"},
                    {"2.Kurzwelle SWL", "Kurzwelle SWL"},
                    {"3. UHF/VHF 2m", "UHFVHF 2m"},
                    {"3. UHF/VHF 70cm", "UHFVHF 70cm"},
                    {"4. UHF/VHF SWL 2m", "UHFVHF SWL 2m"},
                    {"4. UHF/VHF SWL 70m", "UHFVHF SWL 70m"}});
  r.Callbegrenzung = CallBandNurMeldung;
  setModes(r.ModeArray, {"SSB", "CW", "FM"});
  setBandBisZeiten(r, {{"15.10.2010", "15:00:00", "19:00:00", {"20 m", "15 m", "10 m"}}});
  r.ZeitBandAuto = false;
  setExchangeKinds(r, {16});
  setShortText(r.sZweitRSTs, f.positiveOdxText());
  // The IBFD numbers received count, as the column's name says: the
  // member-number kind the exchange takes them in.
  r.MultiSet = {16};
  r.cMultiName = "IBFD";
  r.MultiPro = 0;
  r.SchalterAuswertungSichtbar = false;
  r.Drucken = {1, 2, 4, 5, 6};
  r.Hilfeindex = kContestHelpTopic;
  f.header.NutzeZus.setRaw(255);
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1}, .bands = {"80 m"}},
               {.kinds = {2}, .bands = {"80 m"}, .swl = true},
               {.kinds = {3}, .bands = {"2 m"}},
               {.kinds = {4}, .bands = {"70 cm"}},
               {.kinds = {5}, .bands = {"2 m"}, .swl = true},
               {.kinds = {6}, .bands = {"70 cm"}, .swl = true}});
}

// Code 112 ('p'). A station without a club number sends no second field.
void dswShortContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "30.12.2024", "30.12.2024", "13:00:00", "18:00:00");
  r.Druckcaption = "DSW-Kurzcontest";
  setKategorien(r, {{"A - 80m (SSB)", "80m SSB", 2},
                    {"B - 80m (CW)", "80m CW", 3},
                    {"C - 2 m (SSB/CW/FM)", "2m", 1}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  setBandBisZeiten(r, {{"30.12.2024", "13:00:00", "14:00:00", {"2 m"}},
                       {"30.12.2024", "15:00:00", "17:00:00", {"80 m"}},
                       {"30.12.2024", "17:00:00", "18:00:00", {"80 m"}}});
  r.ZeitBandAuto = false;
  r.ZweitRSTr = 19;
  setShortText(r.sZweitRSTs, ownClubNumber(f));
  r.ZweitRSTs = ownClubNumber(f).isEmpty() ? 0 : 19;
  r.RST2caption = "DSW/Paddel";
  r.MultiSet = {19};
  r.cMultiName = "DSW";
  r.MultiPro = 1;
  r.SchalterAuswertungSichtbar = false;
  r.Drucken = {1, 2, 3, 4, 5, 6};
  r.Hilfeindex = kContestHelpTopic;
  f.header.NutzeZus.setRaw(255);
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1}, .bands = {"80 m"}, .modes = {"SSB"}},
               {.kinds = {2}, .bands = {"80 m"}, .modes = {"CW"}},
               {.kinds = {3}, .bands = {"2 m"}, .modes = {"SSB", "CW", "FM"}},
               // a listener log; no category carries this number
               {.kinds = {4}, .bands = {"80 m", "2 m"}, .modes = {"SSB", "CW", "FM"}, .swl = true}});
  if (f.teilnahmeart() == 3) {  // 2 m: the locator as a third field and a multiplier
    r.DrittRSTr = 6;
    r.DrittRSTs = 6;
    setShortText(r.sDrittRSTs, f.ownLocator);
    r.RST3caption = " Loc";
    r.cmulti2name = "Loc";
    r.MultiSet = {5, 19};
  }
  if (f.teilnahmeart() == 4) r.ZweitRSTs = 19;
}

// Code 118 ('v'). The rig the third field sends is the start of the
// station text the configuration keeps for the log.
void mrrActivity(TContestRec& r, ContestRuleFrame& f) {
  const QStringList stationText = readStationText("mrr", f.header.Nummer);
  setModuleTitles(r);
  setContestPeriod(r, "12.11.2024", "12.11.2024", "17:00:00", "20:00:00");
  r.Druckcaption = "Military on the Air Aktivität der MRR";
  setKategorien(r, {{"01.März (1956: Gründung der NVA)"},
                    {"12.November (1955: Gründung der Bundeswehr)"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  setBands(r.BandArray, {"10 m", "80 m", "160 m"});
  setModes(r.ModeArray, {"SSB", "CW", "FM"});
  r.ZeitBandAuto = false;
  setExchangeKinds(r, {19, 99});
  r.RST2caption = "MRR";
  r.RST3caption = "RIG";
  setShortText(r.sZweitRSTs, ownClubNumber(f));
  setShortText(r.sDrittRSTs, stationText.isEmpty() ? QString() : stationText.first().left(12));
  r.MultiSet = {19};
  r.cMultiName = "MRR";
  r.MultiPro = 1;
  r.SchalterAuswertungSichtbar = false;
  r.Drucken = {1, 2, 4, 5, 6, 9};
  r.CabrilloName = "MRR";
  r.CabrilloBand = "ALL";
  r.CabrilloMode = "MIXED";
  r.Hilfeindex = kContestHelpTopic;
  f.header.NutzeZus.setRaw(255);
}

// Code 105 ('i'). The naval club station (category 4) is the
// multi-operator category.
void navalContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "14.12.2024", "15.12.2024", "16:00:00", "15:59:00");
  r.Druckcaption = "Naval-Contest";
  setKategorien(r, {{"A = Naval Station All Band mixed mode (Single OP)", "Klasse A"},
                    {"B = Naval Station All Band CW (Single OP)", "Klasse B"},
                    {"C = Naval Station All Band SSB (Single OP)", "Klasse C"},
                    {"E =  Naval Clubstation (Multi OP)", "Klasse E"},
                    {"F = Non Naval Station", "Klasse F"}});
  r.Callbegrenzung = CallBandNurMeldung;
  setBands(r.BandArray, {"80 m", "40 m", "15 m", "20 m", "10 m"});
  setModes(r.ModeArray, {"CW", "SSB"});
  r.ZeitBandAuto = false;
  setExchangeKinds(r, {19});
  setShortText(r.sZweitRSTs, ownClubNumber(f));
  r.MultiSet = {19};
  r.cMultiName = "Naval";
  r.KennwortInRSTrMulti = "Naval";
  r.MultiPro = 1;
  r.SchalterAuswertungSichtbar = false;
  r.Drucken = {1, 2, 4, 5, 6, 9, 10};
  r.CabrilloName = "International Naval Contest";
  setCabrilloSingleOpHigh(r);
  r.CabrilloMode = "MIXED";
  r.CabrilloBand = "ALL";
  r.Hilfeindex = kContestHelpTopic;
  f.header.NutzeZus.setRaw(255);
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {2}, .modes = {"CW"}, .cabrilloMode = "CW"},
               {.kinds = {3}, .modes = {"SSB"}, .cabrilloMode = "SSB"},
               {.kinds = {4}, .cabrilloOperator = "MULTI-OP"}});
}

constexpr ContestBlockEntry kClubNumberBlocks[]{
    {52, &rtcParty},
    {98, &originalQrpContest},
    {107, &qcwaParty},
    {110, &ibfdActivityDay},
    {112, &dswShortContest},
    {118, &mrrActivity},
    {105, &navalContest},
};

}  // namespace

std::span<const ContestBlockEntry> clubNumberContests() { return kClubNumberBlocks; }

}  // namespace qy
