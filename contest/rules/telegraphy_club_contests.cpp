// Telegraphy club contests and the Brisvale contest: six CW contests, most
// of them with the station's class or member number in the exchange.

#include "contest/rules/contest_blocks.h"
#include "contest/rules/module_titles.h"

namespace qy {
namespace {

// Code 102 ('f').
void brisvaleContest(TContestRec& r, ContestRuleFrame& f) {
  // The function writes its settings straight into r and returns nothing. It reads the log's own
  // data, such as the year, the call and the category number, through f.
  setModuleTitles(r);
  r.Hilfeindex = kContestHelpTopic;
  setContestPeriod(r, "01.01.2025", "01.01.2025", "09:00:00", "12:00:00");
  r.Druckcaption = "Brisvale-Contest " + f.contestYear();
  // One name part is built once and handed to all three categories, so the name tells the year and
  // the station but not the power class.
  const QString sdatei = "BVLC" + f.contestYear() + "-" + f.ownCallForFileName();
  setKategorien(r, {{QStringLiteral("1: über 150W Output (300W Input)"), sdatei},
                    {QStringLiteral("2: max. 150W Output (300W Input)"), sdatei},
                    {QStringLiteral("3: max. 5W Output (10W Input)"), sdatei}});
  r.Callbegrenzung = CallBandNurMeldung;
  setBands(r.BandArray, {"80 m", "40 m", "20 m"});
  setModes(r.ModeArray, {"CW"});
  r.ZeitBandAuto = false;
  // The kinds follow the order of the exchange fields after the report. With two kinds the second
  // belongs to the third field, which is why the station's own text goes to sDrittRSTs on the next
  // line.
  setExchangeKinds(r, {7, 16});
  setShortText(r.sDrittRSTs, f.positiveOdxText());
  r.MultiSet = {16};
  r.cMultiName = "AGCW";
  r.MultiPro = 0;
  r.SchalterAuswertungSichtbar = false;
  r.Drucken = {1, 2, 4, 5, 6, 7, 9};
  r.CabrilloName = "AGCW BVL";
  r.CabrilloAssi = "NON-ASSISTED";
  r.CabrilloOperator = "SINGLE-OP";
  r.CabrilloMode = "CW";
  r.CabrilloBand = "ALL";
  // Category 1 is written first as the default, and the switch below replaces it only for 2, 3 and
  // 4. Category 0 and any number above 4 therefore also leave with power "1".
  r.CabrilloPower = "1";
  f.header.NutzeZus.setRaw(255);
  switch (f.teilnahmeart()) {
    case 2: r.CabrilloPower = "2"; break;
    case 3: r.CabrilloPower = "3"; break;
    case 4:
      r.CabrilloPower = "4";
      r.SWLMode = true;  // no category carries this number
      break;
  }
}

// Code 65 ('A').
void deutscherTelegraphieContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  r.Hilfeindex = kContestHelpTopic;
  setContestPeriod(r, "03.10.2024", "03.10.2024", "07:00:00", "10:00:00");
  r.Druckcaption = "Deutscher Telegraphie-Contest " + f.contestYear();
  // The year in the file name comes from todaysYear(), the one in the caption from contestYear().
  // They are separate calls, so a change to one does not carry over to the other.
  const QString sdatei = "DTC" + f.todaysYear() + "-" + f.ownCall();
  setKategorien(r, {{"1. QRP = bis 5 W Output", sdatei},
                    {"2. LP = 5 bis 100 W Output (low Power)", sdatei},
                    {"3. HP = mehr als 100 W Output (high Power)", sdatei},
                    {"4. SWL", sdatei}});
  r.Callbegrenzung = CallBandNurMeldung;
  r.ZeitBandAuto = false;
  r.Drucken = {1, 2, 4, 5, 6, 7, 9};
  r.CabrilloName = "DTC";
  r.CabrilloAssi = "NON-ASSISTED";
  r.CabrilloOperator = "SINGLE-OP";
  r.CabrilloMode = "CW";
  r.CabrilloBand = "ALL";
  // The numbers in kinds are the positions of the categories in the list above, counted from 1,
  // with 0 handled like 1. Category 3, for example, is the HP entry and gets power "HIGH". The
  // listener entry has no power and sets the listener flag instead.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1}, .cabrilloPower = "QRP"},
               {.kinds = {2}, .cabrilloPower = "LOW"},
               {.kinds = {3}, .cabrilloPower = "HIGH"},
               {.kinds = {4}, .swl = true}});
  // Category 0 passes this test too, so a log without a chosen category still gets its bands and
  // exchange. A number above 4, say 5, skips the block, and then bands, modes and the second
  // exchange field are not written here.
  if (f.teilnahmeart() <= 4) {
    setBands(r.BandArray, {"80 m", "40 m"});
    setModes(r.ModeArray, {"CW"});
    // The received and the sent field have different kinds here, 17 and 0. setExchangeKinds takes
    // a single list, so the two fields are written directly.
    r.ZweitRSTr = 17;
    r.ZweitRSTs = 0;
    r.RST2caption = "LDK";
    setShortText(r.sZweitRSTs, shortText(f.header.LDK));
  }
}

// Code 10.
void schlackertastenabend(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  r.Hilfeindex = kContestHelpTopic;
  setContestPeriod(r, "16.10.2024", "16.10.2024", "19:00:00", "20:30:00");
  r.Druckcaption = "Schlackertastenabend " + f.contestYear();
  setKategorien(r, {{"alle", "BUG" + f.todaysYear() + "-" + f.ownCall()}});
  r.Callbegrenzung = CallBandNurMeldung;
  setBands(r.BandArray, {"80 m", "40 m"});
  setModes(r.ModeArray, {"CW"});
  r.ZeitBandAuto = false;
  // The second field gets the caption "lfd.Nr" and the third "Jahr", in the order of these kinds.
  // Only the third needs a sent text from here. The order of kinds, captions and sent text has to
  // change together.
  setExchangeKinds(r, {7, 99});
  r.RST2caption = "lfd.Nr";
  r.RST3caption = "Jahr";
  setShortText(r.sDrittRSTs, f.odxTwoDigitsOrXX());
  r.Drucken = {1, 2, 4, 5, 6, 7, 9};
  r.CabrilloName = "BUG";
  r.CabrilloAssi = "NON-ASSISTED";
  r.CabrilloOperator = "SINGLE-OP";
  r.CabrilloMode = "CW";
  r.CabrilloBand = "ALL";
}

// Code 54 ('6').
void hscCwContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  r.Hilfeindex = kContestHelpTopic;
  setContestPeriod(r, "03.11.2024", "03.11.2024", "14:00:00", "17:00:00");
  r.Druckcaption = "HSC-CW-Contest";
  // The last number of each category picks an entry of the window list below, counted from 1. The
  // fourth category, "Nov. 1", has the number 2 and so belongs to the window of 03.11.2024.
  // Reordering the windows would tie the categories to the wrong date.
  setKategorien(r, {{"Febr. 1- HSC-Mitglieder (max. 150W Output)", {}, 1},
                    {"Febr. 2- Nichtmitglieder (max. 150W Output)", {}, 1},
                    {"Febr. 3- QRP Stationen (max. 5W Output)", {}, 1},
                    {"Nov. 1- HSC-Mitglieder (max. 150W Output)", {}, 2},
                    {"Nov. 2- Nichtmitglieder (max. 150W Output)", {}, 2},
                    {"Nov. 3- QRP Stationen (max. 5W Output)", {}, 2}});
  r.Callbegrenzung = CallBandNurMeldung;
  setBands(r.BandArray, {"80 m", "40 m", "20 m", "15 m", "10 m"});
  setModes(r.ModeArray, {"CW"});
  // Both windows have the same hours and the same five bands, so only the date tells them apart.
  // The February date stands nowhere else, because the contest period above names the November day
  // alone.
  setBandBisZeiten(r, {{"25.02.2024", "14:00:00", "17:00:00", {"80 m", "40 m", "15 m", "20 m", "10 m"}},
                       {"03.11.2024", "14:00:00", "17:00:00", {"80 m", "40 m", "15 m", "20 m", "10 m"}}});
  r.ZeitBandAuto = false;
  setExchangeKinds(r, {99});
  // A header number above 0 is sent as the member number, anything else as "NM". An ODX of 0 thus
  // gives "NM" and not a zero in the exchange.
  setShortText(r.sZweitRSTs, f.header.ODX > 0 ? f.odxText() : QStringLiteral("NM"));
  r.MultiSet = {2, 3};
  r.cMultiName.clear();
  r.MultiPro = 0;
  r.SchalterAuswertungSichtbar = false;
  r.Drucken = {1, 2, 4, 5, 6, 9};
  r.CabrilloName = "HSC-CONTEST";
  r.CabrilloAssi = "NON-ASSISTED";
  r.CabrilloOperator = "SINGLE-OP";
  r.CabrilloMode = "CW";
  // This value has to be written before setCategory, whose entries replace it with "HIGH" or "QRP"
  // for categories 1 to 6. The table names no 0, unlike several others here that list 0 beside 1.
  r.CabrilloPower = "LOW";
  f.header.NutzeZus.setRaw(255);
  // The November categories repeat the February ones three places later, so each entry lists n and
  // n + 3. Category 6, the November QRP class, therefore shares the entry of category 3.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {1, 2, 4, 5}, .cabrilloPower = "HIGH"},
               {.kinds = {3, 6}, .cabrilloPower = "QRP"}});
}

// Code 115 ('s').
void agcwQrpParty(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  r.Hilfeindex = kContestHelpTopic;
  setContestPeriod(r, "01.05.2024", "01.05.2024", "13:00", "19:00");
  r.Druckcaption = "QRP/QRP-Party der AGCW";
  setKategorien(r, {{"A: max 5 Watt Output", "Klasse A 5W"},
                    {"B: max 20 Watt Output", "Klasse B 20W"}});
  r.Callbegrenzung = CallBandNurMeldung;
  setBands(r.BandArray, {"80 m", "40 m", "20 m", "15 m", "10 m"});
  setModes(r.ModeArray, {"CW"});
  r.ZeitBandAuto = false;
  setExchangeKinds(r, {7, 99});
  // The class letter is the station's own part of the exchange. Category 0 counts as class A, so a
  // log without a chosen category still sends a letter. A number above 2 matches no case and
  // writes nothing to sDrittRSTs.
  switch (f.teilnahmeart()) {
    case 0:
    case 1: setShortText(r.sDrittRSTs, QStringLiteral("A")); break;
    case 2: setShortText(r.sDrittRSTs, QStringLiteral("B")); break;
  }
  r.MultiSet = {2, 3};
  r.cMultiName = "DXCC";
  // Clearing the second and third multiplier names removes whatever text the record held before,
  // so that only "DXCC" remains as a name.
  r.cmulti2name.clear();
  r.cmulti3name.clear();
  r.MultiPro = 0;
  r.MultiMalPunkteProBand = true;
  r.Drucken = {1, 2, 3, 4, 5, 6, 7, 10};
  f.header.NutzeZus.setRaw(255);
}

// Code 119 ('w').
void agcwDlQrpContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  r.Hilfeindex = kContestHelpTopic;
  setContestPeriod(r, "09.03.2024", "09.03.2024", "14:00", "20:00");
  r.Druckcaption = "AGCW-DL QRP Contest 2024";
  setKategorien(r, {{"VLP  (1W out / 2W in)", "VLP"},
                    {"QRP  (5W out / 10W in)", "QRP"},
                    {"MP    (25W out / 50W in)", "MP"},
                    {"QRO  (> 25W out / 50W in)", "QRO"}});
  r.Callbegrenzung = CallBandNurMeldung;
  setBands(r.BandArray, {"80 m", "40 m", "20 m", "15 m", "10 m"});
  setModes(r.ModeArray, {"CW"});
  r.ZeitBandAuto = false;
  // Three kinds fill the second, third and fourth exchange fields. The class goes into the third
  // and the member number into the fourth, so the captions and sent texts start at RST3.
  setExchangeKinds(r, {7, 99, 16});
  r.RST3caption = "Klasse";
  r.RST4caption = "AGCW";
  setShortText(r.sViertRSTs, f.header.ODX > 0 ? f.odxText() : QStringLiteral("NM"));
  r.MultiSet = {16};
  r.cMultiName = "AGCW";
  r.cmulti2name.clear();
  r.cmulti3name.clear();
  r.MultiPro = 0;
  r.Drucken = {1, 2, 4, 5, 6, 7, 8, 9, 10};
  r.CabrilloName = "AGCW-QRP";
  // The string starts out empty and stays so for category 0 and for numbers above 4. The test
  // after the switch uses this as the sign that no class was found.
  QString klasse;
  switch (f.teilnahmeart()) {
    case 1: klasse = "VLP"; break;
    case 2: klasse = "QRP"; break;
    case 3: klasse = "MP"; break;
    case 4: klasse = "QRO"; break;
  }
  // One class text serves both the exchange and the Cabrillo power. Category 3, for example, sends
  // "MP" and also writes "MP" as CabrilloPower. Without a class none of these fields is touched,
  // while CabrilloName is set either way.
  if (!klasse.isEmpty()) {
    setShortText(r.sDrittRSTs, klasse);
    r.CabrilloPower = klasse;
    r.CabrilloAssi = "NON-ASSISTED";
    r.CabrilloOperator = "SINGLE-OP";
    r.CabrilloMode = "CW";
  }
}

// Each entry ties a contest code to the function that fills in its rules. The functions sit in the
// unnamed namespace, so other source files reach them only through this table. A new contest needs
// an entry here as well as its function.
constexpr ContestBlockEntry kTelegraphyClubBlocks[]{
    {102, &brisvaleContest},   {65, &deutscherTelegraphieContest}, {10, &schlackertastenabend},
    {54, &hscCwContest},       {115, &agcwQrpParty},               {119, &agcwDlQrpContest},
};

}  // namespace

// The span only points at the table and copies nothing. The table has static storage, so the span
// stays valid for the whole run, and its length follows the number of entries by itself.
std::span<const ContestBlockEntry> telegraphyClubContests() { return kTelegraphyClubBlocks; }

}  // namespace qy
