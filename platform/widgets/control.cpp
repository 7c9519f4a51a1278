#include "platform/widgets/control.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <functional>

#include "platform/widgets/form.h"

// ---- TControl

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
  font_.OnChange = [this] {
    if (!inheriting_) parentFont_ = false;
    FontChanged();
  };
}

TControl::~TControl() = default;

void TControl::initWidget() {
  QWidget* w = qtWidget();
  w->setAttribute(Qt::WA_NoMousePropagation);
  lastSize_ = w->size();
  ColorChanged();
  FontChanged();
}

TWinControl* TControl::Parent() const {
  QWidget* w = qtWidget();
  if (w->isWindow()) return nullptr;
  return dynamic_cast<TWinControl*>(qy::controlOf(w->parentWidget()));
}

void TControl::SetParent(TWinControl* parent) {
  TWinControl* old = Parent();
  if (old == parent) return;
  QWidget* w = qtWidget();
  w->setParent(parent ? parent->qtWidget() : nullptr);
  if (parent) {
    if (parentFont_) takeParentFont();
    if (parentColor_) takeParentColor();
    w->setVisible(visible_);
  }
  rememberAnchors();
  if (old && align_ != alNone) old->AlignControls(nullptr);
  if (parent && align_ != alNone) parent->AlignControls(this);
}

QRect TControl::BoundsRect() const {
  const QWidget* w = qtWidget();
  return w->isWindow() ? w->frameGeometry() : w->geometry();
}

void TControl::setWidgetBounds(const QRect& bounds) { qtWidget()->setGeometry(bounds); }

void TControl::SetBounds(int left, int top, int width, int height) {
  applyBounds(left, top, width, height);
  rememberAnchors();
  requestAlign();
}

void TControl::applyBounds(int left, int top, int width, int height) {
  const QRect bounds(left, top, std::max(0, width), std::max(0, height));
  if (bounds != BoundsRect()) setWidgetBounds(bounds);
  qtResized();
}

void TControl::requestAlign() {
  if (align_ == alNone) return;
  if (TWinControl* parent = Parent()) parent->AlignControls(this);
}

int TControl::ClientWidth() const { return qtWidget()->width(); }
int TControl::ClientHeight() const { return qtWidget()->height(); }

void TControl::SetClientWidth(int width) {
  SetBounds(Left(), Top(), Width() - ClientWidth() + width, Height());
}

void TControl::SetClientHeight(int height) {
  SetBounds(Left(), Top(), Width(), Height() - ClientHeight() + height);
}

QPoint TControl::ClientToScreen(const QPoint& point) const { return qtWidget()->mapToGlobal(point); }
QPoint TControl::ScreenToClient(const QPoint& point) const {
  return qtWidget()->mapFromGlobal(point);
}

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  const TAlign old = align_;
  align_ = align;
  if (align == alNone) rememberAnchors();
  if (TWinControl* parent = Parent(); parent && (old != alNone || align != alNone))
    parent->AlignControls(this);
}

void TControl::SetAnchors(TAnchors anchors) {
  anchors_ = anchors;
  rememberAnchors();
}

void TControl::rememberAnchors() {
  TWinControl* parent = Parent();
  anchorsKnown_ = parent != nullptr;
  if (!parent) return;
  anchorBounds_ = BoundsRect();
  anchorParentSize_ = parent->ClientRect().size();
}

void TControl::applyAnchors(const QSize& parentClientSize) {
  if (align_ != alNone || !anchorsKnown_) return;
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
  if (Parent()) qtWidget()->setVisible(visible);
  requestAlign();
}

bool TControl::Showing() const { return qtWidget()->isVisible(); }

bool TControl::Enabled() const { return !qtWidget()->testAttribute(Qt::WA_ForceDisabled); }

void TControl::SetEnabled(bool enabled) { qtWidget()->setEnabled(enabled); }

void TControl::SetColor(TColor color) {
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

void TControl::ColorChanged() {
  QWidget* w = qtWidget();
  QPalette palette = w->palette();
  palette.setColor(QPalette::Window, qy::toQColor(color_));
  w->setPalette(palette);
  w->setAutoFillBackground(true);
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
  QWidget* w = qtWidget();
  w->setFont(font_.qfont());
  QPalette palette = w->palette();
  const QColor text = qy::toQColor(font_.Color());
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::ButtonText, text);
  w->setPalette(palette);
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
  if (!extent.isValid()) return;
  SetBounds(Left(), Top(), extent.width(), extent.height());
}

void TControl::SetName(const QString& name) {
  TComponent::SetName(name);
  qtWidget()->setObjectName(name);
}

void TControl::BringToFront() { qtWidget()->raise(); }
void TControl::SendToBack() { qtWidget()->lower(); }
void TControl::Invalidate() { qtWidget()->update(); }
void TControl::Update() { qtWidget()->repaint(); }

TCanvas* TControl::Canvas() {
  if (!canvas_) {
    canvas_ = std::make_unique<TCanvas>(qtWidget());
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
  if (anchorsKnown_) {
    anchorBounds_ = QRect(qy::mulDiv(anchorBounds_.left(), M, D), qy::mulDiv(anchorBounds_.top(), M, D),
                          qy::mulDiv(anchorBounds_.width(), M, D),
                          qy::mulDiv(anchorBounds_.height(), M, D));
    anchorParentSize_ = QSize(qy::mulDiv(anchorParentSize_.width(), M, D),
                              qy::mulDiv(anchorParentSize_.height(), M, D));
  }
  if (!parentFont_) font_.SetHeight(qy::mulDiv(font_.Height(), M, D));
  if (qtWidget()->isWindow()) {
    const int frameWidth = Width() - ClientWidth();
    const int frameHeight = Height() - ClientHeight();
    applyBounds(Left(), Top(), qy::mulDiv(ClientWidth(), M, D) + frameWidth,
                qy::mulDiv(ClientHeight(), M, D) + frameHeight);
  } else {
    const QRect b = BoundsRect();
    applyBounds(qy::mulDiv(b.left(), M, D), qy::mulDiv(b.top(), M, D), qy::mulDiv(b.width(), M, D),
                qy::mulDiv(b.height(), M, D));
  }
}

bool TControl::DialogKey(TKeyCode, TShiftState) { return false; }

void TControl::Click() {
  if (OnClick && !Destroying()) OnClick(this);
}

void TControl::qtResized() {
  const QSize size = qtWidget()->size();
  if (size == lastSize_) return;
  lastSize_ = size;
  Resized();
}

void TControl::Resized() {
  if (OnResize && !Destroying()) OnResize(this);
}

void TControl::qtPaint(QPainter* painter) {
  TCanvas* canvas = Canvas();
  canvas->beginPaint(painter);
  Paint();
  canvas->endPaint();
}

TControl::KeyDelivery TControl::qtRouteKeyPress(TKeyCode, TShiftState, const QString&) {
  return {};
}

// ---- TWinControl

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

QList<TControl*> TWinControl::controls() const {
  QList<TControl*> result;
  for (QObject* child : qtWidget()->children())
    if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow())
      if (TControl* control = qy::controlOf(w)) result.append(control);
  return result;
}

void TWinControl::EnableAlign() {
  if (alignLock_ > 0) --alignLock_;
  if (alignLock_ == 0 && alignPending_) AlignControls(nullptr);
}

void TWinControl::AlignControls(TControl* AControl) {
  if (alignLock_ > 0 || Destroying()) {
    alignPending_ = true;
    return;
  }
  alignPending_ = false;
  ++alignLock_;
  const QSize clientSize = ClientRect().size();
  for (TControl* control : controls()) control->applyAnchors(clientSize);
  QRect rest = AlignClientRect();
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) alignGroup(align, AControl, rest);
  --alignLock_;
  // A child that changed while this ran asks again.
  if (alignPending_) AlignControls(nullptr);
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
    if (control == AControl || control->Align() != align || !control->Visible()) continue;
    qsizetype i = 0;
    while (i < order.size() && !before(control, order[i])) ++i;
    order.insert(i, control);
  }
  for (TControl* control : order) {
    int left = rest.left(), top = rest.top();
    int right = left + rest.width(), bottom = top + rest.height();
    switch (align) {
      case alTop:
        control->applyBounds(left, top, right - left, control->Height());
        top += control->Height();
        break;
      case alBottom:
        control->applyBounds(left, bottom - control->Height(), right - left, control->Height());
        bottom -= control->Height();
        break;
      case alLeft:
        control->applyBounds(left, top, control->Width(), bottom - top);
        left += control->Width();
        break;
      case alRight:
        control->applyBounds(right - control->Width(), top, control->Width(), bottom - top);
        right -= control->Width();
        break;
      default:
        control->applyBounds(left, top, right - left, bottom - top);
        break;
    }
    rest = QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
  }
}

void TWinControl::ChangeScale(int M, int D) {
  if (M == D || D == 0) return;
  DisableAlign();
  for (TControl* control : controls()) control->ChangeScale(M, D);
  TControl::ChangeScale(M, D);
  EnableAlign();
}

void TWinControl::ScaleControls(int M, int D) {
  if (M == D || D == 0) return;
  DisableAlign();
  for (TControl* control : controls()) control->ChangeScale(M, D);
  alignPending_ = true;
  EnableAlign();
}

void TWinControl::Resized() {
  AlignControls(nullptr);
  TControl::Resized();
}

void TWinControl::ColorChanged() {
  TControl::ColorChanged();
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
  qtWidget()->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TWinControl::SetFocus() { qtWidget()->setFocus(Qt::OtherFocusReason); }

bool TWinControl::Focused() const { return qtWidget()->hasFocus(); }

bool TWinControl::CanFocus() const {
  const QWidget* w = qtWidget();
  return w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

TWinControl* TWinControl::FindNextControl(TWinControl* CurControl, bool GoForward,
                                          bool CheckTabStop, bool CheckParent) const {
  QList<TWinControl*> order;
  const std::function<void(const TWinControl*)> collect = [&](const TWinControl* parent) {
    for (TControl* control : parent->controls())
      if (auto* win = dynamic_cast<TWinControl*>(control)) {
        order.append(win);
        collect(win);
      }
  };
  collect(this);
  if (order.isEmpty()) return nullptr;
  const qsizetype count = order.size();
  qsizetype start = order.indexOf(CurControl);
  if (start < 0) start = GoForward ? count - 1 : 0;
  qsizetype i = start;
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
  for (TControl* control : controls())
    if (control->Visible() && control->DialogKey(key, shift)) return true;
  return false;
}

void TWinControl::KeyDown(TKeyCode& key, TShiftState shift) {
  if (OnKeyDown && !Destroying()) OnKeyDown(this, key, shift);
}

void TWinControl::KeyPress(QChar& key) {
  if (OnKeyPress && !Destroying()) OnKeyPress(this, key);
}

TControl::KeyDelivery TWinControl::qtRouteKeyPress(TKeyCode key, TShiftState shift,
                                                   const QString& text) {
  // The order of the toolkit: dialog keys go to the form's buttons unless
  // the control wants them; then the form sees the key first when it has
  // KeyPreview, then the control; the same for the typed character. A key
  // or character set to 0 is taken.
  KeyDelivery result;
  TForm* form = GetParentForm(this);
  if ((key == VK_RETURN || key == VK_ESCAPE) && !WantsKey(key) && form &&
      form->DialogKey(key, shift)) {
    result.deliver = false;
    return result;
  }
  const bool preview = form && form != this && form->KeyPreview();
  TKeyCode newKey = key;
  TWinControl* previewer = form;
  if (preview) previewer->KeyDown(newKey, shift);
  if (newKey != 0) KeyDown(newKey, shift);
  QChar ch = text.isEmpty() ? QChar() : text.at(0);
  const QChar typed = ch;
  if (!text.isEmpty()) {
    if (preview) previewer->KeyPress(ch);
    if (!ch.isNull()) KeyPress(ch);
  }
  if (newKey == key && ch == typed) return result;
  result.changed = true;
  result.key = newKey;
  if (!ch.isNull()) result.text = ch == typed ? text : QString(ch);
  result.deliver = newKey != 0 || !result.text.isEmpty();
  return result;
}

// ----

namespace qy {
TControl* controlOf(QWidget* widget) { return dynamic_cast<TControl*>(widget); }
}  // namespace qy

TForm* GetParentForm(const TControl* control) {
  if (!control) return nullptr;
  return dynamic_cast<TForm*>(qy::controlOf(control->qtWidget()->window()));
}
