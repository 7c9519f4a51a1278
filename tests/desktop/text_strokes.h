#pragma once
// How heavy the text of a picture is written: the lines of dark text on a
// light ground, from the top, each with the mean width of its strokes (the
// runs of dark pixels along its rows). A bold line's stems are about twice
// as wide as a regular one's.

#include <QImage>
#include <QList>

namespace qy::test::desktop {

struct TextLine {
  int top = 0;
  int bottom = 0;       // the first row below it
  double stroke = 0.0;  // pixels
};

QList<TextLine> textLines(const QImage& picture);

}  // namespace qy::test::desktop
