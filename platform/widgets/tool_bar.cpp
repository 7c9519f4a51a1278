/*
 * Draws tool buttons and lays them out in a row on their bar. The bar owns the layout: a button
 * that gets a parent or a new style calls ArrangeButtons(), which sets its bounds. The buttons
 * read pictures and the caption setting from the bar as they paint, so the bar's setters just
 * invalidate them. Mouse handlers keep the hot and pressed flags that Paint() turns into edges,
 * and MouseDown() leaves a flag by which Click() tells the arrow from the face.
 */
#include "platform/widgets/tool_bar.h"

#include <QPainter>

#include "platform/widgets/image_list.h"
#include "platform/widgets/menus.h"

namespace {
constexpr int kSeparatorWidth = 8;
constexpr int kArrowWidth = 13;
}  // namespace

// ---- TToolButton

TToolButton::TToolButton(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetParentColor(true);
  SetBounds(0, 0, 23, 22);
}

// Null while the button has no parent or sits on something other than a tool bar; callers must
// check.
TToolBar* TToolButton::ToolBar() const { return dynamic_cast<TToolBar*>(Parent()); }

void TToolButton::SetParent(TWinControl* parent) {
  TGraphicControl::SetParent(parent);
  if (TToolBar* bar = ToolBar()) bar->ArrangeButtons();
}

void TToolButton::SetStyle(TToolButtonStyle style) {
  style_ = style;
  if (TToolBar* bar = ToolBar()) bar->ArrangeButtons();
  Invalidate();
}

void TToolButton::SetImageIndex(int index) {
  imageIndex_ = index;
  Invalidate();
}

void TToolButton::SetDown(bool down) {
  down_ = down;
  Invalidate();
}

void TToolButton::SetDropdownMenu(TPopupMenu* menu) {
  // The menu is not owned: the button asks to be told when it is freed, and Notification() then
  // clears the pointer.
  if (dropdownMenu_) RemoveFreeNotification(dropdownMenu_);
  dropdownMenu_ = menu;
  if (menu) FreeNotification(menu);
}

void TToolButton::Notification(TComponent* AComponent, TOperation Operation) {
  TGraphicControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == dropdownMenu_) dropdownMenu_ = nullptr;
}

void TToolButton::openMenu() {
  const QPoint at = ClientToScreen(QPoint(0, Height()));
  dropdownMenu_->SetPopupComponent(this);
  dropdownMenu_->Popup(at.x(), at.y());
}

void TToolButton::Click() {
  // A click that began on the arrow ends here, menu or not, so it does not fire OnClick. Clearing
  // the flag lets the next click count.
  if (arrowPressed_) {  // the press on the arrow opened the menu
    arrowPressed_ = false;
    return;
  }
  if (style_ == tbsSeparator || style_ == tbsDivider) return;
  if (style_ == tbsCheck) SetDown(!down_);
  TGraphicControl::Click();
  // The click handler may have begun to destroy the button, hence the check after it.
  if (dropdownMenu_ && style_ != tbsDropDown && !Destroying()) openMenu();
}

void TToolButton::MouseEnter() {
  hot_ = true;
  Invalidate();
  TGraphicControl::MouseEnter();
}

void TToolButton::MouseLeave() {
  hot_ = false;
  Invalidate();
  TGraphicControl::MouseLeave();
}

void TToolButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    // With the default width the button is 23 + 13 = 36 wide, so the arrow takes x from 23 on.
    arrowPressed_ = style_ == tbsDropDown && x >= Width() - kArrowWidth;
    pressed_ = !arrowPressed_;
    Invalidate();
    if (arrowPressed_ && dropdownMenu_) openMenu();
  }
  TGraphicControl::MouseDown(button, shift, x, y);
}

void TToolButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  pressed_ = false;
  Invalidate();
  TGraphicControl::MouseUp(button, shift, x, y);
}

void TToolButton::Paint() {
  TCanvas* canvas = Canvas();
  QPainter* painter = canvas->painter();
  const QRect r = ClientRect();
  if (style_ == tbsSeparator || style_ == tbsDivider) {
    if (style_ == tbsDivider) {
      painter->fillRect(QRect(r.width() / 2 - 1, 2, 1, r.height() - 4), qy::toQColor(clBtnShadow));
      painter->fillRect(QRect(r.width() / 2, 2, 1, r.height() - 4), qy::toQColor(clBtnHighlight));
    }
    return;
  }
  // Flat until the pointer rests on it; sunk while pressed or down.
  const bool sunk = pressed_ || down_;
  if (sunk || (hot_ && Enabled())) {
    if (down_ && !pressed_) painter->fillRect(r.adjusted(1, 1, -1, -1), qy::toQColor(cl3DLight));
    // Swapping the two colours turns the raised edge into a sunken one.
    const QColor light = qy::toQColor(sunk ? clBtnShadow : clBtnHighlight);
    const QColor dark = qy::toQColor(sunk ? clBtnHighlight : clBtnShadow);
    painter->fillRect(QRect(0, 0, r.width(), 1), light);
    painter->fillRect(QRect(0, 0, 1, r.height()), light);
    painter->fillRect(QRect(0, r.height() - 1, r.width(), 1), dark);
    painter->fillRect(QRect(r.width() - 1, 0, 1, r.height()), dark);
  }
  const int arrow = style_ == tbsDropDown ? kArrowWidth : 0;
  const QRect face(0, 0, r.width() - arrow, r.height());
  const int shift = sunk ? 1 : 0;
  TToolBar* bar = ToolBar();
  TImageList* images = bar ? bar->Images() : nullptr;
  const bool captions = bar && bar->ShowCaptions();
  const int textHeight = captions ? canvas->TextHeight(Caption()) : 0;
  if (images && imageIndex_ >= 0 && imageIndex_ < images->Count()) {
    // A 16 wide picture on a 23 wide face starts at (23 - 16) / 2 = 3, or at 4 when sunk.
    const int x = face.left() + (face.width() - images->Width()) / 2 + shift;
    const int y = (face.height() - images->Height() - textHeight) / 2 + shift;
    images->Draw(canvas, x, y, imageIndex_, Enabled());
  }
  // Without an image list the caption is drawn even when ShowCaptions is off, as the button would
  // otherwise be blank.
  if (captions || !images) {
    canvas->Font()->Assign(*Font());
    if (!Enabled()) canvas->Font()->SetColor(clGrayText);
    canvas->Brush()->SetStyle(bsClear);
    QRect text = face.translated(shift, shift).adjusted(2, 0, -2, -2);
    canvas->TextRect(text, Caption(), images ? tfCenter | tfBottom | tfSingleLine
                                             : tfCenter | tfVerticalCenter | tfSingleLine);
  }
  if (arrow) {
    // For a 36 x 22 button the centre is 36 - 6 - 1 = 29 across and 11 down.
    const int cx = r.width() - arrow / 2 - 1, cy = r.height() / 2;
    painter->setPen(Qt::NoPen);
    painter->setBrush(qy::toQColor(Enabled() ? clBtnText : clGrayText));
    const QPoint triangle[] = {QPoint(cx - 3, cy - 1), QPoint(cx + 4, cy - 1), QPoint(cx, cy + 3)};
    painter->drawPolygon(triangle, 3);
  }
}

// ---- TToolBar

TToolBar::TToolBar(TComponent* AOwner) : TCustomControl(AOwner) {
  SetParentColor(true);
  SetBounds(0, 0, 150, 29);
}

void TToolBar::SetButtonWidth(int width) {
  buttonWidth_ = std::max(1, width);
  ArrangeButtons();
}

void TToolBar::SetButtonHeight(int height) {
  buttonHeight_ = std::max(1, height);
  ArrangeButtons();
}

void TToolBar::SetImages(TImageList* images) {
  if (images_) RemoveFreeNotification(images_);
  images_ = images;
  if (images) FreeNotification(images);
  for (TControl* control : controls()) control->Invalidate();
}

void TToolBar::SetShowCaptions(bool show) {
  showCaptions_ = show;
  for (TControl* control : controls()) control->Invalidate();
}

void TToolBar::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  // Goes through the setter so that the buttons also repaint without the pictures.
  if (Operation == opRemove && AComponent == images_) SetImages(nullptr);
}

void TToolBar::AlignControls(TControl* AControl) {
  TCustomControl::AlignControls(AControl);
  if (!Destroying()) ArrangeButtons();
}

void TToolBar::ArrangeButtons() {
  int x = 0;
  for (TControl* control : controls()) {
    auto* button = dynamic_cast<TToolButton*>(control);
    // Hidden buttons take no room, and controls that are not tool buttons stay where they are.
    if (!button || !button->Visible()) continue;
    const bool separator = button->Style() == tbsSeparator || button->Style() == tbsDivider;
    const int width = separator ? kSeparatorWidth
                                : buttonWidth_ + (button->Style() == tbsDropDown ? kArrowWidth : 0);
    // Bounds that already fit are left alone. With default sizes, a plain button, a separator and
    // a drop-down button start at 0, 23 and 31, and the next one at 67.
    if (button->BoundsRect() != QRect(x, 2, width, buttonHeight_)) button->SetBounds(x, 2, width, buttonHeight_);
    x += width;
  }
}
