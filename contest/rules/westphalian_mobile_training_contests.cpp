// Short regional activities: the Westphalian activity evenings and days, the
// mobile contest on 80 m and the training contest on 2 m. The evenings give
// times but no dates, so each log's header carries the date of its evening.

#include "contest/rules/contest_blocks.h"
#include "contest/rules/module_titles.h"

namespace qy {
namespace {

// Code 50 ('2').
void wnqac(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  // The two times are written directly, because setContestPeriod would also need dates and this
  // evening has none of its own.
  r.zeitvon = "19:00:00";
  r.zeitbis = "21:00:00";
  r.Druckcaption = "WNQAC";
  // The inner braces form one category that has a caption only, without a file name part or a
  // window number.
  setKategorien(r, {{"alle"}});
  r.Callbegrenzung = CallBandNurMeldung;
  setBands(r.BandArray, {"2 m"});
  setModes(r.ModeArray, {"SSB", "CW", "FM"});
  // There is no serial number in this exchange. Both fields are fixed for the station, the DOK in
  // the second and the locator in the third, so both sent texts are filled in below.
  setExchangeKinds(r, {4, 5});
  r.RST2caption = "DOK";
  r.RST3caption = "LOC";
  setShortText(r.sZweitRSTs, f.headerDokOrNM());
  setShortText(r.sDrittRSTs, f.ownLocator4());
  r.MultiSet = {4, 5};
  r.cMultiName = "DOK";
  r.cmulti2name = "Loc";
  r.MultiPro = 0;
  r.SchalterAuswertungSichtbar = false;
  // The list names the DOKs one by one, 1N to 13N and WN, fourteen in all. No district letter is
  // added, unlike in wnc below.
  setDoks(r.DOKMultiErlaubtArray,
          {"1N", "2N", "3N", "4N", "5N", "6N", "7N", "8N", "9N", "10N", "11N", "12N", "13N", "WN"});
  r.Drucken = {1, 2, 3, 4, 5, 6};
  r.Hilfeindex = kContestHelpTopic;
  r.ZeitBandAuto = false;
  f.header.NutzeZus.setRaw(255);
}

// Code 51 ('3').
void wnc(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  r.Druckcaption = "WNC";
  setKategorien(r, {{"SSB/CW"},
                    {"SWL"}});
  r.Callbegrenzung = CallBandNurMeldung;
  setBands(r.BandArray, {"80 m", "40 m", "10 m"});
  setModes(r.ModeArray, {"SSB", "CW"});
  setDokExchange(r, f);
  r.MultiSet = {4};
  r.cMultiName = "DOK";
  r.MultiPro = 0;
  r.SchalterAuswertungSichtbar = false;
  // These are the fourteen DOKs of wnqac and four more that begin with Z. The lists are separate
  // copies, so a new DOK has to be entered in each contest where it should count.
  setDoks(r.DOKMultiErlaubtArray, {"1N", "2N", "3N", "4N", "5N", "6N", "7N", "8N", "9N", "10N", "11N", "12N",
                                   "13N", "WN", "Z14", "Z41", "Z60", "Z80"});
  setDistricts(r.DistriktMultiErlaubtArray, {'N'});
  r.Drucken = {1, 2, 3, 4, 5, 6};
  // Category 2 is the "SWL" entry of the list above. Every other number, 0 included, switches the
  // listener mode off.
  r.SWLMode = f.teilnahmeart() == 2;
  r.Hilfeindex = kContestHelpTopic;
  r.ZeitBandAuto = false;
  f.header.NutzeZus.setRaw(255);
}

// The activity days of the districts N and O: an evening on 2 m and 70 cm,
// the DOK exchanged, the district's DOKs and its letter the multipliers.
void westfalenActivityDay(TContestRec& r, ContestRuleFrame& f, const QString& caption,
                          std::initializer_list<QString> doks, char16_t district) {
  // The function sets what both activity days have in common. Categories, Callbegrenzung and
  // Drucken differ between the two, so each caller has to set them after this call.
  setModuleTitles(r);
  r.zeitvon = "19:00";
  r.zeitbis = "21:00";
  r.Druckcaption = caption;
  setBands(r.BandArray, {"2 m", "70 cm"});
  setModes(r.ModeArray, {"SSB", "CW", "FM"});
  setDokExchange(r, f);
  r.MultiSet = {4};
  r.cMultiName = "DOK";
  r.MultiPro = 0;
  r.SchalterAuswertungSichtbar = false;
  // The DOK list is a temporary of the calling expression and lives only until this function
  // returns to it. It may be read here, but a reference to it must not be kept.
  setDoks(r.DOKMultiErlaubtArray, doks);
  setDistricts(r.DistriktMultiErlaubtArray, {district});
  r.Hilfeindex = kContestHelpTopic;
  r.ZeitBandAuto = false;
  f.header.NutzeZus.setRaw(255);
}

// Code 99 ('c').
void westfalenNordActivityDay(TContestRec& r, ContestRuleFrame& f) {
  // The shared part comes first, then the lines below add what is particular to this day. Further
  // DOKs belong in this list, and the district letter 'N' is passed separately from them.
  westfalenActivityDay(r, f, "Westfalen Nord Aktivitätstag", {"WN", "Z14", "Z34", "Z41", "Z60", "Z80", "DVN", "YLN"},
                       'N');
  setKategorien(r, {{"alle"}});
  // Here the two days part: this one uses CallNichtDoppelt, the southern one CallBandNurMeldung,
  // which is why the shared function leaves the field alone.
  r.Callbegrenzung = CallNichtDoppelt;
  r.Drucken = {1, 2, 3, 4, 5, 6};
}

// Code 121 ('y').
void westfalenSuedActivityDay(TContestRec& r, ContestRuleFrame& f) {
  westfalenActivityDay(r, f, "Westfalen Süd Aktivitätstag",
                       {"DWS", "Z03", "Z38", "Z92", "Z93", "DVO", "YLO", "NOTO"}, 'O');
  setKategorien(r, {{"Einmann-Station (Single-OP)", "single-op"},
                    {"Mehrmann-Station (Multi-OP)", "multi-op"}});
  r.Callbegrenzung = CallBandNurMeldung;
  r.Drucken = {4, 5, 6, 9};
  // The Cabrillo fields are set only for this day and not in the shared function, so the northern
  // day passes through without them. Power, mode and band are the same for both categories.
  r.CabrilloName = "Westfalen Süd Aktivitätstag";
  r.CabrilloAssi = "NON-ASSISTED";
  r.CabrilloPower = "HIGH";
  r.CabrilloMode = "MIXED";
  r.CabrilloBand = "ALL";
  // Only the operator field depends on the category, and the multi-operator entry also brings a
  // note about the operators. The table has no entry for category 0, so the single-operator entry
  // does not cover a log without a chosen category.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {1}, .cabrilloOperator = "SINGLE-OP"},
               {.kinds = {2}, .cabrilloOperator = "MULTI-OP", .cabrilloHinweis = cabrilloOperatorNote()}});
}

// Code 109 ('m').
void mobileContest80m(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  r.zeitvon = "05:30";
  r.zeitbis = "07:30";
  r.Druckcaption = "Großraum-Mobilwettbewerb 80m " + f.contestYear();
  setKategorien(r, {{"alle"}});
  r.Callbegrenzung = CallBandNurMeldung;
  setBands(r.BandArray, {"80 m", "2 m", "70 cm"});
  setModes(r.ModeArray, {"CW", "SSB", "FM"});
  // The participant number takes the second field and the locator the third. The number is fixed
  // for the station, so it is sent from the header and not counted up per contact.
  setExchangeKinds(r, {99, 6});
  r.RST2caption = "Teiln.Nr.";
  r.RST3caption = "LOC";
  // The participant number the configuration keeps in the header.
  setShortText(r.sZweitRSTs, f.header.ODX > 0 ? f.odxFiveDigits() : QString());
  setShortText(r.sDrittRSTs, f.ownLocator);
  // No multiplier kind is selected, and the names are emptied along with the set so that no old
  // label remains.
  r.MultiSet = {};
  r.cMultiName.clear();
  r.cmulti2name.clear();
  r.cmulti3name.clear();
  r.MultiPro = 0;
  r.Drucken = {1, 2, 4, 5, 6, 7, 10};
  r.Hilfeindex = kContestHelpTopic;
  r.ZeitBandAuto = false;
}

// Code 12. The file name parts carry the month in which the rules are
// loaded.
void trainingContest2m(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  // Only the day is given, first and last being the same, so the two dates are written directly
  // without the times that setContestPeriod would ask for.
  r.DatumVon = "25.08.2024";
  r.Datumbis = "25.08.2024";
  r.Druckcaption = "Ausbildungscontest SSB,FM/2m";
  // Each category passes its own prefix, so the five file name parts differ even when they are
  // made in the same month.
  setKategorien(r, {{"Stationen mit Ausbildungsrufzeichen (DN1-8)", f.fileNameOfTheMonth("DN-", "_VHF")},
                    {"Trainee-Stationen", f.fileNameOfTheMonth("Trainee-", "_UHF")},
                    {"Stationen mit Klasse N Zulassung (DN9)", f.fileNameOfTheMonth("KlasseN-", "_VHF")},
                    {"Einsteiger < Jahr", f.fileNameOfTheMonth("Einsteiger-", "_UHF")},
                    {"Fortgeschrittene", f.fileNameOfTheMonth("Fortgeschrittene-", "_VHF")}});
  r.Callbegrenzung = CallBandNurMeldung;
  setBands(r.BandArray, {"2 m"});
  setModes(r.ModeArray, {"SSB", "FM"});
  setExchangeKinds(r, {7, 6});
  r.RST3caption = "LOC";
  setShortText(r.sDrittRSTs, f.ownLocator);
  r.MultiSet = {};
  r.cMultiName.clear();
  r.cmulti2name.clear();
  r.cmulti3name.clear();
  r.Drucken = {1, 2, 4, 5, 6, 7, 10, 13};
  r.Hilfeindex = kContestHelpTopic;
  r.ZeitBandAuto = false;
}

// westfalenActivityDay cannot stand here, as it needs a caption, a DOK list and a district letter
// besides the two usual arguments. The entries for 99 and 121 are thin functions that supply them.
constexpr ContestBlockEntry kWestphalianMobileTrainingBlocks[]{
    {50, &wnqac},
    {51, &wnc},
    {99, &westfalenNordActivityDay},
    {121, &westfalenSuedActivityDay},
    {109, &mobileContest80m},
    {12, &trainingContest2m},
};

}  // namespace

// The span takes its length from the array, so a new entry in the table reaches the callers
// without a change here.
std::span<const ContestBlockEntry> westphalianMobileTrainingContests() { return kWestphalianMobileTrainingBlocks; }

}  // namespace qy
