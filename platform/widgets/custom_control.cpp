/*
 * Gives each self-drawing control a new Qt bridge widget set to paint on its canvas; the paint box
 * also starts at 105 x 105.
 */
#include "platform/widgets/custom_control.h"

#include "platform/widgets/widget_bridge.h"

TCustomControl::TCustomControl(TComponent* AOwner)
    : TWinControl(AOwner, new qy::Bridge<QWidget>(qy::PaintsOnCanvas)) {}

TGraphicControl::TGraphicControl(TComponent* AOwner)
    : TControl(AOwner, new qy::Bridge<QWidget>(qy::PaintsOnCanvas)) {}

TPaintBox::TPaintBox(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetParentColor(true);
  SetBounds(0, 0, 105, 105);
}
