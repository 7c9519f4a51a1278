#pragma once
// The Qt side of a control: qy::QtControl<Base, QtWidget> joins a control
// class of the layer (Base: TControl, TWinControl or a descendant) with the
// Qt widget class it is drawn by. It turns Qt's events into the control's
// calls: size changes, painting, clicks and keys. Every call into the
// program's handlers is guarded, so no exception reaches Qt.
//
//   class TPanel : public qy::QtControl<TWinControl, QWidget> { ... };

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "platform/widgets/control.h"
#include "platform/widgets/guard.h"
#include "platform/widgets/keys.h"

namespace qy {

template <class Base, class QtWidget>
class QtControl : public Base, public QtWidget {
 public:
  explicit QtControl(TComponent* AOwner) : Base(AOwner), QtWidget(nullptr) { this->initWidget(); }

  QWidget* qtWidget() const override { return const_cast<QtControl*>(this); }

 protected:
  bool event(QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress: return keyPress(static_cast<QKeyEvent*>(e));
      case QEvent::ChildRemoved:
        if constexpr (std::is_base_of_v<TWinControl, Base>)
          guarded([this] { this->AlignControls(nullptr); });
        break;
      default: break;
    }
    return QtWidget::event(e);
  }

  void resizeEvent(QResizeEvent* e) override {
    QtWidget::resizeEvent(e);
    guarded([this] { this->qtResized(); });
  }

  void paintEvent(QPaintEvent* e) override {
    QtWidget::paintEvent(e);
    QPainter painter(this);
    guarded([this, &painter] { this->qtPaint(&painter); });
  }

  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) pressed_ = true;
    QtWidget::mousePressEvent(e);
  }

  void mouseReleaseEvent(QMouseEvent* e) override {
    const bool click = pressed_ && e->button() == Qt::LeftButton &&
                       this->rect().contains(e->position().toPoint());
    pressed_ = false;
    QtWidget::mouseReleaseEvent(e);
    if (click && this->qtClicksOnMouseUp()) guarded([this] { this->Click(); });
  }

 private:
  bool keyPress(QKeyEvent* e) {
    const TKeyCode key = keyCodeFromQt(e->key());
    const TControl::KeyDelivery delivery = guardedOr(TControl::KeyDelivery{}, [&] {
      return this->qtRouteKeyPress(key, shiftStateFromQt(e->modifiers()), e->text());
    });
    if (delivery.deliver && delivery.changed) {
      const int qtKey = delivery.key == key ? e->key() : qtKeyFromKeyCode(delivery.key);
      QKeyEvent changed(QEvent::KeyPress, qtKey, e->modifiers(), delivery.text, e->isAutoRepeat(),
                        static_cast<quint16>(e->count()));
      QtWidget::event(&changed);
    } else if (delivery.deliver) {
      QtWidget::event(e);
    }
    // The key belongs to this control alone; it does not travel on to the
    // parents.
    e->accept();
    return true;
  }

  bool pressed_ = false;
};

}  // namespace qy
