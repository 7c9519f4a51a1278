// Short-wave contests of the DARC: the 10-m contest, the RTTY short contest
// and the 10-m beginners' contest, all three under the Cabrillo name "10M".

#include "contest/rules/contest_blocks.h"
#include "contest/rules/module_titles.h"

namespace qy {
namespace {

// Code 49 ('1').
void darc10mContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "14.01.2024", "14.01.2024", "09:00:00", "11:00:00");
  r.Druckcaption = "DARC 10-m-Contest " + f.contestYear();
  setKategorien(r, {{"Single operator, mixed, low power", "DL_mixed_low"},
                    {"Single operator, mixed, high power", "DL_mixed_high"},
                    {"Single operator, CW, low power", "DL_CW_low"},
                    {"Single operator, CW, high power", "DL_CW_high"},
                    {"Single operator, SSB, low power", "DL_SSB_low"},
                    {"Single operator, SSB, high power", "DL_SSB_high"},
                    {"Ausland Single operator, mixed", "Ausland_mixed"},
                    {"Ausland Single operator, CW", "Ausland_CW"},
                    {"Ausland Single operator, SSB", "Ausland_SSB"}});
  // The starting value for all kinds; the switch further down replaces it for the mixed ones.
  r.Callbegrenzung = CallBandNurMeldung;
  setBands(r.BandArray, {"10 m"});
  // Two kinds for two fields after the report: the DOK is the second of them and therefore the
  // third field, which is why its caption and text go to RST3caption and sDrittRSTs.
  setExchangeKinds(r, {7, 4});
  r.RST3caption = "DOK";
  setShortText(r.sDrittRSTs, f.headerDok());
  if (f.headerDok().isEmpty()) r.DrittRSTs = 0;  // a station without DOK sends no third field
  r.MultiSet = {2, 3, 4, 14};
  r.cMultiName = "DOK";
  r.cmulti2name = "DXCC";
  r.MultiPro = 0;
  // Replaces the loader's default selection as a whole; an item missing from this list is not kept
  // from there.
  r.Drucken = {1, 2, 4, 5, 6, 7, 8, 9, 10};
  r.CabrilloName = "10M";
  r.Hilfeindex = kContestHelpTopic;
  r.ZeitBandAuto = false;
  r.SchalterAuswertungSichtbar = false;
  // Done whatever wie the loader was called with; the loader itself does this only for 0.
  f.header.NutzeZus.setRaw(255);
  // The kinds follow the order of the categories above, counted from 1. The foreign categories 7
  // to 9 name no power class and share the HIGH entries: kind 8, foreign CW, stands with kind 4
  // and gets mode CW and power HIGH.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {1}, .modes = {"SSB", "CW"}, .cabrilloMode = "MIXED", .cabrilloPower = "LOW"},
               {.kinds = {2, 7}, .modes = {"SSB", "CW"}, .cabrilloMode = "MIXED", .cabrilloPower = "HIGH"},
               {.kinds = {3}, .modes = {"CW"}, .cabrilloMode = "CW", .cabrilloPower = "LOW"},
               {.kinds = {4, 8}, .modes = {"CW"}, .cabrilloMode = "CW", .cabrilloPower = "HIGH"},
               {.kinds = {5}, .modes = {"SSB"}, .cabrilloMode = "SSB", .cabrilloPower = "LOW"},
               {.kinds = {6, 9}, .modes = {"SSB"}, .cabrilloMode = "SSB", .cabrilloPower = "HIGH"}});
  // The kinds 1, 2 and 7 are those with both SSB and CW in the table above. This must stay below
  // the general Callbegrenzung and MultiPro, which it overrides; the other kinds keep those.
  switch (f.teilnahmeart()) {
    case 1:
    case 2:
    case 7:
      r.Callbegrenzung = CallBandModeNurMeldung;
      r.MultiPro = 2;
      break;
  }
  // A kind of 0 or above 9 leaves both Cabrillo fields as the loader cleared them.
  if (f.teilnahmeart() >= 1 && f.teilnahmeart() <= 9) {  // every category
    r.CabrilloAssi = "NON-ASSISTED";
    r.CabrilloOperator = "SINGLE-OP";
  }
}

// Code 22.
void darcRttyShortContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "14.01.2025", "14.01.2025", "18:00:00", "19:30:00");
  r.Druckcaption = "DARC RTTY-Kurzcontest " + f.contestYear();
  setKategorien(r, {{"Single operator, mixed, low power", "DL_mixed_low"},
                    {"Single operator, mixed, QRP", "DL_mixed_QRP"}});
  r.Callbegrenzung = CallBandNurMeldung;
  setBands(r.BandArray, {"80 m", "40 m"});
  // Set once for both kinds, so the category table below needs no modes.
  setModes(r.ModeArray, {"RTTY"});
  // A single kind, so the DOK is the second field here, not the third as in code 49. Moving it
  // means changing the caption and the text field together with this list.
  setExchangeKinds(r, {4});
  r.RST2caption = "DOK";
  // A header without DOK gives an empty text, and the field itself stays in the exchange.
  setShortText(r.sZweitRSTs, f.headerDok());
  r.MultiSet = {1, 4};
  r.cMultiName = "DOK";
  r.cmulti2name = "Prefix";
  r.MultiPro = 0;
  r.Drucken = {1, 2, 4, 5, 6, 7, 8, 9, 10};
  r.CabrilloName = "10M";
  // These Cabrillo values hold for both categories and are set without looking at the kind; only
  // the power is left to the table below.
  r.CabrilloAssi = "NON-ASSISTED";
  r.CabrilloOperator = "SINGLE-OP";
  r.CabrilloMode = "RTTY";
  r.CabrilloBand = "ALL";
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {1}, .cabrilloPower = "LOW"},
               {.kinds = {2}, .cabrilloPower = "QRP"}});
  r.Hilfeindex = kContestHelpTopic;
  r.ZeitBandAuto = false;
  r.SchalterAuswertungSichtbar = false;
  f.header.NutzeZus.setRaw(255);
}

// Code 23. Its call multipliers are the stations with a class N licence
// (calls from DN9), which the multiplier test knows; the block fills no list.
void tenMetreBeginnersContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "16.03.2025", "16.03.2025", "10:00:00", "12:00:00");
  r.Druckcaption = "10m-Einsteigercontest " + f.contestYear();
  setKategorien(r, {{"A) Klasse N Zulassung (DN9)", "Klasse_A"},
                    {"B) Einsteiger DN1 bis DN8 und /T", "Klasse_B"},
                    {"C) Alle anderen Teilnehmer", "Klasse_C"}});
  r.Callbegrenzung = CallBandNurMeldung;
  setBands(r.BandArray, {"10 m"});
  setModes(r.ModeArray, {"SSB"});
  // As in code 49 two kinds follow the report, so the own exchange, here the locator, stands in
  // the third field.
  setExchangeKinds(r, {7, 6});
  r.RST3caption = "LOC";
  // The locator goes in at its full length from the settings, not cut to ownLocator4.
  setShortText(r.sDrittRSTs, f.ownLocator);
  // One multiplier kind only, so the second multiplier name stays empty.
  r.MultiSet = {10};
  r.cMultiName = "Callmulti";
  r.MultiPro = 0;
  r.Drucken = {1, 2, 4, 5, 6, 7, 8, 10};
  // No category table follows: the classes A to C share band, mode and exchange, and the remaining
  // Cabrillo fields keep their cleared values.
  r.CabrilloName = "10M";
  r.Hilfeindex = kContestHelpTopic;
  r.ZeitBandAuto = false;
  r.SchalterAuswertungSichtbar = false;
  f.header.NutzeZus.setRaw(255);
}

// The blocks are local to this file and can be reached only through their row here; a new block
// without a row would leave its code with the defaults.
constexpr ContestBlockEntry kDarc10mRttyBeginnerBlocks[]{
    {49, &darc10mContest},
    {22, &darcRttyShortContest},
    {23, &tenMetreBeginnersContest},
};

}  // namespace

// The span points into the constant table, which lives as long as the program, so callers may keep
// it.
std::span<const ContestBlockEntry> darc10mRttyBeginnerContests() { return kDarc10mRttyBeginnerBlocks; }

}  // namespace qy
