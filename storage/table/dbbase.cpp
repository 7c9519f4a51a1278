/*
 * Carries out the requests of a record object by asking getDB() for its driver pair at each call
 * and handing the work to that pair. Positioning calls store the key in laufindex, which the
 * relative moves then follow, and reload the family's record copies from the driver's buffer.
 * Without a pair, requests answer false, 0, null or an empty value. Because objects may share one
 * ISAM driver, moves, deletes and changes first put it back on their own record through
 * FindeIntern. Copying between SQLite databases runs as VorbereitungCopyAddSQL, CopyAddSQLPrim,
 * NachbereitungCopyAddSQL.
 */
#include "storage/table/dbbase.h"

#include <cstring>

#include "foundation/errors.h"
#include "foundation/strings/vqstrings.h"
#include "storage/database/error_report.h"
#include "storage/database/sql_database.h"
#include "storage/isam/ifdriver.h"

namespace qy {

// Only eDBLimitAllErzwingen yields every row. A plain eDBLimitAll is reduced to eDBLimitCache, the
// same as eDBLimitCache itself, so a caller that needs the whole selection at once has to ask for
// the forced form.
enumDBLimitTyp firstReadLimit(enumDBLimitTyp dbLimit) {
  switch (dbLimit) {
    case eDBLimit1:
      return eDBLimit1;
    case eDBLimitAllErzwingen:
      return eDBLimitAll;
    case eDBLimitAll:
    case eDBLimitCache:
      break;
  }
  return eDBLimitCache;
}

}  // namespace qy

TdbBase::TdbBase(enumTreiberTyp TreiberTyp_) : TreiberTyp(TreiberTyp_) {}

TdbBase::~TdbBase() = default;

// The default copies nothing, so positioning works for an object without record copies; its record
// is then reached through getPRec.
void TdbBase::reload_(bool, bool, bool) {}

// Only IFDErrorClass is put back. IsamErrorNr is not saved, so it may already belong to the reload
// when the caller looks at it.
void TdbBase::reloadKeepingErrorClass(bool updateNeuRec, bool updateIRec) {
  // The caller reads the class of the positioning call, not of the reload.
  const std::int32_t errorClass = IFDErrorClass;
  reload_(updateNeuRec, updateIRec, false);
  IFDErrorClass = errorClass;
}

// Decides by what the pair holds, not by TreiberTyp; null therefore means "no ISAM driver here"
// and sends callers down their SQLite or do-nothing branch.
IFDriver* TdbBase::isamDriver() {
  TdbTreiber* db = getDB();
  return db ? db->isam() : nullptr;
}

// Needs both the object's type and a driver in the pair. Methods that exist on SQLite alone use
// this null answer to do nothing on ISAM.
TSqLiteDriver* TdbBase::sqliteDriver() {
  TdbTreiber* db = getDB();
  return TreiberTyp == eTreiberSQLite && db ? db->sqlite() : nullptr;
}

std::shared_ptr<qy::SqlDatabase> TdbBase::sqlDatabase() {
  TSqLiteDriver* driver = sqliteDriver();
  return driver ? driver->database() : nullptr;
}

quint64 TdbBase::changeStamp() {
  TSqLiteDriver* driver = sqliteDriver();
  return driver ? driver->database()->changeStamp(driver->tableName()) : 0;
}

// laufindex is set before the pair is checked, so it changes even when the call fails. The reload
// also runs after a miss: the read copy then follows whatever the driver's buffer holds, while the
// edit copy is touched only with updateNeuRec.
bool TdbBase::Finde(const QString& was, int index, bool updateNeuRec, enumDBLimitTyp dbLimit,
                    const qy::SqlFragment& SQLZusatz) {
  laufindex = index;
  TdbTreiber* db = getDB();
  if (!db) return false;
  const bool found = db->trFinde(index, was, dbLimit, SQLZusatz);
  reloadKeepingErrorClass(updateNeuRec, true);
  return found;
}

bool TdbBase::Finde(const qy::KeyParts& was, int index, bool updateNeuRec, enumDBLimitTyp dbLimit,
                    const qy::SqlFragment& SQLZusatz) {
  laufindex = index;
  TdbTreiber* db = getDB();
  if (!db) return false;
  const bool found = db->trFinde(index, was, dbLimit, SQLZusatz);
  reloadKeepingErrorClass(updateNeuRec, true);
  return found;
}

// The 0 is replaced before laufindex is stored, so a following Naechste walks key 1 and not key 0.
// Unlike Finde, this leaves the error class as the reload set it.
bool TdbBase::Erste(int index, enumDBLimitTyp dbLimit, const qy::SqlFragment& SQLZusatz) {
  if (index == 0) index = 1;
  laufindex = index;
  TdbTreiber* db = getDB();
  const bool found = db && db->trErste(index, dbLimit, SQLZusatz);
  reload_(true, true, false);
  return found;
}

// Index 0 is not mapped to 1 here as it is in Erste; it goes to the driver and into laufindex
// unchanged.
bool TdbBase::Letzte(int index, enumDBLimitTyp dbLimit) {
  laufindex = index;
  TdbTreiber* db = getDB();
  if (!db) return false;
  const bool found = db->trLetzte(index, dbLimit);
  reload_(true, true, false);
  return found;
}

bool TdbBase::Search(const QString& was, int index, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                     const qy::SqlFragment& SQLZusatz) {
  laufindex = index;
  TdbTreiber* db = getDB();
  if (!db) return false;
  const bool found = db->trSearch(index, was, dbLimit, gleich, SQLZusatz);
  reloadKeepingErrorClass(true, true);
  return found;
}

bool TdbBase::SearchPrim(const qy::KeyParts& was, int index, enumDBLimitTyp dbLimit,
                         enumDBSearch gleich, const qy::SqlFragment& SQLZusatz) {
  laufindex = index;
  TdbTreiber* db = getDB();
  if (!db) return false;
  const bool found = db->trSearch(index, was, dbLimit, gleich, SQLZusatz);
  reloadKeepingErrorClass(true, true);
  return found;
}

bool TdbBase::FindByRef(int ref) {
  TdbTreiber* db = getDB();
  if (!db) return false;
  const bool found = db->trFindByRef(ref);
  reload_(true, true, false);
  return found;
}

// With the driver on record 7, reloadRef(7) and reloadRef(-1) answer true after the reload, while
// reloadRef(9) goes on to FindByRef(9), which reloads a second time and may answer false. A
// negative ref thus means "stay here" and cannot fail.
bool TdbBase::reloadRef(int ref) {
  reload_(true, true, false);
  if (ref < 0 || ref == getWorkRefNr()) return true;
  return FindByRef(ref);
}

bool TdbBase::FindWithHauptKeyStr(const QString& keystr) {
  return Finde(keystr, getHauptKeyNr(), true, eDBLimit1);
}

// mitFindeIntern is for callers whose shared ISAM driver may have been moved by another object.
// There the finding reloads the edit copy too, so pending edits are lost. With mitFuelleRec false
// neither copy is updated after the step, and the caller reads the buffer itself.
bool TdbBase::Naechste(bool mitFindeIntern, bool mitFuelleRec) {
  if (!getDB()) return false;
  if (mitFindeIntern && !FindeIntern(true)) return false;
  const bool found = NaechstePrim(std::uint8_t(laufindex));
  reloadKeepingErrorClass(mitFuelleRec, mitFuelleRec);
  return found;
}

bool TdbBase::NaechstePrim(std::uint8_t key) {
  TdbTreiber* db = getDB();
  return db && db->trNaechste(key);
}

bool TdbBase::VorigePrim(std::uint8_t key) {
  TdbTreiber* db = getDB();
  return db && db->trVorige(key);
}

bool TdbBase::Vorige() {
  if (!getDB() || !FindeIntern(true)) return false;
  const bool found = VorigePrim(std::uint8_t(laufindex));
  // The error class is an ISAM result, so it is preserved only for a walk on that driver.
  if (isamDriver())
    reloadKeepingErrorClass(true, true);
  else
    reload_(true, true, false);
  return found;
}

// groupby is set as soon as there is a pair, even when no group was found, and stays set until
// ResetGroupBy.
bool TdbBase::DoGroupBy(int index, const qy::SqlFragment& SQLZusatz, const QString& GroupByZusatz) {
  laufindex = index;
  TdbTreiber* db = getDB();
  const bool found = db && db->trGroupBy(index, SQLZusatz, GroupByZusatz);
  if (db) groupby = true;
  reload_(true, true, false);
  return found;
}

// laufindex is left alone, since the rows of a free SELECT follow no table key; NaechsteSQL
// continues them, not Naechste.
bool TdbBase::DoSQL(const qy::SqlFragment& SQLZusatz) {
  TSqLiteDriver* driver = sqliteDriver();
  if (!driver) return false;
  const bool found = driver->DoSQL(SQLZusatz);
  reload_(true, true, false);
  return found;
}

bool TdbBase::NaechsteSQL() {
  TSqLiteDriver* driver = sqliteDriver();
  if (!driver) return false;
  const bool found = driver->NaechsteSQL();
  reload_(true, true, false);
  return found;
}

bool TdbBase::FindeIntern(bool updateNeuRec) {
  TdbTreiber* db = getDB();
  if (!db) return false;
  // Each SQLite object has its own driver, which no other object moves; the
  // ISAM driver of a table kind is shared by all its objects.
  if (!db->isam()) return true;
  // Finde overwrites laufindex with the main key. In a walk along key 3 with main key 1 it would
  // become 1, and the next step would continue in the wrong order; restoring 3 keeps the walk on
  // its key.
  const int index = laufindex;
  const bool found = Finde(getHauptKeyStr(), getHauptKeyNr(), updateNeuRec, eDBLimit1);
  laufindex = index;
  return found;
}

void* TdbBase::getPRec(bool erzwingen) {
  TdbTreiber* db = getDB();
  return db ? db->trGetPRec(erzwingen) : nullptr;
}

int TdbBase::getWorkRefNr() {
  TdbTreiber* db = getDB();
  return db ? db->trGetWorkRefNr() : 0;
}

QString TdbBase::getCurrentKeyStr(std::uint8_t key) {
  TdbTreiber* db = getDB();
  return db ? db->trBuildkeywithnumber(key) : QString();
}

int TdbBase::UsedRecs() {
  TdbTreiber* db = getDB();
  return db ? db->trUsedRecs() : 0;
}

int TdbBase::RecordCount() {
  TdbTreiber* db = getDB();
  return db ? db->trRecordCount() : 0;
}

int TdbBase::Zaehle(const qy::SqlFragment& sqlzusatz, const QString& distinct) {
  TdbTreiber* db = getDB();
  return db ? db->trZaehle(getHauptKeyNr(), sqlzusatz, distinct) : 0;
}

int TdbBase::ZaehleKeys(int keynr, const QString& lowkey, const QString&) {
  IFDriver* d = isamDriver();
  // Without an ISAM index there are no key entries to count: every row has
  // one.
  if (!d) return Zaehle({}, QStringLiteral("*"));
  // The lock spans the search and the whole walk, so there must be no early return before
  // UnLockFileBlock.
  LockFileBlock();
  int n = 0;
  std::int32_t ref = 0;
  IFDKeyStr key = KeyStrOf(lowkey);
  const std::int32_t found = d->biSearchKey(std::uint16_t(keynr), ref, key);
  if (found == 0 || IsamErrorNr == 10210) {
    // Each pass counts the entry already reached and then moves on. With three entries from
    // lowkey, n becomes 1, 2, 3, and the step after the third sets IsamErrorNr and ends the loop.
    while (IsamErrorNr == 0) {
      ++n;
      d->biNextKey(std::uint16_t(keynr), ref, key);
    }
  }
  UnLockFileBlock();
  return n;
}

// Hands out the key found but leaves UserDatRef at 0, although the search also yields a reference.
// A walk therefore begins with a NaechsteKey call on (0, UserKey). Error 10210 is accepted even
// with an error class set; on other errors UserKey stays unchanged.
bool TdbBase::ErsteKey(int keynr, int& UserDatRef, QString& UserKey) {
  UserDatRef = 0;
  IFDriver* d = isamDriver();
  if (!d) return false;
  std::int32_t ref = 0;
  IFDKeyStr key;
  d->IFDSearchKey(std::uint16_t(keynr), ref, key);
  if (IFDErrorClass != 0 && IsamErrorNr != 10210) return false;
  UserKey = QString::fromLatin1(key);
  return true;
}

// Moves the driver without reloading the record copies. The ISAM branch works on local copies, so
// a failed step leaves the caller's UserDatRef and UserKey as they were.
bool TdbBase::NaechsteKey(int keynr, int& UserDatRef, QString& UserKey) {
  TdbTreiber* db = getDB();
  if (!db) return false;
  if (IFDriver* d = db->isam()) {
    std::int32_t ref = UserDatRef;
    IFDKeyStr key = KeyStrOf(UserKey);
    d->IFDNextKey(std::uint16_t(keynr), ref, key);
    if (IFDErrorClass != 0) return false;
    UserDatRef = ref;
    UserKey = QString::fromLatin1(key);
    return true;
  }
  if (UserDatRef <= 0) {
    // The entry after (UserKey, no record) is the first one not below
    // UserKey.
    int ref = 0;
    QString key = UserKey;
    if (!db->trFindKeyAndRef(keynr, ref, key, 0)) return false;
    UserDatRef = ref;
    UserKey = key;
    return true;
  }
  // trNextKey steps from the driver's current row, so the driver must stand on UserDatRef first.
  // If it is on row 8 and UserDatRef is 5, row 5 is looked up again; if it is already on 5, the
  // lookup is saved. The lookup uses copies to keep the caller's position intact.
  if (db->trGetWorkRefNr() != UserDatRef) {
    int ref = UserDatRef;
    QString key = UserKey;
    if (!db->trFindKeyAndRef(keynr, ref, key, 0)) return false;
  }
  return db->trNextKey(keynr, UserDatRef, UserKey);
}

// The record is found again first, because a shared ISAM driver may stand on another object's
// record, which would then be deleted. If it cannot be found, nothing is deleted. Afterwards both
// copies take what the driver's buffer holds.
bool TdbBase::Loesche() {
  TdbTreiber* db = getDB();
  if (!db || !FindeIntern(true)) return false;
  const bool done = db->trLoesche(false, laufindex);
  reloadKeepingErrorClass(true, true);
  return done;
}

// Searches by key 1 whatever getHauptKeyNr answers, so s must be built for key 1.
bool TdbBase::FindeLoesche(const QString& s) { return Finde(s, 1, true, eDBLimit1) && Loesche(); }

// No reload follows, so the record copies may still show a row that this call has deleted.
bool TdbBase::LoescheSQL(const qy::SqlFragment& sqlzusatz) {
  TdbTreiber* db = getDB();
  return db && db->trLoesche(false, 0, sqlzusatz);
}

bool TdbBase::LeereTabelle(bool loeschen) {
  TdbTreiber* db = getDB();
  return db && db->trLeereTabelle(loeschen);
}

void TdbBase::StartCache(bool schluesselsicher) {
  TdbTreiber* db = getDB();
  if (!db) return;
  db->trStartCache(schluesselsicher);
  cached = true;
}

// cached is cleared even when storing failed, because the batch is over either way; the answer is
// the only sign of the failure.
bool TdbBase::EndCache(bool MitSpeichern) {
  TdbTreiber* db = getDB();
  if (!db) return false;
  const bool stored = db->trEndcache(MitSpeichern);
  cached = false;
  return stored;
}

void TdbBase::SetCacheLimit(int i) {
  if (TdbTreiber* db = getDB()) db->trSetCacheLimit(i);
}

int TdbBase::GetCacheLimit() {
  TdbTreiber* db = getDB();
  return db && db->sqlite() ? db->sqlite()->getCacheLimit() : 0;
}

void TdbBase::LeseSpalten(const QString& spalten) {
  if (TSqLiteDriver* driver = sqliteDriver()) driver->LeseSpalten(spalten);
}

void TdbBase::NurSatzSchreiben(bool an) {
  if (TSqLiteDriver* driver = sqliteDriver()) driver->NurSatzSchreiben(an);
}

enumDBFlushMode TdbBase::getFlushPrim(TdbTreiber* atreiber) {
  TdbTreiber* db = atreiber ? atreiber : getDB();
  IFDriver* d = db ? db->isam() : nullptr;
  return d && !d->IFDGetFlushAfterWrite_() ? eDBFlushNein : eDBFlushJa;
}

// False also means that the mode was already as wanted. A caller that switches back only after
// true therefore leaves an earlier setting untouched.
bool TdbBase::setFlushPrim(TdbTreiber* atreiber, enumDBFlushMode e) {
  TdbTreiber* db = atreiber ? atreiber : getDB();
  IFDriver* d = db ? db->isam() : nullptr;
  if (!d) return false;
  const bool on = e == eDBFlushJa;
  if (d->IFDGetFlushAfterWrite_() == on) return false;
  d->IFDSetFlushAfterWrite_(on);
  return true;
}

void TdbBase::LockFileBlock() {
  if (IFDriver* d = isamDriver()) d->IFDLockFileBlock();
}

void TdbBase::ReadLockFileBlock() {
  if (IFDriver* d = isamDriver()) d->IFDReadLockFileBlock();
}

void TdbBase::UnLockFileBlock() {
  if (IFDriver* d = isamDriver()) d->IFDUnLockFileBlock();
}

void TdbBase::ClearPrim() {
  if (TdbTreiber* db = getDB()) db->trClear();
}

bool TdbBase::AddPrim(enumDBAddTyp Fast, int worklen) {
  TdbTreiber* db = getDB();
  return db && db->trAdd(Fast, worklen);
}

bool TdbBase::ChangePrim(enumDBChangeTyp Fast, int worklen) {
  TdbTreiber* db = getDB();
  return db && db->trChange(Fast, worklen);
}

QString TdbBase::sqlTrenner() const {
  return TreiberTyp == eTreiberIsam ? QString() : QStringLiteral("||");
}

// With mitDSlesen the current row is read again by its reference once grouping is off, which
// refreshes both record copies.
void TdbBase::ResetGroupBy(bool mitDSlesen) {
  groupby = false;
  if (TSqLiteDriver* driver = sqliteDriver()) {
    driver->setGroupBy(false, QString());
    if (mitDSlesen) FindByRef(getWorkRefNr());
  }
}

bool TdbBase::FeldVorhanden(const qy::SqlQuery* DataSet, const QString& Feldname) {
  TdbTreiber* db = getDB();
  return db && db->trFeldVorhanden(DataSet, Feldname);
}

// Reloads with erzwingen set, as the buffer now has to come from the linked row set.
void TdbBase::LinkTable(qy::SqlQuery* DataSet) {
  if (TdbTreiber* db = getDB()) db->trLinkTable(DataSet);
  reload_(true, true, true);
}

void TdbBase::UnLinkTable() {
  if (TdbTreiber* db = getDB()) db->trUnLinkTable();
}

bool TdbBase::ResetDatenbank() {
  TdbTreiber* db = getDB();
  return db && db->trResetDatenbank();
}

void TdbBase::UnterdrueckeSQLMonitor(bool b) {
  if (TdbTreiber* db = getDB()) db->trUnterdrueckeSQLMonitor(b);
}

std::uint8_t TdbBase::wurdeKonvertiert() const {
  return TreiberLocal ? TreiberLocal->wurdekonvertiert : 0;
}

// The path goes in as a quoted SQL string. The alias must match the one NachbereitungCopyAddSQL
// detaches.
QString TdbBase::attachStatement(const QString& path) {
  return QStringLiteral("ATTACH ") + oStrings->QuotedStr(path) + QStringLiteral(" AS SecondaryDB;");
}

void TdbBase::VorbereitungCopyAddSQL(TdbBase* db2) {
  if (CopyVorbereitet || !db2) return;
  // Both batches are stored before attaching; the COMMIT below then ends any transaction still
  // open on either connection.
  EndCache(true);
  db2->EndCache(true);
  TSqLiteDriver* driver = sqliteDriver();
  TSqLiteDriver* other = db2->sqliteDriver();
  if (driver && other) {
    // ATTACH needs the connection outside a transaction.
    for (TSqLiteDriver* d : {driver, other}) {
      auto& connection = d->database()->connection();
      if (connection.inTransaction()) (void)connection.exec(QStringLiteral("COMMIT"));
    }
    auto& connection = driver->database()->connection();
    try {
      if (connection.exec(attachStatement(other->database()->path())))
        CopyVorbereitet = true;
      else
        qy::reportDatabaseError(driver->tableName() + u' ' + connection.lastError());
    } catch (const qy::ConversionError& e) {
      qy::reportDatabaseError(driver->tableName() + u' ' + e.message());
    }
  }
  // Only this object writes. A batch holds the write lock of every attached
  // database too, so db2's own connection must not open one meanwhile: it
  // would wait for the lock this batch holds on its file.
  StartCache(true);
  if (!CopyVorbereitet) db2->StartCache(true);
}

bool TdbBase::CopyAddSQLPrim(TdbBase* db2, const QString& wer, const QString& zusatz) {
  TSqLiteDriver* driver = sqliteDriver();
  TSqLiteDriver* other = db2 ? db2->sqliteDriver() : nullptr;
  return driver && other && driver->Copy(other, wer, zusatz);
}

// Both batches end before the DETACH, because SQLite does not detach a database inside an open
// transaction. A failed DETACH is only reported, and CopyVorbereitet is cleared regardless.
void TdbBase::NachbereitungCopyAddSQL(TdbBase* db2) {
  if (!CopyVorbereitet || !db2) return;
  EndCache(true);
  db2->EndCache(true);
  if (TSqLiteDriver* driver = sqliteDriver()) {
    auto& connection = driver->database()->connection();
    if (!connection.exec(QStringLiteral("DETACH DATABASE SecondaryDB;")))
      qy::reportDatabaseError(driver->tableName() + u' ' + connection.lastError());
  }
  CopyVorbereitet = false;
}

// A 200-byte record over a 120-byte SQLite buffer gives 120, so no copy runs past the buffer. On
// ISAM the size passes unchanged, and the driver's buffer must be at least that large.
std::size_t TdbBase::fit(std::size_t size) {
  const TSqLiteDriver* driver = sqliteDriver();
  return driver ? std::min(size, driver->recordBufferSize()) : size;
}

// The edit copy is filled from the read copy, not from the buffer. With updateNeuRec alone this
// discards edits and returns to the record last read. Bytes beyond the fitted size keep their old
// values, and without a buffer both copies stay as they are.
void TdbBase::reloadRecord(void* readCopy, void* editCopy, std::size_t size, bool updateNeuRec,
                           bool updateIRec, bool erzwingen) {
  size = fit(size);
  const void* buffer = getPRec(erzwingen);
  if (!buffer) return;
  if (updateIRec) std::memcpy(readCopy, buffer, size);
  if (updateNeuRec) std::memcpy(editCopy, readCopy, size);
}

// The buffer is cleared before the edit copy goes in, so nothing of the previous record is added
// with it. When adding fails, both copies are unchanged and the edits can be used again.
bool TdbBase::addRecord(void* editCopy, void* readCopy, std::size_t size, enumDBAddTyp Fast) {
  size = fit(size);
  ClearPrim();
  void* buffer = getPRec(false);
  if (!buffer) return false;
  std::memcpy(buffer, editCopy, size);
  if (!AddPrim(Fast, 0)) return false;
  std::memcpy(editCopy, buffer, size);
  std::memcpy(readCopy, editCopy, size);
  return true;
}

bool TdbBase::changeRecord(const void* editCopy, void* readCopy, std::size_t size,
                           enumDBChangeTyp Fast) {
  size = fit(size);
  // Passing false protects the edit copy: on ISAM the finding reloads, and true would overwrite
  // the very changes about to be written. The lookup uses getHauptKeyStr, so when an edit alters
  // the main key, that method must still give the stored one.
  if (!FindeIntern(false)) return false;
  void* buffer = getPRec(false);
  if (!buffer) return false;
  std::memcpy(buffer, editCopy, size);
  if (!ChangePrim(Fast, 0)) return false;
  std::memcpy(readCopy, editCopy, size);
  return true;
}
