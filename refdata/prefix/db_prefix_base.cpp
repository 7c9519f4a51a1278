/*
 * Joins the driver that oDatPrefix keeps for a table kind to the object's pair of record buffers.
 * The constructor opens the table only where getDB finds no driver, and the destructor undoes just
 * that open. Reads go into the current record and on request on into the edited one; Change and
 * Add go the other way. Each write ends in the tableWritten hook, whether it succeeded or not.
 */
#include "refdata/prefix/db_prefix_base.h"

#include "foundation/strings/vqstrings.h"
#include "refdata/prefix/dat_prefix.h"

TdbPrefixBase::TdbPrefixBase(enumPrefix Typ, enumTreiberTyp TreiberTyp)
    : TdbBase(TreiberTyp), qy::PrefixRecordBuffers(Typ) {
  // During construction getDB runs in this class's version, even for a derived object.
  if (!getDB() && oDatPrefix) mitopendb = oDatPrefix->Open({Typ}, TreiberLocal, TreiberTyp);
}

TdbPrefixBase::~TdbPrefixBase() {
  if (mitopendb && oDatPrefix) oDatPrefix->Close({GetTyp()}, false, TreiberLocal, TreiberTyp);
}

TdbTreiber* TdbPrefixBase::getDB() {
  return oDatPrefix ? oDatPrefix->GetDB(GetTyp(), TreiberTyp, TreiberLocal.get()) : nullptr;
}

void TdbPrefixBase::reload_(bool updateNeuRec, bool, bool erzwingen) {
  const std::span<std::byte> current = currentRecord();
  // Both buffers are handled with the one length, so the current and edited records of a kind must
  // be equally large.
  reloadRecord(current.data(), editedRecord().data(), current.size(), updateNeuRec, true,
               erzwingen);
}

bool TdbPrefixBase::Erste(int index, enumDBLimitTyp dbLimit, const qy::SqlFragment& SQLZusatz) {
  return TdbBase::Erste(index == 0 ? getHauptKeyNr() : index, dbLimit, SQLZusatz);
}

std::uint8_t TdbPrefixBase::getHauptKeyNr() {
  // These numbers must match the key lists: BuildKeyPrefix builds the link key of autore under 15,
  // BuildKeyPrefixEig under 14 and BuildKeyPrefixCty under 3.
  switch (GetTyp()) {
    case ePrefix:
    case ePrefixAll:
      return 15;
    case ePrefixEig:
    case ePrefixSpecial:
      return 14;
    case ePrefixCty:
      return 3;
    case ePrefixPos:
    case ePrefixADIFFarbe:
      break;
  }
  return 1;
}

QString TdbPrefixBase::getHauptKeyStr() {
  int nr = 0;
  switch (GetTyp()) {
    case ePrefix:
    case ePrefixAll:
      nr = iRecPrefix.autore;
      break;
    case ePrefixEig:
    case ePrefixSpecial:
      nr = iRecPrefixEig.autore;
      break;
    case ePrefixCty:
      nr = iRecPrefixCty.autore;
      break;
    case ePrefixPos:
      nr = iRecPrefixPos.autore;
      break;
    case ePrefixADIFFarbe:
      nr = iRecADIF.Nr;
      break;
  }
  return oStrings->link2KeyStr(nr, TreiberTyp == eTreiberIsam);
}

bool TdbPrefixBase::Change(enumDBChangeTyp Fast) {
  const std::span<std::byte> current = currentRecord();
  // The edited record comes first here, the reverse of reload_; swapping the two would store the
  // old contents.
  const bool done = changeRecord(editedRecord().data(), current.data(), current.size(), Fast);
  tableWritten();
  return done;
}

bool TdbPrefixBase::Add(enumDBAddTyp Fast) {
  const std::span<std::byte> current = currentRecord();
  const bool done = addRecord(editedRecord().data(), current.data(), current.size(), Fast);
  tableWritten();
  return done;
}

bool TdbPrefixBase::Loesche() {
  const bool done = TdbBase::Loesche();
  tableWritten();
  return done;
}

bool TdbPrefixBase::LeereTabelle(bool loeschen) {
  const bool done = TdbBase::LeereTabelle(loeschen);
  tableWritten();
  return done;
}

void TdbPrefixBase::Clear() {
  ClearPrim();
  clearBuffers();
}
