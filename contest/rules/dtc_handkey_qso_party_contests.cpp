// The DTC contest, the hand-key party and two QSO parties: CW and mixed
// contests with power classes, names, ages, postcodes and free-text
// exchanges.

#include "contest/rules/contest_blocks.h"
#include "contest/rules/module_titles.h"

namespace qy {
namespace {

// Code 68 ('D').
void dtcContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "01.04.2024", "01.04.2024", "06:00:00", "09:00:00");
  r.Druckcaption = "DTC-Contest " + f.contestYear();
  setKategorien(r, {{"Klasse 1: mehr als 25 W Output", "Klasse 1"},
                    {"Klasse 2: 5 - 25 W Output", "Klasse 2"},
                    {"Klasse 3: max. 5 W Output (QRP)", "Klasse 3"},
                    {"Klasse 4: SWLs", "Klasse 4"}});
  r.Callbegrenzung = CallBandNurMeldung;
  r.Drucken = {1, 2, 3, 4, 5, 6, 7};
  r.Hilfeindex = kContestHelpTopic;
  f.header.NutzeZus.setRaw(255);
  // Covers the kinds 0 to 4, the value being unsigned. A higher kind gets no modes, bands,
  // multipliers or exchange from this block and keeps the loader's values.
  if (f.teilnahmeart() <= 4) {
    setModes(r.ModeArray, {"CW"});
    setBands(r.BandArray, {"80 m", "40 m"});
    r.MultiSet = {2, 3, 4, 10};
    r.cMultiName = "DOK";
    r.cmulti2name = "DXCC";
    r.cmulti3name = "Callmulti";
    setExchangeKinds(r, {7});
    r.RST2caption = "Nr";
    // The helper above is given only one kind, so the third field is set by hand for both
    // directions, received and sent. The value 4 is the one that goes with the DOK caption in the
    // codes 22 and 49 too.
    r.DrittRSTr = 4;
    r.DrittRSTs = 4;
    r.RST3caption = "DOK";
    r.Callbegrenzung = CallBandNurMeldung;
  }
  // Kind 0 is handled like the transmitting classes 1 to 3, so a header without a chosen class
  // still gets a usable exchange.
  switch (f.teilnahmeart()) {
    case 0:
    case 1:
    case 2:
    case 3:
      setShortText(r.sZweitRSTs, QString());
      // A header with DOK "X01" sends "X01", one without sends "NM". Code 49 solves the same case
      // differently, by dropping the third field.
      setShortText(r.sDrittRSTs, f.headerDokOrNM());
      break;
    // A listener sends nothing, so the sent texts stay as the loader cleared them.
    case 4: r.SWLMode = true; break;
  }
  setCallMultiErlaubt(r, 68);  // after the branches, which set MultiSet
}

// Code 113 ('q').
void handtastenparty(TContestRec& r, ContestRuleFrame& f) {
  // No contest period is set in this block, unlike the other three here, so the record keeps the
  // one it was cleared to.
  setModuleTitles(r);
  r.Druckcaption = "Handtastenparty " + f.contestYear();
  // Two bands times four classes: rows 1 to 4 are the 80 m party, rows 5 to 8 the 40 m party. The
  // switch below relies on this order, so a row inserted in between would shift band and class of
  // those after it.
  setKategorien(r, {{"HTP80 A: 5 W out (10 W in)", "HTP80 Klasse A"},
                    {"HTP80 B: 50 W out (100 W in)", "HTP80 Klasse B"},
                    {"HTP80 C: 150 W out (300 W in)", "HTP80 Klasse C"},
                    {"HTP80 D: SWL", "HTP80 Klasse D"},
                    {"HTP40 A: 5 W out (10 W in)", "HTP40 Klasse A"},
                    {"HTP40 B: 50 W out (100 W in)", "HTP40 Klasse B"},
                    {"HTP40 C: 150 W out (300 W in)", "HTP40 Klasse C"},
                    {"HTP40 D: SWL", "HTP40 Klasse D"}});
  r.Callbegrenzung = CallBandNurMeldung;
  setModes(r.ModeArray, {"CW"});
  // Three kinds for the second to fourth field, matching the three captions that follow.
  setExchangeKinds(r, {7, 99, 99});
  r.RST2caption = "Nr";
  r.RST3caption = "Klasse";
  // An operator "Anna Muster" with ODX 45 gets the text "Anna/45"; with ODX 0 or -1 it is just
  // "Anna", without the slash.
  r.RST4caption = "Name, Alter";
  // The name and, when the header holds it, the operator's age.
  setShortText(r.sViertRSTs, f.ownFirstName() + (f.header.ODX > 0 ? "/" + f.odxText() : QString()));
  // No multiplier kinds, hence no multiplier names either.
  r.MultiSet = {};
  r.Drucken = {1, 2, 3, 4, 5, 6, 7};
  r.Hilfeindex = kContestHelpTopic;
  // Sets the class letter and the single band. From 5 on the letter is that of the kind four
  // lower: kind 6 is class B like kind 2, but on 40 m. Kind 0 counts as kind 1, and a kind above 8
  // gets neither letter nor band.
  switch (f.teilnahmeart()) {
    case 0:
    case 1:
      setShortText(r.sDrittRSTs, "A");
      setBands(r.BandArray, {"80 m"});
      break;
    case 2:
      setShortText(r.sDrittRSTs, "B");
      setBands(r.BandArray, {"80 m"});
      break;
    case 3:
      setShortText(r.sDrittRSTs, "C");
      setBands(r.BandArray, {"80 m"});
      break;
    case 4:
      // Listeners too get their class letter; SWLMode is what sets this kind apart from the
      // others.
      setShortText(r.sDrittRSTs, "D");
      setBands(r.BandArray, {"80 m"});
      r.SWLMode = true;
      break;
    case 5:
      setShortText(r.sDrittRSTs, "A");
      setBands(r.BandArray, {"40 m"});
      break;
    case 6:
      setShortText(r.sDrittRSTs, "B");
      setBands(r.BandArray, {"40 m"});
      break;
    case 7:
      setShortText(r.sDrittRSTs, "C");
      setBands(r.BandArray, {"40 m"});
      break;
    case 8:
      setShortText(r.sDrittRSTs, "D");
      setBands(r.BandArray, {"40 m"});
      r.SWLMode = true;
      break;
  }
}

// Code 53 ('5').
void funkertagQsoParty(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "12.06.2021", "12.06.2021", "06:00:00", "16:00:00");
  r.Druckcaption = "Funkertag-QSO-Party " + f.contestYear();
  setKategorien(r, {{"Kategorie A: Sendeamateure Allband (3,5 MHz bis 440 MHz)", "Klasse A"},
                    {"Kategorie B: Sendeamateure UKW (144 u. 440 MHz)", "Klasse B"},
                    {"Kategorie C: Sendeamateure Digital (3,5 MHz bis 440 MHz)", "Klasse C"},
                    {"Kategorie D: SWL (3,5 MHz bis 440 MHz)", "Klasse D"},
                    {"Checklog", "Checklog"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  setModes(r.ModeArray, {"SSB", "CW", "FM", "DIGITAL"});
  // The one field after the report carries the postcode area: "34117" in the header gives "34",
  // and a header without postcode gives an empty text.
  setExchangeKinds(r, {15});
  // The postcode area: the first two characters of the header's postcode.
  setShortText(r.sZweitRSTs, shortText(f.header.stdPLZ_ukwmodevorgabe).left(2));
  r.MultiSet = {15};
  r.cMultiName = "PLZ";
  r.MultiPro = 1;
  r.nMultiMal = true;
  r.Drucken = {3, 4, 5, 6};
  r.Hilfeindex = kContestHelpTopic;
  // The named list keeps its strings alive until the function returns, so several cases can share
  // it. It must not be stored beyond that, since an initializer_list does not own its elements.
  const std::initializer_list<QString> eightBands{"80 m", "40 m", "20 m", "15 m", "10 m", "6 m", "2 m", "70 cm"};
  // Each kind from 0 to 5 gets its bands here; a higher one gets none. The checklog, kind 5, is
  // treated like the all-band category.
  switch (f.teilnahmeart()) {
    case 0:
    case 1: setBands(r.BandArray, eightBands); break;
    case 2: setBands(r.BandArray, {"2 m", "70 cm"}); break;
    case 3:
      setBands(r.BandArray, eightBands);
      // Narrows the mode list that was set for all categories above, and so has to come after it.
      setModes(r.ModeArray, {"DIGITAL"});
      break;
    case 4:
      setBands(r.BandArray, eightBands);
      r.SWLMode = true;
      break;
    case 5: setBands(r.BandArray, eightBands); break;
  }
}

// Code 80 ('P').
void februarQsoParty(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "07.02.2022", "07.02.2022", "07:00:00", "16:00:00");
  r.Druckcaption = moduleTitle() + " Februar-QSO-Party 2021";
  setKategorien(r, {{"Kategorie A:  Sendeamateure Allband  ( 3,5 MHz bis 440 MHz )", "Klasse A"},
                    {"Kategorie B:  Sendeamateure UKW  ( 144 MHz bis 440 MHz )", "Klasse B"},
                    {"Kategorie C:  Sendeamateure nur Digital ( 3,5 MHz bis 440 MHz )", "Klasse C"},
                    {"Kategorie D:  SWL ( 3,5 MHz bis 440 MHz )", "Klasse D"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  setModes(r.ModeArray, {"SSB", "CW", "FM", "DIGITAL"});
  setExchangeKinds(r, {99});
  // The exchange is the header's number in two digits: 7 is sent as "07", and -1, for no number,
  // as "XX".
  setShortText(r.sZweitRSTs, f.odxTwoDigitsOrXX());
  r.MultiSet = {};
  r.MultiPro = 1;
  r.nMultiMal = true;
  r.SchalterAuswertungSichtbar = false;
  r.Drucken = {3, 4, 5, 6};
  r.Hilfeindex = kContestHelpTopic;
  // The same bands as in code 53 except 6 m, which is why the two blocks do not share one list.
  const std::initializer_list<QString> sevenBands{"80 m", "40 m", "20 m", "15 m", "10 m", "2 m", "70 cm"};
  // Kind 0 falls to the all-band category. There is no checklog category here, so the kinds end at
  // 4.
  switch (f.teilnahmeart()) {
    case 0:
    case 1: setBands(r.BandArray, sevenBands); break;
    case 2: setBands(r.BandArray, {"2 m", "70 cm"}); break;
    case 3:
      setBands(r.BandArray, sevenBands);
      setModes(r.ModeArray, {"DIGITAL"});
      break;
    case 4:
      setBands(r.BandArray, sevenBands);
      r.SWLMode = true;
      break;
  }
}

// The codes are character values written as numbers: the row 53 answers to the character '5'. The
// order of the rows is the order in which the codes of this group are listed.
constexpr ContestBlockEntry kDtcHandKeyQsoPartyBlocks[]{
    {68, &dtcContest},
    {113, &handtastenparty},
    {53, &funkertagQsoParty},
    {80, &februarQsoParty},
};

}  // namespace

// Hands out a view of the constant table without copying it; the entry count travels with the
// span, so adding a row needs no change here.
std::span<const ContestBlockEntry> dtcHandKeyQsoPartyContests() { return kDtcHandKeyQsoPartyBlocks; }

}  // namespace qy
