#pragma once
// The font dialog: the operator picks a font's face, size and style. It
// opens with the dialog's Font and, when confirmed, leaves the choice in
// it. Without fdEffects an underline or strike-out chosen in it is not
// taken. Colour is not offered: the font keeps the colour it opened with.

#include "platform/widgets/component.h"
#include "platform/widgets/graphics.h"

enum TFontDialogOption : unsigned { fdEffects = 1 };
using TFontDialogOptions = unsigned;

class TFontDialog : public TComponent {
 public:
  explicit TFontDialog(TComponent* AOwner);

  TFont* Font() { return &font_; }
  TFontDialogOptions Options() const { return options_; }
  void SetOptions(TFontDialogOptions options) { options_ = options; }

  // Runs the dialog modally; true when the operator confirmed a font.
  bool Execute();

 private:
  TFont font_;
  TFontDialogOptions options_ = fdEffects;
};
