#pragma once
// TvqBitBtn: the button on every window. It paints itself flat: no frame
// until the pointer is over it, then a rounded frame (or the platform's
// edge with vqnichtFlat), an optional drop-down arrow for its menu
// (vqMenue), a glyph of up to four cells or a picture (ImageNormal, ...)
// beside a caption of up to two lines ("|" breaks the line), and it can
// size its width to its caption (SetvqautoWidth).
//
// A kind (vqKind, button_kinds.h) fills caption, glyph, Default/Cancel and
// modal result; vqKindQy5 is the kind the newer layout restyles the button
// by (the first kind it was given). A glyph set afterwards makes the kind
// read bkCustom.
//
// A menu button pops its menu at its lower-left corner: for any press
// when it has no click handler, else for a press in its 13 rightmost
// pixels (its arrow part). bkClose closes the button's form.

#include <QImage>

#include "controls/buttons/button_glyph.h"
#include "controls/buttons/button_kinds.h"
#include "platform/widgets/button.h"
#include "platform/widgets/component_ref.h"
#include "platform/widgets/menus.h"

class TvqForm;

// The background a page-switch panel or list window gives a button; the
// button tells only "none" from the others.
enum enumButtonUntergrund : std::uint8_t {
  eButtonUntergrund__None,
  eButtonUntergrund_HWRestPSeiten,
  eButtonUntergrund_AllePSeitenhell,
  eButtonUntergrund_HWPseitenhellRestPSeiten,
  eButtonUntergrund_AllPseiten,
  eButtonUntergrund_LoescheRahmen,
  eButtonUntergrund_LoescheRahmenP,
  eButtonUntergrund_PSeitenMODunkel,
};

class TvqBitBtn : public TButton {
 public:
  explicit TvqBitBtn(TComponent* AOwner);

  // ---- Kind
  // The kind; bkCustom once the glyph was replaced after a kind was set.
  TvqBitBtnKind vqKind();
  void SetvqKind(TvqBitBtnKind kind);
  TvqBitBtnKind vqKindQy5() const { return vqKindQy5_; }
  void SetvqKindQy5(TvqBitBtnKind kind) { vqKindQy5_ = kind; }

  // ---- Glyph and pictures
  const TBitmap& Glyph() const { return glyph_.Glyph(); }
  void SetGlyph(const TBitmap& glyph);
  int NumGlyphs() const { return glyph_.NumGlyphs(); }
  // Above 4 taken as 4.
  void SetNumGlyphs(int count);
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout layout);
  // Pixels between glyph and caption (-1: worked out).
  int Spacing() const { return spacing_; }
  void SetSpacing(int spacing);
  // Pixels from the edge to the glyph (-1: centred); below -1 ignored.
  int Margin() const { return margin_; }
  void SetMargin(int margin);
  // The pictures drawn in place of the glyph: normal, pressed and under
  // the pointer. The disabled one is derived from the normal one (its
  // opacity a third, unless it is a palette picture).
  const QImage& ImageNormal() const { return imageNormal_; }
  void SetImageNormal(const QImage& png);
  const QImage& ImageDown() const { return imageDown_; }
  void SetImageDown(const QImage& png);
  const QImage& ImageOver() const { return imageOver_; }
  void SetImageOver(const QImage& png);
  const QImage& ImageDisabled() const { return imageDisabled_; }
  // An image list in place of the glyph, with the picture of each state
  // (-1: none).
  TImageList* Images() const { return images_; }
  void SetImages(TImageList* list);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);
  void SetHotImageIndex(int index);
  void SetPressedImageIndex(int index);
  void SetSelectedImageIndex(int index);
  void SetDisabledImageIndex(int index);

  // ---- Look
  TPopupMenu* vqMenue() const { return menu_.get(); }
  void SetvqMenue(TPopupMenu* menu);
  // Painted disabled while it still clicks.
  bool vqDeaktiviert() const { return deaktiviert_; }
  void SetvqDeaktiviert(bool on);
  // An own background (vqnichtTransparentColor, else the button face)
  // instead of the parent's.
  bool vqnichtTransparent() const { return nichtTransparent_; }
  void SetvqnichtTransparent(bool on);
  TColor vqnichtTransparentColor() const { return nichtTransparentColor_; }
  void SetvqnichtTransparentColor(TColor color);
  // A frame of two pixels in this colour (0: none).
  TColor vqnichtTransparentRahmenColor() const { return nichtTransparentRahmenColor_; }
  void SetvqnichtTransparentRahmenColor(TColor color);
  // The platform's edges instead of the flat look.
  bool vqnichtFlat() const { return nichtFlat_; }
  void SetvqnichtFlat(bool on);
  // A rounded face in zevcolor framed in zevcolorRahmen.
  bool vqFlatround() const { return flatround_; }
  void SetvqFlatround(bool on);

  // ---- Width by caption
  int vqautoWidth() const { return autoWidth_; }
  // The width becomes extra + the caption's width (its widest line, in
  // the button's font as it paints), plus the glyph's 24 design units (or
  // the wider glyph and its margin) and Spacing for a glyph on the left,
  // plus the drop-down arrow's room.
  void SetvqautoWidth(int extra);

  // Kinds bkHelp (no help topic here) and others click as usual; bkClose
  // closes the form; a menu button pops its menu.
  void Click() override;
  // A button the program hides leaves the page-switch panel's "mehr ..."
  // menu too (unsichtbar cleared); the panel marks the buttons it folds
  // after hiding them.
  void SetVisible(bool visible) override;

  // ---- Settings the layout object and the panels set directly
  TColor zevcolor = 0xAADFFF;
  TColor zevcolorRahmen = clSilver;
  enumButtonUntergrund zeigehauptuntergrund_startseiten = eButtonUntergrund__None;
  bool wichtig = false;    // marks read by the page-switch panel
  bool unwichtig = false;
  bool unsichtbar = false;
  bool OhnePfeil = false;         // no drop-down arrow although a menu is set
  bool vqKeinWordbreak = false;   // the caption is not wrapped
  bool vqVirtSchrift = false;     // the caption is a symbol: no picture
  bool vqFlatBeiMouseover = false;  // no frame or edge on hover or press
  bool Pfeilzentriert = false;    // the arrow centred vertically

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void EnabledChanged() override;
  void FontChanged() override;

 private:
  void imagesChanged();
  void deriveDisabledImage();
  // Frame parts of the painting (button_painting.cpp).
  void paintBackground(TCanvas* canvas, const QRect& client);
  void paintFrame(TCanvas* canvas, const QRect& rect, bool down, bool hot, bool firstPass);
  void roundedFrame(TCanvas* canvas, const QRect& rect, bool down, bool separator);
  void dropDownArrow(TCanvas* canvas, const QRect& rect, bool split, bool withFrame);
  // Pixels at the right that the drop-down arrow takes from the caption.
  int arrowRoom();
  int scaledX(int value);
  int scaledY(int value);
  // The form that scales the automatic width, or nullptr.
  TvqForm* measuringForm() const;

  TButtonGlyph glyph_;
  TvqBitBtnKind vqKind_ = bkCustom;
  TvqBitBtnKind vqKindQy5_ = bkCustom;
  TButtonLayout layout_ = blGlyphLeft;
  int spacing_ = 4;
  int margin_ = -1;
  bool modifiedGlyph_ = false;
  bool mouseOver_ = false;       // MMouse: the hot look
  bool mouseOverImage_ = false;  // the picture under the pointer
  qy::ComponentRef<TPopupMenu> menu_;
  bool mouseDownInMenu_ = false;
  bool wasDown_ = false;  // the last paint showed the pressed look
  int autoWidth_ = 0;
  bool deaktiviert_ = false;
  bool nichtTransparent_ = false;
  TColor nichtTransparentColor_ = 0;
  TColor nichtTransparentRahmenColor_ = 0;
  bool nichtFlat_ = false;
  bool flatround_ = false;
  QImage imageNormal_, imageDown_, imageOver_, imageDisabled_;
  TImageList* images_ = nullptr;
  int imageIndex_ = -1, hotImageIndex_ = -1, pressedImageIndex_ = -1, selectedImageIndex_ = -1,
      disabledImageIndex_ = -1;
  bool inClick_ = false;
  bool fillsBackground_ = true;  // the widget fills its background (not on a page)
};
