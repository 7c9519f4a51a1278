#pragma once
// TvqHole: an entry field with a fetch button inside its right end. The
// button and Alt+Down run the field's OnDblClick, with which the window
// looks the entry up; the window's own double-click handler is the look-up.

#include "controls/edits/vqedit.h"

class TvqHole : public TvqEdit {
 public:
  explicit TvqHole(TComponent* AOwner);

  void SetEnabled(bool enabled) override;

  TvqBitBtn* btn = nullptr;

 protected:
  // Alt+Down (Alt alone held) runs the look-up and goes no further.
  void KeyDown(TKeyCode& key, TShiftState shift) override;

 private:
  void resizeStep();
  // OnDblClick with sender, between two repaints of the button.
  void lookUp(TObject* sender);
};
