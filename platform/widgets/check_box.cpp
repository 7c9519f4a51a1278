#include "platform/widgets/check_box.h"

#include <QCheckBox>

#include "platform/widgets/qt_access.h"
#include "platform/widgets/widget_bridge.h"

namespace {
QCheckBox* box(const TCheckBox* control) { return static_cast<QCheckBox*>(qy::qtWidget(control)); }
}  // namespace

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner, new qy::Bridge<QCheckBox>) {
  auto* widget = static_cast<qy::Bridge<QCheckBox>*>(box(this));
  widget->setClicksOnRelease(false);
  SetTabStop(true);
  SetParentColor(true);
  SetBounds(0, 0, 97, 17);
  QObject::connect(widget, &QAbstractButton::clicked, widget, [this] { qy::guarded([this] { Click(); }); });
}

bool TCheckBox::Checked() const { return box(this)->isChecked(); }

void TCheckBox::SetChecked(bool checked) { box(this)->setChecked(checked); }

void TCheckBox::CaptionChanged() { box(this)->setText(Caption()); }

QSize TCheckBox::AutoSizeExtent() const { return QSize(box(this)->sizeHint().width(), Height()); }
