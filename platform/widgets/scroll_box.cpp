#include "platform/widgets/scroll_box.h"

#include <QApplication>
#include <QChildEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include "platform/widgets/qt_access.h"
#include "platform/widgets/widget_bridge.h"

// The scrolled area of a scroll box: its children's widgets live here. It
// counts as the scroll box (controlOf) and sizes itself anew when a child
// moves, changes its size or shows.
class ScrollBoxArea : public QWidget, public qy::WidgetLink {
 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::ChildAdded) static_cast<QChildEvent*>(e)->child()->installEventFilter(this);
    if (e->type() == QEvent::ChildRemoved) childChanged(true);
    return QWidget::event(e);
  }

  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide: childChanged(false); break;
      default: break;
    }
    return false;
  }

 private:
  void childChanged(bool removed) {
    auto* box = dynamic_cast<TScrollBox*>(control());
    if (!box || box->Destroying() || updating_) return;
    updating_ = true;
    qy::guarded([box, removed] {
      if (removed) box->AlignControls(nullptr);
      box->updateRange();
    });
    updating_ = false;
  }

  bool updating_ = false;
};

namespace {
QScrollArea* scrollArea(const TScrollBox* box) { return static_cast<QScrollArea*>(qy::qtWidget(box)); }
QScrollBar* scrollBarOf(const TScrollBox* box, TScrollBarKind kind) {
  return kind == sbVertical ? scrollArea(box)->verticalScrollBar() : scrollArea(box)->horizontalScrollBar();
}
}  // namespace

// ---- TControlScrollBar

int TControlScrollBar::Thickness() const {
  const QScrollBar* bar = scrollBarOf(box_, kind_);
  return bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
}

int TControlScrollBar::Position() const { return scrollBarOf(box_, kind_)->value(); }
void TControlScrollBar::SetPosition(int position) { scrollBarOf(box_, kind_)->setValue(position); }

int TControlScrollBar::Range() const {
  const QWidget* area = scrollArea(box_)->widget();
  return kind_ == sbVertical ? area->height() : area->width();
}

int TControlScrollBar::Increment() const { return scrollBarOf(box_, kind_)->singleStep(); }
void TControlScrollBar::SetIncrement(int increment) { scrollBarOf(box_, kind_)->setSingleStep(std::max(1, increment)); }

bool TControlScrollBar::Tracking() const { return scrollBarOf(box_, kind_)->hasTracking(); }
void TControlScrollBar::SetTracking(bool on) { scrollBarOf(box_, kind_)->setTracking(on); }

void TControlScrollBar::SetVisible(bool visible) {
  visible_ = visible;
  const Qt::ScrollBarPolicy policy = visible ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  if (kind_ == sbVertical)
    scrollArea(box_)->setVerticalScrollBarPolicy(policy);
  else
    scrollArea(box_)->setHorizontalScrollBarPolicy(policy);
  box_->updateRange();
}

bool TControlScrollBar::IsScrollBarVisible() const { return scrollBarOf(box_, kind_)->isVisible(); }

// ---- TScrollBox

namespace {
// The scroll area with its scrolled area made first, so that the box's
// children find their place.
QScrollArea* makeScrollArea() {
  auto* area = new qy::Bridge<QScrollArea>;
  area->setWidget(new ScrollBoxArea);
  area->viewport()->setMouseTracking(true);
  return area;
}
}  // namespace

TScrollBox::TScrollBox(TComponent* AOwner) : TScrollBox(AOwner, makeScrollArea()) {}

TScrollBox::TScrollBox(TComponent* AOwner, QScrollArea* area) : TWinControl(AOwner, area, area->widget()) {
  static_cast<ScrollBoxArea*>(area->widget())->attach(this);
  SetTabStop(false);
  SetBounds(0, 0, 185, 41);
  horz_.SetIncrement(8);
  vert_.SetIncrement(8);
  for (TScrollBarKind kind : {sbHorizontal, sbVertical})
    QObject::connect(scrollBarOf(this, kind), &QScrollBar::valueChanged, area, [this, kind] {
      if (!Destroying()) qy::guarded([this, kind] { Scrolled(kind); });
    });
  // The control that takes the focus comes into view, as the field typed
  // into does in the other toolkit's scroll boxes.
  QObject::connect(qApp, &QApplication::focusChanged, area, [this](QWidget*, QWidget* now) {
    if (!Destroying()) qy::guarded([this, now] { ScrollInView(focusedChild(now)); });
  });
}

TControl* TScrollBox::focusedChild(const QWidget* focused) const {
  const QWidget* area = scrollArea(this)->widget();
  for (const QWidget* w = focused; w && w != area; w = w->parentWidget())
    if (w->parentWidget() && area->isAncestorOf(w))
      if (TControl* control = qy::controlOf(w)) return control;
  return nullptr;
}

QSize TScrollBox::clientAreaSize() const {
  const QScrollArea* area = scrollArea(this);
  // Qt lays the viewport out when the box's resize reaches it, which waits
  // while the box is hidden: until then the client area is the inside of
  // the frame.
  if (area->testAttribute(Qt::WA_PendingResizeEvent)) return area->maximumViewportSize();
  return area->viewport()->size();
}

void TScrollBox::SetBorderStyle(TBorderStyle style) {
  borderStyle_ = style;
  scrollArea(this)->setFrameShape(style == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

void TScrollBox::updateRange() {
  QWidget* area = scrollArea(this)->widget();
  const QSize view = clientAreaSize();
  // Aligned children take the view's width (top, bottom) or height (left,
  // right) and reach as far as they are long the other way.
  int right = 0, bottom = 0;
  for (TControl* control : controls()) {
    if (!control->Visible()) continue;
    const TAlign align = control->Align();
    if (align != alTop && align != alBottom && align != alClient)
      right = std::max(right, control->Left() + control->Width());
    if (align != alLeft && align != alRight && align != alClient)
      bottom = std::max(bottom, control->Top() + control->Height());
  }
  const int width = std::max(view.width(), right);
  const int height = std::max(view.height(), bottom);
  if (area->size() != QSize(width, height)) area->resize(width, height);
}

void TScrollBox::Resized() {
  updateRange();
  // A narrower box keeps the field typed into in view.
  ScrollInView(focusedChild(QApplication::focusWidget()));
  TWinControl::Resized();
}

void TScrollBox::ScrollInView(TControl* control) {
  if (!control) return;
  // The whole control, not only an edit's caret as Qt's own would.
  QScrollArea* area = scrollArea(this);
  const QWidget* widget = qy::qtWidget(control);
  const QRect rect(widget->mapTo(area->widget(), QPoint(0, 0)), widget->size());
  area->ensureVisible(rect.center().x(), rect.center().y(), rect.width() / 2 + 1, rect.height() / 2 + 1);
}
