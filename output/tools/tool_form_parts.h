#pragma once
// Parts that the tool dialogs share: plain panels without bevels and the
// button bar at the bottom with the cancel and OK buttons at its right.

#include <QRect>
#include <QString>

#include "platform/widgets/control.h"

class TvqBitBtn;
class TvqPanel;

namespace qy {

TvqPanel* toolPanel(TComponent* owner, const QString& name, TWinControl* parent, const QRect& bounds, TAlign align);

struct ToolButtonBar {
  TvqPanel* bar = nullptr;       // the bar along the bottom
  TvqPanel* schalter = nullptr;  // its right part, "panelschalter"
  TvqBitBtn* abbruch = nullptr;  // "&Abbrechen", modal result cancel
  TvqBitBtn* ok = nullptr;       // "&OK", the default button
};

// The bar named barName, height pixels high, on form; the buttons are
// buttonWidth wide.
ToolButtonBar toolButtonBar(TComponent* owner, TWinControl* form, const QString& barName, int height,
                            const QString& abbruchName, const QString& okName, int buttonWidth = 105);

}  // namespace qy
