/*
 * Moves one settings record between its table and two memory copies, the read one and the edited
 * one. The kind given at construction selects the record, and own() and ownSize() turn it into an
 * address and a length, so loading, changing, adding and clearing share the same untyped code. The
 * constructor opens the table only when no driver is there, and the destructor closes only what
 * was opened here.
 */
#include "settings/db_setup.h"

#include <cstring>

#include "foundation/strings/vqstrings.h"

TdbSetupBase::TdbSetupBase(enumSetup Typ_, enumTreiberTyp TreiberTyp_)
    : TdbBase(TreiberTyp_),
      Typ(Typ_),
      iRec(std::make_unique<Records>()),
      neuRec(std::make_unique<Records>()) {
  zeroRecord(*iRec);
  zeroRecord(*neuRec);
  // mitopendb remembers a successful open, so a table that was already open stays open when this
  // object goes.
  if (!getDB() && oDatSetup) mitopendb = oDatSetup->Open__(enumsetSetup{Typ}, TreiberLocal, TreiberTyp);
}

TdbSetupBase::~TdbSetupBase() {
  if (mitopendb && oDatSetup) oDatSetup->Close__(enumsetSetup{Typ}, false, TreiberLocal, TreiberTyp);
}

TdbTreiber* TdbSetupBase::getDB() {
  return oDatSetup ? oDatSetup->GetDB(Typ, TreiberTyp, TreiberLocal.get()) : nullptr;
}

// Returns nullptr for a value outside the four kinds; the callers test for that and then do
// nothing.
void* TdbSetupBase::own(Records& r) const {
  switch (Typ) {
    case eSetupQy:
      return &r.SetupQy;
    case eSetupQyZus:
      return &r.SetupQYZus;
    case eSetupTm:
      return &r.SetupTM;
    case eSetupTl:
      return &r.SetupTL;
  }
  return nullptr;
}

// Must name the same record type as own() for each kind: too large a size would make Clear()
// overwrite the neighbouring records.
std::size_t TdbSetupBase::ownSize() const {
  switch (Typ) {
    case eSetupQy:
      return sizeof(TSetupQy);
    case eSetupQyZus:
      return sizeof(TSetupQyZus);
    case eSetupTm:
      return sizeof(TSetupTm);
    case eSetupTl:
      return sizeof(TSetupTl);
  }
  return 0;
}

void TdbSetupBase::reload_(bool updateNeuRec, bool, bool erzwingen) {
  if (void* read = own(*iRec))
    reloadRecord(read, own(*neuRec), ownSize(), updateNeuRec, true, erzwingen);
}

QString TdbSetupBase::getHauptKeyStr() {
  const void* read = own(*iRec);
  // Bytes 0 to 3 hold the mark and bytes 4 to 7 the number; without a record the number stays 0.
  std::int32_t autore = 0;
  // Every settings record begins with the deletion mark and the record number.
  if (read) std::memcpy(&autore, static_cast<const char*>(read) + 4, sizeof autore);
  return oStrings->link2KeyStr(autore, TreiberTyp == eTreiberIsam);
}

bool TdbSetupBase::Change(enumDBChangeTyp Fast) {
  void* edited = own(*neuRec);
  return edited && changeRecord(edited, own(*iRec), ownSize(), Fast);
}

bool TdbSetupBase::Add() {
  void* edited = own(*neuRec);
  return edited && addRecord(edited, own(*iRec), ownSize(), eDBAddStd);
}

void TdbSetupBase::Clear() {
  ClearPrim();
  if (void* read = own(*iRec)) std::memset(read, 0, ownSize());
  if (void* edited = own(*neuRec)) std::memset(edited, 0, ownSize());
}

// The member pointer selects the same field in both copies, so they start out equal.
template <class Rec>
void TdbSetupBase::setOwn(enumSetup kind, Rec Records::*field, const Rec& rec) {
  if (Typ != kind) return;
  (*iRec).*field = rec;
  (*neuRec).*field = rec;
}

void TdbSetupBase::setRec(const TSetupQy& rec) { setOwn(eSetupQy, &Records::SetupQy, rec); }
void TdbSetupBase::setRec(const TSetupQyZus& rec) { setOwn(eSetupQyZus, &Records::SetupQYZus, rec); }
void TdbSetupBase::setRec(const TSetupTm& rec) { setOwn(eSetupTm, &Records::SetupTM, rec); }
void TdbSetupBase::setRec(const TSetupTl& rec) { setOwn(eSetupTl, &Records::SetupTL, rec); }
