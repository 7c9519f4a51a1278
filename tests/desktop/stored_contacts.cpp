/*
 * Walks every log header in a data folder and, for each one, that log's contacts, collecting them
 * into one flat list. The table objects live inside the services scope, and the data folder is
 * reset after both are gone.
 */
#include "tests/desktop/stored_contacts.h"

#include "contest/contest_layer.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "foundation/foundation_layer.h"
#include "foundation/paths/data_folder.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "storage/storage_layer.h"

namespace qy::test::desktop {

QStringList storedContacts(const QString& dataFolder) {
  setDataFolder(dataFolder);
  QStringList contacts;
  {
    services::ServicesScope scope{{&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer, &contestLayer}};
    TdbContest kopf(eContestKopf, 0);
    for (bool log = kopf.Erste(qy::keyNummer, eDBLimitCache); log; log = kopf.Naechste(true, true)) {
      // The header's type and Nummer select the contact table, so kopf must still stand on this
      // log's record here.
      TdbContest qso(kopf.GetQSOTyp(), kopf.getRecKopf().Nummer);
      for (bool ok = qso.Erste(qy::keyNummer, eDBLimitCache); ok; ok = qso.Naechste(true, true))
        contacts << qso.clCALL() + u'|' + qso.clRSTr();
    }
  }
  setDataFolder(QString());
  return contacts;
}

}  // namespace qy::test::desktop
