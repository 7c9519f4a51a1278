/*
 * Adds one contest header record to the database of a given data folder through the program's own
 * tables. The folder is set before the services start and reset once the block has destroyed them,
 * so the table works on that folder for its whole life.
 */
#include "tests/desktop/seeded_logs.h"

#include "contest/contest_layer.h"
#include "contest/records/contest_kopf.h"
#include "contest/tables/db_contest.h"
#include "foundation/foundation_layer.h"
#include "foundation/paths/data_folder.h"
#include "foundation/records/record_types.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "storage/storage_layer.h"

namespace qy::test::desktop {

bool seedContestLog(const QString& dataFolder, char type, const QString& name, const QString& locator) {
  setDataFolder(dataFolder);
  bool added = false;
  {
    services::ServicesScope scope{{&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer, &contestLayer}};
    TdbContest kopf(eContestKopf, 0);
    kopf.Clear();
    // Taken after Clear(), so fields not set below keep their cleared values.
    TContestKopf k = kopf.getRecKopf();
    k.typ = type;
    setShortText(k.Name, name);
    setShortText(k.MLOC, locator);
    kopf.setRec(k);
    added = kopf.Add();
  }
  setDataFolder(QString());
  return added;
}

}  // namespace qy::test::desktop
