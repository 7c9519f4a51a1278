/*
 * Keeps the current record of one log-book table in two copies, a read one and an edited one,
 * whose layout follows from the table's kind. reload_ fills them from the driver's buffer; Change
 * and Add go the other way, from the edited copy through the buffer into the table, and then bring
 * the read copy level. Once LockDB has set both the driver and its record, Change, Add and Clear
 * skip the copies and act on the driver directly. The destructor closes the table only if the
 * constructor opened it.
 */
#include "logbook/store/db_qso_base.h"

#include <cstring>

#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "logbook/tables/dat_qso.h"
#include "refdata/prefix/call_analyser.h"
#include "settings/projects/project.h"

// The reference members bind into the block records_ points to, so records_ has to stay declared
// before them in the class: members are initialised in order of declaration, not of this list.
TdbQSOBase::TdbQSOBase(TdbProject* dbProjectFest_, enumQSO Typ_, const QString& DName,
                       enumTreiberTyp TreiberTyp_, bool keinTest)
    : TdbBase(TreiberTyp_),
      dbProjectFest(dbProjectFest_),
      Typ(Typ_),
      records_(std::make_unique<Records>()),
      iRecQy3(records_->iRecQy3),
      neuRecQy3(records_->neuRecQy3),
      iRecY2000(records_->iRecY2000),
      neuRecY2000(records_->neuRecY2000),
      iRecQSLviaQy2(records_->iRecQSLviaQy2),
      neuRecQSLviaQy2(records_->neuRecQSLviaQy2),
      iRecLognotiz(records_->iRecLognotiz),
      neuRecLognotiz(records_->neuRecLognotiz),
      keintest(keinTest) {
  std::memset(static_cast<void*>(records_.get()), 0, sizeof(Records));
  // While this flag is set, getDB passes false as its last argument. A missing driver is an
  // expected case here, since the next step then opens the table.
  ohnegetDBMeldung = true;
  if (!getDB() && oDatQSO)
    mitopendb = oDatQSO->Open(dbProjectFest, enumsetQSO{Typ}, TreiberLocal, DName, TreiberTyp,
                              !keintest);
  ohnegetDBMeldung = false;
}

TdbQSOBase::~TdbQSOBase() {
  if (mitopendb && oDatQSO)
    oDatQSO->Close(dbProjectFest, enumsetQSO{Typ}, false, TreiberLocal, TreiberTyp, !keintest);
}

TdbTreiber* TdbQSOBase::getDB() {
  if (Typ == eQSOLQY3 && LockedDrv) return LockedDrv;
  return oDatQSO ? oDatQSO->getDB(dbProjectFest, Typ, TreiberTyp, TreiberLocal, !keintest,
                                  !ohnegetDBMeldung)
                 : nullptr;
}

TdbQSOBase::Group TdbQSOBase::group() const {
  switch (Typ) {
    case eQSOLY2000:
    case eQSOQY2000:
      return Group::Older;
    case eQSOQSLviaQy2:
      return Group::QSLvia;
    case eQSOLogNotiz:
      return Group::LogNote;
    case eQSOLB6:
      return Group::ColumnTable;
    case eQSOImportY98:
      return Group::Import;
    // A kind not named above counts as tagged and is handled as TLogbuchHl, so a new kind with
    // another layout needs its own case.
    default:
      return Group::Tagged;
  }
}

TdbQSOBase::Copies TdbQSOBase::copies() {
  switch (group()) {
    case Group::Tagged:
    case Group::ColumnTable:
      return {&iRecQy3, &neuRecQy3, sizeof(TLogbuchHl)};
    case Group::Older:
      return {&iRecY2000, &neuRecY2000, sizeof(TLogBuchY2000)};
    case Group::QSLvia:
      return {&iRecQSLviaQy2, &neuRecQSLviaQy2, sizeof(TQSLvia)};
    case Group::LogNote:
      return {&iRecLognotiz, &neuRecLognotiz, sizeof(TLogNotiz)};
    case Group::Import:
      break;
  }
  return {};
}

void TdbQSOBase::reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) {
  if (!updateNeuRec && !updateIRec) return;
  // copies() does name a TLogbuchHl pair for the column table, so without this test its buffer
  // would be copied as that layout.
  if (group() == Group::ColumnTable || group() == Group::Import) return;
  const void* buffer = getPRec(erzwingen);
  if (!buffer) return;
  const Copies c = copies();
  if (updateIRec) std::memcpy(c.read, buffer, c.size);
  if (updateNeuRec) std::memcpy(c.edit, buffer, c.size);
}

std::uint8_t TdbQSOBase::getHauptKeyNr() { return group() == Group::Older ? 2 : 1; }

// Built from the read copies, so the key still names the record as loaded while the edited copy
// already has new values. Only on ISAM is the call brought to width 14.
QString TdbQSOBase::getHauptKeyStr() {
  const bool isam = TreiberTyp == eTreiberIsam;
  const QString sep = sqlTrenner();
  const auto call14 = [isam](const QString& call) {
    return isam ? oStrings->PadCut(call, 14, true) : call;
  };
  const auto dateTime = [&](std::int32_t d, std::int32_t t) {
    return oDates->DateToSortString(d, isam) + sep + oDates->TimeToSortString(t, isam);
  };
  switch (group()) {
    case Group::Tagged:
    case Group::ColumnTable:
      return oStrings->link2KeyStr(iRecQy3.autore, isam);
    case Group::Older:
      return call14(oPrefix ? oPrefix->CallAusCall(qy::shortText(iRecY2000.amCall), false, nullptr)
                            : qy::shortText(iRecY2000.amCall)) +
             sep + dateTime(iRecY2000.amDatum, iRecY2000.amUTCf);
    case Group::QSLvia:
      return call14(qy::shortText(iRecQSLviaQy2.qvCall)) + sep +
             dateTime(iRecQSLviaQy2.qvDatum, iRecQSLviaQy2.qvZeit);
    case Group::LogNote:
      return oStrings->link2KeyStr(iRecLognotiz.lnLogB, isam) + sep +
             call14(qy::shortText(iRecLognotiz.lnCall)) + sep +
             dateTime(iRecLognotiz.lnDate, iRecLognotiz.lnTime);
    case Group::Import:
      break;
  }
  return {};
}

int TdbQSOBase::writeLength(const TLogbuchHl& r) {
  const int dateiTyp = dbProjectFest ? dbProjectFest->getLL_().DateiTyp : 9;
  return qy::logbook::storedLength(r, dateiTyp);
}

bool TdbQSOBase::writeBound(bool add, int fast) {
  const int length = writeLength(*LockedRec);
  return add ? LockedDrv->trAdd(enumDBAddTyp(fast), length)
             : LockedDrv->trChange(enumDBChangeTyp(fast), length);
}

bool TdbQSOBase::Change(enumDBChangeTyp Fast) {
  if (LockedDrv && LockedRec) return writeBound(false, Fast);
  if (group() == Group::ColumnTable || group() == Group::Import) return false;
  if (!FindeIntern(false)) return false;
  void* buffer = getPRec(false);
  if (!buffer) return false;
  const Copies c = copies();
  // The read copy follows only after ChangePrim succeeds; after a failure it still holds the old
  // record, though the driver's buffer already has the edited bytes.
  std::memcpy(buffer, c.edit, c.size);
  const int length = group() == Group::Tagged ? writeLength(neuRecQy3) : 0;
  if (!ChangePrim(Fast, length)) return false;
  std::memcpy(c.read, c.edit, c.size);
  return true;
}

bool TdbQSOBase::Add(enumDBAddTyp Fast) {
  if (LockedDrv && LockedRec) return writeBound(true, Fast);
  ClearPrim();
  if (!getDB() || group() == Group::ColumnTable || group() == Group::Import) return false;
  void* buffer = getPRec(false);
  if (!buffer) return false;
  const Copies c = copies();
  std::memcpy(buffer, c.edit, c.size);
  const int length = group() == Group::Tagged ? writeLength(neuRecQy3) : 0;
  if (!AddPrim(Fast, length)) return false;
  // The new number is known only after AddPrim and goes into the edited copy before the copying
  // below, so both copies carry it. ISAM has it in the buffer's record; otherwise it comes from
  // getWorkRefNr without its sign, so -120 becomes 120.
  if (group() == Group::Tagged)
    neuRecQy3.autore = TreiberTyp == eTreiberIsam ? static_cast<PLogbuchHl>(buffer)->autore
                                                  : std::abs(getWorkRefNr());
  std::memcpy(c.read, c.edit, c.size);
  return true;
}

void TdbQSOBase::Clear() {
  if (LockedDrv && LockedRec) {
    LockedDrv->trClear();
    return;
  }
  ClearPrim();
  const Copies c = copies();
  if (c.size == 0) return;
  std::memset(c.read, 0, c.size);
  std::memset(c.edit, 0, c.size);
}

void TdbQSOBase::LockDB(bool) {
  if (TreiberTyp != eTreiberIsam || !oDatQSO) return;
  LockedDrv = getDB();
  LockedRec = oDatQSO->getRecLogbuchHl(dbProjectFest, eLbLog, TreiberTyp, TreiberLocal);
}

// Null for an unbound object off SQLite; getAktRec then falls back to the edited copy, and
// GetDBRec to the driver's buffer for the log kind.
PLogbuchHl TdbQSOBase::getAktRecPrim() {
  return TreiberTyp == eTreiberSQLite ? &neuRecQy3 : LockedRec;
}

TLogbuchHl& TdbQSOBase::getAktRec() {
  PLogbuchHl p = getAktRecPrim();
  return p ? *p : neuRecQy3;
}

PLogbuchHl TdbQSOBase::GetDBRec() {
  if (PLogbuchHl p = getAktRecPrim()) return p;
  return Typ == eQSOLQY3 ? static_cast<PLogbuchHl>(getPRec(false)) : nullptr;
}

char TdbQSOBase::Abgleich() { return group() == Group::Tagged ? neuRecQy3.abgleich : '\0'; }

void TdbQSOBase::setAbgleich(char c) {
  if (group() == Group::Tagged) neuRecQy3.abgleich = c;
}

TLogbuchHl TdbQSOBase::getRecQy3() { return getAktRec(); }

void TdbQSOBase::setRec(const TLogbuchHl& r) {
  TLogbuchHl copy = r;  // r may be one of the copies
  getAktRec() = copy;
  neuRecQy3 = copy;
  iRecQy3 = copy;
}

void TdbQSOBase::setRec(const TLogBuchY2000& r) {
  neuRecY2000 = r;
  iRecY2000 = r;
}

int TdbQSOBase::getAutore() { return getAktRec().autore; }

QString TdbQSOBase::getLogNotiz() const {
  if (Typ != eQSOLogNotiz) return {};
  QString note;
  // lnNote is a short string: the text starts after its length byte.
  for (int i = 1; i < 282; ++i) {
    // Unsigned, so that bytes from 128 on become the character of the same code: 0xE4 gives
    // U+00E4. The index ends at 281, which is also the longest note returned.
    const unsigned char b = neuRecLognotiz.lnNote[i];
    if (b == 0 || b == 26) break;
    note += QChar(char16_t(b));
  }
  return note;
}
