#pragma once
// TvqShadowWindow: one strip of a panel's drop shadow, 4 pixels wide,
// right of or below the control that casts it. There is no screen capture
// here: the strip lies on the control's window as a child of its own and
// shows what the window draws under it, darkened: the more the closer to
// the control (its inner column by about 0.39, its outer by about 0.09),
// with a diagonal start; dark pixels (HLS luminance 57 or less of 240)
// stay as they are. It is hidden for a control lower (right strip) or
// narrower (bottom strip) than 5 pixels.

#include <cstdint>

#include "platform/widgets/bitmap.h"
#include "platform/widgets/custom_control.h"

enum TControlSide : std::uint8_t { csRight, csBottom };

class TvqShadowWindow : public TCustomControl {
 public:
  explicit TvqShadowWindow(TComponent* AOwner, TControlSide side = csRight);

  TControlSide Side() const { return side_; }
  void SetSide(TControlSide side) { side_ = side; }
  TControl* Control() const { return control_; }
  // Places the strip beside the control and shows it (nullptr: forgets).
  void SetControl(TControl* control);

  // While the strip is hidden, a move takes anew what the window shows
  // under it.
  void SetBounds(int left, int top, int width, int height) override;

  // The HLS luminance of a colour on the scale 0..240.
  static int luminance(TColor color);

 protected:
  void Paint() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  void captureAndShade();
  // How strongly the pixel at row, column is darkened, or 0.
  int fade(int row, int column) const;

  TControl* control_ = nullptr;
  TBitmap desktop_;
  TControlSide side_;
};
