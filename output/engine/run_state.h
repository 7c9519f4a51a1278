#pragma once
// What the output engine (TAlleRout) holds between the steps of a run: what
// the run writes and where, the print position on paper, the running
// totals of the cover sheet and the column widths of the lists. Each is
// set by one step and read by later ones, so the writers of the formats
// share them through the engine.

#include <QString>
#include <cstdint>

#include "contest/records/output_items.h"

// The job kind of the run, its target, the file it writes and its language.
struct RunTarget {
  enumDruckContest wasdrucken = eDruckContest_PapierDeckblatt;
  enumPrinterContest Drucker = ePrinterContest_Papier;
  QString DateiName;      // the output file of the current run
  bool englisch = false;  // the run's texts are English
};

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
