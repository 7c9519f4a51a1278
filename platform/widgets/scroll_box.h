#pragma once
// A scroll box: a container whose children may reach beyond its client
// area; scroll bars (shown as needed) move the view over them. Children keep
// their positions in the scrolled area (Left and Top do not change while it
// scrolls); aligned children share the visible client area. The wheel
// scrolls unless an OnMouseWheel handler takes it. A hidden scroll bar
// still scrolls: the box keeps its range and its Position moves the view.
// The control in it that has the focus stays in view: the box scrolls to
// it when it takes the focus and when the box changes its size.

#include <QPoint>

#include "platform/widgets/control.h"

class QScrollArea;
class QWidget;
class TScrollBox;

enum TScrollBarKind { sbHorizontal, sbVertical };

// One scroll bar of a scroll box, in pixels.
class TControlScrollBar {
 public:
  TControlScrollBar(TScrollBox* box, TScrollBarKind kind) : box_(box), kind_(kind) {}

  TScrollBarKind Kind() const { return kind_; }
  int Position() const;
  void SetPosition(int position);
  // The extent of the scrolled area.
  int Range() const;
  // The step of an arrow click or a line.
  int Increment() const;
  void SetIncrement(int increment);
  // Whether the view follows the thumb while it is dragged (else only when
  // it is let go).
  bool Tracking() const;
  void SetTracking(bool on);
  // Whether the bar may show (it shows only when needed).
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool IsScrollBarVisible() const;
  // How thick the bar is where it shows (its height for the horizontal
  // one).
  int Thickness() const;

 private:
  TScrollBox* box_;
  TScrollBarKind kind_;
  bool visible_ = true;
};

class TScrollBox : public TWinControl {
 public:
  explicit TScrollBox(TComponent* AOwner);

  TControlScrollBar* HorzScrollBar() { return &horz_; }
  TControlScrollBar* VertScrollBar() { return &vert_; }
  // Scrolls so that the child lies in view.
  void ScrollInView(TControl* control);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);

 protected:
  // A scroll bar moved the view (by the operator or the program).
  virtual void Scrolled(TScrollBarKind /*kind*/) {}
  void Resized() override;
  QSize clientAreaSize() const override;

 private:
  friend class ScrollBoxArea;
  friend class TControlScrollBar;
  TScrollBox(TComponent* AOwner, QScrollArea* area);
  // Sizes the scrolled area to the children.
  void updateRange();
  // The control in the box whose widget (or a widget inside it) has the
  // focus; nullptr for none.
  TControl* focusedChild(const QWidget* focused) const;

  TControlScrollBar horz_{this, sbHorizontal};
  TControlScrollBar vert_{this, sbVertical};
  TBorderStyle borderStyle_ = bsSingle;
};
