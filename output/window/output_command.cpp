/*
 * Takes an output job to the engine's run, asking for the scoring period first when the contest is
 * of the type europatag. For other types the period goes on as constructed.
 */
#include "output/window/output_command.h"

#include "contest/tables/db_contest.h"
#include "foundation/dates/vqdates.h"
#include "output/engine/contest_types.h"
#include "output/engine/output_run.h"
#include "output/period/zeitraum_dialog.h"

namespace qy {

bool OutputCommand::run(const OutputJobRequest& job) const {
  // Tested first, so that a job that cannot run opens no period dialog.
  if (!outputJobRunnable(job)) return false;
  TZeitraumVonBis zvb;
  TdbContest* kopf = job.dbContestKopf;
  if (contestType(kopf) == ctyp::europatag) {
    TzeitraumeutagCtrl period(job.owner, kopf->GetQSOTyp(), kopf->getRecKopf().Nummer);
    if (period.Execute()) {
      // The dialog takes only times that read.
      zvb.zv1 = oDates->TimeStringToTime(period.ErgebnisVon.trimmed(), QStringLiteral("hh:mm:ss"));
      zvb.zb1 = oDates->TimeStringToTime(period.ErgebnisBis.trimmed(), QStringLiteral("hh:mm:ss"));
    }
  }
  return runOutputJob(job, zvb);
}

}  // namespace qy
