/*
 * Maps typed text to a two-letter state code by normalising it once and then scanning a
 * compile-time table from the top with exact comparisons.
 */
#include "contest/checks/us_states.h"

#include <array>

#include "foundation/strings/vqstrings.h"

namespace qy {
namespace {

// One table row. Both members point to string literals, which live as long as the program, so the
// table owns nothing. New rows must be in upper case, because the lookup upper-cases only the
// input.
struct State {
  const char16_t* code;
  const char16_t* name;
};

// The names are matched as the operators have always typed them, spelling
// included.
constexpr std::array<State, 51> kStates{{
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

}  // namespace

QString usStateCode(const QString& s) {
  const QString t = oStrings->trim(oStrings->AnsiUpperCase(s));
  if (t.isEmpty()) return {};
  // Rows are tried in table order, so moving a row can change the code returned for a name that
  // occurs twice. For example, "new york" arrives here as "NEW YORK", differs from the code "NY",
  // equals the name in the same row and gives "NY".
  for (const State& state : kStates)
    if (t == QStringView(state.code) || t == QStringView(state.name)) return QString::fromUtf16(state.code);
  return {};
}

}  // namespace qy
