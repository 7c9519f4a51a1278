/*
 * Gives each control its behaviour on top of a Qt widget that it owns and deletes. The children of
 * a container are read from Qt's widget tree whenever they are needed, not kept in a list. New
 * bounds run from SetBounds through applyBounds and qtResized to Resized, where a container lays
 * out its children, and requestAlign then tells the parent. Colour, font and hint setting flow
 * down from parent to child; inheriting_ marks such a change so that it does not count as the
 * control's own choice.
 */
#include "platform/widgets/control.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QHash>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <functional>

#include "platform/widgets/form.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/qt_access.h"
#include "platform/widgets/readable_colours.h"
#include "platform/widgets/widget_bridge.h"

namespace qy {

Qt::CursorShape qtCursorShape(TCursor cursor) {
  switch (cursor) {
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crHourGlass: return Qt::WaitCursor;
    case crDrag: return Qt::DragCopyCursor;
    case crNo: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
  }
}

}  // namespace qy

// ---- TControl

TControl::TControl(TComponent* AOwner, QWidget* widget) : TComponent(AOwner), widget_(widget) {
  if (auto* link = dynamic_cast<qy::WidgetLink*>(widget)) link->attach(this);
  // Otherwise a mouse event the widget ignores would go on to its parent widget, and the parent's
  // mouse handlers would fire for it too.
  widget->setAttribute(Qt::WA_NoMousePropagation);
  // Moves arrive without a button pressed as well.
  widget->setMouseTracking(true);
  lastSize_ = widget->size();
  lastClientSize_ = lastSize_;
  // A font changed directly ends the following of the parent's font; one taken over by
  // takeParentFont does not.
  font_.OnChange = [this] {
    if (!inheriting_) parentFont_ = false;
    FontChanged();
  };
  // In this constructor the calls reach TControl's own versions, even where a descendant overrides
  // them.
  ColorChanged();
  FontChanged();
}

TControl::~TControl() {
  // Handlers are silenced and the link cut before the widget goes, so events Qt sends during its
  // deletion find no half-destroyed control.
  MarkDestroying();
  if (auto* link = dynamic_cast<qy::WidgetLink*>(widget_)) link->attach(nullptr);
  delete widget_;
}

TWinControl* TControl::Parent() const {
  // A window can have a parent widget in Qt, but counts here as having no parent.
  if (widget_->isWindow()) return nullptr;
  return dynamic_cast<TWinControl*>(qy::controlOf(widget_->parentWidget()));
}

void TControl::SetParent(TWinControl* parent) {
  TWinControl* old = Parent();
  if (old == parent) return;
  widget_->setParent(parent ? parent->client_ : nullptr);
  if (parent) {
    if (parentFont_) takeParentFont();
    if (parentColor_) takeParentColor();
    if (parentShowHint_) takeParentShowHint();
    // Qt hides a widget when its parent changes, so the control's own setting is applied again.
    widget_->setVisible(visible_);
  }
  rememberAnchors();
  // The old parent closes the gap an aligned control leaves, and the new one makes room for it.
  // The anchors were taken before that, against the new parent.
  if (old && align_ != alNone) old->AlignControls(nullptr);
  if (parent && align_ != alNone) parent->AlignControls(this);
}

QRect TControl::BoundsRect() const {
  return widget_->isWindow() ? widget_->frameGeometry() : widget_->geometry();
}

void TControl::setWidgetBounds(const QRect& bounds) { widget_->setGeometry(bounds); }

void TControl::SetBounds(int left, int top, int width, int height) {
  applyBounds(left, top, width, height);
  rememberAnchors();
  requestAlign();
}

// Used by the layout itself: unlike SetBounds it neither renews the anchors nor asks the parent to
// align, which would lose the place the anchors are measured from. Negative sizes become 0.
void TControl::applyBounds(int left, int top, int width, int height) {
  const QRect bounds(left, top, std::max(0, width), std::max(0, height));
  if (bounds != BoundsRect()) setWidgetBounds(bounds);
  // Qt holds back a hidden widget's resize event until the widget shows. Calling this at once lays
  // out the children now, and the sizes it remembers keep the later event from firing Resized
  // again.
  qtResized();
}

void TControl::requestAlign() {
  TWinControl* parent = Parent();
  if (!parent) return;
  if (align_ == alNone)
    parent->ChildChanged(this);
  else
    parent->AlignControls(this);
}

QSize TControl::clientAreaSize() const { return widget_->size(); }

void TControl::SetClientWidth(int width) {
  // What surrounds the client area is added on top: a control 300 wide with a client width of 284,
  // asked for 400, becomes 416.
  SetBounds(Left(), Top(), Width() - ClientWidth() + width, Height());
}

void TControl::SetClientHeight(int height) {
  SetBounds(Left(), Top(), Width(), Height() - ClientHeight() + height);
}

QPoint TControl::ClientToScreen(const QPoint& point) const { return widget_->mapToGlobal(point); }
QPoint TControl::ScreenToClient(const QPoint& point) const { return widget_->mapFromGlobal(point); }

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  const TAlign old = align_;
  align_ = align;
  // A control leaving the alignment is anchored from where the alignment last put it.
  if (align == alNone) rememberAnchors();
  if (TWinControl* parent = Parent(); parent && (old != alNone || align != alNone))
    parent->AlignControls(this);
}

void TControl::SetAlignWithMargins(bool on) {
  if (on == alignWithMargins_) return;
  alignWithMargins_ = on;
  requestAlign();
}

void TControl::SetMargins(const QMargins& margins) {
  if (margins == margins_) return;
  margins_ = margins;
  if (alignWithMargins_) requestAlign();
}

void TControl::SetAnchors(TAnchors anchors) {
  anchors_ = anchors;
  rememberAnchors();
}

// Stores the place together with the parent's client size at that moment. applyAnchors reckons
// from this pair each time and not from the last bounds, so repeated resizing adds up no rounding
// errors and a parent back at its old size gives back the old place.
void TControl::rememberAnchors() {
  TWinControl* parent = Parent();
  anchorsKnown_ = parent != nullptr;
  if (!parent) return;
  anchorBounds_ = BoundsRect();
  anchorParentSize_ = parent->ClientRect().size();
}

void TControl::applyAnchors(const QSize& parentClientSize) {
  if (align_ != alNone || !anchorsKnown_) return;
  // One axis at a time. For a start of 10, an extent of 100 and a parent grown by 40: held on both
  // sides gives 10 and 140, on the far side alone 50 and 100, on the near side alone 10 and 100,
  // on neither 30 and 100.
  const auto follow = [](int start, int extent, int growth, bool first, bool second, int& newStart,
                         int& newExtent) {
    newStart = start;
    newExtent = extent;
    if (first && second)
      newExtent = extent + growth;
    else if (second)
      newStart = start + growth;
    else if (!first)
      newStart = start + growth / 2;
  };
  int left, width, top, height;
  follow(anchorBounds_.left(), anchorBounds_.width(),
         parentClientSize.width() - anchorParentSize_.width(), anchors_ & akLeft,
         anchors_ & akRight, left, width);
  follow(anchorBounds_.top(), anchorBounds_.height(),
         parentClientSize.height() - anchorParentSize_.height(), anchors_ & akTop,
         anchors_ & akBottom, top, height);
  applyBounds(left, top, width, height);
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  // Without a parent the wish is only remembered until SetParent applies it; shown now, the widget
  // would open as a window of its own.
  if (Parent()) widget_->setVisible(visible);
  requestAlign();
}

bool TControl::Showing() const { return widget_->isVisible(); }

// Tells the control's own setting: Qt sets this attribute on a widget disabled itself, not on one
// disabled through its parent.
bool TControl::Enabled() const { return !widget_->testAttribute(Qt::WA_ForceDisabled); }

void TControl::SetEnabled(bool enabled) {
  if (enabled == Enabled()) return;
  widget_->setEnabled(enabled);
  EnabledChanged();
  Invalidate();
}

void TControl::SetColor(TColor color) {
  // Set even if the colour stays the same: choosing the parent's present colour directly still
  // ends the following.
  parentColor_ = inheriting_;
  if (color == color_) return;
  color_ = color;
  ColorChanged();
}

void TControl::SetParentColor(bool parentColor) {
  parentColor_ = parentColor;
  if (parentColor) takeParentColor();
}

void TControl::takeParentColor() {
  TWinControl* parent = Parent();
  if (!parent) return;
  inheriting_ = true;
  SetColor(parent->Color());
  inheriting_ = false;
}

// A control that does not fill its area shows what lies beneath. The siblings below it are
// searched from the nearest down, and only a visible one that covers it whole counts; otherwise
// the parent answers. Each step goes further down or outwards, so the search ends.
TColor TControl::ShownBackground() const {
  if (fillsBackground_ || !Parent()) return color_;
  const QList<TControl*> siblings = Parent()->controls();
  for (qsizetype i = siblings.indexOf(const_cast<TControl*>(this)) - 1; i >= 0; --i)
    if (siblings[i]->Visible() && siblings[i]->BoundsRect().contains(BoundsRect()))
      return siblings[i]->ShownBackground();
  return Parent()->ShownBackground();
}

TColor TControl::ReadableInk(TColor ink, TColor background) const {
  const TColor rgb = ColorToRGB(ink);
  // Black and white are kept whatever the background is.
  if (rgb == clBlack || rgb == clWhite) return ink;
  const double ratio = qy::readableRatio(font_.qfont());
  if (qy::contrastOf(rgb, background) >= ratio) return ink;
  // A little above the ratio where that can be had, for the shading a
  // style gives the edges of a cell.
  const TColor withRoom = qy::readableInk(rgb, background, ratio + 0.2);
  // If the ratio were 4.5, an ink reaching 4.7 would be taken first; where the background does not
  // allow that, the ink is sought again for 4.5.
  return qy::contrastOf(withRoom, background) >= ratio + 0.2 ? withRoom : qy::readableInk(rgb, background, ratio);
}

void TControl::ColorChanged() {
  // Starts from the widget's present palette, because FontChanged keeps the text colours in the
  // same one.
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::Window, qy::toQColor(color_));
  widget_->setPalette(palette);
  widget_->setAutoFillBackground(fillsBackground_);
}

void TControl::SetFillsBackground(bool fills) {
  fillsBackground_ = fills;
  widget_->setAutoFillBackground(fills);
  Invalidate();
}

void TControl::SetParentFont(bool parentFont) {
  parentFont_ = parentFont;
  if (parentFont) takeParentFont();
}

void TControl::takeParentFont() {
  TWinControl* parent = Parent();
  if (!parent) return;
  inheriting_ = true;
  font_.Assign(*parent->Font());
  inheriting_ = false;
}

void TControl::FontChanged() {
  widget_->setFont(font_.qfont());
  QPalette palette = widget_->palette();
  const QColor text = qy::toQColor(font_.Color());
  // Qt's widgets take their text colour from different roles, so all three get the font's colour.
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::ButtonText, text);
  widget_->setPalette(palette);
  AdjustSize();
  Invalidate();
}

void TControl::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  CaptionChanged();
  AdjustSize();
}

void TControl::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustSize();
}

void TControl::AdjustSize() {
  if (!autoSize_) return;
  const QSize extent = AutoSizeExtent();
  // An invalid extent means there is nothing to measure, as in a container without visible
  // children; the size then stays as it is.
  if (!extent.isValid()) return;
  SetBounds(Left(), Top(), extent.width(), extent.height());
}

// ---- Hints and pointer

void TControl::SetHint(const QString& hint) {
  hint_ = hint;
  applyHint();
}

bool TControl::ShowHint() const { return showHint_; }

void TControl::SetShowHint(bool show) {
  parentShowHint_ = inheriting_;
  if (show == showHint_) return;
  showHint_ = show;
  applyHint();
  // Children that follow are handed the new setting and pass it on in turn. A control already at
  // that setting returns above, so the change stops there.
  if (auto* win = dynamic_cast<TWinControl*>(this))
    for (TControl* control : win->controls())
      if (control->parentShowHint_) control->takeParentShowHint();
}

void TControl::SetParentShowHint(bool parentShowHint) {
  parentShowHint_ = parentShowHint;
  if (parentShowHint) takeParentShowHint();
}

void TControl::takeParentShowHint() {
  TWinControl* parent = Parent();
  if (!parent) return;
  inheriting_ = true;
  SetShowHint(parent->ShowHint());
  inheriting_ = false;
}

void TControl::applyHint() {
  // Only the part before the first "|" becomes the tip: "Open|Opens a file" shows "Open".
  widget_->setToolTip(showHint_ ? hint_.section(QLatin1Char('|'), 0, 0) : QString());
}

void TControl::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  if (cursor == crDefault)
    widget_->unsetCursor();
  else
    widget_->setCursor(qy::qtCursorShape(cursor));
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
  // The notification lets the menu be freed before the control: Notification then clears the
  // pointer.
  if (popupMenu_) RemoveFreeNotification(popupMenu_);
  popupMenu_ = menu;
  if (menu) FreeNotification(menu);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == popupMenu_) popupMenu_ = nullptr;
}

// ----

void TControl::SetName(const QString& name) {
  TComponent::SetName(name);
  widget_->setObjectName(name);
}

void TControl::BringToFront() { widget_->raise(); }
void TControl::SendToBack() { widget_->lower(); }
namespace {
// A scrolled control paints on its viewport, a child of its own that an
// update of the frame around it does not reach.
QWidget* viewportOf(QWidget* widget) {
  auto* area = qobject_cast<QAbstractScrollArea*>(widget);
  return area ? area->viewport() : nullptr;
}
}  // namespace

void TControl::Invalidate() {
  widget_->update();
  if (QWidget* viewport = viewportOf(widget_)) viewport->update();
}

void TControl::Update() {
  widget_->repaint();
  if (QWidget* viewport = viewportOf(widget_)) viewport->repaint();
}

void TControl::DisableRedraw() {
  // Locks nest: only the first switches updates off and only the last release switches them on
  // again.
  if (redrawLocks_++ == 0) widget_->setUpdatesEnabled(false);
}

void TControl::EnableRedraw() {
  if (redrawLocks_ == 0) return;
  if (--redrawLocks_ == 0) widget_->setUpdatesEnabled(true);
  Invalidate();
}

TCanvas* TControl::Canvas() {
  if (!canvas_) {
    canvas_ = std::make_unique<TCanvas>(widget_);
    canvas_->Font()->Assign(font_);
  }
  return canvas_.get();
}

void TControl::ScaleBy(int M, int D) {
  ChangeScale(M, D);
  requestAlign();
}

void TControl::ChangeScale(int M, int D) {
  if (M == D || D == 0) return;
  const auto scaled = [M, D](const QRect& r) {
    return QRect(qy::mulDiv(r.left(), M, D), qy::mulDiv(r.top(), M, D), qy::mulDiv(r.width(), M, D),
                 qy::mulDiv(r.height(), M, D));
  };
  // Where the control stood before its own font is scaled: a control sized
  // to its text takes its new size at once, and with it the anchors of its
  // unscaled place, which the next alignment would move it back to.
  const QRect before = BoundsRect();
  const bool anchorsKnown = anchorsKnown_;
  const QRect anchorBounds = anchorBounds_;
  const QSize anchorParentSize = anchorParentSize_;
  // A font that follows the parent is left alone, as the parent's own scaling hands the new one
  // down; scaled here too, it would grow twice.
  if (!parentFont_) font_.SetHeight(qy::mulDiv(font_.Height(), M, D));
  if (widget_->isWindow()) {
    // Only the client area of a window is scaled, since its frame belongs to the desktop: from 96
    // to 120, a client width of 400 with 16 of frame becomes 500 plus 16.
    const int frameWidth = Width() - ClientWidth();
    const int frameHeight = Height() - ClientHeight();
    applyBounds(Left(), Top(), qy::mulDiv(ClientWidth(), M, D) + frameWidth,
                qy::mulDiv(ClientHeight(), M, D) + frameHeight);
  } else {
    QRect b = scaled(before);
    // Sized to its text, it keeps the size its scaled font gave it; a text
    // wrapped within the width wraps within the scaled width.
    if (autoSize_ && AutoSizesHeightOnly()) {
      // The scaled width has to be in place before the height of the wrapped text is measured.
      applyBounds(b.left(), b.top(), b.width(), before.height());
      b.setHeight(AutoSizeExtent().height());
    } else if (autoSize_) {
      b.setSize(BoundsRect().size());
    }
    applyBounds(b.left(), b.top(), b.width(), b.height());
  }
  // A font change that resizes the control ends in SetBounds, which overwrites the anchors. The
  // values saved above are scaled and put back instead: a left of 20 and a width of 100 in a
  // parent 400 wide become 25, 125 and 500 for 120 over 96.
  anchorsKnown_ = anchorsKnown;
  if (anchorsKnown_) {
    anchorBounds_ = scaled(anchorBounds);
    if (autoSize_ && !widget_->isWindow()) anchorBounds_.setSize(BoundsRect().size());
    anchorParentSize_ = QSize(qy::mulDiv(anchorParentSize.width(), M, D), qy::mulDiv(anchorParentSize.height(), M, D));
  }
}

bool TControl::DialogKey(TKeyCode, TShiftState) { return false; }

// No handler is called once destruction has begun; the event methods below keep the same rule.
void TControl::Click() {
  if (OnClick && !Destroying()) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick && !Destroying()) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown && !Destroying()) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp && !Destroying()) OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove && !Destroying()) OnMouseMove(this, shift, x, y);
}

void TControl::MouseEnter() {
  if (OnMouseEnter && !Destroying()) OnMouseEnter(this);
}

void TControl::MouseLeave() {
  if (OnMouseLeave && !Destroying()) OnMouseLeave(this);
}

bool TControl::MouseWheel(TShiftState shift, int delta, QPoint mousePos) {
  // Without a handler the turn of the wheel comes back as not handled.
  bool handled = false;
  if (OnMouseWheel && !Destroying()) OnMouseWheel(this, shift, delta, mousePos, handled);
  return handled;
}

void TControl::qtResized() {
  // The client area of a scrolled control changes on its own when its
  // scroll bars come and go.
  const QSize size = widget_->size(), client = clientAreaSize();
  if (size == lastSize_ && client == lastClientSize_) return;
  // Stored before Resized runs, because a handler may resize the control and come through here
  // again.
  lastSize_ = size;
  lastClientSize_ = client;
  Resized();
}

void TControl::Resized() {
  if (OnResize && !Destroying()) OnResize(this);
}

void TControl::qtPaint(QPainter* painter) {
  // A named local, so that it lives through both Paint and OnPaint.
  const TCanvas::Painting painting(Canvas(), painter);
  Paint();
  if (OnPaint && !Destroying()) OnPaint(this);
}

// ---- TWinControl

TWinControl::TWinControl(TComponent* AOwner, QWidget* widget, QWidget* client)
    : TControl(AOwner, widget),
      client_(client ? client : widget),
      pixelsPerInch_(Screen ? Screen->PixelsPerInch() : 96) {}

// Deleting the widget in ~TControl takes its child widgets along. The child controls have to be
// gone by then, or they would be left holding deleted widgets.
TWinControl::~TWinControl() {
  // The children go first, as the toolkit does it; they leave their owners'
  // lists by themselves.
  MarkDestroying();
  // One at a time: a child takes the controls it owns along, which may be
  // children here as well.
  while (ControlCount() > 0) delete Controls(0);
}

QList<TControl*> TWinControl::controls() const {
  QList<TControl*> result;
  // Qt keeps child widgets from the lowest to the topmost, and the result has that order. Windows
  // are left out, and so are inner widgets that are not the main widget of a control.
  for (QObject* child : client_->children())
    if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow())
      if (TControl* control = qy::controlOf(w); control && control->widget_ == w) result.append(control);
  return result;
}

void TWinControl::SetPadding(const QMargins& padding) {
  if (padding == padding_) return;
  padding_ = padding;
  Realign();
}

QSize TWinControl::AutoSizeExtent() const {
  int right = 0, bottom = 0;
  bool any = false;
  for (const TControl* child : controls()) {
    if (!child->Visible()) continue;
    any = true;
    const QMargins m = child->AlignWithMargins() ? child->Margins() : QMargins();
    right = std::max(right, child->Left() + child->Width() + m.right());
    bottom = std::max(bottom, child->Top() + child->Height() + m.bottom());
  }
  if (!any) return QSize();
  // Border, bevels and frame lie outside the room of the children.
  const QRect inner = AlignClientRect();
  // For a client 200 wide with a border of 2 on each side, inner.right() is 197, which leaves 2
  // for the right border. Children reaching to 150, a padding of 5 and 6 outside the client area
  // give 150 + 5 + 2 + 6 = 163. The left border is already part of the children's positions.
  int width = right + padding_.right() + (ClientWidth() - inner.right() - 1) + (Width() - ClientWidth());
  int height = bottom + padding_.bottom() + (ClientHeight() - inner.bottom() - 1) + (Height() - ClientHeight());
  const TAlign align = Align();
  // A side the parent's alignment dictates keeps its size; otherwise the two would undo each
  // other's work.
  if (align == alTop || align == alBottom || align == alClient) width = Width();
  if (align == alLeft || align == alRight || align == alClient) height = Height();
  return QSize(width, height);
}

void TWinControl::EnableAlign() {
  if (alignLock_ > 0) --alignLock_;
  // Requests made under the lock are made up for by a single alignment when the last lock goes.
  if (alignLock_ == 0 && alignPending_) AlignControls(nullptr);
}

void TWinControl::AlignControls(TControl* AControl) {
  if (alignLock_ > 0 || Destroying()) {
    alignPending_ = true;
    return;
  }
  alignPending_ = false;
  // Held while the children move: a child that resizes itself meanwhile asks for alignment again,
  // which then only sets alignPending_ and does not start a second layout inside this one.
  ++alignLock_;
  const QSize clientSize = ClientRect().size();
  for (TControl* control : controls()) control->applyAnchors(clientSize);
  QRect rest = AlignClientRect().marginsRemoved(padding_);
  // The order decides who gets the corners. In a client of 400 by 300, a top control 30 high and a
  // bottom one 20 high take the full width, left and right ones share the 250 between them, and
  // alClient gets what remains.
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) alignGroup(align, AControl, rest);
  --alignLock_;
  // A child that changed while this ran asks again.
  if (alignPending_) {
    AlignControls(nullptr);
    return;
  }
  // A container sized to its children follows them, as in the other
  // toolkit (a control sized to its own text or picture keeps to that).
  if (!controls().isEmpty()) AdjustSize();
}

void TWinControl::alignGroup(TAlign align, TControl* AControl, QRect& rest) {
  // The order in which the toolkit stacks aligned controls: by position,
  // the control that caused the alignment first among equals.
  const auto before = [align](TControl* c1, TControl* c2) {
    switch (align) {
      case alTop: return c1->Top() < c2->Top();
      case alBottom: return c1->Top() + c1->Height() >= c2->Top() + c2->Height();
      case alLeft: return c1->Left() < c2->Left();
      case alRight: return c1->Left() + c1->Width() >= c2->Left() + c2->Width();
      default: return false;
    }
  };
  QList<TControl*> order;
  const QList<TControl*> children = controls();
  if (AControl && AControl->Align() == align && AControl->Visible() && children.contains(AControl))
    order.append(AControl);
  for (TControl* control : children) {
    // Hidden controls are left out and take no room. Each other one is inserted before the first
    // it precedes; for alClient none precedes another, so they keep their order.
    if (control == AControl || control->Align() != align || !control->Visible()) continue;
    qsizetype i = 0;
    while (i < order.size() && !before(control, order[i])) ++i;
    order.insert(i, control);
  }
  for (TControl* control : order) {
    int left = rest.left(), top = rest.top();
    // One past the last pixel, unlike QRect::right() and bottom(), so that differences are plain
    // widths and heights.
    int right = left + rest.width(), bottom = top + rest.height();
    // The control lies inside its margins; the room it takes includes them.
    const QMargins m = control->AlignWithMargins() ? control->Margins() : QMargins();
    const int across = right - left - m.left() - m.right(), down = bottom - top - m.top() - m.bottom();
    switch (align) {
      case alTop:
        control->applyBounds(left + m.left(), top + m.top(), across, control->Height());
        // The height is read again after applyBounds, as a widget with a minimum size may not take
        // the one it was given. With margins of 3, a control 30 high at the top of the room stands
        // at 3 and the next begins at 36.
        top += m.top() + control->Height() + m.bottom();
        break;
      case alBottom:
        control->applyBounds(left + m.left(), bottom - m.bottom() - control->Height(), across, control->Height());
        bottom -= m.top() + control->Height() + m.bottom();
        break;
      case alLeft:
        control->applyBounds(left + m.left(), top + m.top(), control->Width(), down);
        left += m.left() + control->Width() + m.right();
        break;
      case alRight:
        control->applyBounds(right - m.right() - control->Width(), top + m.top(), control->Width(), down);
        right -= m.left() + control->Width() + m.right();
        break;
      default:
        // The room is not reduced here, so several alClient controls get the same area and lie on
        // top of each other.
        control->applyBounds(left + m.left(), top + m.top(), across, down);
        break;
    }
    // Never negative: once the controls have used up the room, those that follow get a width or
    // height of 0.
    rest = QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
  }
}

void TWinControl::ChangeScale(int M, int D) {
  if (M == D || D == 0) return;
  // Without the lock, scaling this control would trigger an alignment while children and parent
  // are scaled to different degrees. At EnableAlign both have their new size and the anchors are
  // scaled with them.
  DisableAlign();
  for (TControl* control : controls()) control->ChangeScale(M, D);
  TControl::ChangeScale(M, D);
  EnableAlign();
}

namespace {
// The control, its children and their fonts are laid out for ppi now.
void givePixelsPerInch(TControl* control, int ppi) {
  control->Font()->SetPixelsPerInch(ppi);
  auto* windowed = dynamic_cast<TWinControl*>(control);
  if (!windowed) return;
  windowed->SetPixelsPerInch(ppi);
  for (TControl* child : windowed->controls()) givePixelsPerInch(child, ppi);
}
}  // namespace

void TWinControl::PaintTo(TCanvas* canvas, int X, int Y) {
  QPainter* painter = canvas->painter();
  if (!painter) return;
  // Draws the client area with its children, not a frame around it.
  client_->render(painter, QPoint(X, Y), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

void TWinControl::ScaleForPPI(int newPPI) {
  if (newPPI <= 0 || newPPI == pixelsPerInch_) return;
  // Needs the old value of pixelsPerInch_, so the new one is recorded only afterwards: from 96 to
  // 144 everything grows by 144/96, half as large again.
  ScaleBy(newPPI, pixelsPerInch_);
  givePixelsPerInch(this, newPPI);
}

void TWinControl::ScaleControls(int M, int D) {
  if (M == D || D == 0) return;
  DisableAlign();
  for (TControl* control : controls()) control->ChangeScale(M, D);
  // Set by hand, so that EnableAlign lays out the children even if none of them asked: this
  // control's own size does not change here and so starts no alignment.
  alignPending_ = true;
  EnableAlign();
}

void TWinControl::Resized() {
  // Before OnResize, so that a handler finds the children in their new places.
  AlignControls(nullptr);
  TControl::Resized();
}

void TWinControl::ColorChanged() {
  TControl::ColorChanged();
  // Each child that takes the colour runs its own ColorChanged and hands it on, down to the first
  // control with a colour of its own. The font travels the same way below.
  for (TControl* control : controls())
    if (control->ParentColor()) control->takeParentColor();
}

void TWinControl::FontChanged() {
  TControl::FontChanged();
  for (TControl* control : controls())
    if (control->ParentFont()) control->takeParentFont();
}

void TWinControl::SetTabStop(bool tabStop) {
  tabStop_ = tabStop;
  // Without a tab stop the control still takes the focus by a click, only not by the Tab key.
  widget_->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TWinControl::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

bool TWinControl::Focused() const { return widget_->hasFocus(); }

bool TWinControl::CanFocus() const {
  // As in the other toolkit: the control and its parents up to its form
  // are visible and enabled, whether the form shows yet or not, so that a
  // form being built can choose the control the focus starts in.
  const TForm* form = GetParentForm(this);
  if (!form || widget_->focusPolicy() == Qt::NoFocus) return false;
  for (const TControl* c = this; c && c != form; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return form->Enabled();
}

QList<TWinControl*> TWinControl::tabOrderedChildren() const {
  QHash<const QWidget*, TWinControl*> children;
  for (TControl* control : controls())
    if (auto* win = dynamic_cast<TWinControl*>(control)) children.insert(win->widget_, win);
  QList<TWinControl*> ordered;
  if (children.isEmpty()) return ordered;
  // Qt's focus chain is a ring through the window's widgets.
  QWidget* start = widget_;
  QWidget* w = start;
  do {
    // The ring also passes widgets that are not direct children; the hash does not know those. The
    // walk ends when all children are found or it is back at the start.
    w = w->nextInFocusChain();
    if (TWinControl* child = children.value(w)) ordered.append(child);
  } while (w && w != start && ordered.size() < children.size());
  // Children outside the ring (not yet in a window) follow in z-order.
  for (TControl* control : controls())
    if (auto* win = dynamic_cast<TWinControl*>(control); win && !ordered.contains(win)) ordered.append(win);
  return ordered;
}

int TWinControl::TabOrder() const {
  const TWinControl* parent = Parent();
  // A control without a parent has no place in an order and gives -1.
  return parent ? static_cast<int>(parent->tabOrderedChildren().indexOf(const_cast<TWinControl*>(this))) : -1;
}

void TWinControl::SetTabOrder(int order) {
  TWinControl* parent = Parent();
  if (!parent) return;
  QList<TWinControl*> siblings = parent->tabOrderedChildren();
  siblings.removeAll(this);
  // The position counts the siblings without this control: in A, B, C, moving C to 0 gives C, A,
  // B. A number too large puts it last.
  siblings.insert(std::clamp<qsizetype>(order, 0, siblings.size()), this);
  // Every neighbouring pair is linked anew, as one call of setTabOrder only places the second
  // widget behind the first.
  for (qsizetype k = 0; k + 1 < siblings.size(); ++k) QWidget::setTabOrder(siblings[k]->widget_, siblings[k + 1]->widget_);
}

TWinControl* TWinControl::FindNextControl(TWinControl* CurControl, bool GoForward,
                                          bool CheckTabStop, bool CheckParent) const {
  QList<TWinControl*> order;
  // Depth first: each control is followed by those inside it before its next sibling comes.
  const std::function<void(const TWinControl*)> collect = [&](const TWinControl* parent) {
    for (TWinControl* win : parent->tabOrderedChildren()) {
      order.append(win);
      collect(win);
    }
  };
  collect(this);
  if (order.isEmpty()) return nullptr;
  const qsizetype count = order.size();
  qsizetype start = order.indexOf(CurControl);
  // An unknown or null CurControl starts at the far end, so that the first step wraps round:
  // forwards to the first control, backwards to the last.
  if (start < 0) start = GoForward ? count - 1 : 0;
  qsizetype i = start;
  // The start is tried last, so CurControl itself comes back when it is the only one that fits.
  do {
    i = GoForward ? (i + 1) % count : (i + count - 1) % count;
    TWinControl* candidate = order[i];
    if (candidate->CanFocus() && (!CheckTabStop || candidate->TabStop()) &&
        (!CheckParent || candidate->Parent() == this))
      return candidate;
  } while (i != start);
  return nullptr;
}

bool TWinControl::DialogKey(TKeyCode key, TShiftState shift) {
  // The first visible child to accept the key ends the search; containers ask their own children
  // in turn.
  for (TControl* control : controls())
    if (control->Visible() && control->DialogKey(key, shift)) return true;
  return false;
}

void TWinControl::DoEnter() {
  if (OnEnter && !Destroying()) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit && !Destroying()) OnExit(this);
}

// The key is passed by reference, so a change the handler makes reaches the caller.
void TWinControl::KeyDown(TKeyCode& key, TShiftState shift) {
  if (OnKeyDown && !Destroying()) OnKeyDown(this, key, shift);
}

void TWinControl::KeyPress(QChar& key) {
  if (OnKeyPress && !Destroying()) OnKeyPress(this, key);
}

void TWinControl::KeyUp(TKeyCode& key, TShiftState shift) {
  if (OnKeyUp && !Destroying()) OnKeyUp(this, key, shift);
}

TForm* GetParentForm(const TControl* control) {
  if (!control) return nullptr;
  // Looks at the topmost widget around the control and gives null if that does not belong to a
  // form, as for a control not yet placed in one.
  return dynamic_cast<TForm*>(qy::controlOf(qy::qtWidget(control)->window()));
}
