#pragma once
// One output job of the contest configuration: a printout or a file for the
// organiser. The configuration hands each kind the operator chose to the
// output folder, which sits above it and installs the command that runs
// the job at start-up (scoring period, engine, writers, end of the run).
// Until then the default answers: nothing runs.

#include <QChar>

#include "contest/records/output_items.h"
#include "platform/hook.h"

class TComponent;
class TdbContest;
struct TContestRec;

namespace qy {

struct OutputJobRequest {
  enumDruckContest kind = eDruckContest_PapierDeckblatt;
  // The band of a band-specific file (one EDI file per band of a mixed VHF
  // log); the character 0 for the whole log.
  QChar band;
  const TContestRec* contestRec = nullptr;  // the current contest's rules
  TdbContest* dbContestKopf = nullptr;      // positioned on the log's header
  TdbContest* dbContestKopfZus = nullptr;   // the header's extras
  TComponent* owner = nullptr;              // the window that asked
};

class OutputJobs {
 public:
  virtual ~OutputJobs() = default;
  // Runs the job; false when a dialog was cancelled or nothing ran.
  // Default: runs nothing and answers false.
  virtual bool run(const OutputJobRequest& job) const;
};

}  // namespace qy
