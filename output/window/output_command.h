#pragma once
// The output command of the contest configuration: one job from the
// scoring period (where the contest has one) through the engine's run and
// the job's drivers to the end of the run and the completion message.
// Installed by the output layer as the configuration's output jobs.

#include "dialogs/configuration/output_job.h"

namespace qy {

class OutputCommand : public OutputJobs {
 public:
  // False when a dialog was cancelled before a driver ran. An exception of
  // a driver passes on after the run has been ended.
  bool run(const OutputJobRequest& job) const override;
};

}  // namespace qy
