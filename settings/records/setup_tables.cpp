/*
 * Describes the four settings tables through one set of templates and opens, closes and looks them
 * up by kind. The numeric value of the kind ties everything together: it picks the table
 * definition, the shared pair and the folder. Opening runs from Open__ through openTable, which
 * prepares the database for SQLite, hands definition and pairs to OpenTable, and sets up numbering
 * and flushing for ISAM. The definitions are built once and shared, while the pairs belong to the
 * ToDatSetup object.
 */
#include "settings/records/setup_tables.h"

#include <array>
#include <cstddef>
#include <optional>

#include "foundation/paths/data_folder.h"
#include "foundation/strings/vqstrings.h"
#include "settings/directories.h"
#include "settings/private_database.h"
#include "settings/records/setup_qy.h"
#include "settings/records/setup_qy_zus.h"
#include "settings/records/setup_tl_tm.h"
#include "settings/setups.h"
#include "storage/database/sqlite_driver_liste.h"
#include "storage/table/dbfkt.h"

ToDatSetup* oDatSetup = nullptr;

namespace {

const QString kAutore = QStringLiteral("autore");

// The column mapping: "autore" is the only column besides the record.
template <class Rec>
void mapColumns(void* buffer, TSqliteFelder* felder, bool inBuffer, TSqLiteDriver*) {
  // openTable reaches this field by byte offset 4 through an untyped pointer, so a record type
  // with another layout must not compile.
  static_assert(offsetof(Rec, autore) == 4);
  auto* rec = static_cast<Rec*>(buffer);
  // True fills the record from the column text; false writes the record's number out as text.
  if (inBuffer)
    rec->autore = oStrings->StrToInt(felder->getWert(kAutore));
  else
    felder->SetWert(kAutore, oStrings->Str(std::int32_t{rec->autore}, 0));
}

// The ISAM key: the record number's link form.
template <class Rec>
QString buildKey(const void* buffer, int nr) {
  // Key 1 is the sole key in the definition; any other number yields an empty string.
  return nr == 1 ? oStrings->int2link(static_cast<const Rec*>(buffer)->autore, true) : QString();
}

template <class Rec>
qy::TableDefinition definition(const QString& name) {
  qy::TableDefinition def;
  def.name = name;
  def.sizeRec = int(sizeof(Rec));
  def.group = eTreiberTabUserEinstellungen;
  def.keys = {TRecKey{5, false, QStringLiteral("autore AUTOKEY")}};
  def.columns = {QStringLiteral("autore:longint:KEY"), QStringLiteral("Rec:BLOB:")};
  def.zuordnen = &mapColumns<Rec>;
  def.keyFunc = &buildKey<Rec>;
  def.konvert = eTreiberKonvertStd;
  return def;
}

const std::array<qy::TableDefinition, 4>& definitions() {
  // The order must follow enumSetup, because the kind is used as the index: eSetupTl is 2 and
  // picks "ORVOPSETP". Being static, the array stays valid for the references handed out.
  static const std::array<qy::TableDefinition, 4> defs{
      definition<TSetupQy>(QStringLiteral("QYSETUP")),
      definition<TSetupQyZus>(QStringLiteral("QYSETUP2")),
      definition<TSetupTl>(QStringLiteral("ORVOPSETP")),
      definition<TSetupTm>(QStringLiteral("KVSETUP")),
  };
  return defs;
}

// The enum's underlying type is unsigned, so an upper bound is enough; a raw 4 is rejected.
bool isSetupKind(enumSetup was) { return was <= eSetupTm; }

// The folder of the kind's legacy file; the first table that opens the
// settings database also places it there.
QString legacyFolder(enumSetup was) {
  if (!oSetups) return qy::dataFolder();
  const ToSetupDirs dirs = oSetups->getDirs();
  return was == eSetupQy || was == eSetupQyZus ? dirs.DirEinstellungen : dirs.DirDaten;
}

}  // namespace

namespace qy {

const TableDefinition& setupTableDefinition(enumSetup was) {
  // at() throws std::out_of_range for a value past the last kind, so callers with an unchecked
  // value test isSetupKind first, as GetDatName does.
  return definitions().at(std::size_t(was));
}

}  // namespace qy

std::unique_ptr<TdbTreiber>* ToDatSetup::sharedPair(enumSetup was) {
  switch (was) {
    case eSetupQy:
      return &dbTreiberSetupQy;
    case eSetupQyZus:
      return &dbTreiberSetupQyZus;
    case eSetupTl:
      return &dbTreiberSetupTL;
    case eSetupTm:
      return &dbTreiberSetupTM;
  }
  return nullptr;
}

bool ToDatSetup::openTable(enumSetup was, std::unique_ptr<TdbTreiber>& TreiberLocal,
                           enumTreiberTyp TreiberTyp) {
  const QString folder = legacyFolder(was);
  // A null local pair counts as a real open and prepares the database; just an existing pair
  // marked istDummy skips this.
  if (TreiberTyp == eTreiberSQLite && !(TreiberLocal && TreiberLocal->istDummy))
    qy::preparePrivateDatabase(eTreiberTabUserEinstellungen, folder);
  // Declared outside the condition so that the guard, once created, lives until the function
  // returns and spans OpenTable.
  std::optional<qy::KeepProgrammPfad> keep;
  if (was != eSetupQy) keep.emplace();
  const std::uint8_t result = OpenTable(qy::setupTableDefinition(was), *sharedPair(was),
                                        TreiberLocal, TreiberTyp, nullptr, folder);
  if (result == 0 && TreiberTyp == eTreiberIsam) {
    // The record number follows the deletion mark in every settings record.
    static_assert(offsetof(TSetupQy, autore) == 4 && offsetof(TSetupQyZus, autore) == 4 &&
                  offsetof(TSetupTl, autore) == 4 && offsetof(TSetupTm, autore) == 4);
    TdbTreiber* shared = sharedPair(was)->get();
    // Without a record buffer the automatic number is not bound, but flushing is still
    // initialised.
    if (void* record = shared->trGetPRec(false))
      SetAutoKey_(shared, 1, &numberField(record, 4), TreiberTyp);
    InitFlush(shared, true, TreiberTyp);
  }
  // Only 2 counts as failure; another non-zero result returns true yet skips the ISAM setup above.
  return result != 2;
}

bool ToDatSetup::Open__(const enumsetSetup& was, std::unique_ptr<TdbTreiber>& TreiberLocal,
                        enumTreiberTyp TreiberTyp) {
  // Tables opened before a failure stay open; closing them is left to the caller.
  for (enumSetup kind : {eSetupQy, eSetupTm, eSetupTl, eSetupQyZus})
    if (was.contains(kind) && !openTable(kind, TreiberLocal, TreiberTyp)) return false;
  return true;
}

void ToDatSetup::Close__(const enumsetSetup& was, bool closekomplett,
                         std::unique_ptr<TdbTreiber>& TreiberLocal, enumTreiberTyp TreiberTyp) {
  for (enumSetup kind : {eSetupQy, eSetupQyZus, eSetupTl, eSetupTm})
    if (was.contains(kind))
      closeTreiber(TreiberTyp, *sharedPair(kind), closekomplett, TreiberLocal);
}

TdbTreiber* ToDatSetup::GetDB(enumSetup was, enumTreiberTyp TreiberTyp, TdbTreiber* TreiberLocal) {
  std::unique_ptr<TdbTreiber>* shared = isSetupKind(was) ? sharedPair(was) : nullptr;
  return ToDatBase::GetDB(shared ? shared->get() : nullptr, TreiberTyp, TreiberLocal);
}

QString ToDatSetup::GetDatName(enumSetup was) {
  return isSetupKind(was) ? qy::setupTableDefinition(was).name : QString();
}

bool ToDatSetup::TestOpen(const enumsetSetup& was) {
  if (!oDBFkt) return false;
  const bool opened = Open__(was, oDBFkt->DummyTreiber, eTreiberSQLite);
  // Runs after a failed open too, since Open__ may have opened some of the tables before it
  // stopped.
  Close__(was, false, oDBFkt->DummyTreiber, eTreiberSQLite);
  return opened;
}
