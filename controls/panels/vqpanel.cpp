/*
 * Draws the frame over the base panel's painting and keeps two shadow strips in step with the
 * panel's visibility. The strips are made as a pair, so rightShadow_ alone tells whether both
 * exist. The paint panel asks oPaintFkt for its measures, which must exist by then.
 */
#include "controls/panels/vqpanel.h"

#include "controls/panels/vqshadowwnd.h"
#include "controls/vqpaintfkt.h"

TvqPanel::TvqPanel(TComponent* AOwner) : TPanel(AOwner) { SetParentBackground(false); }

void TvqPanel::SetBorderColor(TColor color) {
  // The colour starts at 0, so setting 0 on a new panel returns here and leaves the bevels alone.
  if (color == borderColor_) return;
  SetBevelInner(bvNone);
  SetBevelOuter(bvNone);
  borderColor_ = color;
  Realign();
  Invalidate();
}

void TvqPanel::SetLightColor(TColor color) {
  if (color == lightColor_) return;
  lightColor_ = color;
  Repaint();
}

void TvqPanel::SetShadowColor(TColor color) {
  if (color == shadowColor_) return;
  shadowColor_ = color;
  Repaint();
}

QRect TvqPanel::AlignClientRect() const {
  const QRect inside = TPanel::AlignClientRect();
  // A framed area of 100 by 40 leaves 98 by 38 for the children.
  return borderColor_ != 0 ? inside.adjusted(1, 1, -1, -1) : inside;
}

void TvqPanel::Paint() {
  TPanel::Paint();
  if (borderColor_ == 0) return;
  TCanvas* canvas = Canvas();
  // A filling brush would cover what the base class has just painted.
  canvas->Brush()->SetStyle(bsClear);
  canvas->Pen()->SetColor(borderColor_);
  canvas->Pen()->SetStyle(psSolid);
  canvas->Pen()->SetWidth(1);
  canvas->Rectangle(0, 0, Width(), Height());
  canvas->Brush()->SetStyle(bsSolid);
}

void TvqPanel::SetShadow(bool shadow) {
  if (shadow == shadow_) return;
  shadow_ = shadow;
  // A hidden panel just notes the wish; SetVisible shows the strips later.
  if (!shadow)
    HideShadow();
  else if (Visible())
    ShowShadow();
}

void TvqPanel::ShowShadow() {
  // The desktop here has no drop-shadow setting of its own to ask.
  if (!shadow_) return;
  if (!rightShadow_) {
    rightShadow_ = new TvqShadowWindow(this, csRight);
    bottomShadow_ = new TvqShadowWindow(this, csBottom);
  }
  rightShadow_->SetControl(this);
  bottomShadow_->SetControl(this);
}

void TvqPanel::HideShadow() {
  if (!rightShadow_) return;
  rightShadow_->Hide();
  bottomShadow_->Hide();
}

void TvqPanel::SetVisible(bool visible) {
  // The visibility changes first, then the shadow follows it.
  TPanel::SetVisible(visible);
  if (!shadow_) return;
  if (visible)
    ShowShadow();
  else
    HideShadow();
}

void TvqPanel::SetMinHoeheBreite(int h, int b) {
  MinHoehe = h;
  MinBreite = b;
}

// ---- TvqMousePanel

void TvqMousePanel::MouseEnter() {
  if (Enabled()) TvqPanel::MouseEnter();
}

void TvqMousePanel::MouseLeave() {
  if (Enabled()) TvqPanel::MouseLeave();
}

// ---- TvqPaintPanel

void TvqPaintPanel::ZeichneNeu() {
  Repaint();
  if (OnZeichneNeu) OnZeichneNeu(this);
}

int TvqPaintPanel::RundungGezeichnet() {
  // One call yields both radius and frame width; this method drops the width, RahmenGezeichnet the
  // radius.
  int rundung = 0, rahmen = 0;
  oPaintFkt->BerechneRundungRahmen(rundung, rahmen, this, Muster);
  return rundung;
}

int TvqPaintPanel::RahmenGezeichnet() {
  int rundung = 0, rahmen = 0;
  oPaintFkt->BerechneRundungRahmen(rundung, rahmen, this, Muster);
  return rahmen;
}

void TvqPaintPanel::ForceOnResize() {
  if (OnResize) OnResize(this);
}
