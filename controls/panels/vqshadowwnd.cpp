/*
 * Shows a shadow without live blending. SetControl hides the strip, moves it beside the control
 * and shows it again; the SetBounds call in between, made while hidden, paints the parent window
 * into desktop_ and darkens it pixel by pixel. Paint then puts that bitmap on the screen. A free
 * notification drops the control when it is destroyed.
 */
#include "controls/panels/vqshadowwnd.h"

#include <algorithm>
#include <cstdlib>

#include "controls/vqgrafik.h"
#include "platform/widgets/form.h"

TvqShadowWindow::TvqShadowWindow(TComponent* AOwner, TControlSide side) : TCustomControl(AOwner), side_(side) {
  Hide();
}

int TvqShadowWindow::luminance(TColor color) {
  const TColor rgb = ColorToRGB(color);
  const int r = rgb & 0xFF, g = (rgb >> 8) & 0xFF, b = (rgb >> 16) & 0xFF;
  const int high = std::max({r, g, b}), low = std::min({r, g, b});
  // Adding 255, half the divisor, rounds to the nearest step: grey 61 gives 29535 / 510 = 57 and
  // stays as it is, grey 62 gives 58 and is darkened.
  return ((high + low) * 240 + 255) / 510;
}

void TvqShadowWindow::SetControl(TControl* control) {
  if (control_) control_->RemoveFreeNotification(this);
  control_ = control;
  if (!control) return;
  control->FreeNotification(this);
  TForm* form = GetParentForm(control);
  // Must come before SetBounds, which captures nothing while the strip is visible, and before the
  // early returns, so that a control too small or without a form gets no strip.
  Hide();
  if (!form) return;
  if (Parent() != form) SetParent(form);
  const QPoint at = control->Parent() ? form->ScreenToClient(control->ClientOrigin()) : control->BoundsRect().topLeft();
  if (side_ == csRight) {
    if (control->Height() < 5) return;
    SetBounds(at.x() + control->Width(), at.y() + 4, 4, control->Height() - 4);
  } else {
    if (control->Width() < 5) return;
    // Shifted by 4 but as wide as the control, so it reaches 4 past the right edge and fills the
    // corner below the right strip.
    SetBounds(at.x() + 4, at.y() + control->Height(), control->Width(), 4);
  }
  Show();
  BringToFront();
}

void TvqShadowWindow::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == control_) {
    control_ = nullptr;
    Hide();
  }
}

void TvqShadowWindow::SetBounds(int left, int top, int width, int height) {
  TCustomControl::SetBounds(left, top, width, height);
  if (Visible() || !Parent()) return;
  captureAndShade();
}

int TvqShadowWindow::fade(int r, int c) const {
  const int W = Width(), H = Height();
  if (side_ == csRight) {
    if (r < c) return 0;  // the strip starts with a diagonal
    // With W = 4, row 10 runs from -58 in column 0 to -13 in column 3; divided by 150 these are
    // the shares of black, 0.39 and 0.09.
    return r <= W ? c * 15 + (W - r) * 10 - 58 : c * 15 - 58;
  }
  if (c < r || c > W - r - 1) return 0;
  if (c <= H) return r * 15 + (H - c) * 10 - 58;
  if (c < W - H) return r * 15 - 58;
  return (c + r - H - W) * 15 + 62;
}

void TvqShadowWindow::captureAndShade() {
  desktop_.SetSize(Width(), Height());
  Parent()->PaintTo(desktop_.Canvas(), -Left(), -Top());
  TCanvas* canvas = desktop_.Canvas();
  for (int r = 0; r < Height(); ++r)
    for (int c = 0; c < Width(); ++c) {
      const int f = fade(r, c);
      const TColor pixel = canvas->Pixel(c, r);
      if (f == 0 || luminance(pixel) <= 57) continue;
      canvas->SetPixel(c, r, oGrafik->Mixcolor_gc(pixel, clBlack, std::abs(f) / 150.0f));
    }
}

void TvqShadowWindow::Paint() { Canvas()->StretchDraw(ClientRect(), desktop_); }
