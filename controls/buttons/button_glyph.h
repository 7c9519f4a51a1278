#pragma once
// TButtonGlyph: the glyph of a library button (TvqBitBtn). It holds the
// glyph bitmap, cuts it into one to four cells (up, disabled, down,
// exclusive), works out where glyph and caption go and draws glyph (or a
// picture in its place) and caption.
//
// Cells are built once per state and kept in glyph lists: one list per
// cell size, shared by every glyph of that size, in one process-wide cache
// that exists while some glyph needs it. A new cell takes the first free
// slot of its list; a list whose last cell goes leaves the cache.
//
// A "|" in the caption breaks the line; the default button's caption is
// bold, a disabled one grey ($808080). Room on the right stays free for a
// drop-down arrow: 17 pixels beside a click area, 12 for a menu alone.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <functional>

#include "platform/widgets/bitmap.h"
#include "platform/widgets/button.h"

class TImageList;

enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

namespace qy {
class GlyphList;
}

class TButtonGlyph {
 public:
  // onChange: the glyph changed (its owner paints again).
  explicit TButtonGlyph(std::function<void()> onChange = {});
  ~TButtonGlyph();
  TButtonGlyph(const TButtonGlyph&) = delete;
  TButtonGlyph& operator=(const TButtonGlyph&) = delete;

  const TBitmap& Glyph() const { return glyph_; }
  // Takes the bitmap (its picture is shared, not copied) and its
  // transparent colour; a width that is a whole multiple of the height
  // gives that many cells (1 above 4).
  void SetGlyph(const TBitmap& glyph);
  int NumGlyphs() const { return numGlyphs_; }
  // 1 to 4; 0 is ignored.
  void SetNumGlyphs(int count);
  TColor TransparentColor() const { return transparentColor_; }
  // Pictures from an image list instead of the bitmap (indexes -1: none);
  // a list clears the bitmap.
  void SetImageList(TImageList* list, int normal, int hot, int pressed, int selected, int disabled);

  // How to draw.
  struct Look {
    QImage picture;  // drawn in place of the glyph when not null
    bool noWordBreak = false;
    bool hot = false;
    bool disabledLook = false;  // the disabled cell, the grey caption
    int arrowRoom = 0;        // pixels at the right kept for a drop-down arrow
    bool isDefault = false;   // bold caption
    bool transparent = true;  // cells without a button-face background
    TButtonState state = bsUp;
    int spacing = 4;  // -1: worked out
    int margin = -1;  // -1: centred
    TButtonLayout layout = blGlyphLeft;
    QString caption;
    QPoint offset;
  };
  // Draws glyph (or picture) and caption into client on canvas, whose font
  // is the caption's; answers the caption's rectangle.
  QRect Draw(TCanvas* canvas, const QRect& client, const Look& look);

  // The room the button keeps for its picture: a picture given in the look
  // takes its own size unless a glyph bitmap is set.
  QSize pictureCell(const Look& look) const;

  // The glyph list that holds this glyph's cells (nullptr before the first
  // cell), and whether the shared cache exists.
  const TImageList* GlyphList() const;
  static bool CacheExists();

 private:
  struct Placement {
    QPoint glyph;
    QRect text;
  };
  QSize glyphSize() const;
  Placement layout(TCanvas* canvas, const QRect& client, const Look& look) const;
  // The cell of a state in the glyph list, built on first use.
  int cellIndex(TButtonState state);
  TBitmap cellBitmap(TButtonState state) const;
  void drawCell(TCanvas* canvas, QPoint at, TButtonState state, bool transparent);
  void releaseCells();
  void changed();

  TBitmap glyph_;
  TColor transparentColor_ = clOlive;
  int numGlyphs_ = 1;
  std::array<int, 4> cells_{-1, -1, -1, -1};
  qy::GlyphList* glyphList_ = nullptr;
  TImageList* imageList_ = nullptr;
  std::array<int, 5> imageIndexes_{-1, -1, -1, -1, -1};  // normal, hot, pressed, selected, disabled
  std::function<void()> onChange_;
};
