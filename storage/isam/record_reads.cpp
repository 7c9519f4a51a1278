// The shell's record reads: through a key, by record number, and from a
// saved position. Every read leaves the record in the work and the save
// buffer.

#include "storage/isam/ifdriver.h"
#include "storage/isam/shell_errors.h"
#include "storage/isam/shell_internals.h"

using namespace qy::isam;

// A secondary fetch leaves LastUserKey and LastKeyRef alone and sets ActiveKeyNr to 0. The next
// NextPrim or PrevPrim then finds its place again from the save buffer instead of trusting the
// engine's position.
void IFDriverLow::GetRecAndSetKeyInfo(std::uint16_t KeyNr, std::int32_t RefNr,
                                      const IFDKeyStr& UserKey) {
  SubFunction sub(this, 166);
  if (IFDSecondaryFetch) {
    ActiveKeyNr = 0;
  } else {
    LastUserKey = UserKey;
    LastKeyRef = RefNr;
    ActiveKeyNr = KeyNr;
  }
  KeepWorkBufferOnce = IFDSecondaryFetch;
  if (hbiGetRec(RefNr) > 0) PushEngine(-1, KeyNr, RefNr, 1);
}

// Class 0 means the key was found; any other class is pushed as an engine error and no record is
// read.
void IFDriverLow::ReadFoundKey(std::int32_t cls, std::uint16_t KeyNr, std::int32_t Ref,
                               const IFDKeyStr& Key) {
  if (cls == 0)
    GetRecAndSetKeyInfo(KeyNr, Ref, Key);
  else
    PushEngine(-1, KeyNr, 0, 2);
}

namespace {

// A read through a key under the read lock: step positions the engine
// (answering its class, ref and key); the record found is read.
template <class Step>
void keyedRead(IFDriverLow& d, std::uint16_t sf, std::uint16_t KeyNr, Step step) {
  // The record is read before the lock is released, so that no change can come between finding the
  // key and reading its record. If RLFBInitSF refuses, step does not run and there is nothing to
  // leave.
  bool readLocked = false;
  std::uint16_t previous = 0;
  if (!d.RLFBInitSF(readLocked, previous, sf)) return;
  std::int32_t ref = 0;
  IFDKeyStr key;
  const std::int32_t cls = step(ref, key);
  d.ReadFoundKey(cls, KeyNr, ref, key);
  d.LeaveRLExitSub(readLocked, previous);
}

}  // namespace

// The engine works on a copy, so UserKey keeps its value when nothing is found. On success it
// takes the found key before the record is read, and keeps it even if that read fails.
void IFDriverLow::SearchPrim(std::uint16_t KeyNr, IFDKeyStr& UserKey) {
  keyedRead(*this, 174, KeyNr, [&](std::int32_t& ref, IFDKeyStr& key) {
    key = UserKey;
    const std::int32_t cls = biSearchKey(KeyNr, ref, key);
    if (cls == 0) UserKey = key;
    return cls;
  });
}

// Unlike SearchPrim, this does not hand a key back: UserKey stays as the caller gave it.
void IFDriverLow::FindPrim(std::uint16_t KeyNr, IFDKeyStr& UserKey) {
  keyedRead(*this, 175, KeyNr, [&](std::int32_t& ref, IFDKeyStr& key) {
    key = UserKey;
    return biFindKey(KeyNr, ref, key);
  });
}

// Number and key form one position: both go in, and both are replaced only when the class is 0.
// With a search direction the entry found can differ from the one asked for.
void IFDriverLow::FindKeyAndRefRecPrim(std::uint16_t KeyNr, std::int32_t& UserDatRef,
                                       IFDKeyStr& UserKey, int NotFoundSearchDirection) {
  keyedRead(*this, 176, KeyNr, [&](std::int32_t& ref, IFDKeyStr& key) {
    ref = UserDatRef;
    key = UserKey;
    const std::int32_t cls = biFindKeyAndRef(KeyNr, ref, key, NotFoundSearchDirection);
    if (cls == 0) {
      UserDatRef = ref;
      UserKey = key;
    }
    return cls;
  });
}

// Handles the pair as FindKeyAndRefRecPrim does, but without a choice of direction.
void IFDriverLow::SearchKeyAndRefRecPrim(std::uint16_t KeyNr, std::int32_t& UserDatRef,
                                         IFDKeyStr& UserKey) {
  keyedRead(*this, 177, KeyNr, [&](std::int32_t& ref, IFDKeyStr& key) {
    ref = UserDatRef;
    key = UserKey;
    const std::int32_t cls = biSearchKeyAndRef(KeyNr, ref, key);
    if (cls == 0) {
      UserDatRef = ref;
      UserKey = key;
    }
    return cls;
  });
}

// The caller's key is the starting point and is replaced by the key reached, so repeated calls
// walk from one key to the next.
void IFDriverLow::NextDiffPrim(std::uint16_t KeyNr, IFDKeyStr& UserKey) {
  keyedRead(*this, 178, KeyNr, [&](std::int32_t& ref, IFDKeyStr& key) {
    key = UserKey;
    const std::int32_t cls = biNextDiffKey(KeyNr, ref, key);
    if (cls == 0) UserKey = key;
    return cls;
  });
}

void IFDriverLow::PrevDiffPrim(std::uint16_t KeyNr, IFDKeyStr& UserKey) {
  keyedRead(*this, 179, KeyNr, [&](std::int32_t& ref, IFDKeyStr& key) {
    key = UserKey;
    const std::int32_t cls = biPrevDiffKey(KeyNr, ref, key);
    if (cls == 0) UserKey = key;
    return cls;
  });
}

// Searches with the start values of keyedRead as they are, number 0 and a default key.
void IFDriverLow::FirstRecPrim(std::uint16_t KeyNr) {
  keyedRead(*this, 181, KeyNr,
            [&](std::int32_t& ref, IFDKeyStr& key) { return biSearchKeyAndRef(KeyNr, ref, key); });
}

void IFDriverLow::LastRecPrim(std::uint16_t KeyNr) {
  keyedRead(*this, 182, KeyNr, [&](std::int32_t& ref, IFDKeyStr& key) {
    // The step back must start from a cleared position to arrive at the last entry. If clearing
    // fails, its class is returned and no step is made.
    const std::int32_t cls = biClearKey(KeyNr);
    return cls > 0 ? cls : biPrevKey(KeyNr, ref, key);
  });
}

namespace {

void stepFromSaved(IFDriverLow& d, std::uint16_t KeyNr, bool forward) {
  SubFunction sub(&d, forward ? 172 : 173);
  // The step starts from the save buffer, but a current record is required in the work buffer
  // first.
  if (d.WorkRefNr <= 0) {
    d.PushErrorSelfM100(shell::kNoCurrentRecord, 1);
    return;
  }
  const std::int32_t lock = d.ReadLockFileBlockAndCheck();
  if (lock > 0) {
    d.PushEngine(-1, 0, 0, 2);
    return;
  }
  // The lambda lets the error paths return early and still reach LeaveRLExitSub below, so the lock
  // is not left behind.
  [&] {
    IFDKeyStr key = d.BuildKey(d.SaveBuffer, KeyNr);
    std::int32_t ref = d.SaveRefNr;
    // The engine's position belongs to another key, so the saved record's own key and number are
    // looked up in this one first.
    if (d.ActiveKeyNr != KeyNr) {
      // Not found (the record or its key changed meanwhile): the step goes
      // on from where the engine stands.
      if (d.biFindKeyAndRef(KeyNr, ref, key, 0) >= 2) {
        d.PushEngine(-1, KeyNr, ref, 3);
        return;
      }
      // The lookup may have changed both variables, so they are set again from the saved record
      // before the step.
      key = d.BuildKey(d.SaveBuffer, KeyNr);
      ref = d.SaveRefNr;
    }
    const std::int32_t cls = forward ? d.biNextKey(KeyNr, ref, key) : d.biPrevKey(KeyNr, ref, key);
    if (cls > 0)
      d.PushEngine(-1, KeyNr, 0, 4);
    else
      d.GetRecAndSetKeyInfo(KeyNr, ref, key);
  }();
  // Only a lock answered with 0 is released, as that one was taken here.
  d.LeaveRLExitSub(lock == 0, IFDDebugStack->GetActiveSubFunction());
}

}  // namespace

void IFDriverLow::NextPrim(std::uint16_t KeyNr) { stepFromSaved(*this, KeyNr, true); }

void IFDriverLow::PrevPrim(std::uint16_t KeyNr) { stepFromSaved(*this, KeyNr, false); }

// ---- By record number ----

std::int32_t IFDriverLow::FileLenPrim() {
  SubFunction sub(this, 204);
  std::int32_t FL = -1;
  if (biFileLen(FL) > 0) {
    PushEngine(-1, 0, 0, 1);
    return -1;
  }
  return FL;
}

namespace {

// subNr goes into the pushed error and tells which step of the calling method failed.
void readSequential(IFDriverLow& d, std::int32_t ref, std::int32_t subNr) {
  if (d.hbiGetRec(ref) > 0) d.PushEngine(-1, 0, ref, subNr);
}

}  // namespace

void IFDriverLow::GetFirstSequRecPrim() {
  SubFunction sub(this, 205);
  // The search looks above the given number, so 0 makes slot 1 the first candidate.
  std::int32_t ref = 0;
  if (!iFindNextValidRec(ref)) {
    PushErrorSelfM100(shell::kNoValidRecord, 1);
    return;
  }
  readSequential(*this, ref, 2);
}

void IFDriverLow::GetLastSequRecPrim() {
  SubFunction sub(this, 206);
  std::int32_t FL = 0;
  if (biFileLen(FL) > 0) {
    PushEngine(-1, 0, 0, 1);
    return;
  }
  // The file length is one more than the last record number and the search looks below its start,
  // so the last record is tested first.
  std::int32_t ref = FL;
  if (!iFindPrevValidRec(ref)) {
    PushErrorSelfM100(shell::kNoValidRecord, 2);
    return;
  }
  readSequential(*this, ref, 3);
}

void IFDriverLow::GetPrevSequRecPrim() {
  SubFunction sub(this, 207);
  if (WorkRefNr <= 0) {
    PushErrorSelfM100(shell::kNoCurrentSequential, 1);
    return;
  }
  std::int32_t FL = 0;
  if (biFileLen(FL) > 0) {
    PushEngine(-1, 0, 0, 2);
    return;
  }
  // The current number may lie past the end of the file. With length 10 and current record 25 the
  // search starts at 10 and tests 9 first.
  std::int32_t ref = std::min(WorkRefNr, FL);
  if (!iFindPrevValidRec(ref)) {
    PushErrorSelfM100(shell::kNoValidRecord, 3);
    return;
  }
  readSequential(*this, ref, 4);
}

void IFDriverLow::GetNextSequRecPrim() {
  SubFunction sub(this, 208);
  if (WorkRefNr <= 0) {
    PushErrorSelfM100(shell::kNoCurrentSequential, 1);
    return;
  }
  std::int32_t ref = WorkRefNr;
  if (!iFindNextValidRec(ref)) {
    PushErrorSelfM100(shell::kNoValidRecord, 2);
    return;
  }
  readSequential(*this, ref, 4);
}

// NFSD 0 accepts only the given record itself; above 0 searches forward, below 0 backward.
// FoundRecRef changes only on success, and each failure has already pushed its error.
bool IFDriverLow::FindSequRecStartPrim(std::int32_t& FoundRecRef, int NFSD, bool TryOtherDir) {
  SubFunction sub(this, 218);
  if (FoundRecRef <= 0 || (NFSD == 0 && !iThisRecIsValid(FoundRecRef))) {
    PushErrorSelfM100(shell::kNoValidRecord, 1);
    return false;
  }
  if (NFSD == 0) return true;
  std::int32_t FL = 0;
  if (biFileLen(FL) > 0) {
    PushEngine(-1, 0, 0, 2);
    return false;
  }
  const std::int32_t start = std::min(FoundRecRef, FL - 1);
  // From start itself in the direction; forward from the last record finds
  // nothing.
  auto search = [&](int direction, std::int32_t& ref) {
    // Both searches leave out their starting number, so it is set one off: for start 5, forward
    // begins at 4 and backward at 6, and each tests 5 first.
    ref = direction > 0 ? start - 1 : start + 1;
    if (direction > 0) return start < FL - 1 && iFindNextValidRec(ref);
    return iFindPrevValidRec(ref);
  };
  std::int32_t ref = 0;
  if (search(NFSD, ref) || (TryOtherDir && search(-NFSD, ref))) {
    FoundRecRef = ref;
    return true;
  }
  PushErrorSelfM100(shell::kNoValidRecord, 3);
  return false;
}

void IFDriverLow::GetSequRecPrim(std::int32_t RefNr, int NFSD) {
  SubFunction sub(this, 209);
  std::int32_t ref = RefNr;
  // A false result needs no further error, as the search has pushed one.
  if (!FindSequRecStartPrim(ref, NFSD, false)) return;
  readSequential(*this, ref, 2);
}

// ---- Saved positions ----

void IFDriverLow::SaveDriverStatusPrim(std::uint16_t KeyNr, DStat& DS) {
  SubFunction sub(this, 199);
  if (KeyNr > NrOfKeys) {
    Push(-1, shell::kKeyNumberTooHigh, KeyNr, 0, 1);
    return;
  }
  // Key number 0 saves a position by record number alone. A key is stored only when there is both
  // a key number and a saved record to build it from.
  DS.SaveSKeyNr = KeyNr;
  DS.SaveSRefNr = SaveRefNr;
  DS.SaveSKey = KeyNr > 0 && SaveRefNr > 0 ? KeyOf(SaveBuffer, KeyNr) : IFDKeyStr();
  DS.SaveSDriverPtr = IFDAdresse;
}

void IFDriverLow::RestoreDriverStatusPrim(DStat& DS, IFDStatusRestoreOption SR) {
  SubFunction sub(this, 200);
  if (!IFDIsValid(DS.SaveSDriverPtr)) {
    PushErrorSelfM100(shell::kSavedDriverInvalid, 1);
    return;
  }
  // Nothing was saved, so the current record is cleared as well; stepping on from here then
  // reports that there is no current record.
  if (DS.SaveSRefNr <= 0) {
    WorkRefNr = TempRefNr = SaveRefNr = -1;
    return;
  }
  // The option becomes a direction (0: exact position only) and a flag for whether the opposite
  // direction may be tried afterwards.
  int direction = 0;
  bool secondChance = false;
  switch (SR) {
    case ISNoAlternativ:
      break;
    case ISPreferForward:
      direction = 1;
      secondChance = true;
      break;
    case ISOnlyForward:
      direction = 1;
      break;
    case ISPreferBackward:
      direction = -1;
      secondChance = true;
      break;
    case ISOnlyBackward:
      direction = -1;
      break;
  }
  // A position without a key is restored by record number. DS takes the new number only after the
  // record has been read.
  if (DS.SaveSKeyNr == 0) {
    std::int32_t ref = DS.SaveSRefNr;
    if (!FindSequRecStartPrim(ref, direction, secondChance)) return;
    if (hbiGetRec(ref) > 0) {
      PushEngine(-1, 0, ref, 4);
      return;
    }
    DS.SaveSRefNr = ref;
    return;
  }
  const std::int32_t lock = ReadLockFileBlockAndCheck();
  if (lock > 0) {
    PushEngine(-1, 0, 0, 2);
    return;
  }
  std::int32_t ref = DS.SaveSRefNr;
  IFDKeyStr key = DS.SaveSKey;
  std::int32_t cls = biFindKeyAndRef(DS.SaveSKeyNr, ref, key, direction);
  // Only class 1, not found, is worth a second search. It starts from the saved values again,
  // since the first search may have changed ref and key.
  if (cls == 1 && secondChance) {
    ref = DS.SaveSRefNr;
    key = DS.SaveSKey;
    cls = biFindKeyAndRef(DS.SaveSKeyNr, ref, key, -direction);
  }
  if (cls > 0) {
    // For class 1 a lost position is reported, for higher classes the engine's own error.
    Push(-1, cls == 1 ? shell::kPositionLost : IsamErrorNr, DS.SaveSKeyNr, DS.SaveSRefNr, 3);
  } else {
    DS.SaveSRefNr = ref;
    DS.SaveSKey = key;
    GetRecAndSetKeyInfo(DS.SaveSKeyNr, ref, key);
  }
  // A lock that was already held before this call is left alone.
  if (lock == 0 && ResetLockStatus() > 0) PushEngine(4, 0, 0, 2);
}

std::int32_t IFDriverLow::UsedRecsPrim() {
  SubFunction sub(this, 194);
  // The answer is -1 on failure, with the error pushed, so callers can tell it from a count of 0;
  // FreeRecsPrim and UsedKeysPrim do the same.
  std::int32_t n = -1;
  if (biUsedRecs(n) > 0) {
    PushEngine(-1, 0, 0, 1);
    return -1;
  }
  return n;
}

std::int32_t IFDriverLow::FreeRecsPrim() {
  SubFunction sub(this, 195);
  std::int32_t n = -1;
  if (biFreeRecs(n) > 0) {
    PushEngine(-1, 0, 0, 1);
    return -1;
  }
  return n;
}

std::int32_t IFDriverLow::UsedKeysPrim(std::uint16_t KeyNr) {
  SubFunction sub(this, 219);
  std::int32_t n = -1;
  if (biUsedKeys(n, KeyNr) > 0) {
    PushEngine(-1, KeyNr, 0, 1);
    return -1;
  }
  return n;
}
