#pragma once
// Controls: TControl is every visible element, TWinControl one that holds
// other controls and can take the focus.
//
// A control is drawn by a Qt widget that it holds privately: every state
// change goes through the control, so that visibility, alignment and anchors
// stay right. Only platform/ and the window test driver reach the widget,
// through qy::qtWidget() (qt_access.h). Controls of other folders derive
// from a control of the layer (custom_control.h for those that draw
// themselves) and react through its protected virtual methods (Paint,
// MouseDown, KeyDown, DoEnter, Resized, ...), calling the inherited ones.
//
// Geometry is in the parent's client pixels (Left/Top/Width/Height); for a
// form it is the window on the desktop. A control without a parent is not
// shown. Align puts a child against an edge of its parent or into the room
// that is left; the parent lays its aligned children out again whenever its
// size, or the size, alignment or visibility of one of them, changes, in the
// order top, bottom, left, right, client. Hidden children take no room.
// With AlignWithMargins an aligned child keeps its Margins free around it.
// Children that are not aligned follow their Anchors when the parent's size
// changes: anchored left and right they stretch, anchored right only they
// move with the right edge, anchored on neither side they keep their
// relative position; the same holds vertically.
//
// Color and Font are taken from the parent while ParentColor / ParentFont
// are true; setting them switches that off. ShowHint likewise follows the
// parent while ParentShowHint is true.
//
// Events, in the order of the toolkit the windows were written for:
//   focus      OnExit of the control that had the focus, then OnEnter of the
//              one that gets it; containers are left after and entered
//              before their children (up to and down from the common
//              parent). Once per change within a form: switching to
//              another window and back raises neither, and a handler that
//              moves the focus ends the walk;
//   keys       OnKeyDown, OnKeyPress (the typed character), then the
//              control's own reaction (OnChange of an edit), then OnKeyUp.
//              A key-down handler that sets the key to 0 takes the key (an
//              arrow or Delete does nothing), but its character is still
//              typed; a key-press handler that sets the character to 0
//              takes the character. With the form's KeyPreview the form's
//              handlers see each key first (see form.h). Tab moves the
//              focus before any handler sees it (the next control gets its
//              OnKeyUp), and Enter and Escape click the form's default or
//              cancel button first, unless the control wants these keys;
//   mouse      OnMouseDown, OnClick, OnMouseUp; a double click gives
//              OnDblClick then OnMouseDown with ssDouble for its second
//              press, and no second OnClick (buttons click twice);
//              OnMouseEnter / OnMouseLeave when the pointer comes and goes.
//              Lists, combo boxes and grids fire OnClick for a new
//              selection instead (see their headers);
//   OnResize   after the size changed (a TWinControl aligns its children
//              first); OnPaint after the control painted itself.
// Handlers do not run once the control is being destroyed; an exception a
// handler lets through stops at the event loop (guard.h).

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>

#include "platform/widgets/colors.h"
#include "platform/widgets/component.h"
#include "platform/widgets/graphics.h"
#include "platform/widgets/styles.h"

class QWidget;
class QPainter;
class TControl;
class TWinControl;
class TForm;
class TPopupMenu;

namespace qy {
class ControlEvents;
QWidget* qtWidget(const TControl* control);
}  // namespace qy

class TControl : public TComponent {
 public:
  ~TControl() override;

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

  // The client area: the inside of a form's frame, the part of a scroll box
  // or grid beside its scroll bars, all of any other control.
  int ClientWidth() const { return clientAreaSize().width(); }
  int ClientHeight() const { return clientAreaSize().height(); }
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
  // Room kept free around an aligned control while AlignWithMargins is on
  // (3 pixels on each side at first).
  bool AlignWithMargins() const { return alignWithMargins_; }
  void SetAlignWithMargins(bool on);
  QMargins Margins() const { return margins_; }
  void SetMargins(const QMargins& margins);
  // The height the control takes where it is aligned: its own, and its
  // top and bottom margins while it is aligned with them.
  int AlignedHeight() const {
    return Height() + (alignWithMargins_ ? margins_.top() + margins_.bottom() : 0);
  }

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Whether the control is on the screen now (it and all its parents visible).
  bool Showing() const;
  bool Enabled() const;
  virtual void SetEnabled(bool enabled);

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool parentColor);
  // The colour the control's texts stand on: its own where it fills its
  // background, else what shows beneath it: a sibling under it that spans
  // it, or its parent. A control that paints more than its colour answers
  // for what it paints.
  virtual TColor ShownBackground() const;
  // The colour a text of the control in colour ink is painted in on
  // background: ink, unless ink is a colour of its own (not black or
  // white, which the readable-colour rule picks for the background) that
  // reads below the guidelines' ratio for the control's font there; then
  // the lightness of ink nearest to it that reads.
  TColor ReadableInk(TColor ink, TColor background) const;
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

  // The hint is shown while the pointer rests on the control and ShowHint
  // is on; "short|long": the part before "|" is shown.
  QString Hint() const { return hint_; }
  void SetHint(const QString& hint);
  bool ShowHint() const;
  void SetShowHint(bool show);
  bool ParentShowHint() const { return parentShowHint_; }
  void SetParentShowHint(bool parentShowHint);

  // The style the control is painted in and the parts the style paints
  // (styles.h); stored for the program's decisions, nothing paints by them.
  QString StyleName() const { return styleName_; }
  void SetStyleName(const QString& name) { styleName_ = name; }
  TStyleElements StyleElements() const { return styleElements_; }
  void SetStyleElements(TStyleElements elements) { styleElements_ = elements; }

  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);
  // Opened at the pointer by a right click on the control.
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu);

  void SetName(const QString& name) override;

  void BringToFront();
  void SendToBack();
  // Paint again later / now.
  void Invalidate();
  virtual void Update();
  void Repaint() { Update(); }
  void Refresh() { Update(); }

  // Painting of the control and its children stops until as many
  // EnableRedraw as DisableRedraw calls came; then it paints once.
  void DisableRedraw();
  void EnableRedraw();
  bool RedrawDisabled() const { return redrawLocks_ > 0; }

  // The canvas for painting in Paint() and OnPaint, and for measuring text.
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

  // Fire OnClick / OnDblClick.
  virtual void Click();
  virtual void DblClick();

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnResize;
  TNotifyEvent OnPaint;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TMouseWheelEvent OnMouseWheel;

 protected:
  // The layer's controls pass the widget they are drawn by (a qy::Bridge,
  // widget_bridge.h); the control owns it from now on.
  TControl(TComponent* AOwner, QWidget* widget);

  // Draws the control through Canvas().
  virtual void Paint() {}
  // The size changed: fires OnResize (a TWinControl first aligns its children).
  virtual void Resized();
  virtual void ColorChanged();
  virtual void FontChanged();
  virtual void CaptionChanged() { Invalidate(); }
  // The enabled state changed.
  virtual void EnabledChanged() {}
  // Whether the control fills its background with Color (on by default);
  // a transparent one leaves the parent's background showing.
  void SetFillsBackground(bool fills);
  // The content size for AutoSize, or an invalid size for none.
  virtual QSize AutoSizeExtent() const { return QSize(); }
  // Whether AutoSize keeps the width and sizes the height alone (a text
  // wrapped within the width).
  virtual bool AutoSizesHeightOnly() const { return false; }
  // The size of the client area (see ClientWidth).
  virtual QSize clientAreaSize() const;
  void AdjustSize();

  // Fire the mouse events; descendants that react to the mouse override
  // them and call the inherited ones.
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseEnter();
  virtual void MouseLeave();
  // Fires OnMouseWheel; true when the wheel was handled.
  virtual bool MouseWheel(TShiftState shift, int delta, QPoint mousePos);

  // Moves the widget; forms override it to place their frame.
  virtual void setWidgetBounds(const QRect& bounds);
  // Bounds as the program sees them, without remembering anchors or
  // asking the parent to align (used by alignment, anchors and scaling).
  void applyBounds(int left, int top, int width, int height);
  void requestAlign();
  // Keeps Visible in step with a window that was shown or hidden.
  void setVisibleFlag(bool visible) { visible_ = visible; }
  void Notification(TComponent* AComponent, TOperation Operation) override;
  friend class TWinControl;
  friend class qy::ControlEvents;
  friend QWidget* qy::qtWidget(const TControl* control);

 private:
  void rememberAnchors();
  void applyAnchors(const QSize& parentClientSize);
  void takeParentFont();
  void takeParentColor();
  void takeParentShowHint();
  void applyHint();
  void qtResized();
  void qtPaint(QPainter* painter);

  QWidget* widget_;
  TAlign align_ = alNone;
  TAnchors anchors_ = akLeft | akTop;
  bool alignWithMargins_ = false;
  QMargins margins_{3, 3, 3, 3};
  bool visible_ = true;
  TColor color_ = clBtnFace;
  bool parentColor_ = false;
  TFont font_;
  bool parentFont_ = true;
  bool inheriting_ = false;
  QString caption_;
  bool autoSize_ = false;
  QString hint_;
  bool showHint_ = false;
  bool parentShowHint_ = true;
  QString styleName_;
  TStyleElements styleElements_ = kAllStyleElements;
  TCursor cursor_ = crDefault;
  TPopupMenu* popupMenu_ = nullptr;
  int redrawLocks_ = 0;
  bool fillsBackground_ = true;
  QSize lastSize_;
  QSize lastClientSize_;
  bool anchorsKnown_ = false;
  QRect anchorBounds_;
  QSize anchorParentSize_;
  std::unique_ptr<TCanvas> canvas_;
};

class TWinControl : public TControl {
 public:
  ~TWinControl() override;

  // The child controls in z-order, back to front.
  int ControlCount() const { return static_cast<int>(controls().size()); }
  TControl* Controls(int index) const { return controls().at(index); }
  QList<TControl*> controls() const;

  // Lays out the aligned and anchored children; AControl (may be nullptr)
  // is the child that caused it and wins ties of position. Containers with
  // a layout of their own (tool bars) extend it.
  virtual void AlignControls(TControl* AControl = nullptr);
  // Alignment waits until as many EnableAlign as DisableAlign calls came.
  void DisableAlign() { ++alignLock_; }
  void EnableAlign();
  void Realign() { AlignControls(nullptr); }
  // Room kept free inside the control's edges for its aligned children,
  // and below and beside all children when it sizes itself to them.
  QMargins Padding() const { return padding_; }
  void SetPadding(const QMargins& padding);

  // Draws the control with its children onto canvas, its top left corner
  // at X, Y (a form: its client area).
  void PaintTo(TCanvas* canvas, int X, int Y);

  void ChangeScale(int M, int D) override;
  // Scales the children only.
  void ScaleControls(int M, int D);

  // The pixels per inch the control is laid out for, at first the screen's.
  // ScaleForPPI scales the control and its children from it to newPPI
  // (bounds and fonts) and gives them newPPI.
  int PixelsPerInch() const { return pixelsPerInch_; }
  void SetPixelsPerInch(int ppi) { pixelsPerInch_ = ppi; }
  void ScaleForPPI(int newPPI);

  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop);
  // The place among the windowed siblings in the order Tab walks them (0:
  // first); -1 without a parent. Setting it moves the control there.
  int TabOrder() const;
  void SetTabOrder(int order);
  // Kept for the callers that ask: Qt paints every widget through a
  // buffer.
  bool DoubleBuffered() const { return doubleBuffered_; }
  void SetDoubleBuffered(bool on) { doubleBuffered_ = on; }
  virtual void SetFocus();
  bool Focused() const;
  // The control and its parents up to its form are visible and enabled
  // (the form itself may still be hidden).
  bool CanFocus() const;
  // The next (or previous) control in tab order after CurControl among the
  // controls inside this one that can take the focus; with CheckTabStop
  // only those with TabStop, with CheckParent only direct children.
  TWinControl* FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop,
                               bool CheckParent) const;

  bool DialogKey(TKeyCode key, TShiftState shift) override;

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyUp;

 protected:
  // client: where the children's widgets live, when not in widget itself
  // (a scroll box's scrolled area, which carries a qy::WidgetLink to this
  // control).
  TWinControl(TComponent* AOwner, QWidget* widget, QWidget* client = nullptr);

  // Fire OnEnter / OnExit.
  virtual void DoEnter();
  virtual void DoExit();
  // Fire OnKeyDown / OnKeyPress / OnKeyUp; a key set to 0 is taken.
  virtual void KeyDown(TKeyCode& key, TShiftState shift);
  virtual void KeyPress(QChar& key);
  virtual void KeyUp(TKeyCode& key, TShiftState shift);
  // Whether the control handles Enter, Escape or Tab itself instead of
  // leaving it to the form (buttons, moving the focus).
  virtual bool WantsKey(TKeyCode) const { return false; }
  // The area the aligned children share (a panel leaves its border out).
  virtual QRect AlignClientRect() const { return ClientRect(); }
  // A child that is not aligned changed its bounds or visibility; for
  // containers that place their children themselves (flow panels).
  virtual void ChildChanged(TControl* /*child*/) {}
  // With AutoSize: the size that holds the visible children and the
  // padding; an aligned control keeps the size its alignment gives it
  // across (width for top and bottom, height for left and right). Without
  // children nothing changes.
  QSize AutoSizeExtent() const override;
  void Resized() override;
  void ColorChanged() override;
  void FontChanged() override;

  friend class qy::ControlEvents;
  friend class TControl;

 private:
  void alignGroup(TAlign align, TControl* AControl, QRect& rest);
  // The windowed children in the order Tab walks them.
  QList<TWinControl*> tabOrderedChildren() const;

  QWidget* client_;
  int alignLock_ = 0;
  bool alignPending_ = false;
  bool tabStop_ = false;
  bool doubleBuffered_ = false;
  int pixelsPerInch_ = 96;
  QMargins padding_;
};

// The form a control lies on, or nullptr.
TForm* GetParentForm(const TControl* control);
