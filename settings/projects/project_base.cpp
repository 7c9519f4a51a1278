/*
 * Offers one interface over several kinds of project database record, with Typ deciding in most
 * methods which record is meant. A record lives in up to three places: the driver buffer from
 * getPRec, an iRec copy of the stored state, and a neuRec copy that the setters work on. Change
 * and Add carry the neuRec copy through the buffer to the driver and bring the iRec copy level
 * only after success. They share written, which picks the copies and lengths for the type, with
 * reload_ and Clear. Log fields are numbered from 1, and several lookups fall back on the shared
 * defaults in oProjecte when a field is unset.
 */
#include "settings/projects/project_base.h"

#include <cstring>

#include "foundation/strings/vqstrings.h"
#include "settings/projects/current_projects.h"
#include "settings/projects/project.h"

namespace {

// The definitions 1..100 of the defaults; null before oProjecte exists.
TLBFeld* defaultDefinition(int index) {
  // Field 1 is element 0. The pointer leads into the shared list itself, so a write through it
  // changes the default for every user.
  return oProjecte && index >= 1 && index <= 100 ? &oProjecte->QY3LBFelder[index - 1] : nullptr;
}

TdbProject* currentLogProject() { return oProjecte ? oProjecte->getAktProject() : nullptr; }

// Relies on the record keeping its number in bytes 4 to 7, whatever its type. The memcpy avoids an
// alignment or aliasing problem with the untyped pointer.
std::int32_t autoreAt(const void* record) {
  std::int32_t autore;
  std::memcpy(&autore, static_cast<const char*>(record) + 4, sizeof autore);
  return autore;
}

}  // namespace

// The record members are references into copies_, so copies_ has to be initialised before them.
// The database is opened here only if getDB finds none, and mitopendb remembers that for the
// destructor.
TdbProjectBase::TdbProjectBase(enumProject typ, int Nr, enumTreiberTyp TreiberTyp)
    : TdbBase(TreiberTyp),
      Typ(typ),
      copies_(std::make_unique<qy::project::RecordCopies>()),
      iRecProject(copies_->iRecProject),
      neuRecProject(copies_->neuRecProject),
      iRecAuswertung(copies_->iRecAuswertung),
      neuRecAuswertung(copies_->neuRecAuswertung),
      iRecLabel(copies_->iRecLabel),
      neuRecLabel(copies_->neuRecLabel),
      iRecNotiz(copies_->iRecNotiz),
      neuRecNotiz(copies_->neuRecNotiz),
      LBFelderIntern(copies_->LBFelderIntern) {
  if (!getDB() && oDatProject)
    mitopendb = oDatProject->Open(enumsetProject{Typ}, TreiberLocal, Nr, TreiberTyp);
}

TdbProjectBase::~TdbProjectBase() {
  // Closes only what this object opened itself; a database that was already open stays open for
  // its other users.
  if (mitopendb && oDatProject)
    oDatProject->Close(enumsetProject{Typ}, false, TreiberLocal, TreiberTyp);
}

TdbTreiber* TdbProjectBase::getDB() {
  return oDatProject ? oDatProject->GetDB(Typ, TreiberTyp, TreiberLocal.get()) : nullptr;
}

// Gives the edited copy, the read copy, the full size in memory, the length to store and whether
// that length is allowed. A block of 120 bytes in a project gives kFixedBytes + 120 as length,
// while size stays sizeof(TRecProject). A negative block size, or one above the capacity, makes
// the result invalid.
TdbProjectBase::Written TdbProjectBase::written() {
  using namespace qy::project;
  Written w;
  if (isProject() || Typ == eProjectProjectQy2) {
    w = {&neuRecProject, &iRecProject, sizeof(TRecProject), kFixedBytes + neuRecProject.LBlockGroesse,
         neuRecProject.LBlockGroesse >= 0 && neuRecProject.LBlockGroesse <= kBlockBytes};
  } else if (Typ == eProjectAuswertung) {
    w = {&neuRecAuswertung, &iRecAuswertung, sizeof(TAuswertung), 0, true};
  } else if (isLabel()) {
    w = {&neuRecLabel, &iRecLabel, sizeof(TRecLabel), kLabelFixedBytes + neuRecLabel.LBlockGroesse,
         neuRecLabel.LBlockGroesse >= 0 && neuRecLabel.LBlockGroesse <= kLabelBlockBytes};
  } else if (isNote()) {
    w = {&neuRecNotiz, &iRecNotiz, sizeof(TRecLabelNotiz), kNoteFixedBytes + neuRecNotiz.Laenge,
         neuRecNotiz.Laenge >= 0 && neuRecNotiz.Laenge <= kLabelBlockBytes};
  }
  return w;
}

void TdbProjectBase::reload_(bool updateNeuRec, bool, bool erzwingen) {
  const Written w = written();
  // The second flag of reload_ is ignored, and reloadRecord gets true in its place.
  if (w.edited) reloadRecord(w.read, w.edited, w.size, updateNeuRec, true, erzwingen);
}

// The record must be found first, and an invalid block length stops the call before the buffer is
// touched. The whole struct goes into the buffer, but only w.length is handed to ChangePrim.
bool TdbProjectBase::Change(enumDBChangeTyp Fast) {
  if (!FindeIntern(false) || Typ == eProjectProjectQy2) return false;
  const Written w = written();
  void* buffer = getPRec(false);
  if (!w.edited || !w.valid || !buffer) return false;
  std::memcpy(buffer, w.edited, w.size);
  if (!ChangePrim(Fast, w.length)) return false;
  // Done only after success, so that after a failed write the read copy still shows the old state.
  std::memcpy(w.read, w.edited, w.size);
  return true;
}

bool TdbProjectBase::Add() {
  ClearPrim();
  if (!getDB() || Typ == eProjectProjectQy2) return false;
  const Written w = written();
  void* buffer = getPRec(false);
  if (!w.edited || !w.valid || !buffer) return false;
  std::memcpy(buffer, w.edited, w.size);
  if (!AddPrim(eDBAddStd, w.length)) return false;
  // After the insert the buffer holds the record's number. It is copied into the edited record
  // first, so that the memcpy to the read copy below carries it too.
  const std::int32_t autore = autoreAt(buffer);
  std::memcpy(static_cast<char*>(w.edited) + 4, &autore, sizeof autore);
  std::memcpy(w.read, w.edited, w.size);
  return true;
}

void TdbProjectBase::Clear() {
  ClearPrim();
  // Records of this type keep both copies; only ClearPrim has run for them.
  if (Typ == eProjectProjectQy2) return;
  const Written w = written();
  if (!w.edited) return;
  std::memset(w.edited, 0, w.size);
  std::memset(w.read, 0, w.size);
}

// Builds the key from the iRec copies, so edits not yet stored don't change which record is
// addressed. Labels have a key of three parts, group, name and running number, where the other
// types use autore alone.
QString TdbProjectBase::getHauptKeyStr() {
  const bool isam = getTreiberTyp() == eTreiberIsam;
  if (isProject() || Typ == eProjectProjectQy2) return oStrings->link2KeyStr(iRecProject.autore, isam);
  if (Typ == eProjectAuswertung) return oStrings->link2KeyStr(iRecAuswertung.autore, isam);
  if (isNote()) return oStrings->link2KeyStr(iRecNotiz.autore, isam);
  if (isLabel())
    return oStrings->PadCut(qy::shortText(iRecLabel.Gruppe), 10, isam) + sqlTrenner() +
           oStrings->PadCut(qy::shortText(iRecLabel.Name), 20, isam) + sqlTrenner() +
           oStrings->int2link(iRecLabel.lfdNummer, isam);
  return {};
}

// ---- Identity, descriptor and log defaults ----

int TdbProjectBase::autore() {
  // Reads the edited copy, unlike getHauptKeyStr, so the two can differ while an edit is pending.
  if (isProject() || Typ == eProjectProjectQy2) return neuRecProject.autore;
  if (Typ == eProjectAuswertung) return neuRecAuswertung.autore;
  if (isLabel()) return neuRecLabel.autore;
  if (isNote()) return neuRecNotiz.autore;
  return 0;
}

// The pointer leads into the edited copy, so changes made through it reach the table with the next
// Change or Add. Notes have no such block and give null, which callers must check.
TLLogbuch* TdbProjectBase::getLLP() {
  if (isProject() || Typ == eProjectProjectQy2) return &neuRecProject.LL;
  if (Typ == eProjectAuswertung) return &neuRecAuswertung.LL;
  if (isLabel()) return &neuRecLabel.LL;
  return nullptr;
}

TLLogbuch TdbProjectBase::getLL_() {
  TLLogbuch LL;
  // Types without a log block return this zeroed value instead of uninitialised memory.
  zeroRecord(LL);
  if (const TLLogbuch* p = getLLP()) LL = *p;
  return LL;
}

void TdbProjectBase::setLL(const TLLogbuch& LL) {
  if (TLLogbuch* p = getLLP()) *p = LL;
}

// An eProjectAuswertung record has no defaults of its own here and borrows those of the current
// project. The result is null when there is no current project.
TLogVorgabe* TdbProjectBase::getLogVorgabeP() {
  if (isProject() || Typ == eProjectProjectQy2) return &neuRecProject.LogVorgabe;
  if (Typ == eProjectAuswertung)
    if (TdbProject* current = currentLogProject()) return current->getLogVorgabeP();
  return nullptr;
}

TLogBuchY2000* TdbProjectBase::getLogVorgabePL() {
  TLogVorgabe* p = getLogVorgabeP();
  return p ? &p->L_ : nullptr;
}

TLogVorgabe TdbProjectBase::getLogVorgabe_() {
  TLogVorgabe LV;
  zeroRecord(LV);
  if (const TLogVorgabe* p = getLogVorgabeP()) LV = *p;
  return LV;
}

void TdbProjectBase::setLogVorgabe(const TLogVorgabe& LV) {
  if (isProject() || Typ == eProjectProjectQy2)
    neuRecProject.LogVorgabe = LV;
  else if (Typ == eProjectAuswertung)
    if (TdbProject* current = currentLogProject()) current->setLogVorgabe(LV);
}

// ---- Single-mode lists and the export address ----

QString TdbProjectBase::getStabEinzelModi(int index) {
  // Valid positions are 1 to 30, stored at 0 to 29; others give an empty string.
  if (index < 1 || index > 30) return {};
  if (isProject()) return qy::shortText(neuRecProject.stabEinzelModi[index - 1]);
  if (Typ == eProjectAuswertung)
    if (TdbProject* current = currentLogProject()) return current->getStabEinzelModi(index);
  return {};
}

void TdbProjectBase::setStabEinzelModi(int index, const QString& s) {
  // Only projects are written. An eProjectAuswertung record reads the current project's list but
  // doesn't change it.
  if (index >= 1 && index <= 30 && isProject())
    qy::setShortText(neuRecProject.stabEinzelModi[index - 1], s);
}

QString TdbProjectBase::getStatalleEinzelModi(int index) {
  return index >= 1 && index <= 30 && isProject()
             ? qy::shortText(neuRecProject.statalleEinzelModi[index - 1])
             : QString();
}

void TdbProjectBase::setStatalleEinzelModi(int index, const QString& s) {
  if (index >= 1 && index <= 30 && isProject())
    qy::setShortText(neuRecProject.statalleEinzelModi[index - 1], s);
}

QString TdbProjectBase::exportnachadresse() {
  if (isProject())
    return qy::shortText(neuRecProject.exportnachadresse1) +
           qy::shortText(neuRecProject.exportnachadresse2);
  if (Typ == eProjectAuswertung) return qy::shortText(neuRecAuswertung.exportnachadresse);
  return {};
}

void TdbProjectBase::setExportnachAdresse(const QString& s) {
  if (isProject()) {
    // A project splits the address over two fields: 45 characters become 30 and 15. With 30 or
    // fewer the second part is empty, and it is still set so that no old remainder is joined on by
    // exportnachadresse.
    qy::setShortText(neuRecProject.exportnachadresse1, s.left(30));
    qy::setShortText(neuRecProject.exportnachadresse2, s.mid(30));
  } else if (Typ == eProjectAuswertung) {
    qy::setShortText(neuRecAuswertung.exportnachadresse, s);
  }
}

// ---- Log field definitions ----

int TdbProjectBase::LBFeldMin() const {
  // Types without log fields get the range 0 to 0, which a loop would still enter once, so callers
  // must rule those types out first.
  return isProject() || Typ == eProjectAuswertung || isLabel() ? 1 : 0;
}

int TdbProjectBase::LBFeldMax() const {
  if (isProject() || Typ == eProjectAuswertung) return 60;
  return isLabel() ? 100 : 0;
}

// Wert 0 marks an unset field. The numbers run over two arrays: 1 to 50 in LBFelder_50 and 51 to
// 60 in LBFelder_10, so field 53 is LBFelder_10[2].
TLBFeld* TdbProjectBase::getLBFeldP(int index, bool) {
  if (isProject()) {
    if (index >= 1 && index <= 50) {
      TLBFeld& own = neuRecProject.LBFelder_50[index - 1];
      if (own.Wert != 0) return &own;
      TLBFeld* fallback = defaultDefinition(index);
      // Looking up an unset field fills the slot in the edited record, so a mere read can alter
      // what the next Change stores. Fields 51 to 60 are not filled this way.
      if (fallback) own = *fallback;
      return fallback;
    }
    if (index >= 51 && index <= 60) {
      TLBFeld& own = neuRecProject.LBFelder_10[index - 51];
      return own.Wert != 0 ? &own : defaultDefinition(index);
    }
    return nullptr;
  }
  if (Typ == eProjectAuswertung) {
    // No default is used here; the caller may get an entry whose Wert is 0.
    if (index >= 1 && index <= 50) return &neuRecAuswertung.LBFelder_50[index - 1];
    if (index >= 51 && index <= 60) {
      TLBFeld& own = neuRecAuswertung.LBFelder_10[index - 51];
      return own.Wert != 0 ? &own : defaultDefinition(index);
    }
    return nullptr;
  }
  return isLabel() ? defaultDefinition(index) : nullptr;
}

TLBFeld TdbProjectBase::getLBFeld(int index, bool EGB) {
  TLBFeld feld;
  zeroRecord(feld);
  if (const TLBFeld* p = getLBFeldP(index, EGB)) feld = *p;
  return feld;
}

// The target must have room for 100 entries. Entries 0 to 49 come from the record, 50 to 59 from
// the record or the defaults, and 60 to 99 stay zero. The source is the driver buffer or the read
// copy, so pending edits in neuRecProject don't show.
void TdbProjectBase::PackLBFelder(TLBFeld* aLBFelder) {
  if (!isProject()) return;
  const auto* source = static_cast<const TRecProject*>(getPRec(false));
  if (!source) source = &iRecProject;
  std::memset(static_cast<void*>(aLBFelder), 0, sizeof(TLBFelderQY3_100));
  std::memcpy(static_cast<void*>(aLBFelder), source->LBFelder_50, sizeof(TLBFelderQY3_50));
  // The first entry decides for all ten: if field 51 is set, fields 52 to 60 are taken from the
  // record even when unset. getLBFeldP decides field by field instead.
  if (source->LBFelder_10[0].Wert != 0)
    std::memcpy(static_cast<void*>(aLBFelder + 50), source->LBFelder_10, sizeof(TLBFelderQY3_10));
  else if (oProjecte)
    std::memcpy(static_cast<void*>(aLBFelder + 50), &oProjecte->QY3LBFelder[50],
                sizeof(TLBFelderQY3_10));
  packedFrom_ = autoreAt(source);
}

TLBFeld* TdbProjectBase::getLBFelderP(bool EGB) {
  if (isProject()) {
    // Packed again when the object stands on another record than the one
    // the list was packed from, so that it never serves another log's
    // fields.
    const void* buffer = getPRec(false);
    // Uses the same fallback as PackLBFelder, so the number compared with packedFrom_ belongs to
    // the record that would be packed.
    const std::int32_t current = buffer ? autoreAt(buffer) : iRecProject.autore;
    if (LBFelderIntern[0].Wert == 0 || current != packedFrom_) PackLBFelder(LBFelderIntern);
    return LBFelderIntern;
  }
  if (Typ == eProjectAuswertung) {
    // Only fields 48 to 50, at elements 47 to 49, depend on EGB: with it unset ones are
    // initialised, without it their key length is set to 0.
    for (int n = 48; n <= 50; ++n) {
      TLBFeld& feld = LBFelderIntern[n - 1];
      if (EGB) {
        if (feld.Wert == 0 && oProjecte) oProjecte->InitProjectQY3(std::uint8_t(n), LBFelderIntern, eProjectAuswertung);
      } else {
        feld.keylen = 0;
      }
    }
    return LBFelderIntern;
  }
  // Labels get the shared default list itself, not a copy.
  return isLabel() && oProjecte ? oProjecte->QY3LBFelder : nullptr;
}

std::array<TLBFeld, 100> TdbProjectBase::getLBFelder(bool EGB) {
  std::array<TLBFeld, 100> felder;
  std::memset(static_cast<void*>(felder.data()), 0, sizeof felder);
  // Copies 100 entries, so each list getLBFelderP returns must be that long.
  if (const TLBFeld* p = getLBFelderP(EGB)) std::memcpy(static_cast<void*>(felder.data()), p, sizeof felder);
  return felder;
}

// Reads 60 entries from the caller's list and ignores any beyond them. Only the edited copy
// changes.
void TdbProjectBase::setLBFelder(const TLBFeld* felder) {
  if (isProject()) {
    std::memcpy(static_cast<void*>(neuRecProject.LBFelder_50), felder, sizeof(TLBFelderQY3_50));
    std::memcpy(static_cast<void*>(neuRecProject.LBFelder_10), felder + 50, sizeof(TLBFelderQY3_10));
  } else if (Typ == eProjectAuswertung) {
    std::memcpy(static_cast<void*>(neuRecAuswertung.LBFelder_50), felder, sizeof(TLBFelderQY3_50));
    std::memcpy(static_cast<void*>(neuRecAuswertung.LBFelder_10), felder + 50,
                sizeof(TLBFelderQY3_10));
  }
}

int TdbProjectBase::GlobCNr2LBFeldNr(int GlobCNr, bool EGB) {
  // Needed because the field range of other types is 0 to 0 and the loop would run once.
  if (!isProject() && Typ != eProjectAuswertung && !isLabel()) return -1;
  for (int i = LBFeldMin(); i <= LBFeldMax(); ++i) {
    const TLBFeld* feld = getLBFeldP(i, EGB);
    // The lowest number wins if several fields share the value. For a project, the search also
    // fills unset slots from the defaults on its way, through getLBFeldP.
    if (feld && feld->Wert == GlobCNr) return i;
  }
  return -1;
}
