#pragma once
// What list and combo boxes share: their items' owner drawing and the
// order of a sorted list.

#include <QRect>
#include <QStringList>
#include <functional>

#include "platform/widgets/basic_types.h"

class TWinControl;

// State of an owner-drawn item: combine with "|".
enum TOwnerDrawStateFlag : unsigned {
  odSelected = 1,
  odFocused = 2,
  odDisabled = 4,
  odComboBoxEdit = 8,
  odHotLight = 16,  // under the pointer
};
using TOwnerDrawState = unsigned;

// Draws item Index into Rect on the control's Canvas(), whose brush and font
// colour are set for the state (highlighted when selected) beforehand.
using TDrawItemEvent =
    std::function<void(TWinControl* Control, int Index, QRect Rect, TOwnerDrawState State)>;

namespace qy {
// Where text goes in a list sorted the toolkit's way (letter case ignored,
// after equal texts).
int sortedPosition(const QStringList& items, const QString& text);
}  // namespace qy
