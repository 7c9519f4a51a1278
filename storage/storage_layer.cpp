#include "storage/storage_layer.h"

#include "storage/database/sqlite_driver_liste.h"
#include "storage/isam/shell_service.h"
#include "storage/table/dbfkt.h"

namespace qy {
namespace {
isam::ShellService isamShell;

void startStorage() {
  oDBFkt = new ToDBFkt;
  oSQLiteDriverListe = new ToSQLiteDriverListe;
  Hook<IsamShell>::install(&isamShell);
}

void stopStorage() {
  // A file manager still running is ended with every ISAM file closed.
  isamShell.exitFileManager();
  Hook<IsamShell>::install(nullptr);
  delete oSQLiteDriverListe;  // closes every connection
  oSQLiteDriverListe = nullptr;
  delete oDBFkt;
  oDBFkt = nullptr;
}
}  // namespace

const services::ServiceLayer storageLayer{"storage", &startStorage, &stopStorage};
}  // namespace qy
