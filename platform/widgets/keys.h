#pragma once
// Translation between Qt's key events and the key codes and shift states
// of the key handlers.

#include <Qt>

#include "platform/widgets/basic_types.h"

namespace qy {
// The key code of a Qt key (Qt::Key_...), 0 when it has none.
TKeyCode keyCodeFromQt(int qtKey);
// The Qt key of a key code, Qt::Key_unknown when it has none.
int qtKeyFromKeyCode(TKeyCode key);
TShiftState shiftStateFromQt(Qt::KeyboardModifiers modifiers);
}  // namespace qy
