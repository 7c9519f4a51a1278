#pragma once
// The style, direction and step width of a two-colour gradient, as the
// gradient painter of the colour helpers (ToGrafik::ZeichneVerlauf) and the
// gradient controls take them.

#include <cstdint>

enum TGradStyle : std::uint8_t {
  gsCornerTopLeft,
  gsCornerTopRight,
  gsCornerBottomRight,
  gsCornerBottomLeft,
  gsDiagonalRising,
  gsDiagonalFalling,
  gsEllipse,
  gsHorizontal,
  gsPyramid,
  gsVertical,
};

// gdDownRight runs from the start colour at the top (left) to the end
// colour; gdUpLeft the other way.
enum TGradDirection : std::uint8_t { gdDownRight, gdUpLeft };

// 1 to 10: the step of the ellipse and pyramid styles.
using TStepWidth = int;
