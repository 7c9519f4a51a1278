// The controls' names looked up.

#include "logwindow/model/log_controls.h"

#include <algorithm>
#include <string_view>

namespace qy {
namespace {

// Compares exactly, case included, and at compile time, so that a reordered control list stops the
// build instead of letting rowControl() count to a wrong label.
constexpr bool named(Control k, std::u16string_view name) {
  return std::u16string_view(controlName(k).utf16(), std::size_t(controlName(k).size())) == name;
}
// The score panel's rows are counted from their first.
static_assert(named(rowControl(Control::lQSO1_, 7), u"lQSO7_") && named(rowControl(Control::leQSO1_, 7), u"leQSO7_") &&
              named(rowControl(Control::lPunkte1_, 7), u"lPunkte7_") &&
              named(rowControl(Control::lePunkte1_, 7), u"lePunkte7_") &&
              named(rowControl(Control::lqso1b, 7), u"lqso7b") && named(rowControl(Control::leQSO1b, 7), u"leQSO7b") &&
              named(rowControl(Control::leMulti1b, 7), u"leMulti7b") &&
              named(rowControl(Control::lePunkte1b, 7), u"lePunkte7b") &&
              named(rowControl(Control::lMulti1_, 6), u"lMulti6_") && named(rowControl(Control::lMulti1_, 7), u"lmulti7_") &&
              named(rowControl(Control::leMulti1_, 7), u"leMulti7_"));

}  // namespace

// The position in the table is the enumerator's value because both expand from the same list, so
// the index converts straight back. The match heeds case: "lmulti7_" is found, "lMulti7_" gives
// none.
std::optional<Control> controlNamed(QStringView name) {
  const auto it = std::find(controlNames.begin(), controlNames.end(), name);
  if (it == controlNames.end()) return std::nullopt;
  return static_cast<Control>(it - controlNames.begin());
}

}  // namespace qy
