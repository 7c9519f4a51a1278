/*
 * Answers from the run's state alone and changes nothing, so the caller does the holding and
 * handing on.
 */
#include "platform/widgets/holding_rule.h"

#include "platform/widgets/input_order.h"

namespace qy {

bool runHoldsKey(const InnermostRun& run, quint32 time, bool character) {
  if (!run.form || !run.takesKeys || run.answered) return true;
  // A zero on either side means an unknown time, which is no reason to hold the key.
  if (time && run.tookKeysAt && typedBefore(time, run.tookKeysAt)) return true;
  return character && !run.takesText;
}

bool runHandsOnReturn(const InnermostRun& run) {
  return run.form && run.takesKeys && !run.answered && !run.takesText && run.holdsKeys;
}

bool runHoldsClick(const InnermostRun& run, bool inputHeld, bool onItsWindow) {
  // Once the run is answered, clicks on its own window are held too.
  return inputHeld && !(onItsWindow && !run.answered);
}

}  // namespace qy
