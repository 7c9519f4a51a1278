/*
 * Tells whether a DXCC entity counts as part of the European Union by comparing its prefix whole
 * with two fixed lists, the member states and some overseas entities. The second list is consulted
 * only with max set, so "FK" is true with max and false without it; an empty prefix matches
 * neither.
 */
#include "contest/checks/eu_members.h"

#include <algorithm>
#include <array>

namespace qy {
namespace {

constexpr std::array<const char16_t*, 27> kMemberStates{
    u"ON", u"LZ", u"OZ", u"DL", u"ES", u"OH", u"F",  u"SV", u"EI", u"I",  u"9A", u"YL", u"LY", u"LX",
    u"9H", u"PA", u"OE", u"SP", u"CT", u"YO", u"SM", u"OM", u"S5", u"EA", u"OK", u"HA", u"5B"};

constexpr std::array<const char16_t*, 9> kOverseas{u"OX", u"PJ4", u"P4", u"PJ7", u"PJ6",
                                                   u"FO/F", u"FK", u"FW", u"FJ"};

template <std::size_t N>
bool listed(const std::array<const char16_t*, N>& list, const QString& dxcc) {
  return std::any_of(list.begin(), list.end(), [&](const char16_t* e) { return dxcc == QStringView(e); });
}

}  // namespace

bool isEuropeanUnion(const QString& dxcc, bool max) {
  return listed(kMemberStates, dxcc) || (max && listed(kOverseas, dxcc));
}

}  // namespace qy
