/*
 * Finds where the rules of a contest can be read, going by the character code of the contest type.
 * Constant tables map the code to a web address or a file name, while a few types are decided in
 * code. The combined lookup asks for an address first, then a document, then a text file, and
 * checks the last two against the contest folder. An empty string means "nothing here" at each
 * step and sends the search on. No result is kept between calls; the folder and the domain of the
 * own site are asked for when needed.
 */
#include "contest/rules_pages/rules_sources.h"

#include <algorithm>
#include <array>

#include "contest/rules/module_titles.h"
#include "foundation/files/file_in_folder.h"
#include "foundation/settings_access.h"
#include "settings/setups.h"

namespace qy {
namespace {

// One table row. The code is the UTF-16 value of the contest type, so 46 stands for the character
// '.'. The text points at a string literal, which lives as long as the program and lets the tables
// be constexpr; it must end in a zero, because it is read without a length.
struct Entry {
  char16_t code;
  const char16_t* text;
};

// Pages shared by several contests are named once, so a moved page is changed in one place. The
// constant kUska, for example, serves types 16, 20 and 122.
constexpr const char16_t* kDarcContests = u"https://www.darc.de/der-club/referate/conteste/";
constexpr const char16_t* kAgcwContests = u"https://www.agcw.de/contest/";
constexpr const char16_t* kUska = u"https://www.uska.ch/";
constexpr const char16_t* kVfdb = u"https://www.vfdb.org/";
// The pages of the DARC districts that hold the district contests.
constexpr const char16_t* kDistrictA = u"https://www.darc.de/der-club/distrikte/a/";
constexpr const char16_t* kDistrictB = u"https://www.darc.de/der-club/distrikte/b/";
constexpr const char16_t* kDistrictD = u"https://www.darc.de/der-club/distrikte/d/";
constexpr const char16_t* kDistrictE = u"https://www.darc.de/der-club/distrikte/e/";
// Serves two types, 8 and 71, so a change here moves both.
constexpr const char16_t* kDistrictF = u"https://www.darc.de/der-club/distrikte/f/";
constexpr const char16_t* kDistrictG = u"https://www.darc.de/der-club/distrikte/g/";
constexpr const char16_t* kDistrictH = u"https://www.darc.de/der-club/distrikte/h/";
// Serves two types, 101 and 108.
constexpr const char16_t* kDistrictI = u"https://www.darc.de/der-club/distrikte/i/";
// Serves two types, 82 and 104.
constexpr const char16_t* kDistrictK = u"https://www.darc.de/der-club/distrikte/k/";
constexpr const char16_t* kDistrictL = u"https://www.darc.de/der-club/distrikte/l/";
constexpr const char16_t* kDistrictM = u"https://www.darc.de/der-club/distrikte/m/";
constexpr const char16_t* kDistrictN = u"https://www.darc.de/der-club/distrikte/n/";
constexpr const char16_t* kDistrictQ = u"https://www.darc.de/der-club/distrikte/q/";
constexpr const char16_t* kDistrictR = u"https://www.darc.de/der-club/distrikte/r/";
constexpr const char16_t* kDistrictT = u"https://www.darc.de/der-club/distrikte/t/";
constexpr const char16_t* kDistrictU = u"https://www.darc.de/der-club/distrikte/u/";
constexpr const char16_t* kDistrictV = u"https://www.darc.de/der-club/distrikte/v/";
constexpr const char16_t* kDistrictX = u"https://www.darc.de/der-club/distrikte/x/";

// Every contest with rules but the build's own contest (102), the contests
// whose rules come as a document (23, 109, 121), the DIG party (55) and the
// contests without an address (50, 51, 73, 103, 110). Contests whose
// organiser keeps no page of its own point at the DARC contest pages, which
// list the German contests with their rules.
constexpr std::array kAddresses{
    Entry{2, u"https://www.cqww.com/rules.htm"},
    Entry{3, kDarcContests},
    Entry{4, u"https://eudxcontest.com/"},
    Entry{5, u"https://www.cqwpx.com/rules.htm"},
    Entry{6, kDarcContests},
    Entry{7, u"https://www.arrl.org/iaru-hf-championship"},
    Entry{8, kDistrictF},
    Entry{10, kAgcwContests},
    Entry{11, u"https://www.ham-yota.com/"},
    Entry{12, kDarcContests},
    Entry{14, kDarcContests},
    Entry{15, u"https://www.arrl.org/10-meter"},
    Entry{16, kUska},
    Entry{17, kDarcContests},
    Entry{18, kDarcContests},
    Entry{19, kDarcContests},
    Entry{20, kUska},
    Entry{21, u"https://www.iotacontest.com/"},
    Entry{22, kDarcContests},
    Entry{33, kVfdb},
    Entry{46, kDarcContests},
    Entry{49, kDarcContests},
    Entry{52, kDarcContests},
    Entry{53, kDarcContests},
    Entry{54, u"https://www.highspeedclub.org/"},
    Entry{56, kAgcwContests},
    Entry{57, kDarcContests},
    Entry{65, kDarcContests},
    Entry{66, kDistrictA},
    Entry{67, kDistrictD},
    Entry{68, kDarcContests},
    Entry{69, u"https://www.aatis.de/"},
    Entry{70, kDistrictB},
    Entry{71, kDistrictF},
    Entry{72, u"https://www.iarc.org/"},
    Entry{74, kDistrictE},
    Entry{75, kDistrictG},
    Entry{76, kDistrictL},
    Entry{78, u"https://www.ssa.se/"},
    Entry{79, kDistrictM},
    Entry{80, kDarcContests},
    Entry{81, kDistrictT},
    Entry{82, kDistrictK},
    Entry{83, kDistrictH},
    Entry{84, kDistrictX},
    Entry{85, kDistrictU},
    Entry{86, kDistrictV},
    Entry{87, kDarcContests},
    Entry{88, kDarcContests},
    Entry{89, kVfdb},
    Entry{90, u"https://www.iparc.de/"},
    Entry{97, kDistrictR},
    Entry{98, u"https://www.qrpcc.de/"},
    Entry{99, kDistrictN},
    Entry{100, kDistrictQ},
    Entry{101, kDistrictI},
    Entry{104, kDistrictK},
    Entry{105, u"https://www.mf-runde.de/"},
    Entry{106, u"https://www.mmmonvhf.de/"},
    Entry{107, u"https://www.qcwa.org/"},
    Entry{108, kDistrictI},
    Entry{111, kVfdb},
    Entry{112, kDarcContests},
    Entry{113, kAgcwContests},
    Entry{114, kDarcContests},
    Entry{115, kAgcwContests},
    Entry{116, kDarcContests},
    Entry{117, kDarcContests},
    Entry{118, kDarcContests},
    Entry{119, kAgcwContests},
    Entry{122, kUska},
};

// The build's own contest (102): its rules page on the maker's web site.
constexpr const char16_t* kOwnContestPath = u"/contest/brisvale/regeln/";

// The DIG party: participation kinds 5 and 6, 3 and 4, all others.
constexpr const char16_t* kDigVhf = u"https://www.dig-info.de/contest/ukw-qso-party/";
constexpr const char16_t* kDigCw = u"https://www.dig-info.de/contest/cw-qso-party/";
constexpr const char16_t* kDigSsb = u"https://www.dig-info.de/contest/ssb-qso-party/";

// Most types listed here also have a web address, and contestRulesSource then never gets as far as
// the file. It can reach this table's names for 50, 51, 73 and 103, which have no address. The
// other names are still answered by contestRulesFileName when it is asked directly. The array
// takes its size from the rows, so a new row needs no count.
constexpr std::array kFiles{
    Entry{49, u"darc10r.rtf"},       Entry{50, u"WNQACr.rtf"},         Entry{51, u"WNCr.rtf"},
    Entry{52, u"RTCR.rtf"},          Entry{53, u"PARTYR.rtf"},         Entry{54, u"HSCr.rtf"},
    Entry{55, u"digr.rtf"},          Entry{56, u"agcwr.rtf"},          Entry{57, u"ORVOFIELDDAYR.rtf"},
    Entry{65, u"CWR.rtf"},           Entry{66, u"BWAR.rtf"},           Entry{67, u"bbR.rtf"},
    Entry{68, u"DTCR.rtf"},          Entry{69, u"EUTAGR.rtf"},         Entry{70, u"FrankenR.rtf"},
    Entry{71, u"HessenR.rtf"},       Entry{72, u"HOLYLANDR.rtf"},      Entry{73, u"kwnordseeR.rtf"},
    Entry{74, u"HamburgR.rtf"},      Entry{76, u"ruhrgebietR.rtf"},    Entry{78, u"nacr.rtf"},
    Entry{79, u"shR.rtf"},           Entry{81, u"schwabenr.rtf"},      Entry{82, u"RheinlandpfalzR.rtf"},
    Entry{83, u"HSWR.rtf"},          Entry{84, u"thueringenR.rtf"},    Entry{85, u"bocR.rtf"},
    Entry{86, u"MVPR.RTF"},          Entry{87, u"WAGR.rtf"},           Entry{88, u"XMAS.HTM"},
    Entry{89, u"ORVOVFDB.rtf"},      Entry{90, u"iparcR.rtf"},         Entry{97, u"ORVONORDRHEINR.rtf"},
    Entry{98, u"OQRPR_2012.rtf"},    Entry{99, u"WNAr.rtf"},           Entry{100, u"SAARR.rtf"},
    Entry{101, u"NORDR.rtf"},        Entry{102, u"BrisvaleR.rtf"},     Entry{103, u"ukwnordseer.rtf"},
    Entry{104, u"rlpwocheR.rtf"},    Entry{105, u"navalR.rtf"},        Entry{107, u"qcwar.rtf"},
    Entry{108, u"nordseeR.rtf"},     Entry{111, u"VFDBTAGER.rtf"},     Entry{112, u"dsw_2012.rtf"},
    Entry{113, u"orvohtp.rtf"},      Entry{114, u"yl-party.rtf"},
};

// A template because the two tables differ in length. The search is linear and takes the first
// hit, so rows need no sorting, but a second row with the same code would never be found.
template <std::size_t N>
QString lookUp(const std::array<Entry, N>& table, QChar contesttyp) {
  const auto hit = std::find_if(table.begin(), table.end(),
                                [&](const Entry& e) { return e.code == contesttyp.unicode(); });
  // A code without a row gives a null QString, which isEmpty reports as empty; the callers rely on
  // that to mean "none".
  return hit == table.end() ? QString() : QString::fromUtf16(hit->text);
}

}  // namespace

// Types 55 and 102 are handled before the table because they have no row in it. The participation
// kind matters for 55 alone: 4 gives the CW page, 5 the VHF page, and 0, 1, 2 or anything above 6
// the SSB page.
QString contestRulesAddress(QChar contesttyp, std::uint8_t teilnahmeart) {
  if (contesttyp.unicode() == 55) {
    if (teilnahmeart == 5 || teilnahmeart == 6) return QString::fromUtf16(kDigVhf);
    if (teilnahmeart == 3 || teilnahmeart == 4) return QString::fromUtf16(kDigCw);
    return QString::fromUtf16(kDigSsb);
  }
  // The fixed path is always appended, so this answer is never empty and contestRulesSource always
  // shows 102 as a web page. The path brings its own leading slash.
  if (contesttyp.unicode() == 102)
    return oSetups->DomainHTTPS(true, false) + QString::fromUtf16(kOwnContestPath);
  return lookUp(kAddresses, contesttyp);
}

QString contestRulesDocumentName(QChar contesttyp) {
  switch (contesttyp.unicode()) {
    case 23:
      // This name is built from the module's short title, so the file in the contest folder has to
      // be renamed whenever that title changes. The other two names are fixed.
      return moduleShortTitle() + QStringLiteral(".pdf");
    case 109:
      return QStringLiteral("AUSSCHREIBUNG MOBILTEST.pdf");
    case 121:
      return QStringLiteral("WSA_2024.pdf");
    default:
      return {};
  }
}

// Gives the bare name from the table without checking that the file exists; contestRulesSource
// does that check.
QString contestRulesFileName(QChar contesttyp) { return lookUp(kFiles, contesttyp); }

ContestRulesSource contestRulesSource(QChar contesttyp, std::uint8_t teilnahmeart) {
  const QString address = contestRulesAddress(contesttyp, teilnahmeart);
  // An address wins without a look at the folder. Type 49, which stands in both tables, therefore
  // shows its web page even when darc10r.rtf is present.
  if (!address.isEmpty()) return {ContestRulesSource::WebPage, address};
  const QString folder = Hook<SettingsAccess>::get().DirContest();
  // Type 50 has no document name, so fileInFolder is called with an empty one here, and the search
  // goes on to WNQACr.rtf only if the answer to that is empty. Type 110 has neither name and
  // passes through both lookups in this way.
  const QString document = fileInFolder(folder, contestRulesDocumentName(contesttyp));
  if (!document.isEmpty()) return {ContestRulesSource::Document, document};
  const QString file = fileInFolder(folder, contestRulesFileName(contesttyp));
  if (!file.isEmpty()) return {ContestRulesSource::TextFile, file};
  // The default values make this kind None with an empty target, so a caller that reads just the
  // target also sees that there are no rules.
  return {};
}

}  // namespace qy
