/*
 * Moves settings between two database rows and the global settings objects. Both directions first
 * make sure that each table has a row, then copy the records out and hand them to the mapping
 * functions.
 */
#include "settings/setup_load_store.h"

#include <memory>

#include "foundation/trace/language.h"
#include "settings/db_setup.h"
#include "settings/mapping/setup_mapping.h"
#include "settings/setups.h"
#include "storage/database/error_report.h"
#include "storage/table/table_transaction.h"

namespace {

// Goes to the first row, adding a zero-filled one when the table has none.
// True when the row was read from the table.
bool openFirstRow(TdbSetup& row) {
  if (row.Erste(0, eDBLimitAll)) return true;
  row.Clear();
  row.Add();
  return false;
}

void reportNotStored() {
  qy::reportDatabaseError(TextDeutschEnglisch(QStringLiteral("Einstellungen nicht gespeichert"),
                                              QStringLiteral("Settings not stored")));
}

}  // namespace

void LadeSetup() {
  TdbSetup mainRow(eSetupQy, eTreiberSQLite);
  const bool read = openFirstRow(mainRow);
  TdbSetup extraRow(eSetupQyZus, eTreiberSQLite);
  openFirstRow(extraRow);
  TSetupQy qy = mainRow.getRecQY();
  // Only the local copy is changed; the row just added stays zero-filled until the next store.
  if (!read) qy.utcauto.setRaw(255);
  const auto zus = std::make_unique<TSetupQyZus>(extraRow.getRecQYZus());
  SetupNachGlobal(qy, zus.get());
  oSetups->LeseCallEinstellungen();
}

bool SpeichereSetup(bool flag) {
  TdbSetup mainRow(eSetupQy, eTreiberSQLite);
  openFirstRow(mainRow);
  TdbSetup extraRow(eSetupQyZus, eTreiberSQLite);
  openFirstRow(extraRow);
  // Begins after both rows are in place, so a blank row added above is not part of it.
  qy::TableTransaction transaction({&mainRow, &extraRow});
  if (transaction.failed()) {
    reportNotStored();
    return false;
  }
  TSetupQy qy = mainRow.getRecQY();
  const auto zus = std::make_unique<TSetupQyZus>(extraRow.getRecQYZus());
  // Overwrites the mapped fields in copies of the stored records, which carry the other bytes
  // along.
  GlobalNachSetup(qy, zus.get(), flag);

  mainRow.setRec(qy);
  bool stored = mainRow.Change(eDBChangeStd);
  if (stored) {
    extraRow.setRec(*zus);
    stored = extraRow.Change(eDBChangeStd);
  }
  // Commits only when both changes succeeded; otherwise the transaction ends without a commit.
  stored = stored && transaction.commit();
  if (!stored) reportNotStored();
  return stored;
}
