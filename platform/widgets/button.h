#pragma once
// Push buttons. A button with a ModalResult hands it to its form when it is
// clicked, which ends a modal run. Enter clicks the focused button, or the
// Default button while no button has the focus; Escape clicks a Cancel
// button. Space and the mouse click the button as usual, and "&" in the
// caption gives it an Alt shortcut.
//
// TBitBtn adds a glyph, a small picture beside (or above) the caption.

#include <QPixmap>

#include "platform/widgets/control.h"
#include "platform/widgets/image_list.h"

class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* AOwner);

  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }
  bool Default() const { return default_; }
  void SetDefault(bool on);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool on) { cancel_ = on; }
  // The caption breaks into lines at blanks when it is wider than the button.
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool on);

  // Hands the modal result to the form, then OnClick.
  void Click() override;
  bool DialogKey(TKeyCode key, TShiftState shift) override;
  // Whether the button shows pressed now (mouse or Space held down).
  bool Pressed() const;
  // The button that Enter clicks: the focused one, or the default one while
  // no button has the focus.
  bool AnswersEnter() const;
  // The image list of named pictures and the picture names of its states.
  TImageList* NamedImages() const { return namedImages_; }
  void SetNamedImages(TImageList* list) { namedImages_ = list; }
  const TImageNames& ImageNames() const { return imageNames_; }
  void SetImageNames(const TImageNames& names) { imageNames_ = names; }

 protected:
  // An owner-drawn button paints all of itself in Paint(); the style draws
  // no face under it.
  void SetOwnerDrawn(bool on);
  // Ends the press under way without a click on release.
  void CancelPress();
  void CaptionChanged() override;
  void Paint() override;
  // The area of the caption; the rest of the button is the glyph's.
  virtual QRect captionRect() const { return ClientRect().adjusted(4, 2, -4, -2); }
  int captionFlags() const;

 private:
  TModalResult modalResult_ = mrNone;
  bool default_ = false;
  bool cancel_ = false;
  bool wordWrap_ = false;
  TImageList* namedImages_ = nullptr;
  TImageNames imageNames_;
};

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

class TBitBtn : public TButton {
 public:
  explicit TBitBtn(TComponent* AOwner);

  QPixmap Glyph() const { return glyph_; }
  void SetGlyph(const QPixmap& glyph);
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout layout);

 protected:
  void Paint() override;
  QRect captionRect() const override;

 private:
  // The glyph's place when one is set; glyph and caption are centred as one
  // block.
  QRect glyphRect() const;
  QSize textSize() const;

  QPixmap glyph_;
  TButtonLayout layout_ = blGlyphLeft;
};
