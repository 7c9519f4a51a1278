#include "contest/rules_pages/rules_sources.h"

#include <algorithm>
#include <array>

#include "contest/rules/module_titles.h"
#include "foundation/files/file_in_folder.h"
#include "foundation/settings_access.h"

namespace qy {
namespace {

struct Entry {
  char16_t code;
  const char16_t* text;
};

constexpr const char16_t* kDarcContests = u"https://www.darc.de/der-club/referate/conteste/";
constexpr const char16_t* kAgcwContests = u"https://www.agcw.de/contest/";

constexpr std::array kAddresses{
    Entry{2, u"https://www.cqww.com/rules.htm"},
    Entry{3, kDarcContests},
    Entry{4, u"https://eudxcontest.com/"},
    Entry{5, u"https://www.cqwpx.com/rules.htm"},
    Entry{7, u"https://www.arrl.org/iaru-hf-championship"},
    Entry{10, kAgcwContests},
    Entry{11, u"https://www.ham-yota.com/"},
    Entry{12, kDarcContests},
    Entry{14, kDarcContests},
    Entry{15, u"https://www.arrl.org/10-meter"},
    Entry{17, kDarcContests},
    Entry{18, kDarcContests},
    Entry{21, u"https://www.iotacontest.com/"},
    Entry{22, kDarcContests},
    Entry{49, kDarcContests},
    Entry{56, kAgcwContests},
    Entry{57, kDarcContests},
    Entry{65, kDarcContests},
    Entry{69, u"https://www.aatis.de/"},
    Entry{72, u"https://www.iarc.org/"},
    Entry{87, kDarcContests},
    Entry{88, kDarcContests},
    Entry{107, u"https://www.qcwa.org/"},
    Entry{113, kAgcwContests},
    Entry{115, kAgcwContests},
    Entry{116, kDarcContests},
    Entry{117, kDarcContests},
    Entry{119, kAgcwContests},
    Entry{122, u"https://www.uska.ch/"},
};

// The DIG party: participation kinds 5 and 6, 3 and 4, all others.
constexpr const char16_t* kDigVhf = u"https://www.dig-info.de/contest/ukw-qso-party/";
constexpr const char16_t* kDigCw = u"https://www.dig-info.de/contest/cw-qso-party/";
constexpr const char16_t* kDigSsb = u"https://www.dig-info.de/contest/ssb-qso-party/";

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

template <std::size_t N>
QString lookUp(const std::array<Entry, N>& table, QChar contesttyp) {
  const auto hit = std::find_if(table.begin(), table.end(),
                                [&](const Entry& e) { return e.code == contesttyp.unicode(); });
  return hit == table.end() ? QString() : QString::fromUtf16(hit->text);
}

}  // namespace

QString contestRulesAddress(QChar contesttyp, std::uint8_t teilnahmeart) {
  if (contesttyp.unicode() == 55) {
    if (teilnahmeart == 5 || teilnahmeart == 6) return QString::fromUtf16(kDigVhf);
    if (teilnahmeart == 3 || teilnahmeart == 4) return QString::fromUtf16(kDigCw);
    return QString::fromUtf16(kDigSsb);
  }
  return lookUp(kAddresses, contesttyp);
}

QString contestRulesDocumentName(QChar contesttyp) {
  switch (contesttyp.unicode()) {
    case 23:
      return moduleShortTitle() + QStringLiteral(".pdf");
    case 109:
      return QStringLiteral("AUSSCHREIBUNG MOBILTEST.pdf");
    case 121:
      return QStringLiteral("WSA_2024.pdf");
    default:
      return {};
  }
}

QString contestRulesFileName(QChar contesttyp) { return lookUp(kFiles, contesttyp); }

ContestRulesSource contestRulesSource(QChar contesttyp, std::uint8_t teilnahmeart) {
  const QString address = contestRulesAddress(contesttyp, teilnahmeart);
  if (!address.isEmpty()) return {ContestRulesSource::WebPage, address};
  const QString folder = Hook<SettingsAccess>::get().DirContest();
  const QString document = fileInFolder(folder, contestRulesDocumentName(contesttyp));
  if (!document.isEmpty()) return {ContestRulesSource::Document, document};
  const QString file = fileInFolder(folder, contestRulesFileName(contesttyp));
  if (!file.isEmpty()) return {ContestRulesSource::TextFile, file};
  return {};
}

}  // namespace qy
