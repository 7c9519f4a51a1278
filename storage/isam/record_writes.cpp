// The shell's writes: add, change and delete a record with every key kept
// in step, and automatic numbers on add.

#include <cstring>

#include "storage/isam/ifdriver.h"
#include "storage/isam/shell_errors.h"
#include "storage/isam/shell_internals.h"

using namespace qy::isam;

namespace {

// Reads the first four bytes of a buffer. Add and change refuse a work buffer in which they are
// not zero.
std::int32_t headOf(const void* buffer) {
  std::int32_t head = 0;
  std::memcpy(&head, buffer, sizeof head);
  return head;
}

}  // namespace

bool IFDriverLow::KeyChanged(std::uint16_t KeyNr) {
  return KeyOf(WorkBuffer, KeyNr) != KeyOf(SaveBuffer, KeyNr);
}

// Ends a write that got as far as locking, whether it failed or not. The engine error is cleared
// first, so that IsamSuccess speaks of the flush alone.
void IFDriverLow::AfterWrite(bool& FBLocked, std::int32_t& RecLocked) {
  ClearEngineError();
  if (FlushAfterWrite) {
    biFlushBuffer();
    if (!IsamSuccess) PushEngine(-1, 0, 0, 1);
  }
  DepUnLockFBAndRec(FBLocked, RecLocked);
}

// Takes a half-made add back: keys 1 to upTo first, then the record. When key 3 could not be
// added, AddPrim passes 2; with 0 just the record goes. A step that fails is noted with class 4
// and the rest still runs.
void IFDriverLow::UndoAddedKeys(std::uint16_t upTo) {
  SubFunction sub(this, 162);
  const std::int32_t ref = WorkRefNr;
  for (std::uint16_t k = 1; k <= upTo; ++k) {
    IFDKeyStr key = KeyOf(WorkBuffer, k);
    std::int32_t r = ref;
    if (biDeleteKey(k, r, key) > 0) PushEngine(4, k, ref, 1);
  }
  if (biDeleteRec() > 0) PushEngine(4, 0, ref, 2);
  WorkRefNr = -1;
}

void IFDriverLow::AddPrim() {
  SubFunction sub(this, 164);
  if (headOf(WorkBuffer) != 0) {
    PushErrorSelfM100(shell::kAddNotFree, 1);
    return;
  }
  bool fbLocked = false;
  std::int32_t recLocked = 0;
  // Only the answer 0, a lock taken here, sets fbLocked, so a lock the caller already held
  // outlives the add.
  const std::int32_t lock = LockFileBlockAndCheck();
  if (lock > 0) {
    PushEngine(-1, 0, 0, 2);
    return;
  }
  fbLocked = lock == 0;
  // A return inside the lambda still reaches AfterWrite below, which gives the lock back.
  [&] {
    for (std::uint16_t k = 1; k <= NrOfKeys; ++k) {
      KeyDescriptorDef& d = KeyDescr[k - 1];
      if (!d.AutoKey) continue;
      const IFDKeyStr key = KeyOf(WorkBuffer, k);
      std::int32_t number = 0;
      // The key without its last five characters is passed as the prefix of the new number: an
      // 8-character key passes its first 3, a key shorter than five an empty prefix.
      CreateAKPrim(k, key.left(std::max<qsizetype>(0, key.size() - shell::kNumberKeyLen)), number,
                   d.Initial, d.Increment);
      if (IFDErrorClass > 0) return;
      std::memcpy(d.AutoKey, &number, sizeof number);
    }
    if (CheckRelations && !CheckRelationKeyExistance()) return;
    if (biAddRec() > 0) {
      PushEngine(-1, 0, WorkRefNr, 3);
      return;
    }
    {
      SubFunction keys(this, 163);
      for (std::uint16_t k = 1; k <= NrOfKeys; ++k) {
        IFDKeyStr key = KeyOf(WorkBuffer, k);
        std::int32_t ref = WorkRefNr;
        if (biAddKey(k, ref, key) > 0) {
          // Pushed before the undo, whose engine calls can overwrite IsamErrorNr.
          PushEngine(-1, k, WorkRefNr, 1);
          UndoAddedKeys(std::uint16_t(k - 1));
          return;
        }
      }
    }
    SaveWorkBuffer();
  }();
  SubFunction exit(this, 161);
  AfterWrite(fbLocked, recLocked);
}

namespace {

// Changes the keys that differ between the work and the save buffer, from
// the save key to the work key (back: the other way), for the first count
// of them. The number changed; stops at the first failure.
int changeKeys(IFDriverLow& d, bool back, int count) {
  // Counts differing keys in key order, so an undo with the same buffers meets the same ones: if
  // keys 1, 3 and 4 differ and 4 fails, 2 is returned, and undoing 2 puts back 1 and 3.
  int changed = 0;
  for (std::uint16_t k = 1; k <= d.NrOfKeys && changed < count; ++k) {
    const IFDKeyStr workKey = d.BuildKey(d.WorkBuffer, k);
    const IFDKeyStr saveKey = d.BuildKey(d.SaveBuffer, k);
    if (workKey == saveKey) continue;
    const std::int32_t before = IFDErrorClass;
    if (back)
      d.ChangeKeyPrim(k, d.WorkRefNr, workKey, saveKey);
    else
      d.ChangeKeyPrim(k, d.WorkRefNr, saveKey, workKey);
    if (IFDErrorClass > before) return changed;
    ++changed;
  }
  return changed;
}

// Puts the first count changed keys back [168].
void undoKeyChanges(IFDriverLow& d, int count) {
  SubFunction sub(&d, 168);
  const std::int32_t before = IFDErrorClass;
  // Set to 0 because changeKeys sees a failure only as a rise of the class; the earlier class
  // comes back below if it is the higher one.
  IFDErrorClass = 0;
  const int undone = changeKeys(d, true, count);
  // Fewer keys undone than asked for, without an error, means the buffers no longer differ in that
  // many keys.
  if (IFDErrorClass > 0)
    d.PushErrorSelfM100(shell::kUndoFailed, 1);
  else if (undone < count)
    d.PushErrorSelfM100(shell::kUndoPastLastKey, 2);
  IFDErrorClass = std::max(IFDErrorClass, before);
}

}  // namespace

void IFDriverLow::ChangePrim() {
  SubFunction sub(this, 170);
  if (WorkRefNr <= 0) {
    PushErrorSelfM100(shell::kChangeWithoutRecord, 1);
    return;
  }
  if (headOf(WorkBuffer) != 0) {
    PushErrorSelfM100(shell::kChangeNotFree, 2);
    return;
  }
  if (CompareWorkSave()) return;
  bool keyChanged = false;
  for (std::uint16_t k = 1; k <= NrOfKeys && !keyChanged; ++k) keyChanged = KeyChanged(k);
  bool fbLocked = false;
  std::int32_t recLocked = 0;
  const bool heldNoLock = !ExternLock && !ExternReadLock;
  bool exitDone = false;
  [&] {
    if (Net) {
      // The whole file block is locked only if keys, a variable record or relations are involved;
      // otherwise the record lock is enough.
      LockFBAndRec(keyChanged || VarRec || CheckRelations, fbLocked, WorkRefNr, recLocked);
      if (IFDErrorClass > 0) return;
      const std::int32_t cls = biGetRec(WorkRefNr);
      if (cls == 0) {
        if (CompareSaveTemp()) {
          if (CompareWorkTemp()) return;
        } else {
          // Another station changed the record since it was read.
          if (ActBuffersOnDataChange) CopyTempBuffer();
          Push(-1, shell::kRecordChanged, 0, WorkRefNr, 5);
          return;
        }
      } else if (IsamErrorNr == shell::kRecordDeleted && heldNoLock && recLocked > 0) {
        // Reached only when the caller held no file block lock and this call locked the record
        // itself, so the release here frees both before the operator is waited for.
        SubFunction exit(this, 167);
        AfterWrite(fbLocked, recLocked);
        // This branch has made its exit: AddPrim takes and releases its own lock, so the common
        // exit below must not run again.
        exitDone = true;
        if (FuncYesNoRequest && FuncYesNoRequest(DriverName.left(40), IURecDeleted))
          AddPrim();
        else
          Push(-1, shell::kRecordDeleted, 0, WorkRefNr, 4);
        return;
      } else {
        PushEngine(-1, 0, TempRefNr, 3);
        return;
      }
    }
    if (CheckRelations && !CheckRelationKeyExistance()) return;
    int changed = 0;
    if (keyChanged) {
      SubFunction keys(this, 169);
      const int wanted = NrOfKeys;
      changed = changeKeys(*this, false, wanted);
      if (IFDErrorClass == 1) {
        // Works because the save buffer still holds the old keys; for that reason SaveWorkBuffer
        // runs only after biPutRec has succeeded.
        undoKeyChanges(*this, changed);
        return;
      }
      if (IFDErrorClass > 1) return;
    }
    if (biPutRec() > 0) {
      PushEngine(-1, 0, WorkRefNr, 6);
      if (changed > 0) undoKeyChanges(*this, changed);
      return;
    }
    SaveWorkBuffer();
  }();
  if (exitDone) return;
  SubFunction exit(this, 167);
  AfterWrite(fbLocked, recLocked);
}

void IFDriverLow::DeletePrim(IFDPositions Position) {
  SubFunction sub(this, 186);
  // Only an unchanged record may be deleted: the keys to remove are built from the work buffer and
  // must be those of the stored record.
  if (!CompareWorkSave() || WorkRefNr != SaveRefNr) {
    PushErrorSelfM100(shell::kDeleteChangedBuffer, 1);
    return;
  }
  if (WorkRefNr <= 0) {
    PushErrorSelfM100(shell::kDeleteWithoutRecord, 2);
    return;
  }
  bool fbLocked = false;
  std::int32_t recLocked = 0;
  const std::int32_t deleted = WorkRefNr;
  bool done = false;
  [&] {
    if (Net) {
      LockFBAndRec(true, fbLocked, WorkRefNr, recLocked);
      if (IFDErrorClass > 0) return;
      if (biGetRec(WorkRefNr) > 0) {
        // Deleted by another station already: nothing left to do.
        if (IsamErrorNr == shell::kRecordDeleted) {
          // done stays false, so the call ends without an error and with no current record.
          ClearEngineError();
          return;
        }
        PushEngine(-1, 0, TempRefNr, 3);
        return;
      }
      if (!CompareSaveTemp()) {
        Push(-1, shell::kRecordChanged, 0, WorkRefNr, 4);
        return;
      }
    }
    // A driver returned together with an error was reported already; only an answer without an
    // error adds kDependentsExist.
    if (CheckDepExOnDelete && DependentExistPrim() && IFDErrorClass == 0)
      PushErrorSelfM100(shell::kDependentsExist, 5);
    if (IFDErrorClass > 0) return;
    {
      SubFunction keys(this, 184);
      for (std::uint16_t k = 1; k <= NrOfKeys; ++k) {
        IFDKeyStr key = KeyOf(WorkBuffer, k);
        std::int32_t ref = WorkRefNr;
        const std::int32_t cls = biDeleteKey(k, ref, key);
        if (cls == 1) {
          // A key failure of class 1 does not stop the delete; it is only noted in PosErrorDelKey.
          ClearEngineError();
          IFDDebugStack->PosErrorDelKey = true;
        } else if (cls > 1) {
          PushEngine(-1, k, WorkRefNr, 1);
          return;
        }
      }
    }
    {
      SubFunction record(this, 185);
      if (biDeleteRec() > 0) {
        PushEngine(-1, 0, WorkRefNr, 1);
        return;
      }
      SaveRefNr = TempRefNr = -1;
    }
    done = true;
    // The save buffer's key still marks the place to move on from.
    WorkRefNr = SaveRefNr = deleted;
    if (Position == IPNone) return;
    if (ActiveKeyNr > NrOfKeys) {
      // Indexed by the value of Position, so the order must follow IFDPositions.
      static constexpr std::int32_t kSubNr[] = {0, 8, 9, 6, 7};
      PushErrorSelfM100(shell::kActiveKeyTooHigh, std::uint16_t(kSubNr[Position]));
      return;
    }
    switch (Position) {
      case IPEOF:
        ActiveKeyNr > 0 ? LastRecPrim(ActiveKeyNr) : GetLastSequRecPrim();
        break;
      case IPBOF:
        ActiveKeyNr > 0 ? FirstRecPrim(ActiveKeyNr) : GetFirstSequRecPrim();
        break;
      case IPNextRec:
        ActiveKeyNr > 0 ? NextPrim(ActiveKeyNr) : GetNextSequRecPrim();
        break;
      case IPPrevRec:
        ActiveKeyNr > 0 ? PrevPrim(ActiveKeyNr) : GetPrevSequRecPrim();
        break;
      case IPNone:
        break;
    }
  }();
  // A record stays current only if a move was asked for and succeeded.
  if (!done || Position == IPNone || IFDErrorClass > 0) WorkRefNr = SaveRefNr = -1;
  SubFunction exit(this, 183);
  AfterWrite(fbLocked, recLocked);
}
