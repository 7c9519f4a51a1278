/*
 * Answers a job request with false and does nothing else.
 */
#include "dialogs/configuration/output_job.h"

namespace qy {

bool OutputJobs::run(const OutputJobRequest&) const { return false; }

}  // namespace qy
