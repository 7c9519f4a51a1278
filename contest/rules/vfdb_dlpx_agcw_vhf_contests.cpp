// The VFDB contest and activity days, the DLPX contest and the AGCW VHF/UHF
// contest.

#include "contest/rules/contest_blocks.h"
#include "contest/rules/module_titles.h"

namespace qy {
namespace {

// Code 89 ('Y'): each category is bound to the band/time window of its
// number, which ends one minute before the time its caption names.
void vfdbContestLocatorExchange(TContestRec& r, ContestRuleFrame& f) {
  // This adds a locator as third field, of the same kind in both directions, to the DOK exchange
  // that vfdbContest has already set up. It touches neither the second field nor MultiSet, so the
  // caller must add the locator multiplier itself.
  r.DrittRSTr = 5;
  r.DrittRSTs = 5;
  r.RST3caption = "LOC";
  setShortText(r.sDrittRSTs, f.ownLocator4());
  r.cmulti2name = "Loc";
}

void vfdbContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "12.10.2024", "12.10.2024", "12:00:00", "15:00:00");
  r.Druckcaption = "VFDB-Contest";
  // Inserting a window in the middle of the list below shifts the numbers of all later ones, and
  // the last value of the categories concerned must follow. Category 4 now points to the fourth
  // window, 70 cm on 08.06.2024 from 14:00 to 14:59.
  setKategorien(r, {{"1: 10.02. 07.00-09.00 80 m SSB", "Klasse 1", 1},
                    {"2: 10.02. 10.00-12.00 40 m SSB", "Klasse 2", 2},
                    {"3: 08.06. 12.00-14.00 2 m SSB/CW", "Klasse 3", 3},
                    {"4: 08.06. 14.00-15.00 70 cm SSB/CW", "Klasse 4", 4},
                    {"5: 12.10. 06.00-08.00 80 m CW", "Klasse 5", 5},
                    {"6: 12.10. 09.00-11.00 40 m CW", "Klasse 6", 6}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  // Ending a minute early keeps neighbouring windows apart. On 08.06.2024 the 2 m window ends at
  // 13:59 and the 70 cm window starts at 14:00, so no minute belongs to both.
  setBandBisZeiten(r, {{"10.02.2024", "07:00:00", "08:59:00", {"80 m"}},
                       {"10.02.2024", "10:00:00", "11:59:00", {"40 m"}},
                       {"08.06.2024", "12:00:00", "13:59:00", {"2 m"}},
                       {"08.06.2024", "14:00:00", "14:59:00", {"70 cm"}},
                       {"12.10.2024", "06:00:00", "07:59:00", {"80 m"}},
                       {"12.10.2024", "09:00:00", "10:59:00", {"40 m"}}});
  setDokExchange(r, f);
  r.cMultiName = "DOK";
  r.MultiPro = 0;
  r.SchalterAuswertungSichtbar = false;
  // The comparison is assigned in both directions, so any header value other than 2 switches the
  // listener mode off. It does not depend on the category number.
  r.SWLMode = f.header.ODX == 2;  // the configuration keeps the listener mark in the header
  setDistricts(r.DistriktPunkteArray, {'Z'});
  // This must follow setDistricts, since it takes over the district points as they stand at this
  // moment. Called earlier, it would miss the 'Z' entered on the line before.
  copyDistrictPointsToMultipliers(r);
  setDoks(r.DOKMultiErlaubtArray, {"VFDB", "CPU", "VO", "MORSE", "YLZ", "0POLIO", "VFDBHV", "FUBZ", "WWFF",
                                   "VFDBHQ", "GDM", "VHV21", "JSZ21", "EM24", "40WAMU", "785OZ", "JSZ22",
                                   "160FFO", "JSZ23"});
  r.Drucken = {2, 4, 5, 6};
  r.Hilfeindex = kContestHelpTopic;
  r.ZeitBandAuto = false;
  f.header.NutzeZus.setRaw(255);
  // Bands and modes come from this table alone, which is why the function has no setBands or
  // setModes call. Each category gets the single band of its window, and category 0 is treated as
  // category 1.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1}, .bands = {"80 m"}, .modes = {"SSB"}},
               {.kinds = {2}, .bands = {"40 m"}, .modes = {"SSB"}},
               {.kinds = {3}, .bands = {"2 m"}, .modes = {"SSB", "CW"}},
               {.kinds = {4}, .bands = {"70 cm"}, .modes = {"SSB", "CW"}},
               {.kinds = {5}, .bands = {"80 m"}, .modes = {"CW"}},
               {.kinds = {6}, .bands = {"40 m"}, .modes = {"CW"}}});
  // The short-wave categories count one kind of multiplier, the 2 m and 70 cm categories a second
  // one for the locator. Category 3, for example, gets {4, 5} and the third exchange field,
  // category 5 only {4}. A number above 6 matches no case, so MultiSet is not written here.
  switch (f.teilnahmeart()) {
    case 0:
    case 1:
    case 2:
    case 5:
    case 6:
      r.MultiSet = {4};
      break;
    case 3:
    case 4:
      r.MultiSet = {4, 5};
      vfdbContestLocatorExchange(r, f);
      break;
  }
}

// Code 111 ('o').
void vfdbActivityDays(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  // First and last day both count, so the period covers seven full days.
  setContestPeriod(r, "06.11.2023", "12.11.2023", "00:00:00", "23:59:59");
  r.Druckcaption = "VFDB-Aktivitätstage";
  setKategorien(r, {{"---", "UKW"},
                    {"KW \"Lizensierte\"", "KW"},
                    {"--", "UKW SWL"},
                    {"KW SWL", "KW SWL"}});
  r.Callbegrenzung = CallSpecial;
  setModes(r.ModeArray, {"SSB", "CW", "FM", "DIGITAL"});
  setDokExchange(r, f);
  r.MultiSet = {4, 18};
  r.cMultiName = "DOK";
  r.MultiPro = 1;
  r.SchalterAuswertungSichtbar = false;
  setDistricts(r.DistriktPunkteArray, {'Z'});
  // The list holds 25 letters, the alphabet without J. It sets which districts may count as
  // multipliers, while the points list above holds only 'Z', so the two must be maintained
  // separately.
  setDistricts(r.DistriktMultiErlaubtArray, {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'K', 'L', 'M', 'N',
                                             'O', 'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z'});
  r.Drucken = {1, 2, 3, 4, 5, 6};
  r.Hilfeindex = kContestHelpTopic;
  r.ZeitBandAuto = false;
  f.header.NutzeZus.setRaw(255);
  const QStringList vhfAndMicrowaves{"2 m", "70 cm", "23 cm", "13 cm", "9 cm", "6 cm", "3 cm"};
  const std::uint8_t t = f.teilnahmeart();
  // Category 0 falls in with category 1 and gets the VHF and microwave bands without listener
  // mode. For a number above 4 neither the bands nor SWLMode is written.
  if (t <= 4) {  // 2 and 4 on short wave, 3 and 4 listeners
    // The condition covers the whole "t == 2 || t == 4" before the question mark. Category 3 thus
    // gets the seven bands from 2 m to 3 cm, category 4 gets 80 m and 40 m, and both are
    // listeners.
    setBands(r.BandArray, t == 2 || t == 4 ? QStringList{"80 m", "40 m"} : vhfAndMicrowaves);
    r.SWLMode = t >= 3;
  }
}

// Code 33 ('!').
void dlpxContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "08.12.2024", "08.12.2024", "14:00:00", "16:00:00");
  r.Druckcaption = "DLPX-Contest";
  setKategorien(r, {{"VFDB SSB", "VFDB SSB"},
                    {"VFDB CW", "VFDB CW"},
                    {"Gäste SSB", "Gaeste SSB"},
                    {"Gäste CW", "Gaeste CW"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  setBands(r.BandArray, {"80 m"});
  // The table sets only the mode, because all four categories share the 80 m band. Odd numbers are
  // SSB and even ones CW, with 0 joining the SSB entry.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1, 3}, .modes = {"SSB"}},
               {.kinds = {2, 4}, .modes = {"CW"}}});
  setExchangeKinds(r, {7, 4});
  r.RST2caption = "lfd.Nr";
  r.RST3caption = "DOK";
  // The DOK is the third exchange field, after the serial number, so the station's own DOK goes to
  // sDrittRSTs. Contests that start the exchange with the DOK write it to sZweitRSTs.
  setShortText(r.sDrittRSTs, f.headerDokOrNM());
  r.MultiSet = {10, 22};
  r.cMultiName = "Prefix";
  r.cmulti2name = "Callmulti";
  r.MultiPro = 1;
  r.SchalterAuswertungSichtbar = false;
  setCallMultiErlaubt(r, 33);
  r.Drucken = {1, 2, 4, 5, 6};
  r.Hilfeindex = kContestHelpTopic;
  r.ZeitBandAuto = false;
  f.header.NutzeZus.setRaw(255);
}

// Code 56 ('8'). The file name parts carry the month in which the rules
// are loaded.
void agcwVhfUhfContest(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "28.09.2024", "28.09.2024", "14:00", "18:00");
  r.Druckcaption = "AGCW - VHF/UHF-Contest 2024";
  // The two names differ only in their ending, so the 2 m and 70 cm logs of one station are kept
  // apart. The power class does not enter the name.
  const QString vhf = f.fileNameOfTheMonth("VHFUHF", "_VHF");
  const QString uhf = f.fileNameOfTheMonth("VHFUHF", "_UHF");
  // The order matters to the switch at the end of the function: each class stands first with 2 m,
  // then with 70 cm. Moving a row here without moving its case would give a category the wrong
  // band or class letter.
  setKategorien(r, {{"A: bis 5 Watt Output VHF 2m", vhf},
                    {"A: bis 5 Watt Output UHF 70cm", uhf},
                    {"B: 5-50W Output VHF 2m", vhf},
                    {"B: 5-50W Output UHF 70cm", uhf},
                    {"C: mehr als 50W Output VHF 2m", vhf},
                    {"C: mehr als 50W Output UHF 70cm", uhf}});
  r.Callbegrenzung = CallBandNurMeldung;
  setModes(r.ModeArray, {"CW"});
  // Three kinds describe the second to fourth fields. The class letter is sent in the third and is
  // filled in by the switch below, while the locator in the fourth is the same for every category.
  setExchangeKinds(r, {7, 99, 6});
  r.RST4caption = "LOC";
  setShortText(r.sViertRSTs, f.ownLocator);
  // An empty set means that no multiplier kind is selected, and the three names are cleared to
  // match, so no text from earlier settings stays behind.
  r.MultiSet = {};
  r.cMultiName.clear();
  r.cmulti2name.clear();
  r.cmulti3name.clear();
  r.MultiPro = 0;
  r.Drucken = {1, 2, 4, 5, 6, 7, 10, 13};
  r.Hilfeindex = kContestHelpTopic;
  r.ZeitBandAuto = false;
  // Odd categories work on 2 m and even ones on 70 cm, and the letter changes after every second
  // number. Category 4, for example, gives 70 cm and "B". Category 0 counts as 1, and a number
  // above 6 sets neither band nor letter.
  switch (f.teilnahmeart()) {
    case 0:
    case 1:
      setBands(r.BandArray, {"2 m"});
      setShortText(r.sDrittRSTs, "A");
      break;
    case 2:
      setBands(r.BandArray, {"70 cm"});
      setShortText(r.sDrittRSTs, "A");
      break;
    case 3:
      setBands(r.BandArray, {"2 m"});
      setShortText(r.sDrittRSTs, "B");
      break;
    case 4:
      setBands(r.BandArray, {"70 cm"});
      setShortText(r.sDrittRSTs, "B");
      break;
    case 5:
      setBands(r.BandArray, {"2 m"});
      setShortText(r.sDrittRSTs, "C");
      break;
    case 6:
      setBands(r.BandArray, {"70 cm"});
      setShortText(r.sDrittRSTs, "C");
      break;
  }
}

// vfdbContestLocatorExchange has the same signature as the functions listed here but is left out
// on purpose of use: it is only a step of vfdbContest and sets up no contest by itself.
constexpr ContestBlockEntry kVfdbDlpxAgcwVhfBlocks[]{
    {89, &vfdbContest},
    {111, &vfdbActivityDays},
    {33, &dlpxContest},
    {56, &agcwVhfUhfContest},
};

}  // namespace

// Callers get a view of the constant table and own nothing. Its entries cannot be changed through
// the span, as the element type is const.
std::span<const ContestBlockEntry> vfdbDlpxAgcwVhfContests() { return kVfdbDlpxAgcwVhfBlocks; }

}  // namespace qy
