// Word tests: whether a word typed into the free-text search or an
// exchange field is a value of a kind of field, and its stored form.

#include <algorithm>
#include <array>

#include "foundation/dates/vqdates.h"
#include "foundation/strings/ascii_chars.h"
#include "foundation/strings/one_of.h"
#include "foundation/strings/reference_word_tests.h"
#include "foundation/strings/vqstrings.h"

namespace qy {
// Decides whether a typed word can be a value of one kind of field and gives the form it is stored
// in. ToStrings::strTest is the entry: it clears the result, upper-cases and trims the word, then
// passes it by kind to fixed tables, pattern helpers, the date object or the hooked
// ReferenceWordTests. The helpers compare exactly, so they rely on that preparation. The
// ReferenceWordTests bodies here accept nothing and leave the result untouched. An answer of 0
// means refused; other numbers mean accepted and differ by kind.
std::uint8_t ReferenceWordTests::callWord(enumStrTest, const QString&, QString&) const { return 0; }
std::uint8_t ReferenceWordTests::bandWord(const QString&, QString&) const { return 0; }
std::uint8_t ReferenceWordTests::modeWord(bool, const QString&, QString&) const { return 0; }
bool ReferenceWordTests::isLocator(const QString&) const { return false; }

}  // namespace qy

namespace {

using qy::allDigits;
using qy::isDigit;
using qy::isOneOf;
using qy::isUpperLetter;

struct StateEntry {
  const char16_t* code;
  const char16_t* name;
};

// Names as the suite has always accepted them (spelling included).
// "WASHINGTON" meets DC first, so WA is reached only by its code.
constexpr std::array<StateEntry, 51> kStates{{
    {u"AK", u"ALASKA"},         {u"AL", u"ALABAMA"},        {u"AR", u"ARKANSAS"},
    {u"AZ", u"ARIZONA"},        {u"CA", u"CALIFORNIA"},     {u"CO", u"COLORADO"},
    {u"CT", u"CONNECTICUT"},    {u"DC", u"WASHINGTON"},     {u"DE", u"DELAWARE"},
    {u"FL", u"FLORIDA"},        {u"GA", u"GEORGIA"},        {u"HI", u"HAWAII"},
    {u"IA", u"IOWA"},           {u"ID", u"ADAHO"},          {u"IL", u"ILLINOIS"},
    {u"IN", u"INDIANA"},        {u"KS", u"KANSAS"},         {u"KY", u"KENTUCKY"},
    {u"LA", u"LUISIAN"},        {u"MA", u"MASSACHUSETTS"},  {u"MD", u"MARYLAND"},
    {u"ME", u"MAINE"},          {u"MI", u"MICHIGAN"},       {u"MN", u"MINNESOTA"},
    {u"MO", u"MISSOURI"},       {u"MS", u"MISSISSIPPI"},    {u"MT", u"MONTANA"},
    {u"NC", u"NORTH CAROLINA"}, {u"ND", u"NORTH DAKOTA"},   {u"NE", u"NEBRASKA"},
    {u"NH", u"NEW HAMSHIRE"},   {u"NJ", u"NEW JERSEY"},     {u"NM", u"NEW MEXIKO"},
    {u"NV", u"NEVADA"},         {u"NY", u"NEW YORK"},       {u"OH", u"OHIO"},
    {u"OK", u"OKLAHOMA"},       {u"OR", u"OREGON"},         {u"PA", u"PENNSYLVANIA"},
    {u"RI", u"RHOE ISLAND"},    {u"SC", u"SOUTH CAROLINA"}, {u"SD", u"SOUTH DAKOTA"},
    {u"TN", u"TENNESSEE"},      {u"TX", u"TEXAS"},          {u"UT", u"UTAH"},
    {u"VA", u"VIRGINIA"},       {u"VT", u"VERMONT"},        {u"WA", u"WASHINGTON"},
    {u"WI", u"WISCONSIN"},      {u"WV", u"WEST VIRGINIA"},  {u"WY", u"WYOMING"},
}};

struct ContinentEntry {
  const char16_t* code;
  std::array<const char16_t*, 3> names;  // unused places are nullptr
};

// Exact spellings in German and English; a bare "AMERIKA" counts as NA. A fourth name for a
// continent needs a larger names array.
constexpr std::array<ContinentEntry, 7> kContinents{{
    {u"AF", {u"AFRIKA", u"AFRICA", nullptr}},
    {u"AS", {u"ASIEN", u"ASIA", nullptr}},
    {u"EU", {u"EUROPA", u"EUROPE", nullptr}},
    {u"OC", {u"OZEANIEN", u"OCEANIA", nullptr}},
    {u"NA", {u"NORTH AMERICA", u"NORDAMERIKA", u"AMERIKA"}},
    {u"AN", {u"ANTARKTIS", u"ANTARCTIKA", u"ANTARKTICA"}},
    {u"SA", {u"SOUTH AMERICA", u"SÜDAMERIKA", nullptr}},
}};

// The code of the continent whose code or one of whose names is t; empty
// for none.
QString continentCode(QStringView t) {
  for (const ContinentEntry& c : kContinents) {
    if (t == QStringView(c.code)) return QString::fromUtf16(c.code);
    // Unfilled places are null and must be skipped before a view is made of them.
    for (const char16_t* name : c.names)
      if (name && t == QStringView(name)) return QString::fromUtf16(c.code);
  }
  return QString();
}

// Each of these is stored as "S". The card and service words also stand in the received list, so
// the field's kind decides their meaning.
constexpr std::array kSentWords{
    u"LOTW",       u"EQSL",      u"E-QSL",       u"QSL-KARTE",    u"QSL-KARTEN",
    u"QSLKARTE",   u"QSLKARTEN", u"VERSCHICKT",  u"VERSCHICKTE",  u"VERSCHICKTEN",
    u"QSL-CARD",   u"QSLCARD",   u"QSL-CARDS",   u"QSLCARDS",     u"SENT",
    u"GESENDET",   u"GESENDETE", u"GESENDETEN",  u"PRINTED",      u"VERSENDET",
    u"VERSENDETE", u"VERENDETEN", u"GEDRUCKT",   u"GEDRUCKTE",    u"GEDRUCKTEN"};

constexpr std::array kReceivedWords{
    u"LOTW",         u"EQSL",          u"E-QSL",       u"QSL-KARTE",   u"QSL-KARTEN",
    u"QSLKARTE",     u"QSLKARTEN",     u"EMPFANGEN",   u"EMPFANGENE",  u"EMPFANGENEN",
    u"QSL-CARD",     u"QSLCARD",       u"QSL-CARDS",   u"QSLCARDS",    u"RCVD",
    u"RECEIVED",     u"BESTÄTIGTE",    u"BESTÄTIGT",   u"BESTÄTIGTEN", u"EINGEGANGENE",
    u"EINGEGANGENEN", u"CFM",          u"CFMD",        u"CONFIRMED"};

// A zone number from 1 to max, as two digits.
std::uint8_t zoneWord(const QString& t, int max, QString& sresult) {
  // Digits are checked first because toInt alone would also take a sign, as in "+7".
  if (!allDigits(t)) return 0;
  bool ok = false;
  const int zone = t.toInt(&ok);
  // ok is false when the digits overflow an int. With max 40, "40" passes, "0" and "41" do not.
  if (!ok || zone < 1 || zone > max) return 0;
  // Padding makes one stored form of several inputs: "7" and "007" both become "07".
  sresult = QString::number(zone).rightJustified(2, u'0');
  return 1;
}

// The district letters of a DARC district word: the rules run in order
// and a later match replaces an earlier one.
QString dokDistrict(const QString& t) {
  // True when t is a piece of name, at least minLength long: "OBERBAY" lies in "OBERBAYERN" and
  // gives C. The minimum keeps short fragments from matching.
  const auto part = [&](int minLength, const char16_t* name) {
    return t.size() >= minLength && QStringView(name).contains(t);
  };
  const auto is = [&](std::initializer_list<const char16_t*> words) { return isOneOf(t, words); };
  QString letters;
  if (is({u"BADEN"})) letters = QStringLiteral("A");
  if (is({u"FRANKEN"}) || part(4, u"UNTERFRANKEN")) letters = QStringLiteral("B");
  // "BAYERN" lies in both names, so the order decides: it gives C, and only a longer piece such as
  // "BAYERN-OST" reaches U.
  if (part(4, u"OBERBAYERN"))
    letters = QStringLiteral("C");
  else if (part(4, u"BAYERN-OST"))
    letters = QStringLiteral("U");
  if (is({u"BLN"}) || part(4, u"BERLIN")) letters = QStringLiteral("D");
  if (is({u"HAMBURG", u"HH"})) letters = QStringLiteral("E");
  if (is({u"HESSEN"})) letters = QStringLiteral("F");
  if (is({u"AACHEN"}) || part(4, u"KÖLN-AACHEN")) letters = QStringLiteral("G");
  if (is({u"NS"}) || part(4, u"NIEDERSACHSEN")) letters = QStringLiteral("H");
  if (is({u"NORD"}) || part(4, u"NORDSEE")) letters = QStringLiteral("I");
  if (is({u"RLP", u"PFALZ"}) || part(4, u"RHEINLAND-PFALZ")) letters = QStringLiteral("K");
  if (part(4, u"RUHRGEBIET")) letters = QStringLiteral("L");
  if (is({u"SH"}) || part(4, u"SCHLESWIG-HOLSTEIN")) letters = QStringLiteral("M");
  // "WESTFALEN" lies in both names and gives N; "WESTFALEN-SÜD" gives O. The minimum of 5 keeps a
  // plain "NORD" out.
  if (part(5, u"WESTFALEN-NORD"))
    letters = QStringLiteral("N");
  else if (part(5, u"WESTFALEN-SÜD"))
    letters = QStringLiteral("O");
  if (part(4, u"WÜRTTEMBERG")) letters = QStringLiteral("P");
  if (is({u"SAAR"}) || part(4, u"SAARLAND")) letters = QStringLiteral("Q");
  if (is({u"NRW"}) || part(4, u"NORDRHEIN")) letters = QStringLiteral("R");
  // Must stay after the NIEDERSACHSEN rule: "SACHSEN" is a piece of that name too and gets H
  // there, which S replaces here.
  if (part(4, u"SACHSEN")) letters = QStringLiteral("S");
  if (is({u"SCHWABEN"})) letters = QStringLiteral("T");
  if (is({u"MVP"}) || part(4, u"MECKLENBURG-VORPOMMERN")) letters = QStringLiteral("V");
  // The minimum of 9 leaves "SACHSEN", with 7 letters, at S, while "SACHSEN-ANHALT" becomes W.
  if (is({u"ANHALT"}) || part(9, u"SACHSEN-ANHALT")) letters = QStringLiteral("W");
  if (part(4, u"THÜRINGEN") || part(4, u"THUERINGEN")) letters = QStringLiteral("X");
  if (is({u"BB"}) || part(4, u"BRANDENBURG")) letters = QStringLiteral("Y");
  if (is({u"VFDB"})) letters = QStringLiteral("Z");
  return letters;
}

// Answers 2 for a complete DOK such as "A01", 1 for a district or a possible part of a DOK, 0 for
// several words that name no district.
std::uint8_t dokWord(const QString& t, QString& sresult) {
  if (t.size() == 3 && isUpperLetter(t[0]) && isDigit(t[1]) && isDigit(t[2])) {
    sresult = t;
    return 2;
  }
  if (const QString letters = dokDistrict(t); !letters.isEmpty()) {
    // "#" marks a district rather than a DOK.
    sresult = u'#' + letters;
    return 1;
  }
  // Any other single word counts as part of a DOK.
  if (t.contains(u' ')) return 0;
  sresult = t;
  return 1;
}

// Answers 3 for a whole continent and 2 for a continent code with a number. On 0 the result may
// still hold a continent code, so callers must go by the answer.
std::uint8_t iotaWord(const QString& t, QString& sresult) {
  QString u = t;
  u.remove(u'-');
  if (const QString continent = continentCode(u); !continent.isEmpty()) {
    sresult = continent;
    return 3;
  }
  // Names were handled above and a bare code has returned, so a match here has further characters
  // behind the two letters.
  const QString continent = continentCode(QStringView(u).left(2));
  if (continent.isEmpty()) return 0;
  // Only the hyphen is dropped and the number is not padded: "EU-005" becomes "EU005", "EU-5"
  // becomes "EU5".
  if (allDigits(QStringView(u).mid(2))) {
    sresult = u;
    return 2;
  }
  sresult = continent;
  return 0;
}

// Answers 2 with the LH prefix and 1 for a bare number, which is stored without a prefix:
// "LH-1234" gives "LH1234", "1234" stays "1234".
std::uint8_t lighthouseWord(const QString& t, QString& sresult) {
  QString u = t;
  u.remove(u'-');
  if (t.startsWith(u"LH")) {
    if (!allDigits(QStringView(u).mid(2))) return 0;
    sresult = u;
    return 2;
  }
  if (!allDigits(u)) return 0;
  sresult = u;
  return 1;
}

// Sees upper-cased text, so plain small letters are not listed; umlauts pass in either case. One
// other character, such as a slash, refuses the whole word.
bool strictDataCharacter(QChar c) {
  return isDigit(c) || isUpperLetter(c) || QStringView(u" ,-._ÄÖÜßäöü").contains(c);
}

}  // namespace

std::uint8_t ToStrings::strTest(enumStrTest e, const QString& sorig, QString& sresult) {
  // Emptied before sorig is read, so the two must not be the same string.
  sresult.clear();
  const QString t = trim(AnsiUpperCase(sorig));
  if (t.isEmpty()) return 0;
  const qy::ReferenceWordTests& reference = qy::Hook<qy::ReferenceWordTests>::get();
  switch (e) {
    case eStrDatenStreng:
      if (!std::all_of(t.begin(), t.end(), strictDataCharacter)) return 0;
      sresult = t;
      return 1;
    case eStrCall:
    case eStrDXCC:
    case eStrDXCC3:
    case eStrDXCC4:
    case eStrPrefix:
      return reference.callWord(e, t, sresult);
    case eStrITU:
      return zoneWord(t, 75, sresult);
    case eStrCQ:
      return zoneWord(t, 40, sresult);
    case eStrUSStaat:
      // The first matching row wins, so the order of the table matters for a name that occurs
      // twice.
      for (const StateEntry& s : kStates) {
        if (t == QStringView(s.code) || t == QStringView(s.name)) {
          sresult = QString::fromUtf16(s.code);
          return 2;
        }
      }
      return 0;
    case eStrUSCounty:
    case eStrName:
    case eStrLand:
    case eStrOrt:
      // Set before the test, so a word refused for a digit or slash still leaves its text in
      // sresult.
      sresult = t;
      return t.contains(u'/') || std::any_of(t.begin(), t.end(), isDigit) ? 0 : 1;
    case eStrDatumStd:
      // Without a date object no word counts as a date.
      return oDates ? oDates->strTest(t, sresult) : 0;
    case eStrBand:
      return reference.bandWord(t, sresult);
    case eStrMode:
      return reference.modeWord(false, t, sresult);
    case eStrModeCode:
      return reference.modeWord(true, t, sresult);
    case eStrDOK:
      return dokWord(t, sresult);
    case eStrLDK:
      // The word is already trimmed, so a blank found here lies between two words.
      if (t.size() < 2 || t.contains(u' ')) return 0;
      sresult = t;
      return 1;
    case eStrQSLS:
      // A typed "Y" is accepted but stored as "S", like the listed words.
      if (!isOneOf(t, kSentWords) && t != u"S" && t != u"Y") return 0;
      sresult = QStringLiteral("S");
      return 2;
    case eStrQSLR:
      if (isOneOf(t, kReceivedWords))
        sresult = QStringLiteral("Y");
      else if (t == u"J" || t == u"Y")
        sresult = t;
      else
        return 0;
      return 2;
    case eStrLoc:
      // The length is tested first, so isLocator is asked only about 4 or 6 characters. The answer
      // is 2 for six and 4 for four, so a larger number does not mean a longer locator.
      if ((t.size() != 4 && t.size() != 6) || !reference.isLocator(t)) return 0;
      sresult = t;
      return t.size() == 6 ? 2 : 4;
    case eStrIOTA:
      return iotaWord(t, sresult);
    case estrKontinent:
      sresult = continentCode(t);
      return sresult.isEmpty() ? 0 : 2;
    case estrLighthouse:
      return lighthouseWord(t, sresult);
    default:
      return 0;
  }
}
