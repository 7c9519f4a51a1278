/*
 * Decides which district codes a contest accepts and derives the district letter and the field
 * caption from them. dokOk picks the rule by contest type: area references for type 72, otherwise
 * dokOkAlle, which turns to the canton list in the Swiss types and to the list of special codes
 * for two-character texts. The functions keep no state and compare case-sensitively, so the text
 * has to arrive in capitals.
 */
#include "contest/checks/dok_checks.h"

#include <QStringList>
#include <algorithm>

#include "contest/records/multi_typ.h"
#include "foundation/strings/ascii_chars.h"
#include "foundation/strings/one_of.h"

namespace qy {

bool takesCantons(QChar contesttyp) { return contesttyp.unicode() == 122 || contesttyp.unicode() == 16; }

bool isCanton(const QString& s) {
  return isOneOf(s, {u"GE", u"VD", u"NE", u"FR", u"VS", u"BE", u"JU", u"SO", u"BL", u"BS", u"AG", u"LU", u"OW",
                   u"SH", u"ZH", u"ZG", u"NW", u"TI", u"UR", u"SZ", u"TG", u"AR", u"AI", u"SG", u"GL", u"GR"});
}

namespace {

// The two-character DOKs of special stations and events, and "1N" to "9N".
bool isSpecialTwoCharDok(const QString& s) {
  if (isOneOf(s, {u"BN", u"BS", u"BY", u"CW", u"DC", u"DN", u"DW", u"DX", u"FA", u"FM", u"IM", u"IW",
                u"JK", u"JL", u"JR", u"KA", u"MF", u"MH", u"ND", u"RP", u"SD", u"SH", u"SQ", u"WN",
                u"XX", u"YL", u"VO"}))
    return true;
  // Reads two characters unchecked; dokOkAlle gets here only with a text of exactly that length.
  return s[0] >= u'1' && s[0] <= u'9' && s[1] == u'N';
}

bool isHolylandArea(const QString& s) {
  return isOneOf(s, {u"AK", u"HF", u"RA", u"YZ", u"AS", u"HS", u"RM", u"ZF", u"AZ", u"HB", u"RH", u"BS",
                   u"JN", u"SM", u"BL", u"JS", u"TA", u"HD", u"KT", u"TK", u"HG", u"PT", u"YN"});
}

constexpr char16_t kHolylandContest = 72;  // 'H'
constexpr char16_t kTenMetreContest = 49;  // '1'

}  // namespace

bool dokOkAlle(const QString& s, QChar contesttyp) {
  if (s.size() < 2) return false;
  if (isOneOf(s, {u"M26", u"M29", u"M36"})) return false;
  // "123" and "b12" both fail here, since neither has a capital letter.
  if (std::none_of(s.begin(), s.end(), isUpperLetter)) return false;
  // Has to come before the length rule: cantons have two letters, so in type 16 "GE" passes and
  // "B12" does not, the reverse of the ordinary rule.
  if (takesCantons(contesttyp)) return isCanton(s);
  const char16_t typ = contesttyp.unicode();
  if (s.size() >= 3) return true;
  return isSpecialTwoCharDok(s) || (s == u"NM" && typ == kTenMetreContest);
}

bool dokOkHolyland(const QString& s) {
  // The size is tested first because the index accesses rely on it. "E05HF" passes as E, 05 and
  // HF.
  return s.size() == 5 && isUpperLetter(s[0]) && isDigit(s[1]) && isDigit(s[2]) && isHolylandArea(s.mid(3));
}

bool dokOk(const QString& s, QChar contesttyp) {
  return contesttyp == QChar(kHolylandContest) ? dokOkHolyland(s) : dokOkAlle(s, contesttyp);
}

QString districtLetter(const QString& s, const ByteSet& multiSet) {
  if (s.isEmpty() || s == u"NM") return {};
  // The empty text has already returned, so begin() + 1 is valid. For "1ab" the first character
  // alone gives no letter, while the search through the whole text gives "A".
  const auto end = multiSet.contains(multiTyp::anyDistrictText) ? s.end() : s.begin() + 1;
  const auto letter = std::find_if(s.begin(), end, isLetter);
  return letter == end ? QString() : QString(letter->toUpper());
}

QString districtCaption(const QString& dxcc) {
  if (dxcc == u"HB9") return QStringLiteral("Kanton");
  if (dxcc == u"OE") return QStringLiteral("ADL");
  if (dxcc == u"DL") return QStringLiteral("DOK");
  return QStringLiteral("Gebiet");
}

}  // namespace qy
