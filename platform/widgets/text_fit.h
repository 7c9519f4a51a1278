#pragma once
// Texts that do not fit the area they are painted into. A caption cut at
// its control's edge is easy to miss in a picture, so painting code hands
// each text it draws into a rectangle to noteTextDrawn(); while a
// TextFitWatch is on, every text larger than its area is kept with the
// widget it was painted on. Elided texts ("...") fit by design and are not
// noted; a text broken into lines counts by the height of its lines.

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

// Keeps the overflows painted while it lives; watches do not nest.
class TextFitWatch {
 public:
  TextFitWatch();
  ~TextFitWatch();
  TextFitWatch(const TextFitWatch&) = delete;
  TextFitWatch& operator=(const TextFitWatch&) = delete;
  const std::vector<TextOverflow>& overflows() const { return overflows_; }

 private:
  friend void noteOverflow(TextOverflow overflow);
  std::vector<TextOverflow> overflows_;
};

// A text drawn by painter into area with Qt's alignment and text flags
// (its font is the painter's).
void noteTextDrawn(QPainter* painter, const QRect& area, int qtFlags, const QString& text);
// A one-line text drawn at x (left edge) and clipped to area.
void noteTextClipped(QPainter* painter, const QRect& area, int x, const QString& text);

}  // namespace qy
