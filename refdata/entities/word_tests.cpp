// Classification of a search word or field value as a call, an entity or a
// prefix.

#include <algorithm>

#include "foundation/strings/ascii_chars.h"
#include "foundation/strings/stored_call.h"
#include "foundation/strings/vqstrings.h"
#include "refdata/prefix/call_analyser.h"
#include "refdata/prefix/db_prefix.h"

namespace {

using qy::isDigit;
using qy::isUpperLetter;

// The forms of a short prefix: one to three digits and capital letters,
// two of them letter-digit, digit-letter or letter-letter, three of them
// letter-letter-digit, letter-digit-letter or digit-letter-digit.
bool hasShortPrefixForm(const QString& s) {
  if (s.isEmpty() || s.size() > 3) return false;
  if (!std::all_of(s.begin(), s.end(), [](QChar c) { return isUpperLetter(c) || isDigit(c); }))
    return false;
  // The characters are known to be letters or digits here, so one letter is enough to rule out two
  // digits such as 12.
  if (s.size() == 2) return isUpperLetter(s[0]) || isUpperLetter(s[1]);
  if (s.size() == 3)
    return (isUpperLetter(s[0]) && isUpperLetter(s[1]) && isDigit(s[2])) ||
           (isUpperLetter(s[0]) && isDigit(s[1]) && isUpperLetter(s[2])) ||
           (isDigit(s[0]) && isUpperLetter(s[1]) && isDigit(s[2]));
  return true;
}

// 1-based position of the first character that pred accepts; 0 for none.
template <class Pred>
qsizetype firstPosition(const QString& s, Pred pred) {
  const auto it = std::find_if(s.begin(), s.end(), pred);
  return it == s.end() ? 0 : it - s.begin() + 1;
}

}  // namespace

// Returns 0 for no match. A match gives 1, except that for calls 2 marks a usual prefix at the
// front and 3 a station kind such as MOBIL. sresult can change even when 0 is returned, so go by
// the return value.
std::uint8_t ToPrefix::strTest(enumStrTest e, const QString& sorig, QString& sresult,
                               bool mitSuche) {
  // A call is searched in the form it is stored in.
  const QString s = oStrings->AnsiUpperCase(e == eStrCall ? qy::storedCall(sorig) : sorig);
  if (s.isEmpty()) return 0;
  switch (e) {
    case eStrCall: {
      static const QStringList stationKinds{
          QStringLiteral("MARITIM"), QStringLiteral("PORTABEL"), QStringLiteral("MOBIL"),
          QStringLiteral("AIR"),     QStringLiteral("TRAINEE"),  QStringLiteral("REMOTE"),
          QStringLiteral("QRP")};
      if (stationKinds.contains(s)) {
        sresult = s;
        return 3;
      }
      const qsizetype slash = s.indexOf(u'/') + 1;
      // slash is 1-based, 0 for none. Up to four characters before it are tried as a prefix: in
      // DL/W1AW slash is 3, DL passes, and the whole text is the result.
      if (slash >= 1 && slash <= 5) {
        const std::uint8_t r = strTest(eStrPrefix, s.left(slash - 1), sresult, false);
        sresult = s;
        if (r != 0) return r;
      }
      if (s.size() < 3 || s.size() >= 20) return 0;
      sresult = s;
      const bool callCharacters = std::all_of(s.begin(), s.end(), [](QChar c) {
        return c == u'/' || isDigit(c) || isUpperLetter(c);
      });
      if (!callCharacters) return 0;
      if (slash > 0) {
        const QString call = CallAusCall(s, false, nullptr);
        // The extracted call is tested in place of the slashed text; when CallAusCall gives the
        // text back unchanged, the checks below decide instead of a further recursion.
        if (call != s) return strTest(eStrCall, call, sresult, false);
      }
      std::uint8_t result = 1;
      // DL1ABC begins with DL1 and gives 2, while 1AB has no such beginning and gives 1.
      if (slash == 0 && hasShortPrefixForm(s.left(3))) result = 2;
      const qsizetype digit = firstPosition(s, isDigit);
      if (digit == 0) return 0;
      if (slash == 0 && digit > 3) return 0;
      if (slash > 0 && digit > slash + 3) return 0;
      return result;
    }
    case eStrDXCC:
    case eStrDXCC3:
    case eStrDXCC4: {
      if (mitSuche) {
        TdbPrefix db(ePrefix, eTreiberSQLite);
        if (db.FindeDXCC(s, true) == 0) {
          sresult = db.DXCC();
          return 1;
        }
      }
      static const QStringList countryAbbreviations{
          QStringLiteral("USA"), QStringLiteral("DDR"), QStringLiteral("GDR"),
          QStringLiteral("FRG"), QStringLiteral("BRD")};
      // Short words are judged by their form alone, except for the country abbreviations, which go
      // on to the name search.
      if (s.size() <= 3 && !mitSuche && !countryAbbreviations.contains(s)) {
        sresult = s;
        return hasShortPrefixForm(s) ? 1 : 0;
      }
      // USA therefore reaches the country names only with eStrDXCC3; the other two kinds ask for
      // four characters.
      if (s.size() < (e == eStrDXCC3 ? 3 : 4)) return 0;
      sresult = FindeSuchwortInCountrynamen(s, true);
      const QString first = sresult.section(u';', 0, 0);
      if (first.isEmpty()) return 0;
      sresult = first;
      return 1;
    }
    case eStrPrefix: {
      if (s.size() > 5) return 0;
      sresult = s;
      const std::uint8_t result = hasShortPrefixForm(s) ? 1 : 0;
      if (!mitSuche) return result;
      TdbPrefix db(ePrefix, eTreiberSQLite);
      if (db.FindePrefixHeute(s, false, nullptr, nullptr, nullptr, 1) != 0) return result;
      if (result == 1) {
        sresult = db.Prefix();
        return 1;
      }
      // A text of four or five characters fails the form test, so it counts only when the record
      // found has exactly this prefix or entity.
      return db.Prefix() == s || db.DXCC() == s ? 1 : 0;
    }
    default:
      return 0;
  }
}
