#include "storage/storage_layer.h"

#include "storage/database/sqlite_driver_liste.h"
#include "storage/table/dbfkt.h"

namespace qy {
namespace {
void startStorage() {
  oDBFkt = new ToDBFkt;
  oSQLiteDriverListe = new ToSQLiteDriverListe;
}

void stopStorage() {
  delete oSQLiteDriverListe;  // closes every connection
  oSQLiteDriverListe = nullptr;
  delete oDBFkt;
  oDBFkt = nullptr;
}
}  // namespace

const services::ServiceLayer storageLayer{"storage", &startStorage, &stopStorage};
}  // namespace qy
