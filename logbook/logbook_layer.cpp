#include "logbook/logbook_layer.h"

#include "logbook/match/match_qso.h"
#include "logbook/tables/dat_qso.h"

namespace qy {
namespace {
void startLogbook() {
  oMatchQSO = new ToMatchQSO;
  oDatQSO = new ToDatQSO;
}

void stopLogbook() {
  delete oDatQSO;
  oDatQSO = nullptr;
  delete oMatchQSO;
  oMatchQSO = nullptr;
}
}  // namespace

const services::ServiceLayer logbookLayer{"logbook", &startLogbook, &stopLogbook};
}  // namespace qy
