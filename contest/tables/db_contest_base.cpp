/*
 * Keeps a read copy and an edited copy of the current record for each table layout and moves them
 * to and from the driver. The constructor obtains the table and the destructor releases it if this
 * object opened it. In between, copies picks the pair that belongs to Typ, and reloading,
 * changing, adding and clearing work on that pair alone. A kind without a pair has size 0, which
 * these methods test before touching record memory.
 */
#include "contest/tables/db_contest_base.h"

#include <cstring>

#include "contest/tables/dat_contest.h"
#include "contest/tables/tag_numbers.h"
#include "foundation/strings/vqstrings.h"

namespace {

// Relies on the order of enumContest: a kind placed after eContestQSOVarTemp would not be opened
// by the constructor.
bool validKind(enumContest kind) { return kind <= eContestQSOVarTemp; }

}  // namespace

TdbContestBase::TdbContestBase(enumContest Typ_, int Nr, enumTreiberTyp TreiberTyp_)
    : TdbBase(TreiberTyp_), Typ(Typ_), LogNummer(Nr) {
  zeroRecord(iRecContestKopf);
  zeroRecord(neuRecContestKopf);
  zeroRecord(iRecContestKopfZus);
  zeroRecord(neuRecContestKopfZus);
  zeroRecord(iRecContestQSO);
  zeroRecord(neuRecContestQSO);
  zeroRecord(iRecContestQSOVar);
  zeroRecord(neuRecContestQSOVar);
  zeroRecord(iRecContestQSO99);
  zeroRecord(neuRecContestQSO99);
  // If a pair exists already, mitopendb stays false and the destructor leaves the table open for
  // its other users. The call of getDB resolves to this class, even while a derived object is
  // being built.
  if (!getDB() && oDatContest && validKind(Typ))
    mitopendb = oDatContest->Open(enumsetContest{Typ}, Nr, TreiberLocal, TreiberTyp);
}

TdbContestBase::~TdbContestBase() {
  // Kind, driver and TreiberLocal must be the same as at opening, so that the matching pair is
  // closed.
  if (mitopendb && oDatContest)
    oDatContest->Close(enumsetContest{Typ}, false, TreiberLocal, TreiberTyp);
}

TdbTreiber* TdbContestBase::getDB() {
  return oDatContest ? oDatContest->GetDB(Typ, TreiberTyp, TreiberLocal.get()) : nullptr;
}

// The one place that ties a kind to its layout. The pointers lead into this object, and temporary
// kinds share the pair of their permanent layout.
TdbBase::RecordCopies TdbContestBase::copies() {
  switch (Typ) {
    case eContestKopf:
      return {&iRecContestKopf, &neuRecContestKopf, sizeof iRecContestKopf};
    case eContestKopfZus:
      return {&iRecContestKopfZus, &neuRecContestKopfZus, sizeof iRecContestKopfZus};
    case eContestQSO:
    case eContestQSOTemp:
      return {&iRecContestQSO, &neuRecContestQSO, sizeof iRecContestQSO};
    case eContestQSOVar:
    case eContestQSOVarTemp:
      return {&iRecContestQSOVar, &neuRecContestQSOVar, sizeof iRecContestQSOVar};
    case eContestQSO99:
      return {&iRecContestQSO99, &neuRecContestQSO99, sizeof iRecContestQSO99};
  }
  return {};
}

void TdbContestBase::reload_(bool updateNeuRec, bool, bool erzwingen) {
  const RecordCopies c = copies();
  if (c.size > 0) reloadRecord(c.read, c.edit, c.size, updateNeuRec, true, erzwingen);
}

// Reads the read copy, so a number altered in the edited copy does not change which row is meant.
QString TdbContestBase::getHauptKeyStr() {
  std::int32_t nummer = 0;
  switch (Typ) {
    case eContestKopf:
      nummer = iRecContestKopf.Nummer;
      break;
    case eContestKopfZus:
      nummer = iRecContestKopfZus.Nummer;
      break;
    case eContestQSO:
    case eContestQSOTemp:
      nummer = iRecContestQSO.Nummer;
      break;
    case eContestQSO99:
      nummer = iRecContestQSO99.Nummer;
      break;
    case eContestQSOVar:
    case eContestQSOVarTemp:
      // The tagged layout has no fixed number field; the number is parsed from the text of its
      // tag.
      nummer = qy::contest::numberOf(getVarFeld(qy::tagNummer, iRecContestQSOVar));
      break;
  }
  return oStrings->link2KeyStr(nummer, TreiberTyp == eTreiberIsam);
}

// Temporary QSO tables fall under the default together with the header extras.
std::uint8_t TdbContestBase::getHauptKeyNr() {
  switch (Typ) {
    case eContestKopf:
      return 3;
    case eContestQSO:
    case eContestQSO99:
    case eContestQSOVar:
      return 4;
    default:
      return 1;
  }
}

bool TdbContestBase::Change(enumDBChangeTyp Fast) {
  const RecordCopies c = copies();
  return c.size > 0 && changeRecord(c.edit, c.read, c.size, Fast);
}

// The edited copy goes into the driver's buffer, then the row is added. If that fails, both copies
// stay as they were.
bool TdbContestBase::Add(enumDBAddTyp Fast) {
  ClearPrim();
  const RecordCopies c = copies();
  void* buffer = getPRec(false);
  if (c.size == 0 || !buffer) return false;
  std::memcpy(buffer, c.edit, c.size);
  if (!AddPrim(Fast, 0)) return false;
  // The record takes the number of the row the table gave it, whatever
  // number it carried: a later write of the record goes to that row and
  // never renumbers it onto another one.
  if (Typ == eContestQSOVar || Typ == eContestQSOVarTemp) {
    // The number goes in through the setter because its place among the tags is not fixed.
    setclNummer(getWorkRefNr());
  } else {
    // Every fixed layout keeps its number at offset 4.
    std::memcpy(static_cast<char*>(c.edit) + 4, static_cast<const char*>(buffer) + 4, 4);
  }
  if (Typ == eContestKopf) neuRecContestKopf.QSOStruktur = 1;
  // Comes last so that the read copy also receives the number assigned above.
  std::memcpy(c.read, c.edit, c.size);
  return true;
}

void TdbContestBase::Clear() {
  ClearPrim();
  const RecordCopies c = copies();
  if (c.size == 0) return;
  std::memset(c.read, 0, c.size);
  std::memset(c.edit, 0, c.size);
  // Set in the edited copy alone, so after Clear the two copies of a header differ in this field.
  if (Typ == eContestKopf) neuRecContestKopf.QSOStruktur = 1;
}

// A record of the wrong layout is ignored without notice, here and in the overloads below. Nothing
// is written to the table.
void TdbContestBase::setRec(const TContestKopf& T) {
  if (Typ != eContestKopf) return;
  iRecContestKopf = T;
  neuRecContestKopf = T;
}

void TdbContestBase::setRec(const TContestKopfZus& T) {
  if (Typ != eContestKopfZus) return;
  iRecContestKopfZus = T;
  neuRecContestKopfZus = T;
}

void TdbContestBase::setRec__(const TContLog& T) {
  if (Typ != eContestQSO && Typ != eContestQSOTemp) return;
  iRecContestQSO = T;
  neuRecContestQSO = T;
}

void TdbContestBase::setRec__(const TContLogVar& T) {
  if (Typ != eContestQSOVar && Typ != eContestQSOVarTemp) return;
  iRecContestQSOVar = T;
  neuRecContestQSOVar = T;
}

void TdbContestBase::setRec_(const TContLog99& T) {
  if (Typ != eContestQSO99) return;
  iRecContestQSO99 = T;
  neuRecContestQSO99 = T;
}
