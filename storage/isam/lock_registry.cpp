// The lock hooks of the net modes and the process-wide registry of locked
// ranges.

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <vector>

#include "storage/isam/isam_error.h"
#include "storage/isam/isam_locks.h"

namespace qy::isam {
namespace {

constexpr std::size_t kMaxRegistryEntries = 4000;

struct LockHooks {
  bool (*lock)(int handle, std::int64_t start, std::int64_t length, int timeoutMs, int delayMs);
  bool (*unlock)(int handle, std::int64_t start, std::int64_t length);
  int stations;
};

// F_OFD_SETLK does not wait: a conflicting lock makes it fail at once, with errno left for the
// caller. The lock belongs to the open file description, not to the process, so two separate opens
// of one file conflict even within this process. The zero initialization matters, since these
// commands require l_pid to be 0.
bool setRange(int handle, short type, std::int64_t start, std::int64_t length) {
  struct flock range {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = off_t(start);
  range.l_len = off_t(length);
  return ::fcntl(handle, F_OFD_SETLK, &range) == 0;
}

// Tries at least once, even with a timeout of 0, and counts only the delays, not the time spent in
// the calls. With timeoutMs 100 and delayMs 30 it tries at 0, 30, 60 and 90 ms; the fourth failure
// brings waited to 120, which skips the sleep and ends the loop.
bool lockBytes(int handle, std::int64_t start, std::int64_t length, int timeoutMs, int delayMs) {
  int waited = 0;
  do {
    if (setRange(handle, F_WRLCK, start, length)) return true;
    recordOSFailure(osLock, errOtherBase + errno);
    waited += delayMs;
    if (timeoutMs > waited) IsamSleep(delayMs);
  } while (waited < timeoutMs);
  return false;
}

bool unlockBytes(int handle, std::int64_t start, std::int64_t length) {
  if (setRange(handle, F_UNLCK, start, length)) return true;
  recordOSFailure(osUnlock, errOtherBase + errno);
  return false;
}

// With these hooks the registry still counts ranges and checks lengths, but no system lock is
// taken.
bool lockNothing(int, std::int64_t, std::int64_t, int, int) { return true; }
bool unlockNothing(int, std::int64_t, std::int64_t) { return true; }

constexpr LockHooks kSingleStation{&lockNothing, &unlockNothing, 0};
constexpr LockHooks kByteRangeLocks{&lockBytes, &unlockBytes, kStationsPerArea};

struct LockedRange {
  std::int64_t start;
  std::int64_t length;
  int count;
};

struct HandleLocks {
  int handle;
  std::vector<LockedRange> ranges;  // by start
};

struct Registry {
  const LockHooks* hooks = &kSingleStation;
  std::vector<HandleLocks> handles;  // by handle
  int result = 0;
};

// Never destroyed: files may still be closed at the very end of the process.
Registry& registry() {
  static Registry& instance = *new Registry;
  return instance;
}

// Gives the first entry not below handle, which is also where a new one belongs. It may be the end
// or another handle's entry, so callers compare before using it.
std::vector<HandleLocks>::iterator findHandle(int handle) {
  auto& hs = registry().handles;
  return std::lower_bound(hs.begin(), hs.end(), handle,
                          [](const HandleLocks& h, int value) { return h.handle < value; });
}

std::vector<LockedRange>::iterator findRange(HandleLocks& h, std::int64_t start) {
  return std::lower_bound(h.ranges.begin(), h.ranges.end(), start,
                          [](const LockedRange& r, std::int64_t value) { return r.start < value; });
}

bool refuse(int result) {
  registry().result = result;
  return false;
}

}  // namespace

int lockRegistryResult() { return registry().result; }

int stationsOfNetMode() { return registry().hooks->stations; }

}  // namespace qy::isam

using namespace qy::isam;

bool IsamSetNetMode(std::uint8_t mode) {
  if (mode != 0 && mode != 2) return false;
  registry().hooks = mode == 2 ? &kByteRangeLocks : &kSingleStation;
  return true;
}

// The lock hook runs only for the first lock of a range; a repeat with the same start and length
// just raises the count. Two locks of one range thus need two unlocks before the system lock goes.
bool IsamLockRange(int handle, std::int64_t start, std::int64_t length, int timeoutMs,
                   int delayMs) {
  Registry& reg = registry();
  reg.result = 0;
  auto h = findHandle(handle);
  if (h == reg.handles.end() || h->handle != handle) {
    if (reg.handles.size() >= kMaxRegistryEntries) return refuse(1);
    h = reg.handles.insert(h, HandleLocks{handle, {}});
  }
  auto r = findRange(*h, start);
  if (r != h->ranges.end() && r->start == start) {
    if (r->length != length) return refuse(2);
    ++r->count;
    return true;
  }
  if (h->ranges.size() >= kMaxRegistryEntries) return refuse(1);
  if (!reg.hooks->lock(handle, start, length, timeoutMs, delayMs)) return refuse(4);
  // Inserting at the position findRange gave keeps the ranges sorted by start, which its binary
  // search depends on.
  h->ranges.insert(r, LockedRange{start, length, 1});
  return true;
}

bool IsamUnlockRange(int handle, std::int64_t start, std::int64_t length) {
  Registry& reg = registry();
  reg.result = 0;
  auto h = findHandle(handle);
  if (h == reg.handles.end() || h->handle != handle) return refuse(3);
  auto r = findRange(*h, start);
  if (r == h->ranges.end() || r->start != start) return refuse(3);
  if (r->length != length) return refuse(2);
  if (r->count > 1) {
    --r->count;
    return true;
  }
  if (!reg.hooks->unlock(handle, start, length)) return refuse(5);
  h->ranges.erase(r);
  return true;
}

// Ignores the counts: each range is released once however often it was locked. An unknown handle
// counts as success.
bool IsamUnlockHandle(int handle) {
  Registry& reg = registry();
  reg.result = 0;
  auto h = findHandle(handle);
  if (h == reg.handles.end() || h->handle != handle) return true;
  bool ok = true;
  while (ok && !h->ranges.empty()) {
    const LockedRange& last = h->ranges.back();
    ok = reg.hooks->unlock(handle, last.start, last.length);
    if (ok) h->ranges.pop_back();
  }
  reg.handles.erase(h);
  return ok || refuse(5);
}

// Forgets the entries without calling the unlock hook.
void IsamFreeLockRegistry() { registry().handles.clear(); }

void IsamSleep(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
