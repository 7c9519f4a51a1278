#include "contest/contest_layer.h"

#include "contest/tables/dat_contest.h"

namespace qy {
namespace {
void startContest() { oDatContest = new ToDatContest; }

void stopContest() {
  delete oDatContest;
  oDatContest = nullptr;
}
}  // namespace

const services::ServiceLayer contestLayer{"contest", &startContest, &stopContest};
}  // namespace qy
