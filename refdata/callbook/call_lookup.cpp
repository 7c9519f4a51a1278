/*
 * Finds, stores and repairs callsign records on top of TdbCallBase. FindeCall keeps its last SQL
 * lookup together with the record's bytes and answers a repeated call from them while database,
 * change counter and current row are the same. Add, Change and reload_ drop that copy, except for
 * the reloads that the lookup itself causes. Korrektur walks over the matching records and stores
 * them through Change.
 */
#include "refdata/callbook/call_lookup.h"

#include <cstring>

#include "foundation/strings/vqstrings.h"
#include "storage/database/sql_database.h"
#include "storage/table/table_transaction.h"

namespace {

// The DOK and DIG number that the repair clears wherever more than
// kRepairAbove records carry them, at most kRepairPerPass records a pass.
const QString kRepairDOK = QStringLiteral("P56");
const QString kRepairDIG = QStringLiteral("EPC");
constexpr int kRepairAbove = 30;
constexpr int kRepairPerPass = 5000;

// The kinds between which copyFrom copies.
bool copiesCallList(enumCall kind) { return kind == eCallHG || kind == eCallHGUpd; }

}  // namespace

TdbCall::TdbCall(enumCall aTyp, enumTreiberTyp TreiberTyp, enumDBFlushMode flush_, const QString&)
    : TdbCallBase(aTyp, TreiberTyp), flush(flush_) {}

// Neither pointer ordering before the other means both share one owner, so it is the same database
// object. The row test makes sure the object still stands where the lookup left it.
bool TdbCall::answersAgain(const LastLookup& last, const QString& s,
                           const std::shared_ptr<qy::SqlDatabase>& database, quint64 state) {
  return last.call == s && !last.database.owner_before(database) &&
         !database.owner_before(last.database) && last.generation == database->generation() &&
         last.state == state && last.row == getWorkRefNr();
}

bool TdbCall::FindeCall(const QString& s, bool) {
  const std::shared_ptr<qy::SqlDatabase> database = sqlDatabase();
  const RecordCopies b = buffers();
  // Without an SQL database or a read buffer nothing can be remembered, and the search runs
  // directly; the ISAM driver needs its key upper-cased and brought to 10 characters.
  if (s.isEmpty() || !database || !b.read) {
    last_.reset();
    if (s.isEmpty()) {
      ClearPrim();
      return false;
    }
    const QString key = TreiberTyp == eTreiberIsam ? oStrings->PadCutUpcase(s, 10, true) : s;
    return Finde(qy::KeyParts{key}, 1, true, eDBLimit1);
  }
  // Every own write and every commit of another connection moves the state
  // on; the object's own moves drop the last lookup (reload_).
  const quint64 state = database->connection().changeCounter();
  if (last_ && answersAgain(*last_, s, database, state)) {
    // Both copies are overwritten, so edits not yet stored are lost here.
    std::memcpy(b.read, last_->record.data(), b.size);
    std::memcpy(b.edit, last_->record.data(), b.size);
    return last_->found;
  }
  // Keeps reload_ from dropping last_ while Finde loads the record.
  looking_ = true;
  const bool found = Finde(qy::KeyParts{s}, 1, true, eDBLimit1);
  looking_ = false;
  if (!last_) last_.emplace();
  LastLookup& last = *last_;
  last.call = s;
  last.found = found;
  last.database = database;
  last.generation = database->generation();
  // The counter was read before the search, so a commit that arrives during it makes the next call
  // search again.
  last.state = state;
  last.row = getWorkRefNr();
  // Kept after a miss too, so that a repeat restores the same buffers along with the same answer.
  const auto* bytes = static_cast<const std::byte*>(b.read);
  last.record.assign(bytes, bytes + b.size);
  return found;
}

void TdbCall::reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) {
  if (!looking_) last_.reset();
  TdbCallBase::reload_(updateNeuRec, updateIRec, erzwingen);
}

bool TdbCall::SearchCall(const QString& s, enumDBSearch gleich) {
  return SearchPrim(qy::KeyParts{oStrings->PadCut(s, 10, TreiberTyp == eTreiberIsam)}, 1, eDBLimit1,
                    gleich);
}

bool TdbCall::SearchGebDatum(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich) {
  return Typ == eCallHG && SearchPrim(qy::KeyParts{s}, 15, dbLimit, gleich);
}

bool TdbCall::Add(enumDBAddTyp Fast) {
  // Dropped before the checks, so even a refused call leads to a fresh search afterwards.
  last_.reset();
  TdbTreiber* db = getDB();
  if (!db || oStrings->trim(Call()).isEmpty()) return false;
  // The driver's flush mode is replaced by this object's own for the one write and put back
  // whether or not it succeeded.
  const enumDBFlushMode before = getFlushPrim(db);
  setFlushPrim(db, flush);
  const bool stored = TdbCallBase::Add(Fast);
  setFlushPrim(db, before);
  return stored;
}

bool TdbCall::Change(enumDBChangeTyp Fast) {
  last_.reset();
  TdbTreiber* db = getDB();
  if (!db || oStrings->trim(Call()).isEmpty()) return false;
  const enumDBFlushMode before = getFlushPrim(db);
  setFlushPrim(db, flush);
  const bool stored = TdbCallBase::Change(Fast);
  setFlushPrim(db, before);
  return stored;
}

bool TdbCall::copyFrom(TdbBase* d, enumDBcopyWie wie, bool schnell) {
  const auto* other = dynamic_cast<const TdbCallBase*>(d);
  if (!other || !copiesCallList(Typ) || !copiesCallList(other->getTyp())) return false;
  // Cleared for an added record alone; a change keeps the current record and replaces its
  // neuRecHG.
  if (wie == eDBcopyAdd) Clear();
  neuRecHG = other->neuRecHG;
  switch (wie) {
    case eDBcopyAdd:
      return Add(schnell ? eDBAddFast : eDBAddStd);
    case eDBcopyChange:
      return Change(eDBChangeFast);
    // Other modes copy the fields without storing them.
    default:
      return true;
  }
}

void TdbCall::Korrektur() {
  if (Typ != eCallHG && Typ != eCallCB) return;
  clearRepairValue(true);
  clearRepairValue(false);
}

void TdbCall::clearRepairValue(bool dok) {
  const QString column = Typ == eCallCB
                             ? (dok ? QStringLiteral("CB_DOK") : QStringLiteral("CB_DIG"))
                             : (dok ? QStringLiteral("CD_DOK") : QStringLiteral("CD_DIG"));
  const QString condition = column + u'=' + oStrings->QuotedStr(dok ? kRepairDOK : kRepairDIG);
  // Exactly 30 records are left alone; the repair starts at 31.
  if (Zaehle(qy::SqlFragment(condition), QStringLiteral("*")) <= kRepairAbove) return;

  // One pass in one transaction.
  qy::TableTransaction transaction(*this);
  if (transaction.failed()) return;
  int stored = 0;
  bool found = SearchPrim(QString(), 1, eDBLimitAllErzwingen, eDBSearchAlle,
                          qy::SqlFragment(u'(' + condition + u')'));
  while (found) {
    // A record loses both values of the pair.
    if (DOK() == kRepairDOK) SetDOK(QString());
    if (DIG() == kRepairDIG) SetDIG(QString());
    Change(eDBChangeFast);  // a failed write does not stop the pass
    // Failed writes count as well, which bounds the pass. Of 12000 matching records one pass
    // visits 5000, and the others wait for the next call.
    if (++stored >= kRepairPerPass) break;
    found = Naechste(true, true);
  }
  static_cast<void>(transaction.commit());
}
