/*
 * Maps key codes both ways: letters, digits and function keys by arithmetic on their ranges, the
 * others by a linear search of one shared table. Several Qt keys can share a key code, so a
 * translation there and back need not return the same Qt key.
 */
#include "platform/widgets/keys.h"

#include <array>
#include <utility>

namespace qy {
namespace {

// Order matters for the way back, where the first match wins: VK_TAB gives Key_Tab, not
// Key_Backtab, and VK_RETURN gives Key_Return, not Key_Enter. The array size must match the number
// of entries, since spare ones would be zero pairs that match key code 0.
constexpr std::array<std::pair<int, TKeyCode>, 32> kKeys{{
    {Qt::Key_Backspace, VK_BACK},   {Qt::Key_Tab, VK_TAB},        {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},    {Qt::Key_Enter, VK_RETURN},   {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},  {Qt::Key_Alt, VK_MENU},       {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_Escape, VK_ESCAPE},    {Qt::Key_Space, VK_SPACE},    {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},    {Qt::Key_End, VK_END},        {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},        {Qt::Key_Up, VK_UP},          {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},        {Qt::Key_Insert, VK_INSERT},  {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Semicolon, 0xBA},      {Qt::Key_Equal, 0xBB},        {Qt::Key_Comma, 0xBC},
    {Qt::Key_Minus, 0xBD},          {Qt::Key_Period, 0xBE},       {Qt::Key_Slash, 0xBF},
    {Qt::Key_QuoteLeft, 0xC0},      {Qt::Key_BracketLeft, 0xDB},  {Qt::Key_Backslash, 0xDC},
    {Qt::Key_BracketRight, 0xDD},   {Qt::Key_Apostrophe, 0xDE},
}};

}  // namespace

TKeyCode keyCodeFromQt(int qtKey) {
  // Qt's values for these keys are the ASCII codes of capitals and digits, which are the key codes
  // too.
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
    return static_cast<TKeyCode>(qtKey);
  // Both ranges run without gaps: Key_F5 lies 4 after Key_F1 and gives VK_F1 + 4.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
    return static_cast<TKeyCode>(VK_F1 + (qtKey - Qt::Key_F1));
  for (const auto& [qt, code] : kKeys)
    if (qt == qtKey) return code;
  return 0;
}

int qtKeyFromKeyCode(TKeyCode key) {
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return key;
  if (key >= VK_F1 && key < VK_F1 + 24) return Qt::Key_F1 + (key - VK_F1);
  for (const auto& [qt, code] : kKeys)
    if (code == key) return qt;
  return Qt::Key_unknown;
}

// Other modifiers, such as Meta or the keypad flag, are dropped.
TShiftState shiftStateFromQt(Qt::KeyboardModifiers modifiers) {
  TShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ssShift;
  if (modifiers & Qt::AltModifier) shift |= ssAlt;
  if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
  return shift;
}

}  // namespace qy
