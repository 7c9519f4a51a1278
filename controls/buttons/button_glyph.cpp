/*
 * Turns a glyph bitmap into cells for the button states, places glyph and caption in the button,
 * and paints both. Draw asks layout for the positions, then paints the look's picture or lets
 * drawCell choose between image list and bitmap; a bitmap cell is built by cellBitmap when first
 * drawn and kept in a shared list of its size. A glyph holds slot numbers in such a list, so
 * whatever changes its bitmap or cell count must first hand the slots back through releaseCells.
 * Lists and cache go when nothing uses them and are made again on demand.
 */
#include "controls/buttons/button_glyph.h"

#include <QPainter>
#include <algorithm>
#include <vector>

#include "foundation/forms/winskal.h"
#include "platform/widgets/image_list.h"
#include "platform/widgets/screen.h"

namespace qy {

// An image list of one cell size whose slots are used or free.
class GlyphList {
 public:
  GlyphList(int width, int height) : list(nullptr) { list.SetSize(width, height); }

  // Answers the slot taken. With slots used, free, used, the new cell replaces slot 1; with three
  // used slots it is appended as slot 3.
  int add(const TBitmap& cell, TColor mask) {
    TBitmap masked(cell);
    masked.SetTransparent(true);
    masked.SetTransparentColor(mask);
    const auto free = std::find(used.begin(), used.end(), false);
    const int index = static_cast<int>(free - used.begin());
    if (free == used.end()) {
      list.Add(masked);
      used.push_back(true);
    } else {
      list.Replace(index, masked);
      *free = true;
    }
    return index;
  }
  // The slot is only marked free and its image stays until replaced: deleting it would shift the
  // slot numbers that other glyphs hold.
  void remove(int index) { used[std::size_t(index)] = false; }
  bool empty() const { return std::none_of(used.begin(), used.end(), [](bool u) { return u; }); }

  TImageList list;
  std::vector<bool> used;
};

namespace {

// The glyph lists of all glyphs, one per cell size.
struct GlyphCache {
  GlyphList* listFor(int width, int height) {
    for (const auto& l : lists)
      if (l->list.Width() == width && l->list.Height() == height) return l.get();
    lists.push_back(std::make_unique<GlyphList>(width, height));
    return lists.back().get();
  }
  // A list without cells leaves the cache.
  void giveBack(GlyphList* list) {
    // After an empty list is erased the caller's pointer dangles, so releaseCells clears its own
    // right after this call.
    if (!list->empty()) return;
    std::erase_if(lists, [list](const auto& l) { return l.get() == list; });
  }
  // Held by pointer so that a list keeps its address when the vector grows or loses another entry;
  // glyphs keep raw pointers to the lists.
  std::vector<std::unique_ptr<GlyphList>> lists;
};

// Answers a reference to the pointer, so that callers can set and clear the cache itself.
GlyphCache*& glyphCache() {
  static GlyphCache* cache = nullptr;
  return cache;
}

// The cache, made when a glyph needs it: another glyph may have freed it
// while this one still lived.
GlyphCache* neededCache() {
  if (!glyphCache()) glyphCache() = new GlyphCache;
  return glyphCache();
}

// The caption's "|" as line breaks.
QString withLineBreaks(const QString& caption) {
  QString text = caption;
  return text.replace(u'|', u'\n');
}

}  // namespace
}  // namespace qy

TButtonGlyph::TButtonGlyph(std::function<void()> onChange) : onChange_(std::move(onChange)) { qy::neededCache(); }

TButtonGlyph::~TButtonGlyph() {
  // The cells go first: giving back the last one may empty the cache, which is then deleted here.
  releaseCells();
  qy::GlyphCache*& cache = qy::glyphCache();
  if (cache && cache->lists.empty()) {
    delete cache;
    cache = nullptr;
  }
}

bool TButtonGlyph::CacheExists() { return qy::glyphCache() != nullptr; }

const TImageList* TButtonGlyph::GlyphList() const { return glyphList_ ? &glyphList_->list : nullptr; }

void TButtonGlyph::changed() {
  if (onChange_) onChange_();
}

void TButtonGlyph::SetGlyph(const TBitmap& glyph) {
  releaseCells();
  glyph_ = glyph;
  if (glyph_.Height() > 0) {
    transparentColor_ = glyph_.TransparentColor();
    // A 64 by 16 bitmap gives 4 cells; 80 by 16 would give 5 and so counts as one. At 40 by 16 the
    // width is no multiple, and the earlier count stays.
    if (glyph_.Width() % glyph_.Height() == 0) {
      const int count = glyph_.Width() / glyph_.Height();
      numGlyphs_ = count > 4 ? 1 : count;
    }
  }
  changed();
}

void TButtonGlyph::SetNumGlyphs(int count) {
  if (count < 1 || count > 4 || count == numGlyphs_) return;
  // The count sets the cell width, so cells cut with the old count cannot be kept.
  releaseCells();
  numGlyphs_ = count;
  changed();
}

void TButtonGlyph::SetImageList(TImageList* list, int normal, int hot, int pressed, int selected, int disabled) {
  imageIndexes_ = {normal, hot, pressed, selected, disabled};
  if (list == imageList_) return;
  imageList_ = list;
  // Cells cut from the bitmap are handed back before it is dropped. A null list leaves the bitmap
  // as it is.
  if (list && !glyph_.Empty()) {
    releaseCells();
    glyph_ = TBitmap();
  }
  changed();
}

void TButtonGlyph::releaseCells() {
  // All slots are marked free before giveBack looks at the list, or it would still seem in use and
  // stay in the cache.
  for (int& cell : cells_) {
    if (cell >= 0 && glyphList_) glyphList_->remove(cell);
    cell = -1;
  }
  if (glyphList_ && qy::glyphCache()) qy::glyphCache()->giveBack(glyphList_);
  glyphList_ = nullptr;
}

QSize TButtonGlyph::glyphSize() const {
  // The image list counts only with a normal index of 0 or more; otherwise the bitmap's width is
  // shared among its cells, 64 by 16 with 4 cells giving 16 by 16.
  if (imageList_ && imageIndexes_[0] >= 0) return QSize(imageList_->Width(), imageList_->Height());
  return QSize(glyph_.Width() / numGlyphs_, glyph_.Height());
}

QSize TButtonGlyph::pictureCell(const Look& look) const {
  return !look.picture.isNull() && glyph_.Empty() ? look.picture.size() : glyphSize();
}

// Measures the caption, centres glyph and text across the layout's direction, then shares out the
// room along it. All positions are relative to the client's corner until the return adds that
// corner and the offset.
TButtonGlyph::Placement TButtonGlyph::layout(TCanvas* canvas, const QRect& client, const Look& look) const {
  const QString caption = qy::withLineBreaks(look.caption);
  const int W = client.width() - look.arrowRoom, H = client.height();
  const QSize g = pictureCell(look);
  const int gw = g.width(), gh = g.height();
  const bool sideways = look.layout == blGlyphLeft || look.layout == blGlyphRight;
  int margin = look.margin, spacing = look.spacing;

  QRect text;
  // A margin of -1 enters this sum as it stands: with W 100, a glyph 16 wide and spacing 4, the
  // caption gets 100 - 19 = 81 pixels.
  if (!caption.isEmpty()) {
    // The caption breaks within the room that glyph and arrow leave it.
    const int start = sideways ? W - (gw + margin + spacing) : W;
    text = QRect(0, 0, std::max(1, start), 0);
    const TFontStyles style = canvas->Font()->Style();
    // Measured in bold because Draw paints the default button's caption in bold; the canvas font
    // gets its style back afterwards.
    if (look.isDefault) canvas->Font()->SetStyle(style | fsBold);
    canvas->TextRect(text, caption, tfCalcRect | tfWordBreak | tfVerticalCenter);
    canvas->Font()->SetStyle(style);
  }
  const int tw = text.width(), th = text.height();

  QPoint glyphAt, textAt;
  if (sideways) {
    // The added 1 rounds an odd rest up: height 25 and glyph 16 give 5.
    glyphAt.setY((H - gh + 1) / 2);
    textAt.setY((H - th + 1) / 2);
  } else {
    glyphAt.setX((W - gw + 1) / 2);
    textAt.setX((W - tw + 1) / 2);
  }
  // With only one of the two to show there is no gap, and a spacing of -1 becomes 0, so a margin
  // of -1 then simply centres what is there.
  if (caption.isEmpty() || gw == 0 || gh == 0) spacing = 0;
  const int free = sideways ? W : H;
  const int glyphLength = sideways ? gw : gh, textLength = sideways ? tw : th;
  // Take 100 pixels of room, a glyph of 16 and a text of 40. With both at -1, each becomes 44 / 3
  // = 14. With spacing 4 the margin is 41 / 2 = 20, so a glyph on the left starts at 20 and its
  // text at 40. With margin 4 the spacing is 40 / 2 = 20.
  if (margin == -1 && spacing == -1) {
    margin = spacing = (free - glyphLength - textLength) / 3;
  } else if (margin == -1) {
    margin = (free - (glyphLength + spacing + textLength) + 1) / 2;
  } else if (spacing == -1) {
    spacing = (free - margin - glyphLength - textLength) / 2;
  }
  switch (look.layout) {
    case blGlyphLeft:
      glyphAt.setX(margin);
      textAt.setX(gw + margin + spacing);
      // A caption that would run past the room is narrowed to end at W, clear of the arrow.
      if (W < gw + margin + spacing + tw) text.setWidth(W - (gw + margin + spacing));
      break;
    case blGlyphRight:
      glyphAt.setX(W - margin - gw);
      textAt.setX(glyphAt.x() - spacing - tw);
      break;
    case blGlyphTop:
      glyphAt.setY(margin);
      textAt.setY(gh + margin + spacing);
      break;
    case blGlyphBottom:
      glyphAt.setY(H - margin - gh);
      textAt.setY(glyphAt.y() - spacing - th);
      break;
  }
  return {glyphAt + client.topLeft() + look.offset, text.translated(textAt + client.topLeft() + look.offset)};
}

TBitmap TButtonGlyph::cellBitmap(TButtonState state) const {
  const QSize size = glyphSize();
  TBitmap cell(size.width(), size.height());
  QImage source = glyph_.image();
  const QColor key = qy::toQColor(transparentColor_);
  // Only a disabled state without a cell of its own has to be made up from the up cell, further
  // down.
  if (state != bsDisabled || numGlyphs_ >= 2) {
    // Its own cell, or the up cell when the bitmap has fewer.
    const int from = int(state) < numGlyphs_ ? int(state) : 0;
    // With 2 cells, bsDown (2) has none and takes cell 0; with 3 cells it is cut at twice the cell
    // width.
    QImage picture = source.copy(from * size.width(), 0, size.width(), size.height());
    if (state == bsDisabled) {
      // White shines in the highlight, grey shades in the shadow colour.
      const QRgb white = qRgb(255, 255, 255), grey = qRgb(128, 128, 128);
      const QRgb highlight = qy::toQColor(clBtnHighlight).rgb(), shadow = qy::toQColor(clBtnShadow).rgb();
      // The loop below reads each scan line as QRgb values, which needs this 32-bit format.
      picture = picture.convertToFormat(QImage::Format_ARGB32);
      for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
          // Alpha is forced to opaque for the comparison, so that only the colour decides.
          const QRgb p = line[x] | 0xFF000000u;
          if (p == white) line[x] = highlight;
          else if (p == grey) line[x] = shadow;
        }
      }
    }
    cell.Assign(picture);
    return cell;
  }
  // One cell disabled: the shape embossed in highlight and shadow on the
  // button face (the key colour around it).
  QImage shape(size, QImage::Format_ARGB32);
  shape.fill(Qt::transparent);
  const QImage up = source.copy(0, 0, size.width(), size.height()).convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) {
      const QColor c = up.pixelColor(x, y);
      // Dark pixels form the shape. The key colour must be excluded by name: olive has a grey
      // value of 108 and would otherwise count as dark.
      if (c.rgb() != key.rgb() && qGray(c.rgb()) < 192) shape.setPixelColor(x, y, Qt::black);
    }
  QImage embossed(size, QImage::Format_ARGB32_Premultiplied);
  // What stays in the key colour turns transparent when the list takes the cell with that colour
  // as its mask.
  embossed.fill(key);
  QPainter painter(&embossed);
  const auto tinted = [&shape](TColor colour) {
    QImage t = shape;
    QPainter p(&t);
    // SourceIn keeps the shape's alpha and replaces its colour, so the fill tints only the shape.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(t.rect(), qy::toQColor(colour));
    return t;
  };
  // The highlight lies one pixel right and down and is drawn first; the shadow then covers it
  // except at the edges, which gives the embossed look.
  painter.drawImage(1, 1, tinted(clBtnHighlight));
  painter.drawImage(0, 0, tinted(clBtnShadow));
  painter.end();
  cell.Assign(embossed);
  return cell;
}

int TButtonGlyph::cellIndex(TButtonState state) {
  // A reference, so the slot found below is remembered in cells_ until releaseCells sets it back
  // to -1.
  int& index = cells_[state];
  if (index >= 0) return index;
  const QSize size = glyphSize();
  // One list serves all states, since every cell of a glyph has the same size.
  if (!glyphList_) glyphList_ = qy::neededCache()->listFor(size.width(), size.height());
  index = glyphList_->add(cellBitmap(state), transparentColor_);
  return index;
}

void TButtonGlyph::drawCell(TCanvas* canvas, QPoint at, TButtonState state, bool transparent) {
  const QSize size = glyphSize();
  if (!transparent && state != bsExclusive) {
    canvas->Brush()->SetColor(clBtnFace);
    canvas->Brush()->SetStyle(bsSolid);
    canvas->FillRect(QRect(at, size));
  }
  if (imageList_ && imageIndexes_[0] >= 0) {
    int index = imageIndexes_[0];
    // A state without an index of its own keeps the normal picture. The last argument of Draw is
    // false only where the disabled state falls back in this way.
    const int stateIndex = state == bsDisabled ? imageIndexes_[4] : state == bsDown ? imageIndexes_[2]
                           : state == bsExclusive                   ? imageIndexes_[3]
                                                                    : -1;
    if (stateIndex >= 0) index = stateIndex;
    if (index < 0 || index >= imageList_->Count()) return;
    imageList_->Draw(canvas, at.x(), at.y(), index, !(state == bsDisabled && imageIndexes_[4] < 0));
    return;
  }
  // Tested before cellIndex, so that an empty glyph takes no list and no slot.
  if (glyph_.Empty() || size.isEmpty()) return;
  const int index = cellIndex(state);
  glyphList_->list.Draw(canvas, at.x(), at.y(), index);
}

QRect TButtonGlyph::Draw(TCanvas* canvas, const QRect& client, const Look& look) {
  const Placement place = layout(canvas, client, look);
  if (!look.picture.isNull()) {
    canvas->Brush()->SetStyle(bsClear);
    const QSize cell = pictureCell(look);
    QSize shown = look.picture.size();
    if (Screen && Screen->PixelsPerInch() > 96 && look.caption.isEmpty() && oWinskal)
      shown = QSize(oWinskal->Wert2Screenalt2(true, shown.width(), nullptr),
                    oWinskal->Wert2Screenalt2(true, shown.height(), nullptr));
    // The layout reserved the unscaled cell, so the picture is centred on it: 36 pixels shown in a
    // cell of 24 start 6 pixels before it and end 6 after.
    const QRect target(place.glyph + QPoint((cell.width() - shown.width()) / 2, (cell.height() - shown.height()) / 2),
                       shown);
    if (QPainter* painter = canvas->painter()) {
      painter->save();
      painter->setRenderHint(QPainter::SmoothPixmapTransform);
      painter->drawImage(target, look.picture);
      painter->restore();
    }
  } else {
    // A hot button shows its down cell, which is its up cell below three.
    TButtonState state = look.state;
    if (look.disabledLook) state = bsDisabled;
    if (look.hot) state = bsDown;
    if (state == bsDown && numGlyphs_ < 3) state = bsUp;
    drawCell(canvas, place.glyph, state, look.transparent);
  }

  const QString caption = qy::withLineBreaks(look.caption);
  if (!caption.isEmpty()) {
    canvas->Brush()->SetStyle(bsClear);
    const TColor colour = canvas->Font()->Color();
    const TFontStyles style = canvas->Font()->Style();
    // Asks the look and not the cell chosen above, so the caption is grey even where a hot button
    // shows another cell.
    if (look.state == bsDisabled || look.disabledLook) canvas->Font()->SetColor(clGray);
    if (look.isDefault) canvas->Font()->SetStyle(style | fsBold);
    QRect text = place.text;
    canvas->TextRect(text, caption, look.noWordBreak ? tfVerticalCenter : TTextFormat(tfWordBreak | tfVerticalCenter));
    // Style and colour go back to the canvas font, which belongs to the caller and is measured
    // again at the next layout.
    canvas->Font()->SetStyle(style);
    canvas->Font()->SetColor(colour);
  }
  return place.text;
}
