// Two club contests: the IPARC contest, which knows its members by a keyword
// in the exchange, and the DIG QSO party, which exchanges member numbers.

#include "contest/rules/contest_blocks.h"
#include "contest/rules/module_titles.h"

namespace qy {
namespace {

// Code 90 ('Z').
void iparcContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "02.11.2024", "03.11.2024", "06:00:00", "18:00:00");
  r.Druckcaption = "IPARC-Contest";
  // Clubs, individual stations and listeners each have a CW and an SSB category, numbered 1 to 6
  // in this order. setCategory below relies on these numbers.
  setKategorien(r, {{"A-CW: Klub- und Sonderstationen ", "Klasse A-CW"},
                    {"A-SSB: Klub- und Sonderstationen ", "Klasse A-SSB"},
                    {"B-CW: Individualstationen", "Klasse B-CW"},
                    {"B-SSB: Individualstationen", "Klasse B-SSB"},
                    {"C-CW: SWL", "Klasse C-CW"},
                    {"C-SSB: SWL", "Klasse C-SSB"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  r.ZeitBandAuto = false;
  // The received side has three extra fields, the sent side just two: a US state is taken down
  // when it arrives, but none is set up for sending.
  r.ZweitRSTr = 7;
  r.DrittRSTr = 99;
  r.ViertRSTr = 12;
  r.ZweitRSTs = 7;
  r.DrittRSTs = 99;
  r.RST4caption = "US-State";
  // A member station (the header's switch) sends the club's keyword.
  setShortText(r.sDrittRSTs, f.header.stdeigenbau_ukwrstsnichtsperren ? QStringLiteral("IPA") : QString());
  r.MultiSet = {2, 3, 12};
  r.cMultiName = "DXCC";
  r.cmulti2name = "US-State";
  r.MultiPro = 0;
  r.MultiMalPunkteProBand = true;
  // Multipliers and points look for the same keyword that a member station sends in its third
  // field. If the club's word changes, all three places have to change together.
  r.KennwortInRSTrMulti = "IPA";
  r.KennwortInRSTrPunkte = "IPA";
  r.SchalterAuswertungSichtbar = false;
  r.Drucken = {1, 2, 4, 5, 6, 9};
  r.CabrilloName = "IPARC-Contest";
  r.CabrilloAssi = "NON-ASSISTED";
  r.CabrilloBand = "ALL";
  r.Hilfeindex = kContestHelpTopic;
  f.header.NutzeZus.setRaw(255);
  // The operator entry has no general value in this function, so each row names one: the club
  // classes 1 and 2 are MULTI-OP, the others SINGLE-OP. Categories 5 and 6 have rows of their own,
  // so .swl can be set right there.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1}, .modes = {"CW"}, .cabrilloMode = "CW", .cabrilloOperator = "MULTI-OP",
                .cabrilloHinweis = multiOpCabrilloHinweis()},
               {.kinds = {2}, .modes = {"SSB"}, .cabrilloMode = "SSB", .cabrilloOperator = "MULTI-OP",
                .cabrilloHinweis = multiOpCabrilloHinweis()},
               {.kinds = {3}, .modes = {"CW"}, .cabrilloMode = "CW", .cabrilloOperator = "SINGLE-OP"},
               {.kinds = {4}, .modes = {"SSB"}, .cabrilloMode = "SSB", .cabrilloOperator = "SINGLE-OP"},
               {.kinds = {5}, .modes = {"CW"}, .cabrilloMode = "CW", .cabrilloOperator = "SINGLE-OP", .swl = true},
               {.kinds = {6}, .modes = {"SSB"}, .cabrilloMode = "SSB", .cabrilloOperator = "SINGLE-OP",
                .swl = true}});
  // The bands are the same for categories 0 to 6 and are therefore not repeated in the rows. A
  // higher number leaves the band list as it was.
  if (f.teilnahmeart() <= 6) setBands(r.BandArray, {"80 m", "40 m", "20 m", "15 m", "10 m"});  // every category
}

// Code 55 ('7'): the VHF and UHF categories exchange a locator as well and
// count member numbers alone.
void digQsoPartyVhfUhf(TContestRec& r, ContestRuleFrame& f) {
  // The category rows for 2 m and 70 cm give bands but no modes, so the modes are set here.
  setModes(r.ModeArray, {"SSB", "CW", "FM"});
  r.cMultiName = "DIG";
  // Replaces the caller's {2, 3, 14, 16}, leaving the member number as the sole multiplier; this
  // must run after the caller's assignment.
  r.MultiSet = {16};
  r.DrittRSTr = 6;
  r.DrittRSTs = 6;
  setShortText(r.sDrittRSTs, f.ownLocator);
  // Compared with the caller's list, 4 is dropped and 13 added.
  r.Drucken = {1, 2, 5, 6, 9, 13};
}

// Sets the values of the short wave categories for all, then narrows them for VHF and UHF in the
// switch at the end, which must therefore stay behind the general assignments.
void digQsoParty(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  r.Druckcaption = "DIG-QSO-Party";
  setKategorien(r, {{"KW Sendeamateure SSB", "KW-SSB"},
                    {"KW Sendeamateure CW", "KW-CW"},
                    {"VHF Sendeamateure", "VHF"},
                    {"UHF Sendeamateure ", "UHF"},
                    {"FRÜHJAHRS-CONTEST"},
                    {"GEBURTSTAGS-CONTEST"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  // The March and April weekends hold the short wave bands, the day in May the other two. On that
  // day 2 m and 70 cm run at the same time, so the clock cannot tell the band; categories 3 and 4
  // each allow one of them.
  setBandBisZeiten(r, {{"09.03.2024", "12:00:00", "17:00:00", {"20 m", "15 m", "10 m"}},
                       {"10.03.2024", "07:00:00", "09:00:00", {"80 m"}},
                       {"10.03.2024", "09:00:00", "11:00:00", {"40 m"}},
                       {"13.04.2024", "12:00:00", "17:00:00", {"20 m", "15 m", "10 m"}},
                       {"14.04.2024", "07:00:00", "09:00:00", {"80 m"}},
                       {"14.04.2024", "09:00:00", "11:00:00", {"40 m"}},
                       {"11.05.2024", "13:00:00", "16:00:00", {"2 m"}},
                       {"11.05.2024", "13:00:00", "16:00:00", {"70 cm"}}});
  r.ZeitBandAuto = true;
  // The member number is exchanged as kind 16, and the same number stands for it in MultiSet.
  setExchangeKinds(r, {16});
  // The member number the configuration keeps in the header.
  setShortText(r.sZweitRSTs, f.positiveOdxText());
  r.MultiSet = {2, 3, 14, 16};
  r.MultiPro = 0;
  r.MultiProAbweichendMulti4 = 1;
  r.SchalterAuswertungSichtbar = false;
  r.Drucken = {1, 2, 4, 5, 6, 9};
  // The general name; categories 5 and 6 replace it in their rows with the name of their own
  // contest.
  r.CabrilloName = "DIG QSO-PARTY";
  r.CabrilloAssi = "NON-ASSISTED";
  r.CabrilloPower = "HIGH";
  r.CabrilloOperator = "SINGLE-OP";
  r.CabrilloMode = "MIXED";
  r.Hilfeindex = kContestHelpTopic;
  f.header.NutzeZus.setRaw(255);
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1}, .bands = {"80 m", "40 m", "20 m", "15 m", "10 m"}, .modes = {"SSB"},
                .cabrilloBand = "ALL", .cabrilloMode = "SSB"},
               {.kinds = {2}, .bands = {"80 m", "40 m", "20 m", "15 m", "10 m"}, .modes = {"CW"},
                .cabrilloBand = "ALL", .cabrilloMode = "CW"},
               {.kinds = {3}, .bands = {"2 m"}},
               {.kinds = {4}, .bands = {"70 cm"}},
               {.kinds = {5}, .bands = {"80 m"}, .modes = {"CW", "SSB"}, .cabrilloFirstBand = true,
                .cabrilloName = "FRÜHJAHRS-CONTEST"},
               {.kinds = {6}, .bands = {"80 m"}, .modes = {"CW", "SSB"}, .cabrilloFirstBand = true,
                .cabrilloName = "GEBURTSTAGS-CONTEST"}});
  // Names the multipliers to match the set that each category ends up with: DXCC and DIG on short
  // wave, DIG alone on VHF and UHF.
  switch (f.teilnahmeart()) {
    case 0:
    case 1:
    case 2:
    case 5:
    case 6:
      r.cMultiName = "DXCC";
      r.cmulti2name = "DIG";
      break;
    case 3:
      digQsoPartyVhfUhf(r, f);
      break;
    case 4:
      digQsoPartyVhfUhf(r, f);
      r.RST3caption = "LOC";
      break;
  }
}

constexpr ContestBlockEntry kIparcDigBlocks[]{
    {90, &iparcContest},
    {55, &digQsoParty},
};

}  // namespace

// Returns a view of the static table, not a copy.
std::span<const ContestBlockEntry> iparcDigContests() { return kIparcDigBlocks; }

}  // namespace qy
