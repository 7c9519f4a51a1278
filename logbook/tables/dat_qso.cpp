/*
 * Opens, closes and hands out the driver pairs behind the log-book tables of a project. The log,
 * the second log path and the two working lists keep one pair per project in slot arrays, while
 * each of the other tables has a single pair shared by all projects. An open claims a slot and
 * stores its index in the project object; closing and fetching go by that stored index, so for
 * these kinds they depend on an earlier open. Opening a log of file type 9 can also start the
 * correction run, which is guarded by a flag and by the name of the last corrected project.
 */
#include "logbook/tables/dat_qso.h"

#include <cstddef>

#include "foundation/messages/vqmessage.h"
#include "foundation/strings/vqstrings.h"
#include "logbook/tables/log_correction.h"
#include "settings/projects/project.h"
#include "storage/database/sql_names.h"

ToDatQSO* oDatQSO = nullptr;

namespace {

// Open and Close walk this list and test each entry against the caller's set, so the order does
// not depend on how the set was built. A kind that is not listed here would be skipped by both
// without an error.
constexpr enumQSO openOrder[] = {eQSOLQY3,     eQSOLQy3_2, eQSOLDXAW,  eQSOLUndo,
                                 eQSOQSLviaQy2, eQSOLogNotiz, eQSOQQY3, eQSOQQy3_2,
                                 eQSOLY2000,   eQSOQY2000};

// A label project's slot text: its group in 10 characters and its name in
// 20.
QString labelSlotName(TdbProject* p) {
  // The fixed widths make the text comparable: openKind stores it in the slot and findSlot
  // compares against it. Two label projects that agree in these 30 characters therefore share a
  // slot.
  return oStrings->PadCut(p->Gruppe(), 10, true) + oStrings->PadCut(p->Name(), 20, true);
}

// The name of the last project whose log was corrected in this run.
QString& lastCorrected() {
  // Only one name is kept. Opening the logs of A, B and then A again can run the correction for A
  // twice.
  static QString name;
  return name;
}

}  // namespace

namespace qy::logbook {

bool isOlderGeneration(TdbProject* p) {
  // No project counts as the current generation, so getEnumQSO also accepts null.
  return p && p->LogbuchProgramm() == QStringLiteral("QUILLORY");
}

// Slots count from 1, so 0 can stand for "no slot" here, and callers must check the range before
// they index the array.
int rememberedSlot(TdbProject* p, enumQSO kind) {
  if (!p) return 0;
  switch (kind) {
    case eQSOLQY3:
      return p->getLogitemindex();
    case eQSOLQy3_2:
      return p->getLog2itemindex();
    case eQSOQQY3:
      return p->getQsoitemindex();
    case eQSOQQy3_2:
      return p->getQso2itemindex();
    default:
      return 0;
  }
}

// Unlike rememberedSlot this needs a project; openKind calls it only after Open has refused null.
void rememberSlot(TdbProject* p, enumQSO kind, int slot) {
  switch (kind) {
    case eQSOLQY3:
      p->setLogitemindex(slot);
      break;
    case eQSOLQy3_2:
      p->setLog2itemindex(slot);
      break;
    case eQSOQQY3:
      p->setQsoitemindex(slot);
      break;
    case eQSOQQy3_2:
      p->setQso2itemindex(slot);
      break;
    default:
      break;
  }
}

}  // namespace qy::logbook

using namespace qy::logbook;

// A new binder forgets the last corrected project, so the first log of file type 9 it opens is
// corrected again.
ToDatQSO::ToDatQSO() { lastCorrected().clear(); }

// The null answer also serves as the test for a slot kind in openKind, findSlot and
// startIsamTable. A new slot kind needs its case here and in rememberedSlot and rememberSlot, or
// its table cannot be reached after the open.
arrLogDriverItem* ToDatQSO::slotsOf(enumQSO kind) {
  switch (kind) {
    case eQSOLQY3:
      return &arrTreiberLogbuchHl;
    case eQSOQQY3:
      return &arrTreiberQSOHl;
    case eQSOQQy3_2:
      return &arrTreiberQSO2Hl;
    case eQSOLQy3_2:
      return &arrTreiberLogbuchHl_2;
    default:
      return nullptr;
  }
}

// Returns the address of the owning pointer, not the driver, so that opening and closing can fill
// or empty the member itself. No kind is answered both here and by slotsOf.
std::unique_ptr<TdbTreiber>* ToDatQSO::ownPair(enumQSO kind) {
  switch (kind) {
    case eQSOLDXAW:
      return &dbTreiberLogbuchHldxaw;
    case eQSOLUndo:
      return &dbTreiberLogbuchHlUndo;
    case eQSOLY2000:
      return &dbTreiberLogbuchY2000Qy;
    case eQSOQY2000:
      return &dbTreiberQSOY2000Qy;
    case eQSOQSLviaQy2:
      return &dbTreiberQSLviaQy2;
    case eQSOLogNotiz:
      return &dbTreiberLogNotiz;
    default:
      return nullptr;
  }
}

int ToDatQSO::findSlot(TdbProject* p, enumQSO kind) {
  arrLogDriverItem* slots = slotsOf(kind);
  if (!p || !slots) return 0;
  // An evaluation project that already has a log index keeps it without a search, since its log
  // goes under the number of the evaluated project and a comparison with its own number could miss
  // the slot.
  if (kind == eQSOLQY3 && p->GetTyp() == eProjectAuswertung && p->getLogitemindex() > 0)
    return p->getLogitemindex();
  const bool label = p->GetTyp() == eProjectLabel;
  for (int i = 1; i <= logDriverSlots; ++i) {
    const LogDriverItem& item = (*slots)[std::size_t(i - 1)];
    // Label slots all carry the number -2, so only the text tells them apart. Other projects match
    // by number: project 42 finds the slot whose ProjectNr is 42.
    if (label ? item.ProjectNr == -2 && item.ProjectName == labelSlotName(p)
              : item.ProjectNr == p->autore())
      return i;
  }
  return 0;
}

// The second log path, the QSL routes and the log notes are never the answer here; they must be
// asked for by their enumQSO value. An unlisted purpose falls to the working list.
enumQSO ToDatQSO::getEnumQSO(TdbProject* dbProjectFest, enumLbWas eLbWas) {
  const bool older = isOlderGeneration(dbProjectFest);
  switch (eLbWas) {
    case eLbLog:
      return older ? eQSOLY2000 : eQSOLQY3;
    case eLbQSO2:
      return eQSOQQy3_2;
    case eLbDXAW:
      return eQSOLDXAW;
    case eLbUndo:
      return eQSOLUndo;
    default:
      return older ? eQSOQY2000 : eQSOQQY3;
  }
}

// Finds the pair for the kind, builds the table definition and opens the table. The project must
// not be null, which Open ensures.
bool ToDatQSO::openKind(TdbProject* p, enumQSO kind, std::unique_ptr<TdbTreiber>& TreiberLocal,
                        enumTreiberTyp TreiberTyp) {
  std::unique_ptr<TdbTreiber>* pair = ownPair(kind);
  int slot = 0;
  if (arrLogDriverItem* slots = slotsOf(kind)) {
    slot = findSlot(p, kind);
    // Runs only when the project has no slot yet and stops at the first free one. With slots 1 and
    // 2 taken and 3 free, slot becomes 3 and the entry used is [2].
    for (int i = 1; slot == 0 && i <= logDriverSlots; ++i)
      if ((*slots)[std::size_t(i - 1)].ProjectNr == -1) slot = i;
    // Every slot taken: the project gets none and no slot changes.
    if (slot < 1 || slot > logDriverSlots) return false;
    // The project is written back only when its slot changed, which spares a save on each repeated
    // open.
    if (slot != rememberedSlot(p, kind)) {
      rememberSlot(p, kind, slot);
      // A project without a number is kept in its object only.
      if (p->autore() != 0 && kind != eQSOLQy3_2)
        p->Change(eDBChangeFast, kind == eQSOLQY3 ? QStringLiteral("_Init_vqLogbuchHl1")
                                                  : QStringLiteral("_Init_vqQSOHl"));
    }
    LogDriverItem& item = (*slots)[std::size_t(slot - 1)];
    item.ProjectNr = p->autore();
    // The number set above is replaced for label projects, because findSlot looks for -2 together
    // with this text.
    if (p->GetTyp() == eProjectLabel) {
      item.ProjectName = labelSlotName(p);
      item.ProjectNr = -2;
    }
    pair = &item.Treiber;
  }
  if (!pair) return false;
  const auto def = qsoTableDefinition(kind, p, TreiberTyp);
  if (!def || !qy::isSqlName(def->name)) return false;
  // A result of 2 is a failure and 0 a table opened just now. Other results count as success but
  // skip the first-open steps below.
  const std::uint8_t result =
      OpenTable(*def, *pair, TreiberLocal, TreiberTyp, p, qsoTableFolder(kind));
  if (result == 2) return false;
  if (result == 0 && TreiberTyp == eTreiberIsam) startIsamTable(kind, p, **pair);
  if (result == 0 && kind == eQSOLQY3 && p->getLL_().DateiTyp == 9 &&
      p->Name() != lastCorrected()) {
    // This must follow the open, as the correction works on the log table. The name is noted only
    // after the call returns, so a run that throws is tried again at the next fresh open.
    Korrektur(eDBKorrekturStartImmer, enumsetQSO{eQSOLQY3}, p, TreiberTyp, TreiberLocal);
    lastCorrected() = p->Name();
  }
  return true;
}

void ToDatQSO::startIsamTable(enumQSO kind, TdbProject* p, TdbTreiber& pair) {
  void* record = pair.trGetPRec(false);
  if (!record) return;
  // The reference points into the driver's own record buffer, so the auto key bound below and the
  // reset to 0 both act on that buffer and not on a copy.
  int& autore = numberField(record, offsetof(TLogbuchHl, autore));
  const bool slotKind = slotsOf(kind) != nullptr;
  // The log numbers its records itself; the working lists of the suite's
  // own format keep the numbers of the log's records.
  const bool workingList = kind == eQSOQQY3 || kind == eQSOQQy3_2;
  if (slotKind && !(workingList && p->getLL_().DateiTyp == 9))
    SetAutoKey_(&pair, 1, &autore, eTreiberIsam);
  if ((slotKind || kind == eQSOLDXAW || kind == eQSOLUndo) && !pair.trErste(1, eDBLimit1))
    autore = 0;
}

// Tables opened before a failing kind stay open; nothing is rolled back. An empty set succeeds
// without opening anything.
bool ToDatQSO::Open(TdbProject* dbProjectFest, const enumsetQSO& was,
                    std::unique_ptr<TdbTreiber>& TreiberLocal, const QString&,
                    enumTreiberTyp TreiberTyp, bool) {
  if (!dbProjectFest) return false;
  for (enumQSO kind : openOrder)
    if (was.contains(kind) && !openKind(dbProjectFest, kind, TreiberLocal, TreiberTyp))
      return false;
  return true;
}

bool ToDatQSO::Open(TdbProject* dbProjectFest, enumLbWas eLbWas,
                    std::unique_ptr<TdbTreiber>& TreiberLocal, enumTreiberTyp TreiberTyp,
                    bool TestTreiber) {
  if (!dbProjectFest) return false;
  return Open(dbProjectFest, enumsetQSO{getEnumQSO(dbProjectFest, eLbWas)}, TreiberLocal,
              QString(), TreiberTyp, TestTreiber);
}

// The kinds without slots are done after closeTreiber. For the others the slot comes from the
// project's stored index, and an index outside 1 to 100 means there is nothing to close.
void ToDatQSO::closeKind(TdbProject* p, enumQSO kind, bool closekomplett,
                         std::unique_ptr<TdbTreiber>& TreiberLocal, enumTreiberTyp TreiberTyp) {
  if (std::unique_ptr<TdbTreiber>* pair = ownPair(kind)) {
    closeTreiber(TreiberTyp, *pair, closekomplett, TreiberLocal);
    return;
  }
  arrLogDriverItem* slots = slotsOf(kind);
  const int slot = rememberedSlot(p, kind);
  if (!slots || slot < 1 || slot > logDriverSlots) return;
  LogDriverItem& item = (*slots)[std::size_t(slot - 1)];
  if (!item.Treiber) return;
  closeTreiber(TreiberTyp, item.Treiber, closekomplett, TreiberLocal);
  // The pair is still there after a partial close, and then the slot must stay with the project.
  // Marking it free would let openKind give it to another project while the pair is in use.
  if (!item.Treiber) {
    item.ProjectNr = -1;
    item.ProjectName.clear();
  }
}

void ToDatQSO::Close(TdbProject* dbProjectFest, const enumsetQSO& was, bool closekomplett,
                     std::unique_ptr<TdbTreiber>& TreiberLocal, enumTreiberTyp TreiberTyp,
                     bool) {
  if (!dbProjectFest || !DBIstInitialisiert(TreiberTyp)) return;
  for (enumQSO kind : openOrder)
    if (was.contains(kind)) closeKind(dbProjectFest, kind, closekomplett, TreiberLocal, TreiberTyp);
}

void ToDatQSO::Close(TdbProject* dbProjectFest, enumLbWas eLbWas, bool closekomplett,
                     std::unique_ptr<TdbTreiber>& TreiberLocal, enumTreiberTyp TreiberTyp,
                     bool TestTreiber) {
  if (!dbProjectFest) return;
  Close(dbProjectFest, enumsetQSO{getEnumQSO(dbProjectFest, eLbWas)}, closekomplett,
        TreiberLocal, TreiberTyp, TestTreiber);
}

TdbTreiber* ToDatQSO::getDat(TdbProject* dbProjectFest, enumQSO was, enumTreiberTyp,
                             std::unique_ptr<TdbTreiber>& TreiberLocal, bool) {
  // A usable local driver wins whatever kind is asked for; was is not looked at in that case. A
  // dummy or a pair without a SQLite or ISAM driver falls through to the shared pairs.
  if (TreiberLocal && !TreiberLocal->istDummy &&
      (TreiberLocal->sqlite() || TreiberLocal->hasIsam()))
    return TreiberLocal.get();
  if (std::unique_ptr<TdbTreiber>* pair = ownPair(was)) return pair->get();
  arrLogDriverItem* slots = slotsOf(was);
  const int slot = rememberedSlot(dbProjectFest, was);
  if (!slots || slot < 1 || slot > logDriverSlots) return nullptr;
  return (*slots)[std::size_t(slot - 1)].Treiber.get();
}

TdbTreiber* ToDatQSO::getDat(TdbProject* dbProjectFest, enumLbWas eLbWas,
                             enumTreiberTyp TreiberTyp, std::unique_ptr<TdbTreiber>& TreiberLocal,
                             bool MitMeldung) {
  return getDat(dbProjectFest, getEnumQSO(dbProjectFest, eLbWas), TreiberTyp, TreiberLocal,
                MitMeldung);
}

TdbTreiber* ToDatQSO::getDB(TdbProject* dbProjectFest, enumQSO was, enumTreiberTyp TreiberTyp,
                            std::unique_ptr<TdbTreiber>& TreiberLocal, bool, bool MitMeldung) {
  TdbTreiber* pair = getDat(dbProjectFest, was, TreiberTyp, TreiberLocal, MitMeldung);
  return pair && pair->trCheckTreiberTyp(TreiberTyp) ? pair : nullptr;
}

// Gives the stem without the project number: the log of project 42 is the table LB600042, but the
// answer here is LB6.
QString ToDatQSO::GetDatName(enumQSO was) {
  switch (was) {
    case eQSOLQY3:
      return QStringLiteral("LB6");
    case eQSOQQY3:
      return QStringLiteral("QSO");
    case eQSOLY2000:
      return QStringLiteral("LB99");
    case eQSOLDXAW:
      return QStringLiteral("LBDXCCAW");
    case eQSOLUndo:
      return QStringLiteral("LBUNDO");
    case eQSOQY2000:
      return QStringLiteral("HQSO2000");
    case eQSOQSLviaQy2:
      return QStringLiteral("QYQSLVIA");
    case eQSOLogNotiz:
      return QStringLiteral("QYLNOTE");
    case eQSOQQy3_2:
      return QStringLiteral("QO2");
    default:
      return {};
  }
}

PLogbuchHl ToDatQSO::getRecLogbuchHl(TdbProject* dbProjectFest, enumLbWas eLbWas,
                                     enumTreiberTyp TreiberTyp,
                                     std::unique_ptr<TdbTreiber>& TreiberLocal) {
  if (!dbProjectFest) return nullptr;
  const enumQSO kind = getEnumQSO(dbProjectFest, eLbWas);
  // Searches by project number or label text instead of using the stored index. With no slot
  // found, which includes the kinds that have none, getDat decides; with one, TreiberLocal is not
  // consulted.
  const int slot = findSlot(dbProjectFest, kind);
  void* buffer = nullptr;
  if (slot < 1 || slot > logDriverSlots) {
    if (TdbTreiber* pair = getDat(dbProjectFest, kind, TreiberTyp, TreiberLocal, false))
      buffer = pair->trGetPRec(false);
  } else if (arrLogDriverItem* slots = slotsOf(kind)) {
    if (TdbTreiber* pair = (*slots)[std::size_t(slot - 1)].Treiber.get())
      buffer = pair->trGetPRec(false);
  }
  // For project 42 without a slot and without a pair the hint ends in "(0 42)".
  if (!buffer) {
    oMessages->vqHinweis(QStringLiteral("Datenbank"), QStringLiteral("QSOR"),
                         QStringLiteral("Datenbank nicht initialisiert (") +
                             QString::number(slot) + u' ' +
                             QString::number(dbProjectFest->autore()) + u')',
                         false);
    return nullptr;
  }
  return static_cast<PLogbuchHl>(buffer);
}

void ToDatQSO::Korrektur(enumDBKorrektur eK, const enumsetQSO& was, TdbProject* dbProjectFest,
                         enumTreiberTyp TreiberTyp, std::unique_ptr<TdbTreiber>&) {
  // The run may open the log itself and so come back here through openKind; the flag ends that
  // inner call at once.
  if (inKorrektur) return;
  if (!was.contains(eQSOLQY3) || eK == eDBKorrekturStartPrim) return;
  inKorrektur = true;
  try {
    qy::Hook<qy::LogCorrection>::get().run(dbProjectFest, TreiberTyp);
  } catch (...) {
    // The flag must be cleared before the exception goes on, or no later correction would start.
    inKorrektur = false;
    throw;
  }
  inKorrektur = false;
}
