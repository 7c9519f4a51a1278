#include "storage/storage_layer.h"

#include "storage/database/sqlite_driver_liste.h"

namespace qy {
namespace {
void startStorage() { oSQLiteDriverListe = new ToSQLiteDriverListe; }

void stopStorage() {
  delete oSQLiteDriverListe;  // closes every connection
  oSQLiteDriverListe = nullptr;
}
}  // namespace

const services::ServiceLayer storageLayer{"storage", &startStorage, &stopStorage};
}  // namespace qy
