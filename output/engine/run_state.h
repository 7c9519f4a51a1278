#pragma once
// What the output engine (TAlleRout) holds between the steps of a run: the
// print position on paper, the running totals of the cover sheet and the
// column widths of the lists. Each is set by one step and read by later
// ones, so the writers of the formats share them through the engine.

#include <cstdint>

// Where the next text goes on paper, in printer pixels.
struct PrintPosition {
  std::int32_t aktpixx = 0;
  std::int32_t aktpixy = 0;
  std::int32_t lineheight = 0;
  double printerpixelsperinch = 0;
  std::int32_t linksrand = 0;  // left margin
};

// Totals of the cover sheet, also printed under the lists.
struct CoverTotals {
  std::int32_t zcmultiges = 0;
  std::int32_t zcmulti2ges = 0;
  std::int32_t zcmulti3ges = 0;
  std::int32_t multges = 0;
  std::int32_t pktges = 0;
  std::int32_t qsoges = 0;
};

// Column widths of the lists, in characters, over the whole log.
struct ListColumnWidths {
  std::int32_t MaxRSTs = 0;
  std::int32_t MaxRSTr = 0;
  std::int32_t MaxCall = 0;
  std::int32_t MaxPkt = 0;
  std::int32_t MaxCMulti = 0;
  std::int32_t MaxCMulti2 = 0;
  std::int32_t MaxCMulti3 = 0;
};
