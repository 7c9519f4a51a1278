#pragma once
// Texts that do not fit the area they are painted into. A caption cut at
// its control's edge is easy to miss in a picture, so painting code hands
// each text it draws into a rectangle to noteTextDrawn(); while a
// TextFitWatch is on, every text larger than its area is kept with the
// widget it was painted on. Elided texts ("...") fit by design and are not
// noted; a text broken into lines counts by the height of its lines.
//
// The watch also keeps where each text was painted, so that a text cut by
// a parent too small for its control, or painted over another control's
// text, can be found as well, and the texts of given lines that word wrap
// broke further, for a caller to whom those lines are the text's layout.

#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

class QPainter;
class QWidget;

namespace qy {

struct TextOverflow {
  const QWidget* widget = nullptr;  // what the text was painted on
  QString text;
  QRect area;
  QSize needed;
};

// A painted text and the rectangle its lines take, in the coordinates of
// the widget it was painted on.
struct TextPlaced {
  const QWidget* widget = nullptr;
  QString text;
  QRect rect;
};

// Keeps the overflows and the texts painted while it lives; watches do not
// nest.
class TextFitWatch {
 public:
  TextFitWatch();
  ~TextFitWatch();
  TextFitWatch(const TextFitWatch&) = delete;
  TextFitWatch& operator=(const TextFitWatch&) = delete;
  const std::vector<TextOverflow>& overflows() const { return overflows_; }
  const std::vector<TextPlaced>& placed() const { return placed_; }
  // Texts of several lines whose widest line is wider than its area.
  const std::vector<TextOverflow>& linesBroken() const { return linesBroken_; }

 private:
  friend void noteOverflow(TextOverflow overflow);
  friend void noteTextPlaced(QPainter* painter, const QRect& rect, const QString& text);
  friend void noteTextDrawn(QPainter* painter, const QRect& area, int qtFlags, const QString& text);
  std::vector<TextOverflow> overflows_;
  std::vector<TextPlaced> placed_;
  std::vector<TextOverflow> linesBroken_;
};

// A text drawn by painter into area with Qt's alignment and text flags
// (its font is the painter's).
void noteTextDrawn(QPainter* painter, const QRect& area, int qtFlags, const QString& text);
// A one-line text drawn at x (left edge) and clipped to area.
void noteTextClipped(QPainter* painter, const QRect& area, int x, const QString& text);
// Where a text that fits by design (elided, or drawn at a point) was
// painted, in the painter's coordinates.
void noteTextPlaced(QPainter* painter, const QRect& rect, const QString& text);

}  // namespace qy
