// The button's kinds, pictures, clicks and automatic width; its painting
// is in button_painting.cpp.

#include "controls/buttons/vqbitbtn.h"

#include <exception>

#include "controls/panels/vqbrow.h"
#include "foundation/forms/vqform.h"
#include "platform/widgets/form.h"
#include "platform/widgets/image_list.h"

// The glyph gets a callback to Invalidate, so it can ask for a repaint without knowing the button.
// Owner drawing hands the painting to Paint.
TvqBitBtn::TvqBitBtn(TComponent* AOwner) : TButton(AOwner), glyph_([this] { Invalidate(); }) {
  SetOwnerDrawn(true);
  SetHeight(35);
}

// ---- Kind

TvqBitBtnKind TvqBitBtn::vqKind() {
  // The change to bkCustom happens on reading, so this getter writes and cannot be const. After
  // SetvqKind(bkOK) and SetGlyph, the next call returns bkCustom; SetvqKind and Click look at the
  // stored field directly.
  if (vqKind_ != bkCustom && modifiedGlyph_) vqKind_ = bkCustom;
  return vqKind_;
}

// Setting bkCustom changes nothing but the stored kind. Any other kind also resets Default, Cancel
// and the modal result, even one without a table row. The caption is replaced only if the look
// says so: bkKReset empties it, bkSpeichernAlsDatei leaves it.
void TvqBitBtn::SetvqKind(TvqBitBtnKind kind) {
  if (kind == vqKind_) return;
  if (kind != bkCustom) {
    SetDefault(kind == bkOK || kind == bkYes || kind == bkUebernahme);
    SetCancel(kind == bkCancel || kind == bkNo);
    const qy::ButtonKindLook& look = qy::buttonKindLook(kind);
    if (look.setsCaption) SetCaption(look.caption);
    // Only the first real kind is recorded; later kinds do not overwrite it, SetvqKindQy5 does.
    if (vqKindQy5_ == bkCustom) vqKindQy5_ = kind;
    SetModalResult(look.modalResult);
    // A kind without a bitmap resource keeps the glyph it has.
    if (const TBitmap* bitmap = qy::kindBitmap(kind)) {
      // Goes to glyph_ directly, because the button's own SetGlyph would mark the glyph as
      // replaced. The count of 2 matches the kinds' sheets of a normal and a disabled cell.
      glyph_.SetGlyph(*bitmap);
      glyph_.SetNumGlyphs(2);
    }
    // A kind set after a custom glyph counts as unmodified again, otherwise vqKind() would at once
    // turn it back into bkCustom.
    modifiedGlyph_ = false;
  }
  vqKind_ = kind;
  Invalidate();
}

// ---- Glyph and pictures

void TvqBitBtn::SetGlyph(const TBitmap& glyph) {
  glyph_.SetGlyph(glyph);
  modifiedGlyph_ = true;
  Invalidate();
}

void TvqBitBtn::SetNumGlyphs(int count) {
  count = std::min(count, 4);
  // Compared after the cap: asking for 7 when 4 are set changes nothing and causes no repaint.
  if (count == NumGlyphs()) return;
  glyph_.SetNumGlyphs(count);
  Invalidate();
}

void TvqBitBtn::SetLayout(TButtonLayout layout) {
  if (layout == layout_) return;
  layout_ = layout;
  Invalidate();
}

void TvqBitBtn::SetSpacing(int spacing) {
  if (spacing == spacing_) return;
  spacing_ = spacing;
  Invalidate();
}

void TvqBitBtn::SetMargin(int margin) {
  if (margin == margin_ || margin < -1) return;
  margin_ = margin;
  Invalidate();
}

void TvqBitBtn::deriveDisabledImage() {
  if (imageNormal_.isNull()) return;
  // A palette picture keeps its look; the others get a third of their
  // opacity.
  if (imageNormal_.format() == QImage::Format_Indexed8) {
    imageDisabled_ = imageNormal_;
    return;
  }
  // This format holds alpha apart from unscaled colours, so alpha can be changed alone, and its
  // 32-bit pixels match the QRgb cast. An alpha of 255 becomes 85. Writing through scanLine
  // detaches the copy, so the normal picture stays intact.
  QImage faded = imageNormal_.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < faded.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(faded.scanLine(y));
    for (int x = 0; x < faded.width(); ++x)
      line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), qAlpha(line[x]) / 3);
  }
  imageDisabled_ = faded;
}

void TvqBitBtn::SetImageNormal(const QImage& png) {
  imageNormal_ = png;
  // Must follow the assignment, since the disabled picture is worked out from the new normal one.
  deriveDisabledImage();
  Repaint();
}

void TvqBitBtn::SetImageDown(const QImage& png) {
  imageDown_ = png;
  Repaint();
}

void TvqBitBtn::SetImageOver(const QImage& png) {
  imageOver_ = png;
  Repaint();
}

void TvqBitBtn::imagesChanged() {
  // Hands over the list and all five indexes each time, so the setters may be called in any order.
  glyph_.SetImageList(images_, imageIndex_, hotImageIndex_, pressedImageIndex_, selectedImageIndex_,
                      disabledImageIndex_);
  Invalidate();
}

void TvqBitBtn::SetImages(TImageList* list) {
  // Kept as a plain pointer, unlike the menu's ComponentRef, so the list has to stay alive as long
  // as the button refers to it.
  images_ = list;
  imagesChanged();
}

void TvqBitBtn::SetImageIndex(int index) {
  imageIndex_ = index;
  imagesChanged();
}

void TvqBitBtn::SetHotImageIndex(int index) {
  hotImageIndex_ = index;
  imagesChanged();
}

void TvqBitBtn::SetPressedImageIndex(int index) {
  pressedImageIndex_ = index;
  imagesChanged();
}

void TvqBitBtn::SetSelectedImageIndex(int index) {
  selectedImageIndex_ = index;
  imagesChanged();
}

void TvqBitBtn::SetDisabledImageIndex(int index) {
  disabledImageIndex_ = index;
  imagesChanged();
}

// ---- Look

void TvqBitBtn::SetvqMenue(TPopupMenu* menu) {
  menu_.reset(menu);
  Invalidate();
}

void TvqBitBtn::SetvqDeaktiviert(bool on) {
  deaktiviert_ = on;
  Invalidate();
}

void TvqBitBtn::SetvqnichtTransparent(bool on) {
  nichtTransparent_ = on;
  Invalidate();
}

void TvqBitBtn::SetvqnichtTransparentColor(TColor color) {
  nichtTransparentColor_ = color;
  Invalidate();
}

void TvqBitBtn::SetvqnichtTransparentRahmenColor(TColor color) {
  nichtTransparentRahmenColor_ = color;
  Invalidate();
}

void TvqBitBtn::SetvqnichtFlat(bool on) {
  nichtFlat_ = on;
  Invalidate();
}

void TvqBitBtn::SetvqFlatround(bool on) {
  flatround_ = on;
  Invalidate();
}

void TvqBitBtn::EnabledChanged() {
  if (!Enabled()) deriveDisabledImage();
  TButton::EnabledChanged();
  Invalidate();
}

void TvqBitBtn::FontChanged() {
  TButton::FontChanged();
  Invalidate();
}

// ---- Mouse and clicks

void TvqBitBtn::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // With a click handler only the right end counts as the menu: at a width of 100, x from 88 to
  // 99. Without one the whole button does. The flag tells Click which of the two was hit.
  if (button == mbLeft)
    mouseDownInMenu_ = menu_ && (!OnClick || (x > Width() - 13 && x < Width()));
  TButton::MouseDown(button, shift, x, y);
  // A menu opens on the press, not on the release. The base class handles the press first, so that
  // Click can then cancel it.
  if (button == mbLeft && mouseDownInMenu_) Click();
}

void TvqBitBtn::MouseMove(TShiftState shift, int x, int y) {
  // Catches a pointer that is already inside without a fresh MouseEnter, for instance when the
  // button is enabled beneath it after Paint cleared the hot flag.
  if (!mouseOver_ && !Pressed() && ClientRect().contains(x, y)) {
    mouseOver_ = mouseOverImage_ = true;
    Repaint();
  }
  TButton::MouseMove(shift, x, y);
}

void TvqBitBtn::MouseEnter() {
  mouseOver_ = true;
  Invalidate();
  // A disabled button stops here: the base class is not told and the hover picture is not switched
  // on.
  if (!Enabled()) return;
  TButton::MouseEnter();
  mouseOverImage_ = true;
  Repaint();
}

void TvqBitBtn::MouseLeave() {
  mouseOver_ = false;
  Invalidate();
  if (!Enabled()) return;
  TButton::MouseLeave();
  mouseOverImage_ = false;
  Repaint();
}

void TvqBitBtn::SetVisible(bool visible) {
  if (!visible) unsichtbar = false;
  TButton::SetVisible(visible);
}

// Decides between three outcomes: closing the form, opening the menu, or the ordinary click of
// TButton. The first two return early and so skip the base class's click handling.
void TvqBitBtn::Click() {
  if (inClick_) return;  // a click raised while this one runs
  inClick_ = true;
  // The destructor clears the flag on every way out, the early returns and exceptions included;
  // otherwise the button would ignore all later clicks.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{inClick_};
  // bkHelp finds no help topic in this program and clicks as usual.
  if (vqKind_ == bkClose) {
    // Without a parent form the click continues as an ordinary one. bkGClose has the same caption
    // but is not tested here, so it does not close the form.
    if (TForm* form = GetParentForm(this)) {
      form->Close();
      return;
    }
  } else if (mouseDownInMenu_ || (menu_ && !OnClick)) {
    // Cleared before the menu opens, so that a later click without a mouse press, on a button with
    // a handler, reaches that handler.
    mouseDownInMenu_ = false;
    // The press ends here: no click follows on release.
    CancelPress();
    menu_->SetPopupComponent(this);
    const QPoint at = ClientToScreen(QPoint(0, Height()));
    menu_->Popup(at.x(), at.y());
    return;
  }
  TButton::Click();
}

// ---- Automatic width

TvqForm* TvqBitBtn::measuringForm() const {
  // Tries the owner as a form, then as a TvqBrow, then the owner's owner, and only then the form
  // the button lies on. A null owner fails the casts and falls through.
  TComponent* owner = Owner();
  if (auto* form = dynamic_cast<TvqForm*>(owner)) return form->GetSkalForm();
  if (auto* brow = dynamic_cast<TvqBrow*>(owner)) return brow->GetSkalForm();
  if (auto* form = dynamic_cast<TvqForm*>(owner ? owner->Owner() : nullptr)) return form->GetSkalForm();
  if (auto* form = dynamic_cast<TvqForm*>(GetParentForm(this))) return form->GetSkalForm();
  return nullptr;
}

void TvqBitBtn::SetvqautoWidth(int extra) {
  autoWidth_ = extra;
  try {
    QString caption = Caption();
    // A single & only marks the shortcut letter and takes no width. A caption containing && is
    // measured as it stands.
    if (caption.contains(u'&') && !caption.contains(QStringLiteral("&&"))) caption.remove(u'&');
    int width = 0;
    // With 0 or less the caption is left out, so an unscaled button with a small glyph and no menu
    // becomes 24 + 4 = 28 wide.
    if (extra >= 1) {
      // Measured in the font the caption is painted in, line by line.
      TCanvas measure;
      measure.Font()->Assign(*Font());
      // Default buttons are measured in bold and come out wider, so Default has to be settled
      // before this call.
      if (Default()) measure.Font()->SetStyle(measure.Font()->Style() | fsBold);
      int widest = 0;
      for (const QString& line : caption.split(u'|')) widest = std::max(widest, measure.TextWidth(line));
      width = extra + widest;
    }
    if (layout_ == blGlyphLeft) {
      TvqForm* form = measuringForm();
      TButtonGlyph::Look look;
      look.picture = imageNormal_;
      // A margin of -1 means centred and counts as no extra width here.
      const int glyph = glyph_.pictureCell(look).width() + std::max(margin_, 0);
      width += std::max(form ? form->Wert2ScreenX(24, eFontFaktorWidth) : 24, glyph) + spacing_;
    }
    width += arrowRoom();
    if (width != Width()) {
      SetWidth(width);
      Invalidate();
    }
  } catch (const std::exception&) {
    // The width stays as it was.
  }
}
