#include "platform/widgets/speed_button.h"

#include <QPainter>

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner) { SetBounds(0, 0, 23, 22); }

void TSpeedButton::SetFlat(bool flat) {
  flat_ = flat;
  Invalidate();
}

void TSpeedButton::SetTransparent(bool transparent) {
  transparent_ = transparent;
  SetFillsBackground(!transparent);
  Invalidate();
}

void TSpeedButton::SetDown(bool down) {
  if (down == down_) return;
  down_ = down;
  if (down && groupIndex_ != 0 && Parent()) {
    for (TControl* sibling : Parent()->controls()) {
      auto* other = dynamic_cast<TSpeedButton*>(sibling);
      if (other && other != this && other->groupIndex_ == groupIndex_ && other->down_) {
        other->down_ = false;
        other->Invalidate();
      }
    }
  }
  Invalidate();
}

void TSpeedButton::Click() {
  if (groupIndex_ != 0) SetDown(down_ && allowAllUp_ ? false : true);
  TGraphicControl::Click();
}

void TSpeedButton::MouseEnter() {
  mouseInControl_ = true;
  Invalidate();
  TGraphicControl::MouseEnter();
}

void TSpeedButton::MouseLeave() {
  mouseInControl_ = false;
  Invalidate();
  TGraphicControl::MouseLeave();
}

void TSpeedButton::Paint() {
  TCanvas* canvas = Canvas();
  QPainter* painter = canvas->painter();
  const QRect r = ClientRect();
  if (!flat_ || down_ || (mouseInControl_ && Enabled())) qy::drawEdge(canvas, r, down_);
  if (Caption().isEmpty()) return;
  painter->setFont(Font()->qfont());
  painter->setPen(qy::toQColor(Enabled() ? Font()->Color() : clGrayText));
  painter->drawText(r.translated(down_ ? 1 : 0, down_ ? 1 : 0), Qt::AlignCenter | Qt::TextShowMnemonic, Caption());
}
