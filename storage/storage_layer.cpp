#include "storage/storage_layer.h"

#include "storage/database/database_error_texts.h"
#include "storage/database/sqlite_driver_liste.h"
#include "storage/isam/shell_service.h"
#include "storage/table/dbfkt.h"

namespace qy {
namespace {
isam::ShellService isamShell;
DatabaseErrorTexts databaseErrorTexts;
}  // namespace

using namespace services;

const ServiceLayer storageLayer{"storage",
                                {hooked<sqlite::ErrorTexts>(&databaseErrorTexts),
                                 owned<ToDBFkt>(oDBFkt),
                                 // Deleting the list closes every connection.
                                 owned<ToSQLiteDriverListe>(oSQLiteDriverListe),
                                 hooked<IsamShell>(&isamShell),
                                 // A file manager still running is ended with every ISAM file closed.
                                 {{}, [] { isamShell.exitFileManager(); }}}};
}  // namespace qy
