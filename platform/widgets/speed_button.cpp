/*
 * Paints a button face and keeps its down state, alone or within a group. The setters and mouse
 * handlers store state and invalidate; Paint() derives the edge, the one-pixel shift and the text
 * colour from it. Click() changes the state of a grouped button through SetDown(), which also
 * raises its siblings under the same parent.
 */
#include "platform/widgets/speed_button.h"
#include "platform/widgets/text_fit.h"

#include "platform/widgets/bitmap.h"

#include <QFontMetrics>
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

// Going down raises each down sibling with the same non-zero index. Going up touches no sibling,
// so a group can end with none down. Index 0 means no group.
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

void TSpeedButton::SetGlyph(const QImage& picture) {
  TBitmap keyed;
  keyed.Assign(picture);
  keyed.SetTransparent(true);
  // Kept with its key colour already transparent, so Paint() can draw it as it is.
  glyph_ = keyed.image();
  Invalidate();
}

void TSpeedButton::Click() {
  // The state changes before the inherited Click(), so code run from there sees the new one.
  // Without allowAllUp_, clicking a down button leaves it down.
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
  const QRect face = r.translated(down_ ? 1 : 0, down_ ? 1 : 0);
  QRect text = face;
  if (!glyph_.isNull()) {
    // Glyph, gap and caption are centred as one block. On a face 100 wide, a glyph of 16 and a
    // caption of 30 give textWidth 34, x = 25 and a text left of 45.
    const int textWidth = Caption().isEmpty() ? 0 : QFontMetrics(Font()->qfont()).horizontalAdvance(Caption()) + 4;
    const int x = face.left() + (face.width() - glyph_.width() - textWidth) / 2;
    const int y = face.top() + (face.height() - glyph_.height()) / 2;
    // The saved state confines the reduced opacity to the glyph; the caption shows disabling by
    // its colour instead.
    painter->save();
    if (!Enabled()) painter->setOpacity(0.4);
    painter->drawImage(x, y, glyph_);
    painter->restore();
    text.setLeft(x + glyph_.width() + 4);
  }
  if (Caption().isEmpty()) return;
  painter->setFont(Font()->qfont());
  painter->setPen(qy::toQColor(Enabled() ? ReadableInk(Font()->Color(), ShownBackground()) : clGrayText));
  const int flags = (glyph_.isNull() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextShowMnemonic;
  qy::noteTextDrawn(painter, text, flags, Caption());
  painter->drawText(text, flags, Caption());
}
