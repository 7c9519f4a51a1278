#pragma once
// The Qt side of a control, for the layer's own .cpp files: qy::Bridge<W> is
// the Qt widget class W that draws a control. It turns Qt's events into the
// control's calls (qy::ControlEvents); every call into the program's
// handlers is guarded, so no exception reaches Qt.
//
//   TPanel::TPanel(TComponent* AOwner)
//       : TCustomControl(AOwner, new qy::Bridge<QWidget>(qy::PaintsOnCanvas)) {}
//
// A control that needs more of its widget derives from Bridge<W> in its
// .cpp file and overrides the Qt handlers it needs.

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWidget>
#include <type_traits>
#include <utility>

#include "platform/widgets/control.h"
#include "platform/widgets/guard.h"

namespace qy {

// What ties a widget to its control. Inner widgets of a control (a scroll
// box's scrolled area) carry it too and name that control.
class WidgetLink {
 public:
  virtual ~WidgetLink() = default;
  TControl* control() const { return control_; }
  void attach(TControl* control) { control_ = control; }

 private:
  TControl* control_ = nullptr;
};

// The calls from the Qt side into the controls (control_events.cpp).
class ControlEvents {
 public:
  static void resized(TControl* control);
  // Whether the control draws on its canvas (Paint or OnPaint).
  static bool paints(const TControl* control);
  static void paint(TControl* control, QPainter* painter);
  static void mouseDown(TControl* control, const QMouseEvent* e, TShiftState extra);
  static void mouseUp(TControl* control, const QMouseEvent* e);
  static void mouseMove(TControl* control, const QMouseEvent* e);
  // True when a handler took the wheel.
  static bool wheel(TControl* control, const QWheelEvent* e);
  // A wheel the control's widget left (it does not scroll, or is at its
  // end) goes on to the widgets it lies in, as on the original platform
  // the wheel goes on to the parent window: over a label in a scroll box
  // the box scrolls. Controls keep the mouse's presses to themselves
  // (Qt::WA_NoMousePropagation), so the wheel is handed on here.
  static void wheelToParents(QWidget* widget, QWheelEvent* e);
  static void mouseEnter(TControl* control);
  static void mouseLeave(TControl* control);
  static void click(TControl* control);
  static void dblClick(TControl* control);
  // The control's widget got the focus: OnExit of the form's control that
  // had it, then OnEnter.
  static void focusIn(TControl* control);
  // Opens the control's popup menu at the screen point; false without one.
  static bool contextMenu(TControl* control, QPoint globalPos);
  static void childRemoved(TControl* control);

  // A key press after the key handlers: whether and how it reaches the
  // widget.
  struct KeyDelivery {
    bool deliver = true;   // give the key to the Qt widget
    bool changed = false;  // with key and text below instead of the original
    TKeyCode key = 0;
    QString text;
  };
  static KeyDelivery keyDown(TControl* control, const QKeyEvent* e);
  // A key release after OnKeyUp: false when a handler took it.
  static bool keyUp(TControl* control, const QKeyEvent* e);
  // The Qt event of a changed key press.
  static QKeyEvent changedKey(const QKeyEvent* e, const KeyDelivery& delivery);
};

constexpr bool PaintsOnCanvas = true;

// The colour that input widgets (edits, lists) fill their inside with.
inline void setInputColor(QWidget* widget, TColor color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, toQColor(color));
  widget->setPalette(palette);
}

template <class W>
class Bridge : public W, public WidgetLink {
 public:
  // paintsOnCanvas: the control draws itself (Paint) over what W draws.
  explicit Bridge(bool paintsOnCanvas = false) : W(nullptr), paintsOnCanvas_(paintsOnCanvas) {}

  // Widgets that tell their own clicks (buttons: mouse, Space, shortcut)
  // switch the click on release off.
  void setClicksOnRelease(bool on) { clicksOnRelease_ = on; }

 protected:
  bool event(QEvent* e) override {
    TControl* c = control();
    if (!c) return W::event(e);
    switch (e->type()) {
      // A disabled control takes no keys, and they do not travel on to
      // its parents: no handler of it or its form sees them.
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        if (!this->isEnabled()) {
          e->accept();
          return true;
        }
        return e->type() == QEvent::KeyPress ? keyPress(static_cast<QKeyEvent*>(e))
                                             : keyRelease(static_cast<QKeyEvent*>(e));
      case QEvent::FocusIn: {
        const bool result = W::event(e);
        if (control()) guarded([this] { ControlEvents::focusIn(control()); });
        return result;
      }
      case QEvent::Enter: guarded([c] { ControlEvents::mouseEnter(c); }); break;
      case QEvent::Leave: guarded([c] { ControlEvents::mouseLeave(c); }); break;
      case QEvent::ChildRemoved: guarded([c] { ControlEvents::childRemoved(c); }); break;
      case QEvent::ContextMenu: {
        const QPoint at = static_cast<QContextMenuEvent*>(e)->globalPos();
        if (guardedOr(false, [c, at] { return ControlEvents::contextMenu(c, at); })) {
          e->accept();
          return true;
        }
        break;
      }
      default: break;
    }
    return W::event(e);
  }

  void resizeEvent(QResizeEvent* e) override {
    W::resizeEvent(e);
    if (TControl* c = control()) guarded([c] { ControlEvents::resized(c); });
  }

  void paintEvent(QPaintEvent* e) override {
    W::paintEvent(e);
    TControl* c = control();
    if (!c || !(paintsOnCanvas_ || ControlEvents::paints(c))) return;
    // A scrolled widget paints its client area, the viewport.
    QWidget* surface = this;
    if constexpr (std::is_base_of_v<QAbstractScrollArea, W>) surface = this->viewport();
    QPainter painter(surface);
    guarded([c, &painter] { ControlEvents::paint(c, &painter); });
  }

  void mousePressEvent(QMouseEvent* e) override {
    if (doubleClicking_) {  // the second press of a double click, told already
      W::mousePressEvent(e);
      return;
    }
    if (e->button() == Qt::LeftButton) pressed_ = true;
    W::mousePressEvent(e);
    if (TControl* c = control()) guarded([c, e] { ControlEvents::mouseDown(c, e, 0); });
  }

  void mouseDoubleClickEvent(QMouseEvent* e) override {
    doubleClicking_ = true;
    W::mouseDoubleClickEvent(e);
    doubleClicking_ = false;
    TControl* c = control();
    if (!c) return;
    if (e->button() == Qt::LeftButton) guarded([c] { ControlEvents::dblClick(c); });
    guarded([c, e] { ControlEvents::mouseDown(c, e, ssDouble); });
  }

  void mouseReleaseEvent(QMouseEvent* e) override {
    const bool click = pressed_ && e->button() == Qt::LeftButton &&
                       this->rect().contains(e->position().toPoint());
    pressed_ = false;
    W::mouseReleaseEvent(e);
    TControl* c = control();
    if (!c) return;
    if (click && clicksOnRelease_) guarded([c] { ControlEvents::click(c); });
    if (control()) guarded([c, e] { ControlEvents::mouseUp(c, e); });
  }

  void mouseMoveEvent(QMouseEvent* e) override {
    W::mouseMoveEvent(e);
    if (TControl* c = control()) guarded([c, e] { ControlEvents::mouseMove(c, e); });
  }

  void wheelEvent(QWheelEvent* e) override {
    TControl* c = control();
    if (c && guardedOr(false, [c, e] { return ControlEvents::wheel(c, e); })) {
      e->accept();
      return;
    }
    W::wheelEvent(e);
    if (!e->isAccepted()) ControlEvents::wheelToParents(this, e);
  }

 private:
  bool keyPress(QKeyEvent* e) {
    TControl* c = control();
    const ControlEvents::KeyDelivery delivery =
        guardedOr(ControlEvents::KeyDelivery{}, [c, e] { return ControlEvents::keyDown(c, e); });
    if (delivery.deliver && delivery.changed) {
      QKeyEvent changed = ControlEvents::changedKey(e, delivery);
      W::event(&changed);
    } else if (delivery.deliver) {
      W::event(e);
    }
    // The key belongs to this control alone; it does not travel on to the
    // parents.
    e->accept();
    return true;
  }

  bool keyRelease(QKeyEvent* e) {
    TControl* c = control();
    if (guardedOr(true, [c, e] { return ControlEvents::keyUp(c, e); })) W::event(e);
    e->accept();
    return true;
  }

  bool paintsOnCanvas_;
  bool clicksOnRelease_ = true;
  bool pressed_ = false;
  bool doubleClicking_ = false;
};

}  // namespace qy
