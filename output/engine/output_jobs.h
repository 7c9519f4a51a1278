#pragma once
// What the engine derives from a job kind: its target, the printer font size
// of the paper jobs, and the title and extension of the file jobs.

#include <QString>

#include "contest/records/output_items.h"

namespace qy {

struct OutputJob {
  enumPrinterContest target;
  int fontSize;           // points, paper jobs
  const char16_t* title;  // file dialog and hint; empty without a file
  const char16_t* ext;
};

// nullptr for a value beyond the last job kind.
const OutputJob* outputJob(enumDruckContest job);

// 9 points, 8 for the band lists and the QSO list, 10 for the multiplier
// check list.
inline int printerFontSize(enumDruckContest job) {
  const OutputJob* j = outputJob(job);
  return j ? j->fontSize : 9;
}

}  // namespace qy
