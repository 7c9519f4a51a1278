/*
 * Hands the pointers oMatchQSO and oDatQSO to one service layer as its owned services.
 */
#include "logbook/logbook_layer.h"

#include "logbook/match/match_qso.h"
#include "logbook/tables/dat_qso.h"

namespace qy {
const services::ServiceLayer logbookLayer{"logbook",
                                          {services::owned<ToMatchQSO>(oMatchQSO), services::owned<ToDatQSO>(oDatQSO)}};
}  // namespace qy
