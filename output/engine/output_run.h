#pragma once
// One output job through the engine: the run is started for the job's
// kind, its file prepared, the job's drivers run, the run ended and, where
// the job asks for it, the operator told that the file was written. The
// scoring period comes from the caller (the output command asks for it).

#include "dialogs/configuration/output_job.h"
#include "output/engine/alle_rout.h"

namespace qy {

// Whether the job carries what a run needs (rules, header, header extras)
// and the engine is there.
bool outputJobRunnable(const OutputJobRequest& job);

// False when the job is not runnable or a dialog was cancelled before a
// driver ran. An exception of a driver passes on after the run has been
// ended.
bool runOutputJob(const OutputJobRequest& job, const TZeitraumVonBis& zvb);

}  // namespace qy
