/*
 * Turns the program's colour numbers into concrete ones and back. toQColor goes through
 * ColorToRGB, which hands a system colour's index to systemColor and packs the palette's answer
 * again with fromQColor. The palette is read anew at each lookup, so a result kept by a caller
 * does not follow a later palette change.
 */
#include "platform/widgets/colors.h"

#include <QApplication>
#include <QPalette>

namespace {

QColor systemColor(int index) {
  const QPalette palette = QApplication::palette();
  switch (index) {
    case 1:  // desktop background
    case 12: return palette.color(QPalette::Dark);
    case 2:
    case 13: return palette.color(QPalette::Highlight);
    case 9:
    case 14: return palette.color(QPalette::HighlightedText);
    case 3:
    case 11: return palette.color(QPalette::Mid);
    case 5: return palette.color(QPalette::Base);
    case 6:
    case 21: return palette.color(QPalette::Shadow);
    case 7:
    case 8: return palette.color(QPalette::Text);
    case 16: return palette.color(QPalette::Dark);
    case 17: return palette.color(QPalette::Disabled, QPalette::Text);
    case 18: return palette.color(QPalette::ButtonText);
    case 19: return palette.color(QPalette::Disabled, QPalette::WindowText);
    case 20: return palette.color(QPalette::Light);
    case 22: return palette.color(QPalette::Midlight);
    case 23: return palette.color(QPalette::ToolTipText);
    case 24: return palette.color(QPalette::ToolTipBase);
    default: return palette.color(QPalette::Button);  // 0, 4, 10, 15: faces and bars
  }
}

}  // namespace

TColor ColorToRGB(TColor color) {
  // Must come before the masking below: both values are positive, and their low three bytes would
  // read as white for clNone and black for clDefault.
  if (color == clNone || color == clDefault) return qy::fromQColor(systemColor(5));
  // The top bit makes a system colour negative as a signed number; its low byte is the index, so
  // clBtnFace gives 15 and the button colour.
  if (color < 0) return qy::fromQColor(systemColor(color & 0xFF));
  return color & 0x00FFFFFF;
}

namespace qy {

QColor toQColor(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

TColor fromQColor(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

}  // namespace qy
