/*
 * Ties the contest folder's two global service pointers to the concrete classes behind them.
 */
#include "contest/contest_layer.h"

#include "contest/rules/contest_fkt.h"
#include "contest/tables/dat_contest.h"

namespace qy {
const services::ServiceLayer contestLayer{
    "contest", {services::owned<ToDatContest>(oDatContest), services::owned<TContestFkt>(oContestFkt)}};
}  // namespace qy
