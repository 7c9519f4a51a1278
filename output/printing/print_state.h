#pragma once
// What the page layer (TPrintSS) keeps between its calls: the margins and
// the font the print settings choose, and the text cursor that moves down
// the page as lines are printed.

#include <QString>

#include "platform/widgets/graphics.h"

// The layout page size, margins in millimetres from the top left corner
// of the printable area, the print font and the orientation chosen.
struct PrintSetup {
  double pagewidthcm = 0;   // 0 reads as 21
  double pageheightcm = 0;  // 0 reads as 29.7
  double DruckLRandmm = 0;
  double DruckRRandmm = 0;
  double DruckORandmm = 0;
  double DruckURandmm = 0;
  QString DruckFName;
  int DruckFSize = 0;  // points
  TColor DruckFColor = 0;
  TFontStyles DruckFStyle = 0;
  bool DruckQuer = false;  // landscape
};

// The text cursor in printer pixels below the top margin, the line step,
// and how text in a column is wrapped.
struct PrintCursor {
  int aktypix = 0;
  int aktzeilenhoehe = 0;
  // The tallest wrapped block printed on the current line; 0 after each
  // new line.
  int flexzeilenhoehe = 0;
  double flexzeilenabstand = 0;      // extra millimetres between wrapped lines
  bool zeilenhoeheflexibel = false;  // wrapped, else clipped to one line
};
