// The calls from the Qt side of the controls (widget_bridge.h) into the
// controls: mouse, keys, focus, painting and size changes.

#include <QCoreApplication>
#include <QWheelEvent>
#include <QWidget>

#include "platform/widgets/form_widget.h"
#include "platform/widgets/keys.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/qt_access.h"
#include "platform/widgets/widget_bridge.h"

namespace qy {

QWidget* qtWidget(const TControl* control) { return control ? control->widget_ : nullptr; }

TControl* controlOf(const QWidget* widget) {
  const auto* link = dynamic_cast<const WidgetLink*>(widget);
  return link ? link->control() : nullptr;
}

namespace {

TShiftState mouseShift(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TShiftState shift = shiftStateFromQt(modifiers);
  if (buttons & Qt::LeftButton) shift |= ssLeft;
  if (buttons & Qt::RightButton) shift |= ssRight;
  if (buttons & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}

TMouseButton mouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return mbLeft;
  }
}

bool liesIn(const TWinControl* outer, const TControl* inner) {
  for (const TControl* c = inner; c; c = c->Parent())
    if (c == outer) return true;
  return false;
}

}  // namespace

void ControlEvents::resized(TControl* control) { control->qtResized(); }

bool ControlEvents::paints(const TControl* control) { return static_cast<bool>(control->OnPaint); }

void ControlEvents::paint(TControl* control, QPainter* painter) { control->qtPaint(painter); }

void ControlEvents::mouseDown(TControl* control, const QMouseEvent* e, TShiftState extra) {
  const QPoint at = e->position().toPoint();
  control->MouseDown(mouseButton(e->button()), mouseShift(e->modifiers(), e->buttons()) | extra, at.x(),
                     at.y());
}

void ControlEvents::mouseUp(TControl* control, const QMouseEvent* e) {
  const QPoint at = e->position().toPoint();
  control->MouseUp(mouseButton(e->button()), mouseShift(e->modifiers(), e->buttons()), at.x(), at.y());
}

void ControlEvents::mouseMove(TControl* control, const QMouseEvent* e) {
  const QPoint at = e->position().toPoint();
  control->MouseMove(mouseShift(e->modifiers(), e->buttons()), at.x(), at.y());
}

bool ControlEvents::wheel(TControl* control, const QWheelEvent* e) {
  return control->MouseWheel(mouseShift(e->modifiers(), e->buttons()), e->angleDelta().y(),
                             e->globalPosition().toPoint());
}

void ControlEvents::wheelToParents(QWidget* widget, QWheelEvent* e) {
  // A parent that hands the wheel on itself gets it from here only: the
  // walk below gives it to every widget up to the window.
  static bool walking = false;
  if (walking) return;
  walking = true;
  QPointF at = e->position();
  for (QWidget* w = widget; !w->isWindow() && w->parentWidget(); ) {
    at += w->pos();
    w = w->parentWidget();
    QWheelEvent onParent(at, e->globalPosition(), e->pixelDelta(), e->angleDelta(), e->buttons(), e->modifiers(),
                         e->phase(), e->inverted(), e->source());
    // Taken only where a widget takes it: one that is disabled, or does
    // nothing with the wheel, leaves it for the next.
    onParent.ignore();
    QCoreApplication::sendEvent(w, &onParent);
    if (onParent.isAccepted()) {
      e->accept();
      break;
    }
  }
  walking = false;
}

void ControlEvents::mouseEnter(TControl* control) { control->MouseEnter(); }
void ControlEvents::mouseLeave(TControl* control) { control->MouseLeave(); }
void ControlEvents::click(TControl* control) { control->Click(); }
void ControlEvents::dblClick(TControl* control) { control->DblClick(); }

void ControlEvents::focusIn(TControl* control) {
  // The toolkit's rule: leaving controls get OnExit from the one that had
  // the focus up to the common parent, then entering controls get OnEnter
  // from there down to the new one; a handler that moves the focus again
  // ends the walk. The form itself taking the focus leaves every control.
  auto* target = dynamic_cast<TWinControl*>(control);
  TForm* form = GetParentForm(control);
  if (!target || !form) return;
  FormWidget* window = form->window();
  if (window->focusing == target->widget_) return;
  window->focusing = target->widget_;
  const int count = ++window->focusChanges;
  auto* current = dynamic_cast<TWinControl*>(controlOf(window->entered.data()));
  if (!current) current = form;
  if (current == target) return;
  while (!liesIn(current, target)) {
    current->DoExit();
    if (window->focusChanges != count) return;
    current = current->Parent() ? current->Parent() : form;
    window->entered = current->widget_;
  }
  QList<TWinControl*> path;
  for (TWinControl* c = target; c && c != current; c = c->Parent()) path.prepend(c);
  for (TWinControl* c : path) {
    window->entered = c->widget_;
    c->DoEnter();
    if (window->focusChanges != count) return;
  }
}

bool ControlEvents::contextMenu(TControl* control, QPoint globalPos) {
  TPopupMenu* menu = control->popupMenu_;
  if (!menu || control->Destroying()) return false;
  menu->SetPopupComponent(control);
  menu->Popup(globalPos.x(), globalPos.y());
  return true;
}

void ControlEvents::childRemoved(TControl* control) {
  if (auto* win = dynamic_cast<TWinControl*>(control)) win->AlignControls(nullptr);
}

ControlEvents::KeyDelivery ControlEvents::keyDown(TControl* control, const QKeyEvent* e) {
  // The order of the toolkit: dialog keys go to the form's buttons unless
  // the control wants them; then the form sees the key first when it has
  // KeyPreview, then the control; the same for the typed character. A key
  // or character set to 0 is taken.
  KeyDelivery result;
  auto* win = dynamic_cast<TWinControl*>(control);
  if (!win) return result;
  const TKeyCode key = keyCodeFromQt(e->key());
  const TShiftState shift = shiftStateFromQt(e->modifiers());
  const QString text = e->text();
  // Tab moves the focus unless the control wants it; no handler sees it.
  if (key == VK_TAB && !(shift & (ssCtrl | ssAlt)) && !win->WantsKey(key)) return result;
  TForm* form = GetParentForm(win);
  if ((key == VK_RETURN || key == VK_ESCAPE) && !win->WantsKey(key) && form &&
      form->DialogKey(key, shift)) {
    result.deliver = false;
    return result;
  }
  const bool preview = form && form != win && form->KeyPreview();
  TKeyCode newKey = key;
  if (preview) form->KeyDown(newKey, shift);
  if (newKey != 0) win->KeyDown(newKey, shift);
  QChar ch = text.isEmpty() ? QChar() : text.at(0);
  const QChar typed = ch;
  if (!text.isEmpty()) {
    if (preview) form->KeyPress(ch);
    if (!ch.isNull()) win->KeyPress(ch);
  }
  if (newKey == key && ch == typed) return result;
  result.changed = true;
  result.key = newKey;
  if (!ch.isNull()) result.text = ch == typed ? text : QString(ch);
  result.deliver = newKey != 0 || !result.text.isEmpty();
  return result;
}

bool ControlEvents::keyUp(TControl* control, const QKeyEvent* e) {
  auto* win = dynamic_cast<TWinControl*>(control);
  if (!win) return true;
  TKeyCode key = keyCodeFromQt(e->key());
  const TShiftState shift = shiftStateFromQt(e->modifiers());
  TForm* form = GetParentForm(win);
  if (form && form != win && form->KeyPreview()) form->KeyUp(key, shift);
  if (key != 0) win->KeyUp(key, shift);
  return key != 0;
}

QKeyEvent ControlEvents::changedKey(const QKeyEvent* e, const KeyDelivery& delivery) {
  const int qtKey = delivery.key == keyCodeFromQt(e->key()) ? e->key() : qtKeyFromKeyCode(delivery.key);
  return QKeyEvent(QEvent::KeyPress, qtKey, e->modifiers(), delivery.text, e->isAutoRepeat(),
                   static_cast<quint16>(e->count()));
}

}  // namespace qy

