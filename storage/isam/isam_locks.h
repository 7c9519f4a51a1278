#pragma once
// Several stations (processes, on one machine or sharing a network folder)
// on one table. They coordinate only through byte-range locks on the
// table's dialog and data files and through the change sets of the dialog
// file: a station holds either its read lock or the table's exclusive
// lock, locks single records, and when it gives up the exclusive lock after
// changes it tells every other station which headers changed, so that they
// read them again and forget their cached pages.
//
// In net mode 2 the locks are the system's open-file-description locks
// (F_OFD_SETLK): they belong to an open file, so two opens in one process
// exclude each other like two stations. They are advisory: another
// station's record lock does not keep a read from reading the record. In
// net mode 0 every lock succeeds at once and locks nothing.
//
// The registry counts nested locks of one range by one file, which the
// system's locks do not nest.

#include <cstdint>

#include "storage/isam/isam_block.h"

namespace qy::isam {

inline constexpr int kRetryDelayMs = 64;
inline constexpr int kLockTimeoutMs = 768;
// For the exclusive lock and the open gate.
inline constexpr int kLongLockTimeoutMs = 4 * kLockTimeoutMs;
// Stations per dialog area in net mode 2.
inline constexpr int kStationsPerArea = 5;

// Why the registry refused the last request: 0 it did not, 1 out of memory
// or more than 4,000 entries, 2 the range is registered with another
// length, 3 the range is not registered, 4 the lock failed, 5 the unlock
// failed.
int lockRegistryResult();
// The stations a dialog area is made for in the current net mode.
int stationsOfNetMode();

}  // namespace qy::isam

// Installs the locks of net mode 0 or 2; false for any other mode.
bool IsamSetNetMode(std::uint8_t mode);

// Locks count bytes at start of an open file, trying for timeoutMs every
// delayMs (once with timeout 0); a range the process already locked with
// the same length is only counted.
bool IsamLockRange(int handle, std::int64_t start, std::int64_t length, int timeoutMs, int delayMs);
bool IsamUnlockRange(int handle, std::int64_t start, std::int64_t length);
// Releases every range of the file, the last first.
bool IsamUnlockHandle(int handle);
// Forgets every registered range without releasing it.
void IsamFreeLockRegistry();
void IsamSleep(int milliseconds);

// The exclusive lock and the read lock of a table, and giving them up. A
// table opened without net use, or by all stations read-only, locks nothing.
bool IsamLockFileBlock(IsamFileBlockPtr fb);
bool IsamReadLockFileBlock(IsamFileBlockPtr fb);
bool IsamUnLockFileBlock(IsamFileBlockPtr fb);

// Record locks of this station.
bool IsamLockRec(IsamFileBlockPtr fb, std::int32_t ref);
bool IsamUnLockRec(IsamFileBlockPtr fb, std::int32_t ref);
bool IsamUnLockAllRecs(IsamFileBlockPtr fb);

// Queries (false or 0 without net use). With peek, a successful query
// leaves the error state as it was.
bool IsamRecIsLocked(IsamFileBlockPtr fb, std::int32_t ref, bool peek = false);
bool IsamAnyRecLocked(IsamFileBlockPtr fb, bool peek = false);
bool IsamFileBlockIsLocked(IsamFileBlockPtr fb, bool peek = false);
bool IsamFileBlockIsReadLocked(IsamFileBlockPtr fb, bool peek = false);
// This station's number on the table, 0 without one.
std::uint16_t IsamGetDialogID(IsamFileBlockPtr fb, bool peek = false);
