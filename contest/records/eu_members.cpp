/*
 * Decides membership by looking the prefix up in two fixed lists, the second only when max is set.
 */
#include "contest/records/eu_members.h"

#include <array>

#include "foundation/strings/one_of.h"

namespace qy {
namespace {

// The size must match the entries: a missing one would leave a null pointer.
constexpr std::array<const char16_t*, 27> kMemberStates{
    u"ON", u"LZ", u"OZ", u"DL", u"ES", u"OH", u"F",  u"SV", u"EI", u"I",  u"9A", u"YL", u"LY", u"LX",
    u"9H", u"PA", u"OE", u"SP", u"CT", u"YO", u"SM", u"OM", u"S5", u"EA", u"OK", u"HA", u"5B"};

constexpr std::array<const char16_t*, 9> kOverseas{u"OX", u"PJ4", u"P4", u"PJ7", u"PJ6",
                                                   u"FO/F", u"FK", u"FW", u"FJ"};

}  // namespace

bool isEuropeanUnion(const QString& dxcc, bool max) {
  // "FK" gives true only with max.
  return isOneOf(dxcc, kMemberStates) || (max && isOneOf(dxcc, kOverseas));
}

}  // namespace qy
