// How the button paints itself: its background, a frame pass under and one
// over the glyph and caption, the rounded frame, the drop-down arrow and
// the focus rectangle.

#include "controls/buttons/vqbitbtn.h"
#include "controls/vqgrafik.h"
#include "foundation/forms/winskal.h"
#include "platform/widgets/form.h"
#include "platform/widgets/panel.h"

namespace {

// The arrow part of a split button: its 17 rightmost pixels.
constexpr int kArrowPart = 17;

}  // namespace

// Converts design units to screen pixels with the width factor. Without the global scaler the
// value passes unchanged; a parent form that is no TvqForm is handed on as nullptr.
int TvqBitBtn::scaledX(int value) {
  auto* form = dynamic_cast<TvqForm*>(GetParentForm(this));
  return oWinskal ? oWinskal->Wert2ScreenX(value, form, false, eFontFaktorWidth, nullptr) : value;
}

// Differs from scaledX only in the factor: heights follow eFontFaktorHeight.
int TvqBitBtn::scaledY(int value) {
  auto* form = dynamic_cast<TvqForm*>(GetParentForm(this));
  return oWinskal ? oWinskal->Wert2ScreenX(value, form, false, eFontFaktorHeight, nullptr) : value;
}

// The fill is chosen in steps: the button face by default, the button's own colour if it is opaque
// and one is set, the parent's colour if it is transparent and has a parent.
void TvqBitBtn::paintBackground(TCanvas* canvas, const QRect& client) {
  const TWinControl* parent = Parent();
  TPen* pen = canvas->Pen();
  TBrush* brush = canvas->Brush();
  pen->SetStyle(psSolid);
  // A transparent button gets an outline in its parent's colour, so that the outline merges with
  // the fill.
  pen->SetColor(!nichtTransparent_ && parent ? parent->Color() : clBtnFace);
  pen->SetWidth(1);
  // Zero means "not set" for this colour and for nichtTransparentColor_, so it cannot be used as a
  // real colour in either.
  if (nichtTransparentRahmenColor_ != 0) {
    pen->SetColor(nichtTransparentRahmenColor_);
    pen->SetWidth(2);
  }
  TColor fill = clBtnFace;
  if (nichtTransparent_ && nichtTransparentColor_ != 0) fill = nichtTransparentColor_;
  if (!nichtTransparent_ && parent) fill = parent->Color();
  brush->SetColor(fill);
  // On a background of its panel's own the button draws its outline only.
  brush->SetStyle(zeigehauptuntergrund_startseiten != eButtonUntergrund__None ? bsClear : bsSolid);
  canvas->Rectangle(client);
  if (nichtTransparentRahmenColor_ != 0) {
    // Adds an inner line to the outline just drawn. QRect's right() and bottom() are the last
    // pixel inside, hence the + 1: a client area of 100 x 30 at (0, 0) gives corners (2, 2) and
    // (98, 28).
    const QRect in = client.adjusted(2, 2, -2, -2);
    canvas->Brush()->SetStyle(bsClear);
    canvas->Polygon({in.topLeft(), QPoint(in.right() + 1, in.top()), QPoint(in.right() + 1, in.bottom() + 1),
                     QPoint(in.left(), in.bottom() + 1)});
  }
  // The brush may be clear by now; later steps that set only a colour, such as the flat round face
  // in Paint, need it solid.
  brush->SetStyle(bsSolid);
}

// A pressed button is framed in its font colour, any other in a tone derived from the panel it
// lies on or, on other parents, from its own font colour. The separator line marks off the arrow
// part of a split button.
void TvqBitBtn::roundedFrame(TCanvas* canvas, const QRect& rect, bool down, bool separator) {
  if (Width() < scaledX(20) || Height() < scaledY(20)) return;
  int r = scaledX(8);
  // Keeps the corner size even: 9 becomes 10.
  if (r % 2 == 1) ++r;
  TColor pen = Font()->Color();
  if (!down) {
    if (auto* panel = dynamic_cast<const TPanel*>(Parent())) {
      const TColor base = panel->Color();
      // The helper's black-or-white answer for the panel colour decides the direction: a shift of
      // 50 if it is white, else of -20. The branch below works the same way from the font colour,
      // with 50 and -50.
      pen = oGrafik->GetColorProzent_gc(base, oGrafik->GetColorSchwarzWeiss_gc(base, 0) == clWhite ? 50 : -20);
    } else {
      const TColor base = Font()->Color();
      pen = oGrafik->GetColorProzent_gc(base, oGrafik->GetColorSchwarzWeiss_gc(base, 0) == clBlack ? 50 : -50);
    }
  }
  const int w = scaledX(1);
  canvas->Pen()->SetColor(pen);
  canvas->Pen()->SetWidth(w);
  canvas->Pen()->SetStyle(psSolid);
  canvas->Brush()->SetStyle(bsClear);
  // These are one past the last pixel, unlike QRect's own right() and bottom().
  const int right = rect.left() + rect.width(), bottom = rect.top() + rect.height();
  // Half the pen width is taken off each side so that a thick line stays within rect. Integer
  // division makes that 0 for a pen of 1 and 1 for a pen of 3.
  canvas->RoundRect(rect.left() + w / 2, rect.top() + w / 2, right - w / 2, bottom - w / 2, r, r);
  if (separator) {
    canvas->MoveTo(right - kArrowPart, rect.top() + scaledY(3));
    canvas->LineTo(right - kArrowPart, bottom - scaledY(3));
  }
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Pen()->SetWidth(1);
}

// Paint reserves this room beside the caption and SetvqautoWidth adds it to the width, so it must
// follow dropDownArrow's geometry. Unscaled, a plain arrow takes 14 + 2 + 2 = 18 pixels and a
// split one 17.
int TvqBitBtn::arrowRoom() {
  if (!menu_ || OhnePfeil) return 0;
  // The split arrow's part, or the plain arrow from its left end (see
  // dropDownArrow) with a gap before it.
  return OnClick ? kArrowPart : scaledX(14) + 2 + scaledX(2);
}

// Draws a downward triangle as five horizontal lines, each starting one pixel further right and
// ending one further left. Unscaled, both variants span 9, 7, 5, 3 and 1 pixels.
void TvqBitBtn::dropDownArrow(TCanvas* canvas, const QRect& rect, bool split, bool withFrame) {
  if (OhnePfeil) return;
  TPen* pen = canvas->Pen();
  const TColor saved = pen->Color();
  const TColor font = Font()->Color();
  pen->SetStyle(psSolid);
  pen->SetWidth(1);
  const int right = rect.left() + rect.width();
  if (split) {
    pen->SetColor(font);
    const int a = scaledX(13), y0 = rect.top() + rect.height() / 2 - scaledY(2);
    for (int i = 0; i <= 4; ++i) {
      canvas->MoveTo(right - a + i, y0 + i);
      canvas->LineTo(right + scaledX(9) - a - i, y0 + i);
    }
  } else {
    TColor colour = font;
    // Only black and white fonts change colour with the hover or pressed look; other font colours
    // are kept.
    if (withFrame) colour = font == clBlack ? clBlue : font == clWhite ? clSilver : font;
    pen->SetColor(colour);
    const int a = scaledX(14);
    // The loop adds scaledY(4) again, so the centred case cancels it out. Unscaled, with a client
    // height of 35, the rows are 15 to 19; uncentred they begin 6 pixels below the top.
    const int y0 = Pfeilzentriert ? (ClientHeight() - scaledY(5)) / 2 + rect.top() - scaledY(4) : rect.top() + scaledY(2);
    for (int i = 0; i <= 4; ++i) {
      canvas->MoveTo(right - a + i - 2, y0 + scaledY(4) + i);
      canvas->LineTo(right + 7 - a - i, y0 + scaledY(4) + i);
    }
  }
  // With a frame the pen is left in a fixed colour instead of the saved one. Paint sets its own
  // pen colour before the round face and the focus rectangle.
  pen->SetColor(withFrame ? 0xC56A31 : saved);
}

// Runs twice in each Paint, before and after the face and glyph. It handles three states: raised
// (hot, not flat, or just released), pressed, and idle, where only a menu's arrow is drawn.
void TvqBitBtn::paintFrame(TCanvas* canvas, const QRect& rect, bool down, bool hot, bool firstPass) {
  const bool hasMenu = menu_.get() != nullptr;
  const bool split = hasMenu && OnClick;
  // wasDown_ makes the first pass after a release count as active even when the pointer has left.
  // That pass clears the flag, so the second one goes by hot and nichtFlat_ alone.
  const bool active = !down && (hot || nichtFlat_ || wasDown_);
  if (active) {
    if (firstPass) wasDown_ = false;
    // The first pass frames only a flat button; the second every hot one.
    const bool frame = hot && (!firstPass || !nichtFlat_);
    // The setting suppresses frames and edges only; the arrow below is still drawn in its hover
    // colours.
    if (!vqFlatBeiMouseover) {
      if (frame) {
        roundedFrame(canvas, rect, false, split);
      } else if (split) {
        // A split button gets two raised edges side by side: at a width of 100, one of 83 pixels
        // for the face and one of 17 for the arrow.
        qy::drawEdge(canvas, rect.adjusted(0, 0, -kArrowPart, 0), false);
        qy::drawEdge(canvas, QRect(rect.left() + rect.width() - kArrowPart, rect.top(), kArrowPart, rect.height()), false);
      } else {
        qy::drawEdge(canvas, rect, false);
      }
    }
    if (hasMenu) dropDownArrow(canvas, rect, split, true);
  } else if (down) {
    // The pressed edge appears only in the first pass of a button that is not flat and not split;
    // its second pass and all other pressed buttons use the rounded frame.
    if (!vqFlatBeiMouseover) {
      if (!firstPass || !nichtFlat_ || split)
        roundedFrame(canvas, rect, true, split);
      else
        qy::drawEdge(canvas, rect, true);
    }
    if (hasMenu) dropDownArrow(canvas, rect, split, true);
    if (firstPass) wasDown_ = true;
  } else if (hasMenu) {
    dropDownArrow(canvas, rect, split, false);
  }
}

// The order matters: background, first frame pass, round face, glyph and caption, second frame
// pass, focus rectangle. Each step covers part of what came before, and client is shrunk and
// shifted on the way, so the second pass gets a different rectangle from the first.
void TvqBitBtn::Paint() {
  TCanvas* canvas = Canvas();
  // A button on a page lets the page show around its face.
  if (const bool fills = zeigehauptuntergrund_startseiten == eButtonUntergrund__None; fills != fillsBackground_) {
    // The last value is remembered so that the widget is told only when it changes, not on each
    // paint.
    fillsBackground_ = fills;
    SetFillsBackground(fills);
  }
  // MouseEnter sets the hot flag on disabled buttons too; clearing it here keeps them from looking
  // hot.
  if (!Enabled()) mouseOver_ = false;
  QRect client = ClientRect();
  const bool down = Enabled() && Pressed();
  const TButtonState state = !Enabled() ? bsDisabled : down ? bsDown : bsUp;

  paintBackground(canvas, client);
  paintFrame(canvas, client, down, mouseOver_, true);
  // The round face covers the frame and arrow of the first pass, which the second pass then draws
  // again on top.
  if (flatround_) {
    canvas->Brush()->SetColor(Enabled() ? zevcolor : 0x02EEEEEE);
    canvas->Pen()->SetColor(Enabled() ? zevcolorRahmen : clSilver);
    canvas->RoundRect(1, 1, Width() - 1, Height() - 1, 6, 6);
  }
  const bool isFocused = AnswersEnter();
  // From here on a 100 x 35 client area is 98 x 33 at (1, 1). If the button is pressed as well, it
  // moves to (2, 2), taking the glyph, the second frame and the focus rectangle with it.
  if (isFocused) client.adjust(1, 1, -1, -1);
  // Works on the canvas's copy, so the silver colour set next does not alter the button's own
  // font.
  canvas->Font()->Assign(*Font());
  if (flatround_ && !Enabled()) canvas->Font()->SetColor(clSilver);
  if (down) client.translate(1, 1);

  QImage picture;
  // The first match wins: pressed, under the pointer, disabled, normal. A missing pressed picture
  // falls through to the later cases, while missing hover and disabled pictures fall back to the
  // normal one. With vqVirtSchrift the picture stays null.
  if (!vqVirtSchrift) {
    if (down && !imageDown_.isNull())
      picture = imageDown_;
    else if (mouseOverImage_ && Enabled())
      picture = imageOver_.isNull() ? imageNormal_ : imageOver_;
    else if (state == bsDisabled)
      picture = imageDisabled_.isNull() ? imageNormal_ : imageDisabled_;
    else
      picture = imageNormal_;
  }
  TButtonGlyph::Look look;
  look.picture = picture;
  look.noWordBreak = vqKeinWordbreak;
  look.hot = mouseOver_;
  look.disabledLook = deaktiviert_;
  look.arrowRoom = arrowRoom();
  look.isDefault = Default();
  look.state = state;
  look.spacing = spacing_;
  look.margin = margin_;
  look.layout = layout_;
  look.caption = Caption();
  glyph_.Draw(canvas, client, look);

  paintFrame(canvas, client, down, mouseOver_, false);

  if (isFocused && Focused()) {
    QRect focus = client.adjusted(4, 4, -4, -4);
    // The dotted rectangle surrounds only the face of a split button and leaves out its 17 arrow
    // pixels.
    if (menu_ && OnClick && !OhnePfeil) focus.adjust(0, 0, -kArrowPart, 0);
    canvas->Pen()->SetColor(clWindowFrame);
    canvas->Pen()->SetStyle(psDot);
    canvas->Brush()->SetStyle(bsClear);
    canvas->Rectangle(focus);
    canvas->Pen()->SetStyle(psSolid);
    canvas->Brush()->SetStyle(bsSolid);
  }
}
