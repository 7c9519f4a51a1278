/*
 * Presents a QTimeEdit as a control of this widget set; the time lives in the edit alone, so
 * getter and setter go straight to it.
 */
#include "platform/widgets/time_picker.h"

#include <QTimeEdit>

#include "platform/widgets/qt_access.h"
#include "platform/widgets/widget_bridge.h"

namespace {
// The unchecked cast holds because the constructor gives the base a bridge over QTimeEdit.
QTimeEdit* editOf(const TTimePicker* picker) { return static_cast<QTimeEdit*>(qy::qtWidget(picker)); }
}  // namespace

TTimePicker::TTimePicker(TComponent* AOwner) : TWinControl(AOwner, new qy::Bridge<QTimeEdit>) {
  QTimeEdit* edit = editOf(this);
  edit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
  QObject::connect(edit, &QTimeEdit::editingFinished, edit, [this] {
    qy::guarded([this] {
      if (OnCloseUp && !Destroying()) OnCloseUp(this);
    });
  });
  SetTabStop(true);
  SetColor(clWindow);
  SetBounds(0, 0, 100, 23);
}

QTime TTimePicker::Time() const { return editOf(this)->time(); }
void TTimePicker::SetTime(const QTime& time) { editOf(this)->setTime(time); }

void TTimePicker::SetBorderStyle(TBorderStyle style) {
  // Kept because the edit's frame knows just on or off.
  borderStyle_ = style;
  editOf(this)->setFrame(style != bsNone);
}
