/*
 * Keeps one process-wide list of living watches, without a lock, so that the end of a run reaches
 * each of them and a single asking watch is enough for a yes.
 */
#include "platform/input/run_watch.h"

#include <algorithm>
#include <vector>

namespace qy::input {

namespace {
std::vector<RunWatch*>& alive() {
  static std::vector<RunWatch*> watches;
  return watches;
}
}  // namespace

RunWatch::RunWatch(Ask ask) : ask_(ask) { alive().push_back(this); }

RunWatch::~RunWatch() { std::erase(alive(), this); }

bool RunWatch::asksVoidWhenEdited() {
  return std::ranges::any_of(alive(), [](const RunWatch* w) { return w->ask_ == voidWhenEdited; });
}

void RunWatch::ended(const RunOutcome& outcome) {
  for (RunWatch* w : alive()) w->last_ = outcome;
}

}  // namespace qy::input
