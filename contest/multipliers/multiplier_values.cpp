// The fixed value lists by which some contests accept a multiplier: US
// states, Canadian provinces, Mexican states, zones, the EU country codes
// of member numbers, and the member numbers of the DSW list.

#include <QStringView>
#include <algorithm>
#include <array>

#include "contest/log/cont_log_alle.h"
#include "contest/log/member_list.h"
#include "contest/records/exchange_numbers.h"

namespace {

// The scan compares whole strings and letter case, so "by" is not found where the list holds
// "BY"-style capitals.
template <std::size_t N>
bool oneOf(const std::array<QStringView, N>& list, QStringView s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

// s is all ASCII digits (not empty) and its number lies in lo..hi.
bool numberBetween(const QString& s, int lo, int hi) {
  // An empty string has to fail here, because toInt would turn it into 0 and a range starting at 0
  // would accept it. Nine digits at most (999999999) still fit an int, so the conversion below
  // cannot overflow.
  if (s.isEmpty() || s.size() > 9) return false;
  for (QChar c : s)
    if (c < u'0' || c > u'9') return false;
  const int n = s.toInt();
  return n >= lo && n <= hi;
}

// The fifty states and DC. The array size must equal the number of entries: with a larger size the
// remaining places would be empty views, which equal an empty string.
constexpr std::array<QStringView, 51> kUsStates{
    u"AL", u"AK", u"AZ", u"AR", u"CA", u"CO", u"CT", u"DC", u"DE", u"FL", u"GA",
    u"HI", u"ID", u"IL", u"IN", u"IA", u"KS", u"KY", u"LA", u"ME", u"MD", u"MA",
    u"MI", u"MN", u"MS", u"MO", u"MT", u"NE", u"NV", u"NH", u"NJ", u"NM", u"NY",
    u"NC", u"ND", u"OH", u"OK", u"OR", u"PA", u"RI", u"SC", u"SD", u"TN", u"TX",
    u"UT", u"VT", u"VA", u"WA", u"WV", u"WI", u"WY"};

// Newfoundland and Labrador stand apart as NF and LB, so the joint code "NL" is not accepted.
constexpr std::array<QStringView, 14> kCanadianProvinces{u"AB", u"BC", u"LB", u"MB", u"NB",
                                                    u"NF", u"NS", u"NT", u"NU", u"ON",
                                                    u"PE", u"QC", u"SK", u"YT"};

constexpr std::array<QStringView, 32> kMexicanStates{
    u"AGS", u"BAC", u"BCS", u"CAM", u"CHI", u"CHH", u"CMX", u"COA", u"COL", u"DGO", u"EMX",
    u"GTO", u"GRO", u"HGO", u"JAL", u"MIC", u"MOR", u"NAY", u"NLE", u"OAX", u"PUE", u"QRO",
    u"QUI", u"SLP", u"SIN", u"SON", u"TAB", u"TAM", u"TLX", u"VER", u"YUC", u"ZAC"};

// These are the contest's own codes, not the ISO ones throughout: Luxembourg is LX, and "LU" is
// refused.
constexpr std::array<QStringView, 27> kEuCountries{
    u"AT", u"BE", u"BG", u"CZ", u"CY", u"HR", u"DK", u"EE", u"FI", u"FR", u"DE", u"GR", u"HU", u"IE",
    u"IT", u"LV", u"LT", u"LX", u"MT", u"NL", u"PL", u"PT", u"RO", u"SK", u"SI", u"ES", u"SE"};

}  // namespace

bool TContLogAlle::IstUSStaat(const QString& s) { return s.size() == 2 && oneOf(kUsStates, s); }

bool TContLogAlle::IstVEProvinz(const QString& s) {
  return s.size() == 2 && oneOf(kCanadianProvinces, s);
}

bool TContLogAlle::IstXEStaat(const QString& s) { return s.size() == 3 && oneOf(kMexicanStates, s); }

// The length test refuses padded numbers such as "075", while "5" and "05" both pass as zone 5. An
// empty string gets past it and fails in numberBetween.
bool TContLogAlle::IstITUZone(const QString& s) { return s.size() <= 2 && numberBetween(s, 1, 75); }

bool TContLogAlle::IstCQZone(const QString& s) { return qy::isCqZone(s); }

bool TContLogAlle::IstITUZoneOderHQ(const QString& s) { return qy::isItuZoneOrHeadquarters(s); }

// For "DE07" the list is asked for "DE", and "07" gives 7. As the length is fixed at four, 0 to 99
// covers every pair of digits, and numberBetween serves only to refuse other characters.
bool TContLogAlle::IstEUKennung(const QString& s) {
  return s.size() == 4 && oneOf(kEuCountries, QStringView(s).left(2)) &&
         numberBetween(s.mid(2), 0, 99);
}

bool TContLogAlle::MitgliedsnummerInListe(const QString& s) {
  const QString nummer = s.trimmed();
  if (nummer.isEmpty()) return false;
  // The list is loaded under index 1 before the pointer at the same index is read. If that pointer
  // is still null the answer is false, as it is for a blank number, for which nothing is loaded.
  LadeMitgliederliste(QStringLiteral("dsw.csv"), 1);
  const std::unique_ptr<qy::MemberList>& liste = *mitgliederliste(1);
  return liste && liste->find(3, nummer) >= 0;
}
