// Contests whose exchange carries the operator's name, age or a free text:
// the YL party, the Women's Day, the STAYHOME event, the cultural heritage
// week and Youngsters On The Air. The YL party and the Women's Day lie on
// fixed days in the year of the contest.

#include "contest/rules/contest_blocks.h"
#include "contest/rules/module_titles.h"

namespace qy {
namespace {

// Code 114 ('r').
void ylParty(TContestRec& r, ContestRuleFrame& f) {
  // The year is read once and goes into the period, the caption and the band times, so the three
  // cannot disagree. For 2025 the party runs from 14.03.2025 to 15.03.2025.
  const QString year = f.contestYear();
  setModuleTitles(r);
  setContestPeriod(r, "14.03." + year, "15.03." + year, "19:00:00", "21:00:00");
  r.Druckcaption = "YL-Party " + year;
  setKategorien(r, {{"14.3. - 80m (SSB)", "80m", 1},
                    {"15.3. - 2m (SSB,FM)", "2m", 2}});
  r.Callbegrenzung = CallBandNurMeldung;
  // The period above runs through the night and the next day; these two windows narrow it to the
  // times when a band is really in use. Both must lie inside the period, so a change of one has to
  // be checked against the other.
  setBandBisZeiten(r, {{"14.03." + year, "19:00:00", "20:59:00", {"80 m"}},
                       {"15.03." + year, "19:30:00", "20:29:00", {"2 m"}}});
  // Kinds and captions match by position: 20 is the name, 7 the serial number, 4 the DOK. Name and
  // DOK get a preset text below; the number in between gets none.
  setExchangeKinds(r, {20, 7, 4});
  r.RST2caption = "Name";
  r.RST3caption = "Nr";
  r.RST4caption = "DOK";
  setShortText(r.sZweitRSTs, f.ownNameBeforeBlank());
  setShortText(r.sViertRSTs, f.headerDok());
  r.MultiSet = {2, 3, 4};
  r.cMultiName = "DXCC";
  r.cmulti2name = "DOK";
  r.Drucken = {1, 2, 4, 5, 6, 7};
  r.Hilfeindex = kContestHelpTopic;
  r.ZeitBandAuto = false;
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1}, .bands = {"80 m"}, .modes = {"SSB"}},
               {.kinds = {2}, .bands = {"2 m"}, .modes = {"SSB", "FM"}}});
}

// Code 6, printed under the YL party's caption.
void womensDay(TContestRec& r, ContestRuleFrame& f) {
  const QString year = f.contestYear();
  setModuleTitles(r);
  setContestPeriod(r, "08.03." + year, "08.03." + year, "18:00:00", "21:00:00");
  r.Druckcaption = "YL-Party " + year;
  setKategorien(r, {{"YL", "YL"},
                    {"OM", "OM"}});
  r.Callbegrenzung = CallBandNurMeldung;
  setBands(r.BandArray, {"80 m", "40 m"});
  // Bands and modes are set directly because YL and OM share them. The participation kind is not
  // read in this function, so there is no category table to keep in step.
  setModes(r.ModeArray, {"SSB", "CW"});
  setExchangeKinds(r, {20, 99});
  r.RST2caption = "Name";
  r.RST3caption = "YL / OM";
  setShortText(r.sZweitRSTs, f.ownNameBeforeBlank());
  r.MultiSet = {};
  r.Drucken = {1, 2, 4, 5, 6, 7, 9};
  r.CabrilloName = "Women’s Day";
  r.CabrilloAssi = "NON-ASSISTED";
  r.CabrilloPower = "HIGH";
  r.CabrilloOperator = "SINGLE-OP";
  r.CabrilloMode = "MIXED";
  r.CabrilloBand = "ALL";
  r.Hilfeindex = kContestHelpTopic;
  r.ZeitBandAuto = false;
  f.header.NutzeZus.setRaw(255);
}

// Code 46 ('.'). The other stations count the STAYHOME stations as call
// multipliers, which the multiplier test recognises by their calls: the
// call list stays empty.
void stayHomeContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "06.06.2020", "07.06.2020", "10:00:00", "09:59:00");
  r.Druckcaption = "STAYHOME Contest (COVID-19 RC-EVENT)";
  // The first four entries are the STAYHOME stations, the last four the others, both in the same
  // order of modes. Entries n and n + 4 therefore share a row in the table at the end.
  setKategorien(r, {{"STAYHOME-Station CW"},
                    {"STAYHOME-Station SSB"},
                    {"STAYHOME-Station Digital"},
                    {"STAYHOME-Station Mixed"},
                    {"andere Station CW"},
                    {"andere Station SSB"},
                    {"andere Station Digital"},
                    {"andere Station Mixed"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  setBands(r.BandArray, {"80 m", "40 m", "20 m", "15 m", "10 m"});
  setExchangeKinds(r, {99});
  r.RST2caption = "Alter";
  setShortText(r.sZweitRSTs, f.odxTwoDigits());
  r.MultiSet = {};
  const std::uint8_t t = f.teilnahmeart();
  // Kinds 5 to 8 are the other stations and replace the empty set. Kind 6, for example, gets {2,
  // 3, 10} here and SSB from the rows below. Kinds 0 to 4 keep the empty set, with which logScore
  // does not use the multiplier count.
  if (t >= 5 && t <= 8) {
    r.MultiSet = {2, 3, 10};
    r.cmulti2name = "DXCC";
    r.cmulti3name = "Callmulti";
    r.MultiPro = 1;
  }
  r.Drucken = {1, 2, 4, 5, 6, 7, 8, 9, 12};
  r.CabrilloName = "COVID-19 RADIO COMMUNICATION EVENT";
  setCabrilloSingleOpHigh(r);
  r.CabrilloMode = "MIXED";
  r.CabrilloBand = "ALL";
  r.Hilfeindex = kContestHelpTopic;
  r.ZeitBandAuto = false;
  setCategory(r, t,
              {{.kinds = {0, 1, 5}, .modes = {"CW"}, .cabrilloMode = "CW"},
               {.kinds = {2, 6}, .modes = {"SSB"}, .cabrilloMode = "SSB"},
               {.kinds = {3, 7}, .modes = {"DIGITAL"}, .cabrilloMode = "DIGITAL"},
               {.kinds = {4, 8}, .modes = {"CW", "SSB", "DIGITAL"}, .cabrilloMode = "MIXED"}});
}

// Code 19. The presets carry their own captions: "Name " and the first
// name, " QTH " and the town without its postcode.
void culturalHeritageContest(TContestRec& r, ContestRuleFrame& f) {
  const QString firstName = f.ownNameBeforeBlank();
  setModuleTitles(r);
  setContestPeriod(r, "06.05.2024", "10.05.2024", "00:00:00", "23:59:00");
  r.Druckcaption = "Kulturerbe-Contest " + f.contestYear();
  setKategorien(r, {{"LP (max.100W)", "Klasse LP"},
                    {"QRP (max.5W)", "Klasse QRP"}});
  r.Callbegrenzung = CallBandTag;
  setBands(r.BandArray,
           {"160 m", "80 m",  "40 m", "30 m", "20 m", "17 m",  "15 m",  "12 m",  "10 m", "6 m",  "2 m",  "70 cm",
            "23 cm", "13 cm", "9 cm", "6 cm", "3 cm", "2190m", "1.2cm", "0.6cm", "4 m",  "60 m", "630 m"});
  setModes(r.ModeArray, {"CW"});
  setExchangeKinds(r, {20, 24});
  r.RST2caption = "Name";
  r.RST3caption = "QTH";
  // If no first name comes back, the whole own name is sent instead. The brackets are needed: +
  // binds tighter than ?:, so without them the joined text would become the condition.
  setShortText(r.sZweitRSTs, "Name " + (firstName.isEmpty() ? f.ownName : firstName) + u' ');
  setShortText(r.sDrittRSTs, " QTH " + f.ownPlace());
  r.MultiSet = {2, 3, 9};
  // logScore returns the plain points when this flag is set, although the multiplier set is
  // filled: 50 points with 12 multipliers stay 50.
  r.nMultiMal = true;
  r.MultiPro = 1;
  r.SchalterAuswertungSichtbar = false;
  r.Drucken = {4, 5, 6};
  r.Hilfeindex = kContestHelpTopic;
  r.ZeitBandAuto = false;
  f.header.NutzeZus.setRaw(255);
}

// Code 11. The configuration marks an age not given by -1.
void youngstersOnTheAir(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "20.07.2024", "20.07.2024", "08:00:00", "20:00:00");
  r.Druckcaption = "Youngsters On The Air " + f.contestYear();
  setKategorien(r, {{" a.Single OP 3 Bands (open)", "Klasse A"},
                    {"b.Single OP 3 Bands (YOTA)", "Klasse B"},
                    {"c.Single OP All Bands (open)", "Klasse C"},
                    {"d.Single OP All Bands (YOTA)", "Klasse D"},
                    {"e.Single OP All Bands 6 hours", "Klasse E"},
                    {"f.Multi OP Single Transmitter", "Klasse F"},
                    {"g.Station sponsors", "Klasse G"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  setBands(r.BandArray, {"80 m", "40 m", "20 m", "15 m", "10 m"});
  setModes(r.ModeArray, {"SSB", "CW"});
  setExchangeKinds(r, {15});
  r.RST2caption = "Alter";
  // The missing age must be caught before odxText, or the marker -1 would be handed on as if it
  // were an age; "99" is sent in its place.
  setShortText(r.sZweitRSTs, f.header.ODX == -1 ? QStringLiteral("99") : f.odxText());
  r.MultiSet = {15};
  r.cMultiName = "Alter";
  r.MultiPro = 0;
  r.SchalterAuswertungSichtbar = false;
  r.Drucken = {4, 5, 6, 9};
  r.CabrilloName = "YOTA";
  setCabrilloSingleOpHigh(r);
  r.CabrilloMode = "MIXED";
  r.CabrilloBand = "ALL";
  // The order matters: the clear comes after setCabrilloSingleOpHigh and before setCategory, so
  // that "6-HOURS" for kind 5 is not wiped again.
  r.CabrilloTime.clear();
  r.Hilfeindex = kContestHelpTopic;
  r.ZeitBandAuto = false;
  // Just two kinds depart from the single-operator settings above: 5, entry e, limits the time and
  // 6, entry f, changes the operator class. Kinds without a row need nothing more.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {5}, .cabrilloTime = "6-HOURS"},
               {.kinds = {6}, .cabrilloOperator = "MULTI-OP"}});
}

// The number is the contest type's character code, which is why 114 can also be written 'r' and 46
// '.'.
constexpr ContestBlockEntry kYlYouthSpecialEventBlocks[]{
    {114, &ylParty},
    {6, &womensDay},
    {46, &stayHomeContest},
    {19, &culturalHeritageContest},
    {11, &youngstersOnTheAir},
};

}  // namespace

std::span<const ContestBlockEntry> ylYouthSpecialEventContests() { return kYlYouthSpecialEventBlocks; }

}  // namespace qy
