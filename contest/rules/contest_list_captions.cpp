// The contest list's captions: the name of each contest type, its picture
// file in the contest folder and the name of its organiser's picture in
// the program's image collection.

#include <algorithm>
#include <iterator>

#include "contest/rules/contest_fkt.h"
#include "contest/rules/module_titles.h"
#include "settings/setups.h"

namespace {

// One row per contest type. The rows are compile-time constants holding UTF-8 literals, which
// become QStrings only when a caller asks for them. A text that does not exist is written as an
// empty literal, and the functions below test for that.
struct ListCaption {
  // Compared as a number with the UTF-16 unit of the type character, so 49 is the character '1'
  // and not the contest "1". Codes must be unique: the search stops at the first match, and a
  // second row with the same code would not be found.
  char16_t code;
  // Handed out unchanged, quotes included. Not each caption is wholly quoted: 88 and 116 have no
  // quotes at all, and 55 goes on after its closing quote.
  const char* caption;    // with the double quotes that belong to it
  // A bare file name; the folder is put in front at lookup. The rows 88, 105 and 116 have none.
  const char* picture;    // a file in the contest folder; empty for none
  // Independent of the picture file: row 12 has a file but no organiser, row 88 an organiser but
  // no file. Several rows may share one name, as the AGCW contests do.
  const char* organiser;  // empty for none
};

// clang-format off
constexpr ListCaption kListCaptions[]{
    {2, "\"CQ World-Wide DX Contest\"", "wwdx.bmp", "CQ_WWDX"},
    {3, "\"WAEDC-Contest\"", "waedc.bmp", "WAEDC"},
    {4, "\"EuropeanUnion DX Contest\"", "eudx.bmp", "EUDX"},
    {5, "\"CQ World-Wide WPX Contest\"", "wpx.bmp", "CQ_WPX"},
    {6, "\"World Woman's Day\"", "womansday.bmp", ""},
    {7, "\"IARU Kurzwellen-Contest\"", "iaru.bmp", "IARU"},
    {8, "\"FUNK.TAG Kassel\"", "funktagkassel.bmp", "Kassel"},
    {10, "\"Schlackertastenabend\"", "agcw.bmp", "AGCW"},
    {11, "\"Youngsters On The Air\"", "yota.jpg", "YOTA"},
    {12, "\"Ausbildungscontest SSB,FM/2m\"", "orvofun.jpg", ""},
    {14, "\"UKW Sommer FD\"", "fieldday.bmp", "Fieldday"},
    {15, "\"ARRL 10m Contest\"", "arrl.jpg", "ARRL"},
    {16, "\"USKA Weihnachtswettbewerb\"", "helvetia.bmp", "USKA"},
    {17, "\"IARU-Region-1 50/70 MHz Contest\"", "iaru.bmp", "IARU"},
    {18, "\"IARU-Region-1 145MHz Contest\"", "iaru.bmp", "IARU"},
    {19, "\"Aktivitätswoche Kulturerbe CW\"", "eudx.bmp", ""},
    {20, "\"National Mountain Day\"", "helvetia.bmp", "USKA"},
    {21, "\"RSGB IOTA Contest\"", "iota.bmp", "IOTA"},
    {22, "\"DARC RTTY-Kurzcontest\"", "darclogo.bmp", "DARC"},
    {23, "\"DN-Start 10m-Einsteigercontest\"", "dnstart4.bmp", ""},
    {33, "\"DLPX-Contest\"", "vfdb.bmp", "VFDB"},
    {46, "\"STAYHOME Contest (COVID-19 RC-EVENT)\"", "Stayhome.bmp", ""},
    {49, "\"DARC 10 m-Contest\"", "darclogo.bmp", "DARC"},
    {50, "\"Westfalen Nord QRP Aktivitäts Contest\"", "westfalen-nord.bmp", "DL-N"},
    {51, "\"Westfalen Nord Contest\"", "westfalen-nord.bmp", "DL-N"},
    {52, "\"Party des Radio Telegraphy Club e.V.\"", "rtc.bmp", "RTC"},
    {53, "\"Funkertag-QSO-Party\"", "party062005.bmp", ""},
    {54, "\"HSC-CW-Contest\"", "hsc.bmp", "HSC"},
    {55, "\"DIG-QSO-Party\" " "und Kurzconteste", "digparty.bmp", "DIG"},
    {56, "\"AGCW - VHF/UHF-Contest\"", "agcw.bmp", "AGCW"},
    {57, "\"IARU-Region-1-Fieldday\"", "fieldday.bmp", "Fieldday"},
    {65, "\"Deutscher Telegraphie-Contest\"", "agcw.bmp", "AGCW"},
    {66, "\"Baden - Württemberg Aktivität\"", "bwa.bmp", "DL-AP"},
    {67, "\"Brandenburg-Berlin-Contest\"", "bb.bmp", "DL-DY"},
    {68, "\"Deutschland Contest des DTC e.V.\"", "dtc.bmp", "DTC"},
    {69, "\"Europatag der Schulstationen\"", "eutag.bmp", "Eurotag"},
    {70, "\"Aktivitätswettbewerb Franken\"", "franken.bmp", "DL-B"},
    {71, "\"Hessencontest\"", "hessen.bmp", "DL-F"},
    {72, "\"Holyland - Contest\"", "holyland.bmp", "IARC"},
    {73, "\"Kurzwellenaktivitätstag Nordsee\"", "nordsee.bmp", ""},
    {74, "\"Hamburg Contest\"", "hamburg.bmp", "DL-E"},
    {75, "\"Herbstcontest Köln-Aachen\"", "koelnaachen.bmp", "DL-G"},
    {76, "\"Aktivitätsabende (Ruhrgebietscontest)\"", "ruhrgebiet.bmp", "DL-L"},
    {78, "\"Nordic Activity Contest\"", "nac.bmp", "Nordic"},
    {79, "\"Aktivitätswochenende Schleswig-Holstein\"", "sh.bmp", "DL-M"},
    {80, "\"Februar-QSO-Party\"", "party022005.bmp", ""},
    {81, "\"Schwabenkontest\"", "schwaben.bmp", "DL-T"},
    {82, "\"Rheinland-Pfalz - Aktivitätsabende\"", "rheinlandpfalz.bmp", "DL-K"},
    {83, "\"Aktivitätswettbewerbe H, S, W\"", "hsw.bmp", "DL-HSW"},
    {84, "\"Thüringen-Contest\"", "thueringen.bmp", "DL-X"},
    {85, "\"Bayern-Ost-Contest\"", "boc.bmp", "DL-U"},
    {86, "\"Mecklenburg-Vorpommern - Contest\"", "mvp.bmp", "DL-V"},
    {87, "\"Worked All Germany (WAG) Contest\"", "wag.bmp", "DL_alle"},
    {88, "DARC-Weihnachtswettbewerb", "", "XMAS"},
    {89, "\"VFDB-Contest\"", "vfdb.bmp", "VFDB"},
    {90, "\"IPARC-Contest\"", "iparc.bmp", "IPARC"},
    {97, "\"Nordrhein-Aktivität\"", "nordrhein.bmp", "DL-R"},
    {98, "\"Original-QRP-Contest\"", "qrpcc.bmp", "QRPCC"},
    {99, "\"Westfalen Nord Aktivitätstag\"", "westfalen-nord.bmp", "DL-N"},
    {100, "\"SAAR-Contest\"", "saar.bmp", "DL-Q"},
    {101, "\"Nord-Contest\"", "nord.bmp", "DL-I"},
    {102, "\"Brisvale-Contest\"", "agcw.bmp", "AGCW"},
    {103, "\"Nordsee-Contest UKW\"", "nordsee.bmp", "DL-I"},
    {104, "\"Rheinland-Pfalz - Aktivitätswoche\"", "rheinlandpfalz.bmp", "DL-K"},
    {105, "\"Naval-Contest\"", "", ""},
    {106, "\"MMMonVHF MS SPRINT CONTEST\"", "orvomssprint.bmp", "MMM"},
    {107, "\"QCWA-Party\"", "qcwa.bmp", "QCWA"},
    {108, "\"Aktivitätstag Nordsee\"", "nordsee.bmp", "DL-I"},
    {109, "\"Großraum-Mobilwettbewerb 80m\"", "mobilsh.bmp", ""},
    {110, "\"IBFD-Aktivitätstag\"", "ibfd.bmp", ""},
    {111, "\"VFDB-Aktivitätstage\"", "vfdb.bmp", "VFDB"},
    {112, "\"DSW-Kurzcontest\"", "dsw.bmp", "DSW"},
    {113, "\"Handtastenparty\"", "agcw.bmp", "AGCW"},
    {114, "\"YL-Party\"", "yllogo.bmp", "DLYL"},
    {115, "\"QRP/QRP-Party der AGCW\"", "agcw.bmp", "AGCW"},
    {116, "DARC-Ostercontest", "", "Ostern"},
    {117, "\"DARC-Ausbildungs-Contest\"", "wag.bmp", "DL_alle"},
    {118, "\" Military on the Air Aktivität der MRR\"", "MRR-Siegel.bmp", "MRR"},
    {119, "\"AGCW-DL QRP Contest\"", "agcw.bmp", "AGCW"},
    {121, "\"Westfalen Süd Aktivitätstag\"", "westfalen-sued.bmp", "DL-O"},
    {122, "\"Helvetia-Contest\"", "helvetia.bmp", "USKA"},
};
// clang-format on

}  // namespace

// Finds the row of the code by a linear search and fills the three outputs from it. Code 88, for
// instance, gives its caption and "XMAS" but an empty img, while code 49 gives "DARC" and the
// contest folder followed by "darclogo.bmp".
void TContestFkt::GetListeCaptionLinksImg(QChar contesttyp, QString& caption, QString& img, QString& imgqy7,
                                          bool /*mitbild*/) {
  // Cleared before the search, so that an unknown code leaves no texts of an earlier call in the
  // caller's variables.
  caption.clear();
  img.clear();
  imgqy7.clear();
  // The search does not depend on the order of the rows; a new row may stand anywhere as far as
  // this lookup is concerned.
  const auto row = std::find_if(std::begin(kListCaptions), std::end(kListCaptions),
                                [&](const ListCaption& c) { return c.code == contesttyp.unicode(); });
  if (row == std::end(kListCaptions)) return;
  caption = QString::fromUtf8(row->caption);
  // Set before the test for a picture file, because a row without a file can still name its
  // organiser's picture.
  imgqy7 = QString::fromUtf8(row->organiser);
  const QString picture = QString::fromUtf8(row->picture);
  // Without this return a row that has no file would yield the contest folder alone, which a
  // caller could not tell from a picture path.
  if (picture.isEmpty()) return;
  // The meteor scatter sprint names its picture without the folder.
  img = row->code == 106 ? picture : oSetups->getDirs().DirContest + picture;
}

// Derived from the same table as the lookup, so a new row's organiser appears here without further
// work. Needs no object and no settings, as the names carry no folder.
QStringList TContestFkt::ListeBildNamen() {
  QStringList names;
  for (const ListCaption& c : kListCaptions) {
    const QString name = QString::fromUtf8(c.organiser);
    // Skips empty names and repeats, keeping the place of the first occurrence: the rows 2 to 7
    // give CQ_WWDX, WAEDC, EUDX, CQ_WPX and IARU, row 6 being empty, and the later IARU rows 17
    // and 18 add nothing. The comparison respects upper and lower case, so two spellings would
    // count as two pictures.
    if (!name.isEmpty() && !names.contains(name)) names.append(name);
  }
  return names;
}

// All three parameters are pure outputs; the type code passed in is overwritten without being
// read. The values come from the module titles and not from the table above, so changing the row
// of this contest does not change the main window's caption.
void TContestFkt::InitTypCaptionTitelImg(QChar& contesttyp, QString& caption, QString& lcopyrightcaption) {
  // The constant becomes the character form in which type codes are passed around: 102 is the
  // letter 'f'.
  contesttyp = QChar(qy::buildContestTyp);
  caption = qy::moduleTitle();
  lcopyrightcaption = qy::moduleTitleLine2();
}
