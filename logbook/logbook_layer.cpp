#include "logbook/logbook_layer.h"

#include "logbook/tables/dat_qso.h"

namespace qy {
namespace {
void startLogbook() { oDatQSO = new ToDatQSO; }

void stopLogbook() {
  delete oDatQSO;
  oDatQSO = nullptr;
}
}  // namespace

const services::ServiceLayer logbookLayer{"logbook", &startLogbook, &stopLogbook};
}  // namespace qy
