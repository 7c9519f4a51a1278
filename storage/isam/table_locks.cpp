// The locks of a table and of its records as the engine's callers use them.

#include "storage/isam/dialog_area.h"
#include "storage/isam/isam_locks.h"
#include "storage/isam/operation_frame.h"
#include "storage/isam/record_slots.h"

using namespace qy::isam;

namespace {

// The multi-user state of a table whose locks mean something.
IsamNetSupport* sharing(IsamFileBlock& fb) {
  // A null result makes the lock calls below succeed without locking anything.
  return fb.NSP && !fb.NSP->AllStationsReadOnly ? fb.NSP.get() : nullptr;
}

bool recordListed(const IsamLockEntryRec& first, std::int32_t ref) {
  for (const IsamLockEntryRec* link = &first; link; link = link->Next.get())
    for (int i = 0; i < link->Count; ++i)
      if (link->EntryArr[std::size_t(i)] == ref) return true;
  return false;
}

// Only the last link may have room; every link before it is full. The removal below keeps this
// rule, so a first link with Count 0 means that no record is listed at all.
void listRecord(IsamLockEntryRec& first, std::int32_t ref) {
  IsamLockEntryRec* last = &first;
  while (last->Next) last = last->Next.get();
  if (last->Count == last->EntryArr.size()) {
    last->Next = std::make_unique<IsamLockEntryRec>();
    last = last->Next.get();
  }
  last->EntryArr[last->Count++] = ref;
}

// The last entry of the list takes ref's place; an emptied link after the
// first is given up.
void unlistRecord(IsamLockEntryRec& first, std::int32_t ref) {
  // Remembered because a link is owned by the one before it, and giving up the last link means
  // resetting that owner's Next.
  IsamLockEntryRec* beforeLast = nullptr;
  IsamLockEntryRec* last = &first;
  while (last->Next) {
    beforeLast = last;
    last = last->Next.get();
  }
  for (IsamLockEntryRec* link = &first; link; link = link->Next.get()) {
    for (int i = 0; i < link->Count; ++i) {
      if (link->EntryArr[std::size_t(i)] != ref) continue;
      // The order of entries is not kept: removing 7 from 7, 9, 12 leaves 12, 9. When ref is
      // itself the last entry, it is copied onto itself and then cut off by the count.
      link->EntryArr[std::size_t(i)] = last->EntryArr[std::size_t(last->Count - 1)];
      --last->Count;
      if (last->Count == 0 && beforeLast) beforeLast->Next.reset();
      return;
    }
  }
}

// The record locks cover the four bytes from this offset, the start of the record's slot.
std::int64_t recordHead(IsamFileBlock& fb, std::int32_t ref) {
  return std::int64_t(ref) * slotLength(fb);
}

// The entry leaves the list before the range is unlocked, so after a failure with 10345 the record
// no longer counts as locked here.
bool unlockRecord(IsamFileBlock& fb, std::int32_t ref) {
  unlistRecord(fb.NSP->LockEntryRec, ref);
  if (IsamUnlockRange(fb.DatF.Handle_, recordHead(fb, ref), 4)) return true;
  fail(10345);
  return false;
}

template <class Query>
bool askTable(IsamFileBlockPtr fb, bool peek, Query query) {
  return peeked<bool>(
      peek, [&] { return framedQuery<bool>(fb, kNoChecks, 0, false, [&] { return query(*fb); }); });
}

}  // namespace

bool IsamLockFileBlock(IsamFileBlockPtr fbp) {
  return framed(fbp, kNoChecks, 0, [&] {
    IsamNetSupport* n = sharing(*fbp);
    if (!n || n->Locked) return;
    // The read lock is given up before the exclusive one is requested, so another station may get
    // in between; data read under the old lock may have changed.
    if (n->ReadLocked && !releaseReadLock(*fbp)) {
      fail(10340);
      return;
    }
    takeExclusiveLock(*fbp);
  });
}

bool IsamReadLockFileBlock(IsamFileBlockPtr fbp) {
  return framed(fbp, kNoChecks, 0, [&] {
    IsamNetSupport* n = sharing(*fbp);
    if (!n || n->ReadLocked) return;
    if (n->Locked && !releaseExclusiveLock(*fbp)) {
      fail(10340);
      return;
    }
    // Only 10140 is turned into 10332, the number for a refused read lock; other errors keep their
    // own number.
    if (!takeReadLock(*fbp) && IsamErrorNr == 10140) fail(10332);
  });
}

bool IsamUnLockFileBlock(IsamFileBlockPtr fbp) {
  return framed(fbp, kNoChecks, 0, [&] {
    IsamNetSupport* n = sharing(*fbp);
    if (!n) return;
    bool ok = !n->Locked || releaseExclusiveLock(*fbp);
    // The release stands to the left of the && so that it is tried even when the exclusive lock
    // could not be released.
    if (n->ReadLocked) ok = releaseReadLock(*fbp) && ok;
    if (!ok) fail(10340);
  });
}

bool IsamLockRec(IsamFileBlockPtr fbp, std::int32_t ref) {
  return framed(fbp, kNoChecks, 0, [&] {
    IsamNetSupport* n = sharing(*fbp);
    // Locks are not counted: a second lock of the same record does nothing, and a single unlock
    // releases it.
    if (!n || recordListed(n->LockEntryRec, ref)) return;
    // Listed before locking, so that running out of memory for a new link cannot leave a lock that
    // no entry names. If the lock is refused, the entry is taken out again.
    listRecord(n->LockEntryRec, ref);
    if (IsamLockRange(fbp->DatF.Handle_, recordHead(*fbp, ref), 4, kLockTimeoutMs, kRetryDelayMs))
      return;
    unlistRecord(n->LockEntryRec, ref);
    fail(10335);
  });
}

bool IsamUnLockRec(IsamFileBlockPtr fbp, std::int32_t ref) {
  return framed(fbp, kNoChecks, 0, [&] {
    IsamNetSupport* n = sharing(*fbp);
    if (n && recordListed(n->LockEntryRec, ref)) unlockRecord(*fbp, ref);
  });
}

bool IsamUnLockAllRecs(IsamFileBlockPtr fbp) {
  return framed(fbp, kNoChecks, 0, [&] {
    IsamNetSupport* n = sharing(*fbp);
    // Each pass removes entry 0 and the last entry moves into its place, so the list shrinks until
    // it is empty. The first failed unlock ends the loop and leaves the remaining records locked.
    while (n && n->LockEntryRec.Count > 0 && unlockRecord(*fbp, n->LockEntryRec.EntryArr[0])) {
    }
  });
}

bool IsamRecIsLocked(IsamFileBlockPtr fb, std::int32_t ref, bool peek) {
  return askTable(fb, peek, [ref](IsamFileBlock& b) {
    return b.NSP && recordListed(b.NSP->LockEntryRec, ref);
  });
}

bool IsamAnyRecLocked(IsamFileBlockPtr fb, bool peek) {
  return askTable(fb, peek,
                  [](IsamFileBlock& b) { return b.NSP && b.NSP->LockEntryRec.Count > 0; });
}

bool IsamFileBlockIsLocked(IsamFileBlockPtr fb, bool peek) {
  return askTable(fb, peek, [](IsamFileBlock& b) { return b.NSP && b.NSP->Locked; });
}

bool IsamFileBlockIsReadLocked(IsamFileBlockPtr fb, bool peek) {
  return askTable(fb, peek, [](IsamFileBlock& b) { return b.NSP && b.NSP->ReadLocked; });
}

std::uint16_t IsamGetDialogID(IsamFileBlockPtr fb, bool peek) {
  return peeked<std::uint16_t>(peek, [&] {
    // A table without multi-user state answers 0.
    return framedQuery<std::uint16_t>(
        fb, kNoChecks, 0, 0, [&] { return fb->NSP ? fb->NSP->LocalWSNr : std::uint16_t(0); });
  });
}
