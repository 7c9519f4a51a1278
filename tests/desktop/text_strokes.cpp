/*
 * Scans the picture downwards, joins adjoining rows that hold a dark pixel into one line, and
 * averages the lengths of the dark runs in it.
 */
#include "tests/desktop/text_strokes.h"

namespace qy::test::desktop {

QList<TextLine> textLines(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  const auto dark = [&image](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
  const auto rowHasText = [&](int y) {
    for (int x = 0; x < image.width(); ++x)
      if (dark(x, y)) return true;
    return false;
  };
  QList<TextLine> lines;
  // No step here: both the blank-row branch and the line's own loop move y on.
  for (int y = 0; y < image.height();) {
    if (!rowHasText(y)) {
      ++y;
      continue;
    }
    TextLine line;
    line.top = y;
    long runs = 0, width = 0;
    for (; y < image.height() && rowHasText(y); ++y)
      for (int x = 0; x < image.width();) {
        if (!dark(x, y)) {
          ++x;
          continue;
        }
        const int start = x;
        while (x < image.width() && dark(x, y)) ++x;
        ++runs;
        width += x - start;
      }
    line.bottom = y;
    // runs is at least 1, since the top row has a dark pixel; runs of 2 and 4 pixels give 3.0.
    line.stroke = double(width) / double(runs);
    lines << line;
  }
  return lines;
}

}  // namespace qy::test::desktop
