#include "contest/contest_layer.h"

#include "contest/rules/contest_fkt.h"
#include "contest/tables/dat_contest.h"

namespace qy {
namespace {
void startContest() {
  oDatContest = new ToDatContest;
  oContestFkt = new TContestFkt;
}

void stopContest() {
  delete oContestFkt;
  oContestFkt = nullptr;
  delete oDatContest;
  oDatContest = nullptr;
}
}  // namespace

const services::ServiceLayer contestLayer{"contest", &startContest, &stopContest};
}  // namespace qy
