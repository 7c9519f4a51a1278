// The colours of list rows, and the header and row cells of the lists'
// grids.

#include "layout/grid_rows.h"

#include <cmath>
#include <utility>

#include "controls/panels/browser_data_grid.h"
#include "controls/panels/vqbrow.h"
#include "controls/vqgrafik.h"
#include "foundation/forms/winskal.h"
#include "foundation/text/cp1252.h"
#include "layout/vqlayout.h"
#include "platform/widgets/bitmap.h"
#include "platform/widgets/readable_colours.h"
#include "settings/list_colours.h"
#include "settings/setups.h"

namespace {

// A cell as the painting counts it: right and bottom are the first
// pixels outside.
struct CellBox {
  int left, top, right, bottom;
};

QRect boxRect(int left, int top, int right, int bottom) { return QRect(left, top, right - left, bottom - top); }

TColor shadeBy(TColor c, float percent) { return oGrafik->GetColorProzent_gc(c, percent); }

// A line from (x1, y1) up to (x2, y2), the end point left out, in colour,
// as the canvas's pen draws it (the pen takes the colour and ends at the
// end point). The cell lines are horizontal or vertical, one pixel wide and
// solid: such a line is filled as a rectangle of one pixel's height or
// width, the same pixels at a fraction of the cost of a drawn line.
void drawLine(TCanvas* canvas, TColor colour, int x1, int y1, int x2, int y2) {
  TPen& pen = *canvas->Pen();
  const bool filled = pen.Style() == psSolid && pen.Width() <= 1 && (x1 == x2 || y1 == y2);
  if (!filled) {
    oGrafik->Line_gc(canvas, x1, y1, x2, y2, colour);
    return;
  }
  pen.SetColor(colour);
  canvas->MoveTo(x2, y2);
  if (x1 == x2 && y1 == y2) return;
  // The pixels from the start towards the end point, without it.
  const auto span = [](int from, int to) { return from < to ? std::pair{from, to - 1} : std::pair{to + 1, from}; };
  const auto [left, right] = x1 == x2 ? std::pair{x1, x1} : span(x1, x2);
  const auto [top, bottom] = y1 == y2 ? std::pair{y1, y1} : span(y1, y2);
  TBrush& brush = *canvas->Brush();
  const TColor brushColour = brush.Color();
  const TBrushStyle brushStyle = brush.Style();
  brush.SetColor(colour);
  brush.SetStyle(bsSolid);
  canvas->FillRect(QRect(QPoint(left, top), QPoint(right, bottom)));
  brush.SetColor(brushColour);
  brush.SetStyle(brushStyle);
}

// The list panel a grid lies on, or nullptr.
TvqBrow* listPanelOf(const TControl* control) {
  for (TWinControl* p = control->Parent(); p; p = p->Parent())
    if (auto* brow = dynamic_cast<TvqBrow*>(p)) return brow;
  return nullptr;
}

// The short-list and thumbnail views write segmented texts.
bool segmentedView(const TvqBrow* brow) {
  return brow && (brow->brLayout == ebrLayoutKurz || brow->brLayout == ebrLayoutIcons);
}

// Digits, "," and "." only (an empty text too).
bool isNumericText(const QString& s) {
  for (QChar c : s)
    if (!c.isDigit() && c != QLatin1Char(',') && c != QLatin1Char('.')) return false;
  return true;
}

// Where a cell is painted: on the grid's canvas, over the cell and the
// pixel row below it. The toolkit paints every window through a buffer of
// its own, so the cell buffer the new layout is given against flicker only
// stands for what it would leave: the cell's left pixel column, which the
// new layout does not paint, in the grid's colour.
class CellCanvas {
 public:
  CellCanvas(TDrawGrid* grid, const QRect& cell, const TBitmap* buffer)
      : canvas_(grid->Canvas()),
        box_{cell.left(), cell.top(), cell.left() + cell.width(), cell.top() + cell.height()} {
    if (!buffer) return;
    const TColor brush = canvas_->Brush()->Color();
    const TBrushStyle style = canvas_->Brush()->Style();
    canvas_->Brush()->SetStyle(bsSolid);
    canvas_->Brush()->SetColor(grid->Color());
    canvas_->FillRect(QRect(cell.left(), cell.top(), 1, cell.height() + 1));
    canvas_->Brush()->SetColor(brush);
    canvas_->Brush()->SetStyle(style);
  }
  TCanvas* canvas() const { return canvas_; }
  const CellBox& box() const { return box_; }

 private:
  TCanvas* canvas_;
  CellBox box_;
};

// A vertical gradient from `from` at the top to `to` over dest, by
// stretching a strip two pixels wide. The strip keeps the colour it was
// made for in its font colour and is made anew only when that colour or
// its height changes.
void stretchGradient(TCanvas* canvas, TBitmap* strip, TColor from, TColor to, int height, const QRect& dest) {
  if (height < 1 || dest.isEmpty()) return;
  TCanvas* sc = strip->Canvas();
  if (sc->Font()->Color() != to || strip->Height() != height || strip->Width() != 2) {
    strip->SetSize(2, height);
    oGrafik->ZeichneVerlauf(sc, from, to, 0, 0, 1, height - 1, gsVertical, gdDownRight, 1);
    sc->Font()->SetColor(to);
  }
  canvas->StretchDraw(dest, *strip);
}

}  // namespace

// ---- Row colours

void GridRowLook::GetColorsGridRowDB(bool current, bool mouseover, bool istmarkiert, int RowNr, TColor& rectbrushcolor,
                                     TColor& rectpencolor, TColor& slinepencolor, TColor& wlinepencolor,
                                     TColor& fontcolor, TPenStyle& linepenstyle, bool LE, bool LEGridmuster,
                                     TColor LEColor, TColor LEColor2, TColor LEGridColor, bool /*MitStyles*/) const {
  const TColor A = globListenAuswahlColor, L1 = globListenColor1, L2 = globListenColor2;
  const bool even = RowNr % 2 == 0;
  const bool highlighted = current || istmarkiert;
  // The log-entry colour of an even row of a patterned log list.
  const auto logEntryEven = [&] {
    if (LEColor2 != 0) return LEColor2;
    return LEColor == LEGridColor ? TColor(clWhite) : shadeBy(LEColor, 40);
  };

  if (!layout_.layoutQy5()) {
    rectbrushcolor = A;
    if (!highlighted) {
      rectbrushcolor = even ? L1 : L2;
      if (LE && LEGridmuster && even) rectbrushcolor = logEntryEven();
    }
    if (L1 != 0) slinepencolor = wlinepencolor = shadeBy(L1, -10);
    fontcolor = oGrafik->GetColorSchwarzWeiss_gc(rectbrushcolor, 0);
    if (!highlighted && !layout_.UseThemes()) fontcolor = globListenSchriftColor;
    return;
  }

  const bool plain = !highlighted && !mouseover;
  TColor S = A;
  if (mouseover && !highlighted) S = shadeBy(A, A == 0x800000 ? 90 : 50);
  if (plain) {
    rectbrushcolor = even ? L1 : L2;
    if (LE) rectbrushcolor = LEGridmuster && even ? logEntryEven() : LEColor;
  } else {
    rectbrushcolor = rectpencolor = slinepencolor = wlinepencolor = shadeBy(S, 15);
  }
  linepenstyle = psSolid;
  slinepencolor = A;
  if (plain) wlinepencolor = shadeBy(A, 40);
  fontcolor = oGrafik->GetColorSchwarzWeiss_gc(rectbrushcolor, 0);
  if (plain && !layout_.UseThemes()) fontcolor = globListenSchriftColor;
  if (fontcolor == 0) fontcolor = 0x111111;
}

// ---- String grid

void GridRowLook::ZeichneStringGridHeader(TStringGrid* grid, const QRect& Rect, int acol, double FScale, bool down,
                                          TBitmap* FBitmap, TBitmap* VBitmap, bool hoehe) const {
  const TColor headerColour = oSetups->getLayout()->HGColorEingFenster_gc;
  const bool neu = layout_.layoutQy5();
  TColor H = layout_.ColorSwitch_gc(headerColour, QStringLiteral("Grid"), QStringLiteral("Header"));
  QString caption = grid->Cells(acol, 0);
  if (segmentedView(listPanelOf(grid)) && acol > grid->FixedCols()) caption.clear();

  CellCanvas cell(grid, Rect, neu ? FBitmap : nullptr);
  TCanvas* c = cell.canvas();
  const CellBox& b = cell.box();
  int offset = 0;
  c->Brush()->SetStyle(bsSolid);
  if (!neu) {
    if (down) H = shadeBy(headerColour, 50);
    c->Brush()->SetColor(H);
    c->FillRect(boxRect(b.left, b.top, b.right, b.bottom));
  } else {
    const TGridOptions lines = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine;
    if (grid->Options() & goHorzLine) grid->SetOptions(grid->Options() & ~lines);
    H = layout_.ColorSwitch_gc(headerColour, QStringLiteral("Panel"), QStringLiteral("Hintergrund"));
    if (hoehe) {
      const int scaled = static_cast<int>(std::nearbyint((FScale == 0 ? 1 : FScale) * 32));
      const int height = oWinskal->Wert2Screenalt2(true, scaled, dynamic_cast<TvqForm*>(GetParentForm(grid)));
      if (grid->RowHeights(0) != height) grid->SetRowHeights(0, height);
    }
    c->Brush()->SetColor(layout_.UseThemes() ? H : shadeBy(H, 50));
    c->FillRect(boxRect(b.left + 1, b.top, b.right, b.bottom + 1));
    if (!layout_.UseThemes()) {
      // The face is flat: its gradient runs from and to the button face.
      const TColor face = layout_.ColorSwitch_gc(clBtnFace, QStringLiteral("Panel"), QStringLiteral("Hintergrund"));
      const QRect faceRect = boxRect(b.left + 1, b.top + 1, b.right - 1, b.bottom - 1);
      if (VBitmap) {
        stretchGradient(c, VBitmap, face, face, faceRect.height(), faceRect);
      } else {
        c->Brush()->SetColor(face);
        c->FillRect(faceRect);
      }
      drawLine(c, shadeBy(H, -10), b.left, b.bottom + 1, b.right, b.bottom + 1);
    }
    offset = 3;
  }

  const TColor oldFontColour = c->Font()->Color();
  const TBrushStyle oldBrushStyle = c->Brush()->Style();
  TColor textColour = layout_.ColorSwitch_gc(oGrafik->GetColorSchwarzWeiss_gc(H, 0), QStringLiteral("Grid"),
                                             QStringLiteral("HeaderText"));
  if (neu && textColour == 0) textColour = 0x111111;
  c->Font()->SetColor(textColour);
  c->Brush()->SetStyle(bsClear);
  c->TextRect(boxRect(b.left, b.top, b.right - 2, b.bottom), b.left + 3, b.top + 2 + offset, caption);
  c->Brush()->SetStyle(oldBrushStyle);
  c->Font()->SetColor(oldFontColour);
}

namespace {

// Writes a short-list text: each segment "text[n]" in a column as wide as
// n digits "8" (nothing for n 0; a count that is no number counts as 0),
// the next column one pixel further; the rest of the text after them.
// Numbers stand at the right of their column.
void writeSegments(TCanvas* c, const CellBox& b, const QString& text, bool mitrechtsbuendig) {
  const int top = b.top + 2;
  const auto numeric = [mitrechtsbuendig](const QString& s) { return mitrechtsbuendig && isNumericText(s); };
  int left = b.left;
  QString rest = text;
  for (qsizetype open = rest.indexOf(QLatin1Char('[')); open >= 0; open = rest.indexOf(QLatin1Char('['))) {
    const qsizetype close = rest.indexOf(QLatin1Char(']'), open);
    if (close < 0) break;
    const QString segment = rest.left(open);
    const int n = std::max(0, rest.mid(open + 1, close - open - 1).toInt());
    rest = rest.mid(close + 1);
    const int right = left + c->TextWidth(QString(n, QLatin1Char('8')));
    if (n > 0) {
      const QRect column = boxRect(left, b.top, right, b.bottom);
      const int x = numeric(segment) ? right - 2 - c->TextWidth(segment) : left + 2;
      c->TextRect(column, x, top, segment);
    }
    left = right + 1;
  }
  const QRect last = boxRect(left, b.top, b.right - 2, b.bottom);
  c->TextRect(last, numeric(rest) ? b.right - 2 - c->TextWidth(rest) : left + 2, top, rest);
}

}  // namespace

void GridRowLook::ZeichneStringGridRow(TStringGrid* grid, const QRect& Rect, int arow, int acol, TBitmap* FBitmap,
                                       TBitmap* VBitmap, bool current, bool mouseover, bool mitrechtsbuendig) const {
  const bool neu = layout_.layoutQy5();
  // A row whose cells are all empty (asked only where it matters).
  const auto emptyRow = [grid, arow] {
    for (int col = 0; col < grid->ColCount(); ++col)
      if (!grid->Cells(col, arow).isEmpty()) return false;
    return true;
  };
  CellCanvas cell(grid, Rect, neu ? FBitmap : nullptr);
  TCanvas* c = cell.canvas();
  const CellBox& b = cell.box();
  c->Font()->SetSize(grid->Font()->Size());

  // The text as the system code page holds it.
  const QString text = qy::cp1252::decode(qy::cp1252::encode(grid->Cells(acol, arow)));
  const bool numeric = mitrechtsbuendig && isNumericText(text);
  const bool marked = grid->Objects(acol, arow) == 1;

  TColor brush = 0, pen = 0, sline = 0, wline = 0, fontColour = 0;
  TPenStyle style = psSolid;
  GetColorsGridRowDB(current, mouseover, marked, arow, brush, pen, sline, wline, fontColour, style, false, false, 0, 0,
                     0, false);
  const bool plain = !current && !marked && !mouseover;

  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(brush);
  c->FillRect(neu ? boxRect(b.left + 1, b.top, b.right, b.bottom + 1) : boxRect(b.left, b.top, b.right, b.bottom));
  if (neu && !plain && (arow == 1 || !emptyRow())) {
    // The light end of the gradient no lighter than the row's text reads on.
    const TColor lighter = qy::readableBackground(shadeBy(brush, 50), fontColour);
    if (VBitmap)
      stretchGradient(c, VBitmap, lighter, brush, b.bottom - b.top - 3, boxRect(b.left, b.top + 1, b.right, b.bottom - 1));
    else
      oGrafik->ZeichneVerlauf(c, lighter, brush, b.left, b.top + 1, b.right - 1, b.bottom - 2, gsVertical, gdDownRight,
                              1);
  }
  c->Pen()->SetStyle(style);
  if (neu) {
    drawLine(c, sline, b.left, b.top, b.left, b.bottom);
    if (plain) drawLine(c, wline, b.left, b.bottom - 1, b.right, b.bottom - 1);
  } else if (globListenColor1 != 0) {
    if (arow != 1) drawLine(c, wline, b.left, b.top - 1, b.right, b.top - 1);
    drawLine(c, wline, b.left, b.bottom, b.right, b.bottom);
    drawLine(c, sline, b.left - 1, b.top - 1, b.left - 1, b.bottom);
  }
  TvqBrow* const brow = listPanelOf(grid);
  if (brow) brow->internselect_ZeichneImg(c, boxRect(b.left, b.top, b.right, b.bottom));

  if (!text.trimmed().isEmpty()) {
    const TFontStyles oldStyle = c->Font()->Style();
    const TBrushStyle oldBrushStyle = c->Brush()->Style();
    const TColor oldFontColour = c->Font()->Color();
    c->Font()->SetColor(fontColour);
    c->Brush()->SetStyle(bsClear);
    const QString shown = text == QStringLiteral("???") ? QStringLiteral("60m") : text;
    if (segmentedView(brow)) {
      writeSegments(c, b, shown, mitrechtsbuendig);
    } else {
      const int x = numeric ? b.right - 10 - c->TextWidth(shown) : b.left + 2;
      c->TextRect(boxRect(b.left, b.top, b.right - 2, b.bottom), x, b.top + 2, shown);
    }
    c->Font()->SetStyle(oldStyle);
    c->Brush()->SetStyle(oldBrushStyle);
    c->Font()->SetColor(oldFontColour);
  }
}

// ---- Data grid

void GridRowLook::ZeichneDBGridRow(TObject* sender, const QRect& Rect, TBitmap* FBitmap, TBitmap* /*VBitmap*/,
                                   bool current, bool mouseover, TGridDrawState State, bool /*mitrechtsbuendig*/,
                                   bool fett, bool LE, bool LEGridmuster, TColor LEColor, TColor LEColor2,
                                   TColor LEGridColor, const QString& /*Suchmarkierung*/) const {
  auto* grid = dynamic_cast<BrowserDataGrid*>(sender);
  if (!grid) {
    // The data list's control grid fills its cells itself.
    if (auto* control = dynamic_cast<TControl*>(sender)) control->Canvas()->FillRect(Rect);
    return;
  }
  // A cell without height has no row number: it is left alone.
  if (Rect.height() <= 0) return;
  TCanvas* c = grid->Canvas();
  const CellBox b{Rect.left(), Rect.top(), Rect.left() + Rect.width(), Rect.top() + Rect.height()};
  bool marked = State & (gdSelected | gdRowSelected);
  if (!marked && !current) {
    try {
      marked = grid->CurrentRecordMarked();
    } catch (...) {
      marked = false;
    }
  }
  const int RowNr = b.top / (b.bottom - b.top);
  TColor brush = 0, pen = 0, sline = 0, wline = 0, fontColour = 0;
  TPenStyle style = psSolid;
  GetColorsGridRowDB(current, mouseover, marked, RowNr, brush, pen, sline, wline, fontColour, style, LE, LEGridmuster,
                     LEColor, LEColor2, LEGridColor, false);
  const bool neu = layout_.layoutQy5();
  const bool plain = !current && !marked && !mouseover;

  c->Brush()->SetStyle(bsSolid);
  if (neu && !plain) {
    c->Brush()->SetColor(brush);
    c->Pen()->SetColor(pen);
    c->Pen()->SetStyle(psSolid);
    c->Rectangle(b.left, b.top, b.right, b.bottom);
  } else if (brush != grid->Color()) {
    c->Brush()->SetColor(brush);
    c->FillRect(neu ? boxRect(b.left + 1, b.top, b.right, b.bottom + 1) : boxRect(b.left, b.top, b.right, b.bottom));
  }
  c->Pen()->SetStyle(style);
  if (neu) {
    drawLine(c, sline, b.left, b.top, b.left, b.bottom);
    if (plain) drawLine(c, wline, b.left, b.bottom - 1, b.right, b.bottom - 1);
  } else if (globListenColor1 != 0) {
    drawLine(c, wline, b.left, b.top - 1, b.right, b.top - 1);
    drawLine(c, wline, b.left, b.bottom, b.right, b.bottom);
    drawLine(c, sline, b.left - 1, b.top - 1, b.left - 1, b.bottom);
  }
  if (TvqBrow* brow = listPanelOf(grid)) brow->internselect_ZeichneImg(c, Rect);
  if (FBitmap && neu) c->Brush()->SetStyle(bsClear);
  c->Font()->SetColor(fontColour);
  if (fett || oSetups->getLayout()->Kontrast) c->Font()->SetStyle(c->Font()->Style() | fsBold);
}
