#pragma once
// Controls: TControl is every visible element, TWinControl one that holds
// other controls and can take the focus. Each control is its own Qt widget
// (the concrete classes derive from qy::QtControl, see qt_control.h).
//
// Geometry is in the parent's client pixels (Left/Top/Width/Height); for a
// form it is the window on the desktop. A control without a parent is not
// shown. Align puts a child against an edge of its parent or into the room
// that is left; the parent lays its aligned children out again whenever its
// size, or the size, alignment or visibility of one of them, changes, in the
// order top, bottom, left, right, client. Hidden children take no room.
// Children that are not aligned follow their Anchors when the parent's size
// changes: anchored left and right they stretch, anchored right only they
// move with the right edge, anchored on neither side they keep their
// relative position; the same holds vertically.
//
// Color and Font are taken from the parent while ParentColor / ParentFont
// are true; setting them switches that off.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>

#include "platform/widgets/colors.h"
#include "platform/widgets/component.h"
#include "platform/widgets/graphics.h"

class QWidget;
class QPainter;
class TWinControl;
class TForm;

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  // The Qt widget that is this control.
  virtual QWidget* qtWidget() const = 0;

  TWinControl* Parent() const;
  virtual void SetParent(TWinControl* parent);

  int Left() const { return BoundsRect().left(); }
  int Top() const { return BoundsRect().top(); }
  int Width() const { return BoundsRect().width(); }
  int Height() const { return BoundsRect().height(); }
  void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
  void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
  void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
  void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
  virtual void SetBounds(int left, int top, int width, int height);
  QRect BoundsRect() const;
  void SetBoundsRect(const QRect& r) { SetBounds(r.left(), r.top(), r.width(), r.height()); }

  // The client area: the inside of a form's frame, all of any other control.
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientWidth(int width);
  void SetClientHeight(int height);
  QRect ClientRect() const { return QRect(0, 0, ClientWidth(), ClientHeight()); }
  // Screen position of the client area's top left corner.
  QPoint ClientOrigin() const { return ClientToScreen(QPoint(0, 0)); }
  QPoint ClientToScreen(const QPoint& point) const;
  QPoint ScreenToClient(const QPoint& point) const;

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);
  TAnchors Anchors() const { return anchors_; }
  void SetAnchors(TAnchors anchors);

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  // Whether the control is on the screen now (it and all its parents visible).
  bool Showing() const;
  bool Enabled() const;
  void SetEnabled(bool enabled);

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool parentColor);
  TFont* Font() { return &font_; }
  const TFont* Font() const { return &font_; }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool parentFont);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  // Fits the control to its content (a label to its text); no effect on
  // controls without a content size.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

  void SetName(const QString& name) override;

  void BringToFront();
  void SendToBack();
  // Paint again later / now.
  void Invalidate();
  virtual void Update();
  void Repaint() { Update(); }

  // The canvas for painting in Paint() and for measuring text.
  TCanvas* Canvas();

  // Scaling by M/D: bounds and font (unless taken from the parent), and for
  // a TWinControl all its children. A form keeps its position and scales
  // its client size.
  void ScaleBy(int M, int D);
  virtual void ChangeScale(int M, int D);

  // A dialog key (Enter, Escape) that the focused control does not take is
  // offered to every control of the form; a button that answers to it takes
  // it by returning true.
  virtual bool DialogKey(TKeyCode key, TShiftState shift);

  // Fires OnClick.
  virtual void Click();

  TNotifyEvent OnClick;
  TNotifyEvent OnResize;

  // ---- Called by the Qt side of the control (qt_control.h).
  void qtResized();
  void qtPaint(QPainter* painter);
  virtual bool qtClicksOnMouseUp() const { return true; }
  struct KeyDelivery {
    bool deliver = true;   // give the key to the Qt widget
    bool changed = false;  // with key and text below instead of the original
    TKeyCode key = 0;
    QString text;
  };
  virtual KeyDelivery qtRouteKeyPress(TKeyCode key, TShiftState shift, const QString& text);

 protected:
  // Sets up the widget; the Qt side calls it once both halves exist.
  void initWidget();

  // Draws the control through Canvas().
  virtual void Paint() {}
  // The size changed: fires OnResize (a TWinControl first aligns its children).
  virtual void Resized();
  virtual void ColorChanged();
  virtual void FontChanged();
  virtual void CaptionChanged() { Invalidate(); }
  // The content size for AutoSize, or an invalid size for none.
  virtual QSize AutoSizeExtent() const { return QSize(); }
  void AdjustSize();

  // Moves the widget; forms override it to place their frame.
  virtual void setWidgetBounds(const QRect& bounds);
  // Bounds as the program sees them, without remembering anchors or
  // asking the parent to align (used by alignment, anchors and scaling).
  void applyBounds(int left, int top, int width, int height);
  void requestAlign();
  // Keeps Visible in step with a window that was shown or hidden.
  void setVisibleFlag(bool visible) { visible_ = visible; }

  friend class TWinControl;

 private:
  void rememberAnchors();
  void applyAnchors(const QSize& parentClientSize);
  void takeParentFont();
  void takeParentColor();

  TAlign align_ = alNone;
  TAnchors anchors_ = akLeft | akTop;
  bool visible_ = true;
  TColor color_ = clBtnFace;
  bool parentColor_ = false;
  TFont font_;
  bool parentFont_ = true;
  bool inheriting_ = false;
  QString caption_;
  bool autoSize_ = false;
  QSize lastSize_;
  bool anchorsKnown_ = false;
  QRect anchorBounds_;
  QSize anchorParentSize_;
  std::unique_ptr<TCanvas> canvas_;
};

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* AOwner);

  // The child controls in z-order, back to front.
  int ControlCount() const { return static_cast<int>(controls().size()); }
  TControl* Controls(int index) const { return controls().at(index); }
  QList<TControl*> controls() const;

  // Lays out the aligned and anchored children; AControl (may be nullptr)
  // is the child that caused it and wins ties of position.
  void AlignControls(TControl* AControl = nullptr);
  // Alignment waits until as many EnableAlign as DisableAlign calls came.
  void DisableAlign() { ++alignLock_; }
  void EnableAlign();
  void Realign() { AlignControls(nullptr); }

  void ChangeScale(int M, int D) override;
  // Scales the children only.
  void ScaleControls(int M, int D);

  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop);
  void SetFocus();
  bool Focused() const;
  bool CanFocus() const;
  // The next (or previous) control in tab order after CurControl among the
  // controls inside this one that can take the focus; with CheckTabStop
  // only those with TabStop, with CheckParent only direct children.
  TWinControl* FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop,
                               bool CheckParent) const;

  bool DialogKey(TKeyCode key, TShiftState shift) override;

  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;

  KeyDelivery qtRouteKeyPress(TKeyCode key, TShiftState shift, const QString& text) override;

 protected:
  // Fire OnKeyDown / OnKeyPress; a key set to 0 is taken.
  virtual void KeyDown(TKeyCode& key, TShiftState shift);
  virtual void KeyPress(QChar& key);
  // Whether the control handles Enter or Escape itself instead of
  // offering it as a dialog key.
  virtual bool WantsKey(TKeyCode) const { return false; }
  // The area the aligned children share (a panel leaves its border out).
  virtual QRect AlignClientRect() const { return ClientRect(); }

  void Resized() override;
  void ColorChanged() override;
  void FontChanged() override;

 private:
  void alignGroup(TAlign align, TControl* AControl, QRect& rest);

  int alignLock_ = 0;
  bool alignPending_ = false;
  bool tabStop_ = false;
};

namespace qy {
// The control that a Qt widget is, or nullptr.
TControl* controlOf(QWidget* widget);
}  // namespace qy

// The form a control lies on, or nullptr.
TForm* GetParentForm(const TControl* control);
