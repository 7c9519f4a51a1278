/*
 * Opens and closes tables that live either in an ISAM file or in an SQLite database. OpenTable
 * turns a table definition into key lists and a path, and initTreiber passes them to the opener
 * for the chosen kind. The openers answer 0 for newly opened, 1 for already open and 2 for failed.
 * A caller keeps two holders, Tr for ISAM and TrLocal for SQLite, and GetDB picks between them. An
 * ISAM driver may serve several holders, so each open has to be matched by a close before the file
 * is really closed.
 */
#include "storage/table/datbase.h"

#include <map>

#include "foundation/paths/data_folder.h"
#include "storage/database/error_report.h"
#include "storage/database/sqlite_driver_liste.h"
#include "storage/isam/file_manager.h"
#include "storage/isam/ifdriver.h"

namespace qy {

// Translates a record type name, in any case, into an SQLite column type. "String[15]" becomes
// "VARCHAR(15) COLLATE NOCASE", so such columns compare without regard to ASCII case, while
// ansistring columns do compare case. A name not listed here, or an empty one, becomes BLOB.
QString sqlColumnType(const QString& type) {
  const QString t = type.toLower();
  const qsizetype open = t.indexOf(QStringLiteral("string["));
  if (open >= 0) {
    // 7 is the length of "string[", so the size starts right behind the bracket. A size that is
    // not a number, such as a constant's name, gives a VARCHAR without a length.
    const qsizetype from = open + 7;
    const QString size = t.mid(from, t.indexOf(u']', from) - from);
    bool number = false;
    size.toUInt(&number);
    return number ? QStringLiteral("VARCHAR(") + size + QStringLiteral(") COLLATE NOCASE")
                  : QStringLiteral("VARCHAR COLLATE NOCASE");
  }
  if (t == u"bytebool" || t == u"int" || t == u"byte" || t == u"longint" || t == u"smallint")
    return QStringLiteral("INTEGER");
  if (t == u"double" || t == u"real" || t == u"single") return QStringLiteral("REAL");
  if (t == u"ansistring") return QStringLiteral("VARCHAR");
  if (t == u"ansichar") return QStringLiteral("VARCHAR(1)");
  if (t == u"shortstring" || t == u"string") return QStringLiteral("VARCHAR COLLATE NOCASE");
  return QStringLiteral("BLOB");
}

}  // namespace qy

// Opens the table in the kind asked for; any kind other than ISAM and SQLite gives 2. Different
// values for SizeRec and SizeVarRec mark a table with variable records.
std::uint8_t ToDatBase::initTreiber(enumTreiberTyp TreiberTyp, std::unique_ptr<TdbTreiber>& Tr,
                                    int SizeRec, int SizeVarRec, const QString& DatName,
                                    const QString& DateiName, int AnzKey, FuncBuildKey KeyFunc,
                                    bool Netz, enumTreiberTabelleGruppe TreiberTab,
                                    enumDBKonvertTyp Konverttyp, const QStringList& sarray,
                                    FelderZuordnenProc PZuordnen,
                                    std::unique_ptr<TdbTreiber>& TrLocal, TdbBase* Zusatzobject,
                                    const ToKeys* arrKey, const ToKeys* arrKeyIsam) {
  switch (TreiberTyp) {
    case eTreiberIsam:
      return initTreiberIsam(Tr, SizeRec, SizeVarRec, DatName, DateiName, AnzKey, KeyFunc, Netz,
                             arrKey);
    case eTreiberSQLite: {
      // Only a result of 0 leads to a conversion, so a table that was already open is not filled a
      // second time. eTreiberKonvertImmer converts even when rows exist, while nichtkonvertieren
      // and eTreiberKonvertNo each prevent it.
      const std::uint8_t result =
          initTreiberSQLite(TrLocal, TreiberTab, DatName, DateiName, SizeRec, sarray, PZuordnen,
                            arrKey, SizeRec != SizeVarRec, Zusatzobject);
      // A new table still empty is filled from the legacy file of its name.
      if (result == 0 && (TrLocal->trUsedRecs() == 0 || Konverttyp == eTreiberKonvertImmer) &&
          !nichtkonvertieren && Konverttyp != eTreiberKonvertNo)
        convertLegacyFile(DateiName, SizeRec, SizeVarRec, AnzKey, KeyFunc, Konverttyp, *TrLocal,
                          Zusatzobject, arrKeyIsam ? arrKeyIsam : arrKey);
      // This is the result of opening the table alone; the conversion does not change it.
      return result;
    }
    case eTreiberStr:
      break;
  }
  return 2;
}

std::uint8_t ToDatBase::initTreiberSQLite(std::unique_ptr<TdbTreiber>& Tr,
                                          enumTreiberTabelleGruppe TreiberTab,
                                          const QString& DatName, const QString& DateiPfad,
                                          int sizerec, const QStringList& sarray,
                                          FelderZuordnenProc PZuordnen, const ToKeys* arrKey,
                                          bool varrec, TdbBase* Zusatzobject) {
  if (!Tr) Tr = std::make_unique<TdbTreiber>();
  // Nothing is opened twice: a dummy, or a holder that already has its SQLite driver, is left as
  // it is.
  if (Tr->istDummy || Tr->sqlite()) return 1;
  auto connection =
      oSQLiteDriverListe ? oSQLiteDriverListe->InitConnection(TreiberTab, DateiPfad) : nullptr;
  if (!connection) return 2;

  TSqliteFelder felder;
  for (const QString& spec : sarray) {
    // A column is described as "name:type:rest". Joining everything from the third part on keeps
    // colons inside the rest: "A:int:x:y" gives the name A, the type INTEGER and the rest "x:y".
    const QStringList parts = spec.split(u':');
    felder.add(parts.value(0), qy::sqlColumnType(parts.value(1)), parts.mid(2).join(u':'));
  }
  // The driver looks this column up by name to learn how many bytes of a variable record are in
  // use.
  if (varrec) felder.add(QStringLiteral("RecSize"), QStringLiteral("INTEGER"), QString());

  auto driver = std::make_unique<TSqLiteDriver>(sizerec, std::move(connection), DatName, felder,
                                                PZuordnen, varrec, Zusatzobject);
  const QString autoKeyMark = QStringLiteral(" AUTOKEY");
  for (int k = 1; arrKey && k <= arrKey->getLen(); ++k) {
    QString key = arrKey->get(k).sql;
    const qsizetype mark = key.indexOf(autoKeyMark);
    // The mark is cut off before the key is used: "hrowID AUTOKEY" registers hrowID both as the
    // auto key and as a sort key. Keys are added in the order of the list, so they keep their
    // numbers.
    if (mark >= 0) {
      key.truncate(mark);
      driver->setAutokey(key);
    }
    driver->addSortKey(key);
  }
  // All keys must be registered before this call. The driver is handed to Tr only after InitTable
  // has succeeded, so a failed open leaves Tr without a driver and can be tried again.
  driver->InitKeys();
  if (!driver->InitTable(true)) return 2;
  Tr->setSqlite(std::move(driver));
  return 0;
}

namespace {

// The drivers the table layer made, so that a pair sharing one holds its
// object too.
std::map<IFDriver*, std::weak_ptr<IFDriver>>& tableDrivers() {
  // Weak pointers, so this list does not keep a driver alive once its last holder lets go.
  static std::map<IFDriver*, std::weak_ptr<IFDriver>> drivers;
  return drivers;
}

// Gives a shared hold on a driver, or nullptr if it was not made here or is already gone.
std::shared_ptr<IFDriver> holdOf(IFDriver* d) {
  const auto it = tableDrivers().find(d);
  return it == tableDrivers().end() ? nullptr : it->second.lock();
}

}  // namespace

// Opens an ISAM file, or joins the driver already open under the same DatName. Without an active
// file manager nothing can be opened and the answer is 2.
std::uint8_t ToDatBase::initTreiberIsam(std::unique_ptr<TdbTreiber>& Tr, int SizeRec,
                                        int SizeVarRec, const QString& DatName,
                                        const QString& DateiName, int AnzKey, FuncBuildKey KeyFunc,
                                        bool Netz, const ToKeys* arrKey) {
  if (!Tr) Tr = std::make_unique<TdbTreiber>();
  if (!IFDFileManagerIsActive()) return 2;
  if (auto* found = dynamic_cast<IFDriver*>(IFDFindDriver(DatName))) {
    // The holder shares the driver together with its record buffer. The counter records the
    // additional user, which closeTreiberIsam counts down again.
    Tr->setIsam(found, holdOf(found), found->IFDGetWorkBufferAddress(), SizeRec);
    ++found->ifdAnzahl;
    return 1;
  }
  // The record buffer is the driver's own: it goes with the driver.
  std::shared_ptr<IFDriver> d(new IFDriver);
  try {
    if (!d->InitEMS(d.get(), DatName, DateiName, false, Netz, SizeRec != SizeVarRec, true,
                    std::uint16_t(SizeVarRec), std::uint16_t(AnzKey), nullptr,
                    std::uint16_t(SizeRec), KeyFunc, 32))
      return 2;
    for (int k = 1; arrKey && k <= arrKey->getLen() && IFDErrorClass == 0; ++k)
      d->IFDDefineKey(std::uint16_t(k), arrKey->get(k).len, arrKey->get(k).dup);
    if (IFDErrorClass == 0) d->IFDSetReXUserProc(&qy::isam::rebuildProgressToWindows);
  } catch (const EDBError& e) {
    qy::reportDatabaseError(e.Message());
    // The error may come after the driver became valid, in which case it has to be closed here, as
    // no holder has taken it over.
    if (IFDIsValid(d.get())) d->Destroy();
    return 2;
  }
  // Entries of drivers that no longer exist are cleared out whenever a new one is added, which
  // keeps the list from growing.
  std::erase_if(tableDrivers(), [](const auto& entry) { return entry.second.expired(); });
  tableDrivers()[d.get()] = d;
  // Taken beforehand because the order in which arguments are evaluated is not fixed: d may
  // already be moved from when the buffer address is read.
  IFDriver* const driver = d.get();
  Tr->setIsam(driver, std::move(d), driver->WorkBuffer, SizeRec);
  return 0;
}

// Gives up one use of the driver. While others remain, only the counter drops and Tr keeps its
// pointer; the last close destroys the driver. With a counter of 2, two calls bring it to 0 and
// the third closes the file.
void ToDatBase::closeTreiberIsam(TdbTreiber& Tr) {
  IFDriver* d = Tr.isam();
  if (!d) return;
  if (d->ifdAnzahl > 0) {
    --d->ifdAnzahl;
    return;
  }
  try {
    d->Destroy();
  } catch (const EDBError& e) {
    // A close runs where nothing may raise (a family's destructor).
    qy::reportDatabaseError(e.Message());
  }
  // Reached even when Destroy raised an error, so the loop in closeTreiber comes to an end.
  Tr.forgetIsam();
}

// Closes one kind, or both with komplett. In that case the ISAM driver is closed repeatedly until
// its counter is used up and it is destroyed, and then Tr itself is released.
void ToDatBase::closeTreiber(enumTreiberTyp TreiberTyp, std::unique_ptr<TdbTreiber>& Tr,
                             bool komplett, std::unique_ptr<TdbTreiber>& TrLocal) {
  if (!Tr) return;
  if (TreiberTyp == eTreiberIsam || komplett) {
    closeTreiberIsam(*Tr);
    while (komplett && Tr->isam()) closeTreiberIsam(*Tr);
  }
  if ((TreiberTyp == eTreiberSQLite || komplett) && TrLocal) {
    // Drops only the driver; the holder stays and can be opened again.
    TrLocal->setSqlite(nullptr);
  }
  if (komplett && !Tr->isam()) Tr.reset();
}

// Matters only for ISAM; for other kinds or without an open driver the call does nothing.
void ToDatBase::SetAutoKey_(TdbTreiber* Treiber, std::uint8_t KeyNr, void* Wert,
                            enumTreiberTyp TreiberTyp) {
  if (TreiberTyp != eTreiberIsam || !Treiber) return;
  if (IFDriver* d = Treiber->isam()) d->IFDSetAutoKey(KeyNr, Wert);
}

void ToDatBase::InitFlush(TdbTreiber* Treiber, bool an, enumTreiberTyp TreiberTyp) {
  if (TreiberTyp != eTreiberIsam || !Treiber) return;
  if (IFDriver* d = Treiber->isam()) d->IFDSetFlushAfterWrite_(an);
}

// Only ISAM depends on a running file manager, so other kinds count as ready.
bool ToDatBase::DBIstInitialisiert(enumTreiberTyp TreiberTyp) const {
  return TreiberTyp != eTreiberIsam || IFDFileManagerIsActive();
}

std::uint8_t ToDatBase::OpenTable(const qy::TableDefinition& definition,
                                  std::unique_ptr<TdbTreiber>& Tr,
                                  std::unique_ptr<TdbTreiber>& TrLocal, enumTreiberTyp TreiberTyp,
                                  TdbBase* Zusatzobject, const QString& folder) {
  const auto toKeys = [](const QList<TRecKey>& list) {
    ToKeys keys;
    for (const TRecKey& key : list) keys.add(key.len, key.dup, key.sql);
    return keys;
  };
  const ToKeys keys = toKeys(definition.keys);
  // A definition may give the ISAM file keys of its own; without them both kinds use the same
  // list.
  const bool ownIsamKeys = !definition.isamKeys.isEmpty();
  const ToKeys isamKeys = ownIsamKeys ? toKeys(definition.isamKeys) : keys;
  // Made for SQLite tables too, because closeTreiber does nothing when Tr is empty.
  if (!Tr) Tr = std::make_unique<TdbTreiber>();
  QString dateiName = folder.isEmpty() ? qy::dataFolder() : folder;
  if (!dateiName.endsWith(u'/')) dateiName += u'/';
  dateiName += definition.name;
  // Without a variable size both sizes are equal, which initTreiber reads as a table of fixed
  // records.
  const int sizeVarRec = definition.sizeVarRec > 0 ? definition.sizeVarRec : definition.sizeRec;
  // The key count is that of the ISAM list even for SQLite, since there it describes the legacy
  // file to convert. The last argument is set only when that file has keys of its own.
  return initTreiber(TreiberTyp, Tr, definition.sizeRec, sizeVarRec, definition.name, dateiName,
                     isamKeys.getLen(), definition.keyFunc, definition.netz, definition.group,
                     definition.konvert, definition.columns, definition.zuordnen, TrLocal,
                     Zusatzobject, TreiberTyp == eTreiberIsam ? &isamKeys : &keys,
                     ownIsamKeys ? &isamKeys : nullptr);
}

// Returns the holder for the kind asked for, or nullptr if it is missing or does not pass the
// check for that kind.
TdbTreiber* ToDatBase::GetDB(TdbTreiber* Tr, enumTreiberTyp TreiberTyp, TdbTreiber* TrLocal) {
  TdbTreiber* pair = TreiberTyp == eTreiberSQLite ? TrLocal : Tr;
  return pair && pair->trCheckTreiberTyp(TreiberTyp) ? pair : nullptr;
}
