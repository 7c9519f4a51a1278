#include "platform/widgets/check_box.h"

TCheckBox::TCheckBox(TComponent* AOwner) : QtControl(AOwner) {
  SetTabStop(true);
  SetParentColor(true);
  SetBounds(0, 0, 97, 17);
  QObject::connect(this, &QAbstractButton::clicked, this, [this] { qy::guarded([this] { Click(); }); });
}
