// World-wide short-wave contests whose exchange carries a zone, a state or
// an island: the IARU HF championship, CQ-WWDX, ARRL 10 m and RSGB IOTA. The
// header's DOK field holds the station's own zone or headquarters
// abbreviation; the Cabrillo category follows the log's category.

#include "contest/rules/contest_blocks.h"
#include "contest/rules/module_titles.h"

namespace qy {
namespace {

// Code 7.
void iaruHfChampionship(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  // The period ends at 11:59 on the second day, one minute short of 24 hours after the 12:00
  // start.
  setContestPeriod(r, "13.07.2024", "14.07.2024", "12:00:00", "11:59:00");
  r.Druckcaption = "IARU-Contest " + f.contestYear();
  // The order of this list is tied to the category rows at the end, which address it by position
  // counted from 1: entry 5, "Single OP unlimeted, CW", is kind 5 and falls into the CW row. An
  // entry inserted in the middle shifts the kinds behind it, so the rows must move with it.
  setKategorien(r, {{"Single operator, Phone", "SingleOP_Phone"},
                    {"Single operator, CW", "SingleOP_CW"},
                    {"Single operator, Mixed", "SingleOP_Mixed"},
                    {"Single OP unlimeted, Phone", "SingleOP_unlimeted_Phone"},
                    {"Single OP unlimeted, CW", "SingleOP_unlimeted_CW"},
                    {"Single OP unlimeted, Mixed", "SingleOP_unlimeted_Mixed"},
                    {"Multi Operator", "Multi Operator"},
                    {"IARU Member Society HQ Station", "IARU Member Society HQ Station"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  setBands(r.BandArray, {"160 m", "80 m", "40 m", "20 m", "15 m", "10 m"});
  r.ZweitRSTr = 19;
  r.ZweitRSTs = 99;
  r.RST2caption = "ITU/HQ";
  setShortText(r.sZweitRSTs, f.headerDokOrDash());
  r.MultiSet = {19};
  r.cMultiName = "ITU/HQ";
  r.MultiPro = 0;
  r.Drucken = {1, 2, 4, 5, 6, 7, 8, 9, 10};
  r.CabrilloName = "IARU HF World Championship";
  r.CabrilloBand = "ALL";
  r.Hilfeindex = kContestHelpTopic;
  r.ZeitBandAuto = false;
  r.SchalterAuswertungSichtbar = false;
  f.header.NutzeZus.setRaw(255);
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1, 4}, .modes = {"SSB"}, .cabrilloMode = "SSB", .cabrilloOperator = "SINGLE-OP",
                .cabrilloHinweis = cabrilloPowerNote()},
               {.kinds = {2, 5}, .modes = {"CW"}, .cabrilloMode = "CW", .cabrilloOperator = "SINGLE-OP",
                .cabrilloHinweis = cabrilloPowerNote()},
               {.kinds = {3, 6}, .modes = {"CW", "SSB"}, .cabrilloMode = "MIXED", .cabrilloOperator = "SINGLE-OP",
                .cabrilloHinweis = cabrilloPowerNote()},
               {.kinds = {7}, .modes = {"CW", "SSB"}, .cabrilloMode = "MIXED", .cabrilloOperator = "MULTI-OP",
                .cabrilloHinweis = cabrilloOperatorNote()},
               {.kinds = {8}, .modes = {"CW", "SSB"}, .cabrilloMode = "MIXED", .cabrilloOperator = "SINGLE-OP"}});
  // No row above names the assistance, so it is set here for kinds 0 to 8, the range the rows
  // cover. A higher number leaves the field as it was.
  if (f.teilnahmeart() <= 8) r.CabrilloAssi = "NON-ASSISTED";
}

// Code 2: categories 1 to 7 in SSB and 8 to 14 in CW, each n and n + 7
// alike but for the mode.
void cqWorldWideDx(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "23.11.2024", "24.11.2024", "00:00:00", "23:59:59");
  r.Druckcaption = "WWDX-Contest " + f.contestYear();
  // Entry n + 7 must stay the CW twin of entry n, because the code below subtracts 7 to find the
  // category row. A category added to one half needs its twin in the other, and the limits 7 and
  // 14 have to follow.
  setKategorien(r, {{"SingleOP, All band, SSB", "SingleOP_All_band_SSB"},
                    {"SingleOP, Single band, SSB", "SingleOP_Single_band_SSB"},
                    {"SingleOP Assisted, All band, SSB", "SingleOP_Assisted_All_band_SSB"},
                    {"SingleOP Assisted, Single band, SSB", "SingleOP_Assisted_Single_band_SSB"},
                    {"MultiOP Single TX, SSB", "MultiOP_Single_TX_SSB"},
                    {"MultiOP Two TX, SSB", "MultiOP_Two_TX_SSB"},
                    {"MultiOP Multi TX, SSB", "MultiOP_Multi_TX_SSB"},
                    {"SingleOP, All band, CW", "SingleOP_All_band_CW"},
                    {"SingleOP, Single band, CW", "SingleOP_Single_band_CW"},
                    {"SingleOP Assisted, All band, CW", "SingleOP_Assisted_All_band_CW"},
                    {"SingleOP Assisted, Single band, CW", "SingleOP_Assisted_Single_band_CW"},
                    {"MultiOP Single TX, CW", "MultiOP_Single_TX_CW"},
                    {"MultiOP Two TX, CW", "MultiOP_Two_TX_CW"},
                    {"MultiOP Multi TX, CW", "MultiOP_Multi_TX_CW"}});
  r.Callbegrenzung = CallBandNurMeldung;
  setBands(r.BandArray, {"160 m", "80 m", "40 m", "20 m", "15 m", "10 m"});
  r.ZweitRSTr = 16;
  r.ZweitRSTs = 99;
  r.RST2caption = "CQ-Zone";
  setShortText(r.sZweitRSTs, f.headerDokOrDash());
  r.MultiSet = {2, 3, 14, 16};
  r.cMultiName = "CQ-Zone";
  r.cmulti2name = "DXCC";
  r.MultiPro = 0;
  r.Drucken = {1, 2, 4, 5, 6, 7, 8, 9, 10};
  r.CabrilloName = "CQ-WWDX";
  r.CabrilloBand = "ALL";
  r.Hilfeindex = kContestHelpTopic;
  r.ZeitBandAuto = false;
  r.SchalterAuswertungSichtbar = false;
  f.header.NutzeZus.setRaw(255);
  // Without this step a 0 would still get SSB but would match none of the category rows, since
  // they start at 1.
  const std::uint8_t t = f.teilnahmeart() == 0 ? 1 : f.teilnahmeart();  // 0 behaves as 1
  // The shared settings are already in the record at this point, so a kind above 14 keeps them and
  // goes without the mode and category values set below. Settings meant for every kind therefore
  // belong before this line.
  if (t > 14) return;
  const QString mode = t <= 7 ? QStringLiteral("SSB") : QStringLiteral("CW");
  setModes(r.ModeArray, {mode});
  r.CabrilloMode = mode;
  setCategory(r, t <= 7 ? t : t - 7,
              {{.kinds = {1}, .cabrilloOperator = "SINGLE-OP", .cabrilloAssi = "NON-ASSISTED",
                .cabrilloHinweis = cabrilloPowerNote()},
               {.kinds = {2}, .cabrilloBand = "???", .cabrilloOperator = "SINGLE-OP",
                .cabrilloAssi = "NON-ASSISTED",
                .cabrilloHinweis = cabrilloNoteLines({cabrilloPowerNote(), cabrilloBandNote()})},
               {.kinds = {3}, .cabrilloOperator = "SINGLE-OP", .cabrilloAssi = "ASSISTED",
                .cabrilloHinweis = cabrilloPowerNote()},
               {.kinds = {4}, .cabrilloBand = "???", .cabrilloOperator = "SINGLE-OP", .cabrilloAssi = "ASSISTED",
                .cabrilloHinweis = cabrilloNoteLines({cabrilloPowerNote(), cabrilloBandNote()})},
               {.kinds = {5}, .cabrilloOperator = "MULTI-OP", .cabrilloAssi = "NON-ASSISTED",
                .cabrilloHinweis = cabrilloNoteLines({cabrilloOperatorNote(), cabrilloTwoClassPowerNote()})},
               {.kinds = {6}, .cabrilloOperator = "MULTI-OP", .cabrilloAssi = "NON-ASSISTED",
                .cabrilloTransmitter = "TWO", .cabrilloHinweis = cabrilloOperatorNote()},
               {.kinds = {7}, .cabrilloOperator = "MULTI-OP", .cabrilloAssi = "NON-ASSISTED",
                .cabrilloTransmitter = "UNLIMITED", .cabrilloHinweis = cabrilloOperatorNote()}});
}

// Code 15. A station without an exchange of its own (state, zone) sends a
// serial number.
void arrl10m(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "14.12.2024", "15.12.2024", "00:00:00", "23:59:00");
  r.Druckcaption = "ARRL 10m " + f.contestYear();
  setKategorien(r, {{"Mixed"},
                    {"Fone"},
                    {"CW"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  setBands(r.BandArray, {"10 m"});
  r.ZweitRSTr = 16;
  // The header text decides what is sent. With "14" there, the sent kind is 99 and the text below
  // is "14"; with an empty header it is 7, the serial number, and the text is empty. Both lines
  // read headerDok, so kind and text agree.
  r.ZweitRSTs = f.headerDok().isEmpty() ? 7 : 99;
  r.RST2caption = "State,ITU,Nr";
  setShortText(r.sZweitRSTs, f.headerDok());
  r.MultiSet = {2, 3, 16};
  r.cMultiName = "State-Multi";
  r.MultiPro = 2;
  r.Drucken = {4, 5, 6, 9};
  r.CabrilloName = "ARRL-10";
  // The name is taken from the record, so the band list has to be filled first; setBands above
  // does that.
  r.CabrilloBand = cabrilloNameOfFirstBand(r);
  setCabrilloSingleOpHigh(r);
  // The clear follows setCabrilloSingleOpHigh, so the time field ends up empty whatever that call
  // writes.
  r.CabrilloTime.clear();
  r.CabrilloHinweis = cabrilloNoteLines(
      {QStringLiteral("Operator eintragen, falls Multi-OP"), cabrilloTransmitterNote(), cabrilloPowerNote()});
  r.Hilfeindex = kContestHelpTopic;
  r.ZeitBandAuto = false;
  r.SchalterAuswertungSichtbar = false;
  f.header.NutzeZus.setRaw(255);
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1}, .modes = {"SSB", "CW"}, .cabrilloMode = "MIXED"},
               {.kinds = {2}, .modes = {"SSB"}, .cabrilloMode = "SSB"},
               {.kinds = {3}, .modes = {"CW"}, .cabrilloMode = "CW"}});
}

// Code 21. The configuration keeps the own island reference in the
// header's ANT.
void rsgbIota(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "27.07.2024", "28.07.2024", "12:00", "12:00");
  r.Druckcaption = "RSGB IOTA " + f.contestYear();
  setKategorien(r, {{"Island Station - Fixed"},
                    {"Island Station - DXpedition"},
                    {"Welt"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  setBands(r.BandArray, {"80 m", "40 m", "20 m", "15 m", "10 m"});
  setModes(r.ModeArray, {"CW", "SSB"});
  // The kinds go with the captions by position: 7 is the second exchange, "lfd.Nr", and 99 the
  // third, "IOTA". The island reference therefore has to go into the third sent text.
  setExchangeKinds(r, {7, 99});
  r.RST2caption = "lfd.Nr";
  r.RST3caption = "IOTA";
  // Kinds 1 and 2 are the island stations and send their own reference; 0 is treated like them.
  // Kind 3, "Welt", has no island to send, so its third text gets no preset here.
  if (f.teilnahmeart() <= 2) setShortText(r.sDrittRSTs, shortText(f.header.ANT));
  // logScore tests for an empty set first and then leaves counts.multipliers out of the product.
  r.MultiSet = {};
  r.MultiPro = 1;
  r.Drucken = {1, 2, 4, 5, 6, 7, 8, 9, 10};
  r.CabrilloName = "RSGB IOTA";
  r.CabrilloMode = "MIXED";
  r.CabrilloOperator = "SINGLE-OP";
  r.CabrilloAssi = "NON-ASSISTED";
  // Mode, operator and assistance are the same for the three categories and are set above, so the
  // rows decide just the power. Kind 3 is in neither row.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1}, .cabrilloPower = "HIGH"},
               {.kinds = {2}, .cabrilloPower = "LOW"}});
  r.CabrilloHinweis =
      cabrilloNoteLines({cabrilloPowerNote(), QStringLiteral("CATEGORY-MODE festlegen, falls nur ein Mode (CW,PH)"),
                         QStringLiteral("CATEGORY-OPERATOR eintragen") + QStringLiteral("(") +
                             QStringLiteral("bei Multi-OP") + QStringLiteral(")")});
  r.Hilfeindex = kContestHelpTopic;
  r.ZeitBandAuto = false;
  r.SchalterAuswertungSichtbar = false;
  f.header.NutzeZus.setRaw(255);
}

// The functions above are local to this file, so a contest is reached through its pair here. The
// number is the contest type's code, the same one the rules address table uses: 21 leads to
// rsgbIota here and to the IOTA page there.
constexpr ContestBlockEntry kWorldWideZoneIslandBlocks[]{
    {7, &iaruHfChampionship},
    {2, &cqWorldWideDx},
    {15, &arrl10m},
    {21, &rsgbIota},
};

}  // namespace

// The span points into a constexpr array with static lifetime, so callers may keep it and own
// nothing; its length follows the table.
std::span<const ContestBlockEntry> worldWideZoneIslandContests() { return kWorldWideZoneIslandBlocks; }

}  // namespace qy
