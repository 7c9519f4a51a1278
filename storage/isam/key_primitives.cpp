// The shell's primitives on keys alone: moving along an index, keeping
// keys, counting them, and the automatic numbers a key may end with.

#include <cstring>

#include "foundation/strings/vqstrings.h"
#include "storage/isam/ifdriver.h"
#include "storage/isam/shell_errors.h"
#include "storage/isam/shell_internals.h"

using namespace qy::isam;

void IFDriverLow::ClearKeyPrim(std::uint16_t KeyNr) {
  SubFunction sub(this, 151);
  // As in the other primitives here, a result above 0 from the engine call is pushed with the key
  // number; nothing is returned, so callers learn of a failure from the error state.
  if (biClearKey(KeyNr) > 0) PushEngine(-1, KeyNr, 0, 1);
}

// Generates the primitives that differ only in their number and engine call. Reference and key are
// passed on as references, so whatever the engine call stores in them reaches the caller.
#define QY_KEY_STEP(Name, nr, call)                                                           \
  void IFDriverLow::Name(std::uint16_t KeyNr, std::int32_t& UserDatRef, IFDKeyStr& UserKey) { \
    SubFunction sub(this, nr);                                                                \
    if (call(KeyNr, UserDatRef, UserKey) > 0) PushEngine(-1, KeyNr, 0, 1);                    \
  }

QY_KEY_STEP(NextKeyPrim, 152, biNextKey)
QY_KEY_STEP(PrevKeyPrim, 153, biPrevKey)
QY_KEY_STEP(SearchKeyPrim, 154, biSearchKey)
QY_KEY_STEP(FindKeyPrim, 155, biFindKey)
QY_KEY_STEP(SearchKeyAndRefPrim, 157, biSearchKeyAndRef)
QY_KEY_STEP(NextDiffKeyPrim, 158, biNextDiffKey)
QY_KEY_STEP(PrevDiffKeyPrim, 159, biPrevDiffKey)
#undef QY_KEY_STEP

void IFDriverLow::FindKeyAndRefPrim(std::uint16_t KeyNr, std::int32_t& UserDatRef,
                                    IFDKeyStr& UserKey, int NotFoundSearchDirection) {
  // Written out because the search direction is a fourth argument, which the macro does not take.
  SubFunction sub(this, 156);
  if (biFindKeyAndRef(KeyNr, UserDatRef, UserKey, NotFoundSearchDirection) > 0)
    PushEngine(-1, KeyNr, 0, 1);
}

bool IFDriverLow::KeyExistsPrim(std::uint16_t KeyNr, std::int32_t UserDatRef, IFDKeyStr UserKey) {
  SubFunction sub(this, 180);
  bool found = false;
  // A false answer alone does not tell a missing key from a failed search; the pushed error does.
  if (biKeyExists(KeyNr, UserDatRef, UserKey, found) > 0) PushEngine(-1, KeyNr, 0, 1);
  return found;
}

bool IFDriverLow::SubKeyExistsPrim(std::uint16_t KeyNr, IFDKeyStr UserKey) {
  SubFunction sub(this, 201);
  bool found = false;
  if (biSubKeyExists(KeyNr, UserKey, found) > 0) PushEngine(-1, KeyNr, 0, 1);
  return found;
}

// ---- Keeping keys ----

void IFDriverLow::AddKeyPrim(std::uint16_t KeyNr, std::int32_t UserDatRef, IFDKeyStr UserKey) {
  SubFunction sub(this, 216);
  if (biAddKey(KeyNr, UserDatRef, UserKey) > 0) PushEngine(-1, KeyNr, UserDatRef, 1);
}

void IFDriverLow::DeleteKeyPrim(std::uint16_t KeyNr, std::int32_t UserDatRef, IFDKeyStr UserKey) {
  SubFunction sub(this, 215);
  if (biDeleteKey(KeyNr, UserDatRef, UserKey) == 0) return;
  // A key that is already gone is no failure: the engine error is cleared and only PosErrorDelKey
  // records it. ChangeKeyPrim therefore also succeeds when the old key was missing.
  if (IsamErrorNr == shell::kKeyNotThere) {
    ClearEngineError();
    IFDDebugStack->PosErrorDelKey = true;
    return;
  }
  PushEngine(-1, KeyNr, UserDatRef, 1);
}

void IFDriverLow::ChangeKeyPrim(std::uint16_t KeyNr, std::int32_t UserDatRef,
                                const IFDKeyStr& OldKey, const IFDKeyStr& NewKey) {
  SubFunction sub(this, 150);
  // Without this return, equal keys would be added and then deleted, and the record could lose its
  // entry.
  if (OldKey == NewKey) return;
  // The new key first: a failed add leaves the record with its old key.
  const std::int32_t before = IFDErrorClass;
  AddKeyPrim(KeyNr, UserDatRef, NewKey);
  // AddKeyPrim returns nothing, so its failure is recognised by a change of the error class.
  if (IFDErrorClass == before) DeleteKeyPrim(KeyNr, UserDatRef, OldKey);
}

namespace {

// Runs a key change under the file block's write lock and gives the lock
// state back.
template <class Body>
void underWriteLock(IFDriverLow& d, std::int32_t releaseSubNr, Body body) {
  // Above 0 the lock failed and the body does not run. At 0 the lock status is reset afterwards,
  // while a negative class runs the body and leaves the lock as it stands for the caller.
  const std::int32_t cls = d.LockFileBlockAndCheck();
  if (cls > 0) {
    d.PushEngine(-1, 0, 0, 1);
    return;
  }
  body();
  // Reached even if the body pushed an error, since the body reports nothing back. releaseSubNr
  // tells a failed release from the errors of the body.
  if (cls == 0 && d.ResetLockStatus() > 0) d.PushEngine(4, 0, 0, releaseSubNr);
}

}  // namespace

void IFDriverLow::AddKeyPrimLock(std::uint16_t KeyNr, std::int32_t UserDatRef,
                                 const IFDKeyStr& UserKey) {
  SubFunction sub(this, 214);
  underWriteLock(*this, 2, [&] { AddKeyPrim(KeyNr, UserDatRef, UserKey); });
}

void IFDriverLow::DeleteKeyPrimLock(std::uint16_t KeyNr, std::int32_t UserDatRef,
                                    const IFDKeyStr& UserKey) {
  SubFunction sub(this, 213);
  underWriteLock(*this, 2, [&] { DeleteKeyPrim(KeyNr, UserDatRef, UserKey); });
}

void IFDriverLow::ChangeKeyPrimLock(std::uint16_t KeyNr, std::int32_t UserDatRef,
                                    const IFDKeyStr& OldKey, const IFDKeyStr& NewKey) {
  SubFunction sub(this, 212);
  underWriteLock(*this, 2, [&] { ChangeKeyPrim(KeyNr, UserDatRef, OldKey, NewKey); });
}

void IFDriverLow::DeleteAllKeysPrimLock(std::uint16_t KeyNr) {
  SubFunction sub(this, 217);
  // The release gets number 3 here because 2 already marks a failed deletion.
  underWriteLock(*this, 3, [&] {
    if (biDeleteAllKeys(KeyNr) > 0) PushEngine(-1, KeyNr, 0, 2);
  });
}

// ---- Counting ----

std::int32_t IFDriverLow::CountKeysPrim(std::uint16_t KeyNr, const IFDKeyStr& LowKey,
                                        const IFDKeyStr& HighKey, std::int32_t MaxCount) {
  bool readLocked = false;
  std::uint16_t previous = 0;
  // On success the lock state lands in readLocked and previous, which LeaveRLExitSub needs at the
  // end. The work between runs in a lambda so that each early return still passes through that
  // call.
  if (!RLFBInitSF(readLocked, previous, 202)) return -1;
  std::int32_t result = -1;
  [&] {
    // A reversed range gives -1 without an error of its own, whereas a valid range without keys
    // gives 0.
    if (HighKey < LowKey) return;
    std::int32_t ref = 0;
    IFDKeyStr key = LowKey;
    // Finding nothing is a normal outcome: IsamSuccess is then false, the loop does not start and
    // the count is 0.
    if (biSearchKey(KeyNr, ref, key) > 0 && IsamErrorNr != shell::kNothingFound) {
      PushEngine(-1, KeyNr, 0, 2);
      return;
    }
    std::int32_t count = 0;
    // Both bounds are included and duplicates count singly. For the keys A, B, B, C the range A to
    // B gives 3, or 2 when MaxCount is 2.
    while (IsamSuccess && key <= HighKey && count < MaxCount) {
      ++count;
      // Long counts let other stations write every 16 keys.
      if (readLocked && count % 16 == 0 && !ExternLock) {
        // Happens at counts 16, 32 and so on, and only with a read lock taken for this call.
        // Changes other stations make in the pause can enter the rest of the count, so a long
        // count is no snapshot.
        if (biUnLockFileBlock() > 0) {
          PushEngine(-1, KeyNr, 0, 3);
          return;
        }
        RetryDelay(-1);
        if (biReadLockFileBlock() > 0) {
          PushEngine(-1, KeyNr, 0, 4);
          return;
        }
      }
      if (biNextKey(KeyNr, ref, key) > 0 && IsamErrorNr != shell::kEndOfKey) {
        PushEngine(-1, KeyNr, 0, 5);
        return;
      }
    }
    // Running off the end of the index leaves an engine error behind that is no failure here.
    ClearEngineError();
    result = count;
  }();
  LeaveRLExitSub(readLocked, previous);
  return result;
}

// ---- Automatic numbers ----

IFDKeyStr qy::isam::NumberKey(std::int32_t n) { return KeyStrOf(oStrings->LongToKey(n)); }

std::int32_t qy::isam::NumberOfKey(const IFDKeyStr& key) {
  // Latin-1 maps each byte to exactly one character, so key bytes of 128 and above survive the
  // conversion.
  return oStrings->KeyToLong(QString::fromLatin1(key));
}

void IFDriverLow::SetAutoKeyPrim(std::uint16_t AutoKeyNr, AutoKeyFieldPtr AutoKey) {
  if (!KeyValid(AutoKeyNr)) {
    PushErrorSelfM100(28721, 1);
    return;
  }
  // Must precede the probes below, which write through this pointer into the work buffer.
  if (!FieldInBuffer(AutoKey)) {
    PushErrorSelfM100(28711, 2);
    return;
  }
  // The key must end with the field: built with the field at 0 and at the
  // largest number, its last five characters must read back as them.
  auto endsWith = [&](std::int32_t value) {
    std::memset(WorkBuffer, 1, BufferSize);
    std::memcpy(AutoKey, &value, sizeof value);
    const IFDKeyStr key = KeyOf(WorkBuffer, AutoKeyNr);
    // The length is tested first because right() returns a shorter key whole. Two different values
    // are probed since a key ending in some other field would read the same both times and cannot
    // match both.
    return key.size() >= shell::kNumberKeyLen &&
           NumberOfKey(key.right(shell::kNumberKeyLen)) == value;
  };
  const bool ok = endsWith(0) && endsWith(shell::kLargest);
  // The probes overwrite the work buffer, so it is restored before the result is looked at, on
  // success and failure alike.
  RestoreWorkBuffer();
  if (!ok) {
    PushErrorSelfM100(28726, 3);
    return;
  }
  KeyDescr[AutoKeyNr - 1].AutoKey = AutoKey;
}

void IFDriverLow::CreateAKPrim(std::uint16_t KeyNr, IFDKeyStr MainLink, std::int32_t& AutoKey,
                               std::int32_t InitValue, std::int32_t IncValue) {
  SubFunction sub(this, 160);
  const IFDKeyStr link = MainLink;
  // Padded with the highest byte and paired with the largest reference, the search key lies behind
  // the keys that start with the link. Searching backwards from there meets the link's last entry.
  IFDKeyStr key = MainLink.leftJustified(kMaxKeyLen, char(255), true);
  std::int32_t ref = shell::kLargest;
  const std::int32_t cls = biFindKeyAndRef(KeyNr, ref, key, -1);
  if (cls >= 2) {
    PushEngine(-1, KeyNr, ref, 1);
    return;
  }
  std::int32_t number = InitValue;
  // An entry of another link, or none at all, means that this link has no number yet, and
  // InitValue stands.
  if (cls == 0 && key.startsWith(link)) {
    const IFDKeyStr rest = key.mid(link.size());
    const std::int32_t n = rest.size() == shell::kNumberKeyLen ? NumberOfKey(rest) : 0;
    // What follows the link must be exactly one number. The limit is tested by subtraction because
    // n + IncValue could overflow.
    if (rest.size() != shell::kNumberKeyLen || shell::kLargest - IncValue < n) {
      PushErrorSelfM100(shell::kAutoKeyOverflow, 2);
      return;
    }
    // With 41 as the last number and a step of 1, the result is 42, but 100 if InitValue is 100.
    number = std::max(n + IncValue, InitValue);
  }
  ClearEngineError();
  // The number is only computed, not reserved: until the caller adds a key with it, another call
  // finds the same last entry.
  AutoKey = number;
}
