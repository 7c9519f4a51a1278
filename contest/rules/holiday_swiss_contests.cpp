// The DARC holiday contests at Christmas and Easter, which share one design
// (DOK or serial number, DOK and prefix multipliers), and three Swiss
// contests: the Helvetia contest and the Christmas contest with the canton
// in the exchange, and the Mountain Day with a free text.

#include "contest/checks/call_checks.h"
#include "contest/notes/station_text_file.h"
#include "contest/rules/contest_blocks.h"
#include "contest/rules/module_titles.h"

namespace qy {
namespace {

// Codes 88 ('X') and 116 ('t'): what the two holiday contests share. A
// station whose header call is not German sends a serial number, with the
// DOK preset kept; a call of one character or none counts as German.
void darcHolidayContest(TContestRec& r, ContestRuleFrame& f, char16_t contesttyp) {
  const QString call = shortText(f.header.Call).trimmed();
  setModuleTitles(r);
  r.Callbegrenzung = CallBandNurMeldung;
  setBands(r.BandArray, {"80 m", "40 m"});
  setExchangeKinds(r, {4});
  if (call.size() > 1 && !isGermanCall(call, QChar(contesttyp))) r.ZweitRSTs = 7;
  r.RST2caption = "DOK / lfd.Nr.";
  setShortText(r.sZweitRSTs, f.headerDokOrNM());
  r.MultiSet = {1, 4};
  r.cMultiName = "DOK";
  r.cmulti2name = "Prefix";
  r.MultiPro = 0;
  r.SchalterAuswertungSichtbar = false;
  r.Drucken = {1, 2, 4, 5, 6, 9};
  r.Hilfeindex = kContestHelpTopic;
  r.ZeitBandAuto = false;
  f.header.NutzeZus.setRaw(255);
}

// The categories of the holiday contests, their captions and the chosen
// one: 1 and 2 mixed, then two categories in each single mode, each with
// low power before high power.
void darcHolidayCategory(TContestRec& r, std::uint8_t teilnahmeart, const QString& modeOf3And4,
                         const QString& modeOf5And6) {
  auto single = [](const QString& mode, const QString& power) {
    return KategorieRow{"Single operator, " + mode + ", " + power + " power",
                        "Single-" + mode + u'-' + power};
  };
  setKategorien(r, {single("mixed", "low"), single("mixed", "high"), single(modeOf3And4, "low"),
                    single(modeOf3And4, "high"), single(modeOf5And6, "low"), single(modeOf5And6, "high")});
  switch (teilnahmeart) {
    case 1:
    case 2:
      setModes(r.ModeArray, {"SSB", "CW"});
      r.CabrilloMode = "MIXED";
      r.MultiPro = 2;
      r.Callbegrenzung = CallBandModeNurMeldung;
      break;
    case 3:
    case 4:
      setModes(r.ModeArray, {modeOf3And4});
      r.CabrilloMode = modeOf3And4;
      break;
    case 5:
    case 6:
      setModes(r.ModeArray, {modeOf5And6});
      r.CabrilloMode = modeOf5And6;
      break;
    default: return;  // no category chosen, or none of this contest
  }
  // Low power in the first category of each pair, high power in the second.
  r.CabrilloPower = teilnahmeart % 2 == 1 ? QStringLiteral("LOW") : QStringLiteral("HIGH");
  r.CabrilloAssi = "NON-ASSISTED";
  r.CabrilloOperator = "SINGLE-OP";
}

// Code 88 ('X').
void darcChristmasContest(TContestRec& r, ContestRuleFrame& f) {
  darcHolidayContest(r, f, 88);
  setContestPeriod(r, "26.12.2024", "26.12.2024", "08:30:00", "10:59:00");
  r.Druckcaption = "DARC-Weihnachtscontest";
  r.CabrilloName = "DARC-XMAS";
  darcHolidayCategory(r, f.teilnahmeart(), "CW", "SSB");
}

// Code 116 ('t').
void darcEasterContest(TContestRec& r, ContestRuleFrame& f) {
  darcHolidayContest(r, f, 116);
  setContestPeriod(r, "01.04.2024", "01.04.2024", "15:00:00", "17:30:00");
  r.Druckcaption = "DARC-Ostercontest";
  r.CabrilloName = "EASTER";
  darcHolidayCategory(r, f.teilnahmeart(), "SSB", "CW");
}

// The canton a Swiss station sends, kept in the header's DOK ("-" without
// one). A station abroad, which the configuration marks by a header number
// above 0, sends a serial number instead, whatever the header holds.
void setCantonPreset(TContestRec& r, const ContestRuleFrame& f) {
  if (f.header.ODX > 0) {
    r.ZweitRSTs = 7;
    setShortText(r.sZweitRSTs, QString());
  } else {
    setShortText(r.sZweitRSTs, f.headerDokOrDash());
  }
}

// Code 122 ('z').
void helvetiaContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "27.04.2024", "28.04.2024", "13:00:00", "12:59:00");
  r.Druckcaption = "Helvetia-Contest " + f.contestYear();
  setKategorien(r, {{"Single operator, CW, high power  (SOAB-CW-HP)"},
                    {"Single operator, SSB, high power  (SOAB-SSB-HP)"},
                    {"Single operator, mixed, QRP  (SOAB-CW + SSB + Digital-QRP)"},
                    {"Single operator, mixed, high power  (SOAB-CW + SSB + Digital-HP)"},
                    {"Multi operator, CW, high power  (MOAB-CW-HP)"},
                    {"Multi operator, SSB, high power  (MOAB-SSB-HP)"},
                    {"Multi operator, mixed, high power  (MOAB-CW + SSB + Digital-HP)"},
                    {"Single operator, CW, low power  (SOAB-CW-LP)"},
                    {"Single operator, SSB, low power  (SOAB-SSB-LP)"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  setBands(r.BandArray, {"160 m", "80 m", "40 m", "20 m", "15 m", "10 m"});
  r.ZweitRSTr = 4;
  r.DrittRSTr = 7;
  r.ZweitRSTs = 4;
  r.RST2caption = "Kanton";
  r.RST3caption = "lfd.Nr";
  setCantonPreset(r, f);
  r.MultiSet = {2, 3, 4};
  r.cMultiName = "Kanton";
  r.cmulti2name = "DXCC";
  r.MultiPro = 0;
  r.SchalterAuswertungSichtbar = false;
  r.Drucken = {1, 2, 4, 5, 6, 7, 8, 9, 10};
  r.CabrilloName = "HELVETIA";
  r.Hilfeindex = kContestHelpTopic;
  r.ZeitBandAuto = false;
  f.header.NutzeZus.setRaw(255);
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {1}, .modes = {"CW"}, .cabrilloMode = "CW", .cabrilloOperator = "SINGLE-OP",
                .cabrilloPower = "HIGH"},
               {.kinds = {2}, .modes = {"SSB"}, .cabrilloMode = "SSB", .cabrilloOperator = "SINGLE-OP",
                .cabrilloPower = "HIGH"},
               {.kinds = {3}, .modes = {"CW", "SSB", "DIGITAL"}, .cabrilloMode = "MIXED",
                .cabrilloOperator = "SINGLE-OP", .cabrilloPower = "QRP"},
               {.kinds = {4}, .modes = {"CW", "SSB", "DIGITAL"}, .cabrilloMode = "MIXED",
                .cabrilloOperator = "SINGLE-OP", .cabrilloPower = "HIGH"},
               {.kinds = {5}, .modes = {"CW"}, .cabrilloMode = "CW", .cabrilloOperator = "MULTI-OP",
                .cabrilloPower = "HIGH", .cabrilloHinweis = multiOpCabrilloHinweis()},
               {.kinds = {6}, .modes = {"SSB"}, .cabrilloMode = "SSB", .cabrilloOperator = "MULTI-OP",
                .cabrilloPower = "HIGH", .cabrilloHinweis = multiOpCabrilloHinweis()},
               {.kinds = {7}, .modes = {"CW", "SSB", "DIGITAL"}, .cabrilloMode = "MIXED",
                .cabrilloOperator = "MULTI-OP", .cabrilloPower = "HIGH",
                .cabrilloHinweis = multiOpCabrilloHinweis()},
               {.kinds = {8}, .modes = {"CW"}, .cabrilloMode = "CW", .cabrilloOperator = "SINGLE-OP",
                .cabrilloPower = "LOW"},
               {.kinds = {9}, .modes = {"SSB"}, .cabrilloMode = "SSB", .cabrilloOperator = "SINGLE-OP",
                .cabrilloPower = "LOW"}});
  if (f.teilnahmeart() >= 1 && f.teilnahmeart() <= 9) r.CabrilloAssi = "NON-ASSISTED";
}

// Code 16. The period is set in each log's header.
void swissChristmasContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  r.Druckcaption = "Weihnachtswettbewerb " + f.contestYear();
  setKategorien(r, {{"Single operator, SSB, high power  (SOAB-SSB-HP)"},
                    {"Single operator, CW, high power  (SOAB-CW-HP)"},
                    {"Single operator, Digital, high power (SOAB-Digital-HP)"},
                    {"Single operator, SSB, QRP max.10W  (SOAB-SSB-QRP)"},
                    {"Single operator, CW, QRP max.5 W  (SOAB-CW-QRP)"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  setBands(r.BandArray, {"80 m", "40 m"});
  setExchangeKinds(r, {4});
  r.RST2caption = "Kanton";
  setCantonPreset(r, f);
  r.MultiSet = {4};
  r.cMultiName = "Kanton";
  r.MultiPro = 0;
  r.SchalterAuswertungSichtbar = false;
  r.Drucken = {1, 2, 4, 5, 6, 7, 8, 9, 10};
  r.CabrilloName = "WEIHNACHTSWETTBEWERB";
  r.Hilfeindex = kContestHelpTopic;
  r.ZeitBandAuto = false;
  f.header.NutzeZus.setRaw(255);
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1}, .modes = {"SSB"}, .cabrilloMode = "SSB", .cabrilloPower = "HIGH"},
               {.kinds = {2}, .modes = {"CW"}, .cabrilloMode = "CW", .cabrilloPower = "HIGH"},
               {.kinds = {3}, .modes = {"DIGITAL"}, .cabrilloMode = "MIXED", .cabrilloPower = "HIGH"},
               {.kinds = {4}, .modes = {"SSB"}, .cabrilloMode = "SSB", .cabrilloPower = "QRP"},
               {.kinds = {5}, .modes = {"CW"}, .cabrilloMode = "CW", .cabrilloPower = "QRP"}});
  if (f.teilnahmeart() <= 5) {
    r.CabrilloAssi = "NON-ASSISTED";
    r.CabrilloOperator = "SINGLE-OP";
  }
}

// Code 20: the sent text is the station text the configuration keeps for
// the log, its lines joined by blanks.
void mountainDay(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  r.zeitvon = "06:00";
  r.zeitbis = "09:59";
  r.Druckcaption = "MountainDay " + f.contestYear();
  setKategorien(r, {{"Single operator, MIXED, high power  (SOAB-CW+SSB-HP)"},
                    {"Single operator, MIXED, low power  (SOAB-CW+SSB-LP)"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  setBands(r.BandArray, {"80 m"});
  setModes(r.ModeArray, {"CW", "SSB"});
  setExchangeKinds(r, {99});
  r.RST2caption = "Text";
  setShortText(r.sZweitRSTs, readStationText("mountainday", f.header.Nummer).join(u' '));
  r.MultiSet = {};
  r.MultiPro = 1;
  r.SchalterAuswertungSichtbar = false;
  r.Drucken = {1, 2, 4, 5, 6, 7, 8, 9, 10};
  r.CabrilloName = "MOUNTAINDAY";
  r.CabrilloMode = "MIXED";
  r.CabrilloOperator = "SINGLE-OP";
  r.CabrilloAssi = "NON-ASSISTED";
  r.Hilfeindex = kContestHelpTopic;
  r.ZeitBandAuto = false;
  f.header.NutzeZus.setRaw(255);
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1}, .cabrilloPower = "HIGH"},
               {.kinds = {2}, .cabrilloPower = "LOW"}});
}

constexpr ContestBlockEntry kHolidaySwissBlocks[]{
    {88, &darcChristmasContest},
    {116, &darcEasterContest},
    {122, &helvetiaContest},
    {16, &swissChristmasContest},
    {20, &mountainDay},
};

}  // namespace

std::span<const ContestBlockEntry> holidaySwissContests() { return kHolidaySwissBlocks; }

}  // namespace qy
