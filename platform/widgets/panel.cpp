/*
 * Draws panels and group boxes and works out the area each leaves to its aligned children. The
 * panel setters that change border or bevels store a value and go through bordersChanged, which
 * realigns the children and repaints. AlignClientRect and Paint work out the panel's insets
 * separately, so a change to one needs the same change in the other or children will cover the
 * bevels.
 */
#include "platform/widgets/panel.h"
#include "platform/widgets/text_fit.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "platform/widgets/qt_access.h"

namespace {

// One bevel ring of the given width inside rect, lit by highlight and
// shaded by shadow; rect shrinks by it.
void drawBevel(TCanvas* canvas, QRect& rect, TBevelCut cut, int width, TColor highlight, TColor shadow) {
  // bvNone takes no room, while bvSpace skips the drawing but still shrinks rect below.
  if (cut == bvNone) return;
  if (cut != bvSpace) {
    const QColor light = qy::toQColor(cut == bvRaised ? highlight : shadow);
    const QColor dark = qy::toQColor(cut == bvRaised ? shadow : highlight);
    QPainter* painter = canvas->painter();
    for (int i = 0; i < width; ++i) {
      const QRect r = rect.adjusted(i, i, -i, -i);
      painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), light);
      painter->fillRect(QRect(r.left(), r.top(), 1, r.height()), light);
      // The dark edges come after the light ones and so own the top right and bottom left corner
      // pixels.
      painter->fillRect(QRect(r.left(), r.top() + r.height() - 1, r.width(), 1), dark);
      painter->fillRect(QRect(r.left() + r.width() - 1, r.top(), 1, r.height()), dark);
    }
  }
  rect.adjust(width, width, -width, -width);
}

}  // namespace

// ---- TPanel

TPanel::TPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  SetColor(clBtnFace);
  SetBounds(0, 0, 185, 41);
}

void TPanel::SetBevelOuter(TBevelCut bevel) {
  bevelOuter_ = bevel;
  bordersChanged();
}

void TPanel::SetBevelInner(TBevelCut bevel) {
  bevelInner_ = bevel;
  bordersChanged();
}

void TPanel::SetBevelWidth(int width) {
  bevelWidth_ = std::max(1, width);
  bordersChanged();
}

void TPanel::SetBorderWidth(int width) {
  borderWidth_ = std::max(0, width);
  bordersChanged();
}

void TPanel::SetBorderStyle(TBorderStyle style) {
  // Anything but bsNone is stored as bsSingle, so comparing with bsSingle is enough elsewhere.
  borderStyle_ = style == bsNone ? bsNone : bsSingle;
  bordersChanged();
}

void TPanel::SetShowCaption(bool show) {
  // The caption takes no room from the children, so a repaint is enough.
  showCaption_ = show;
  Invalidate();
}

void TPanel::bordersChanged() {
  Realign();
  Invalidate();
}

// With a single border, a border width of 3 and both bevels 2 wide, the inset is 1 + 3 + 2 + 2 = 8
// on every side.
QRect TPanel::AlignClientRect() const {
  int inset = borderWidth_ + (borderStyle_ == bsSingle ? 1 : 0);
  if (bevelOuter_ != bvNone) inset += bevelWidth_;
  if (bevelInner_ != bvNone) inset += bevelWidth_;
  return ClientRect().adjusted(inset, inset, -inset, -inset);
}

void TPanel::Paint() {
  TCanvas* canvas = Canvas();
  QRect rect = ClientRect();
  if (borderStyle_ == bsSingle) {
    canvas->painter()->setPen(qy::toQColor(clWindowFrame));
    // A one-pixel pen draws the right and bottom lines just outside the rectangle it is given,
    // hence the -1.
    canvas->painter()->drawRect(rect.adjusted(0, 0, -1, -1));
    rect.adjust(1, 1, -1, -1);
  }
  drawBevel(canvas, rect, bevelOuter_, bevelWidth_, BevelHighlight(), BevelShadow());
  // The border width lies between the outer and the inner bevel.
  rect.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
  drawBevel(canvas, rect, bevelInner_, bevelWidth_, BevelHighlight(), BevelShadow());
  if (!showCaption_ || Caption().isEmpty()) return;
  QPainter* painter = canvas->painter();
  painter->setFont(Font()->qfont());
  painter->setPen(qy::toQColor(ReadableInk(Font()->Color(), ShownBackground())));
  // Takes the same rectangle, flags and text as drawText below; keep the two calls in step.
  qy::noteTextDrawn(painter, rect, Qt::AlignCenter | Qt::TextShowMnemonic, Caption());
  painter->drawText(rect, Qt::AlignCenter | Qt::TextShowMnemonic, Caption());
}

// ---- TGroupBox

TGroupBox::TGroupBox(TComponent* AOwner) : TCustomControl(AOwner) {
  SetParentColor(true);
  SetBounds(0, 0, 185, 105);
}

QRect TGroupBox::AlignClientRect() const {
  const int top = QFontMetrics(Font()->qfont(), qy::qtWidget(this)).height();
  return ClientRect().adjusted(2, top, -2, -2);
}

void TGroupBox::Paint() {
  TCanvas* canvas = Canvas();
  canvas->Font()->Assign(*Font());
  const int textHeight = canvas->TextHeight(Caption());
  QPainter* painter = canvas->painter();
  // The frame's top line runs through the middle of the caption: a text 16 high starts it at 8.
  const QRect frame = ClientRect().adjusted(0, textHeight / 2, 0, 0);
  painter->setPen(qy::toQColor(clBtnShadow));
  painter->drawRect(frame.adjusted(0, 0, -1, -1));
  if (Caption().isEmpty()) return;
  const int textWidth = canvas->TextWidth(Caption());
  // Wipes the frame line behind the caption, from 6 to leave 2 pixels on either side of the text
  // that starts at 8. It must follow drawRect.
  painter->fillRect(QRect(6, 0, textWidth + 4, textHeight), qy::toQColor(Color()));
  painter->setFont(Font()->qfont());
  painter->setPen(qy::toQColor(Font()->Color()));
  painter->drawText(QRect(8, 0, textWidth, textHeight), Qt::AlignLeft | Qt::TextShowMnemonic,
                    Caption());
}
