/*
 * Keeps the stations of a shared table in step through byte locks and change sets in the dialog
 * file. Taking either lock passes through refresh(), which reads the station's own set, reloads
 * the headers named there and drops their cached pages; a file without the tag sends it to the
 * journal rollback instead. Giving up the exclusive lock writes pages and headers first and then
 * marks the change in the sets of the other stations. The station number in the block's net
 * support selects the set, so it must be taken before any lock of this protocol.
 */
#include "storage/isam/dialog_area.h"

#include <algorithm>
#include <random>

#include "storage/isam/engine_state.h"
#include "storage/isam/isam_error.h"
#include "storage/isam/isam_locks.h"
#include "storage/isam/journal.h"
#include "storage/isam/page_cache.h"
#include "storage/isam/record_slots.h"
#include "storage/isam/table_headers.h"

namespace qy::isam {
namespace {

constexpr std::int64_t kAreaStart = 3;
// This byte belongs to the unused set 0, so the gate touches no station's own set, yet the
// exclusive lock, which starts at the same byte, covers it too.
constexpr std::int64_t kOpenGate = 3;
constexpr std::int64_t kProbeStart = kFirstLockByte;
constexpr std::int64_t kProbeLength = 65535;
// Change sets are read and written in pieces of at most this many bytes.
constexpr int kChunkBytes = 513;

// With SetLen 2, the set of station 3 starts at 3 + 3 * 2 = 9.
std::int64_t setOffset(const IsamNetSupport& n, int station) {
  return kAreaStart + std::int64_t(station) * n.SetLen;
}

std::int64_t presenceByte(int station) { return kLastFileByte - station; }

// Bits count from the lowest one of each byte: bit 10 is bit 2 of byte 1.
bool bitSet(const QByteArray& set, int bit) {
  return (std::uint8_t(set[bit / 8]) >> (bit % 8)) & 1;
}

void setBit(QByteArray& set, int bit) {
  set[bit / 8] = char(std::uint8_t(set[bit / 8]) | (1 << (bit % 8)));
}

// Reads header k again after another station changed it.
bool reloadHeader(IsamFileBlock& fb, int k) {
  IsamIndexDescr& d = fb.descr(k);
  if (k == 0) {
    DataHeader h;
    if (!fb.DatF.read(0, sizeof h, &h)) return false;
    // The slot length this station already works with survives the reload of the data header.
    const std::int32_t slotLen = d.SlotLen;
    loadDataHeader(d, h);
    d.SlotLen = slotLen;
    return true;
  }
  KeyHeader h;
  // The header is loaded into a copy, so a failed read or a differing slot length leaves the
  // descriptor in use untouched.
  IsamIndexDescr reloaded = d;
  if (!fb.IndF.read(d.SectionOffset, sizeof h, &h) || !loadKeyHeader(reloaded, h)) return false;
  if (reloaded.SlotLen != d.SlotLen) {
    fail(10070);
    return false;
  }
  d = reloaded;
  // Another station may have rebuilt the tree, so neither the remembered path nor the cached pages
  // of this key may be used again.
  d.PathValid = false;
  fb.MaxPages = std::max(fb.MaxPages, d.HighestNr);
  dropPages(fb, k);
  return true;
}

// Takes in what the station's change set says other stations changed.
bool applyChanges(IsamFileBlock& fb, const QByteArray& changes) {
  const IsamNetSupport& n = *fb.NSP;
  // The bit behind the last key is the summary: while it is clear, no header bit is looked at.
  if (!bitSet(changes, fb.NrOfKeys + 1)) return true;
  if (!fb.ReadOnlyFB) {
    // The notice is cleared before the headers are read. Should a reload then fail, refresh() sets
    // ReloadAll, so the next lock reads everything although the set is already empty.
    const QByteArray cleared(n.SetLen, '\0');
    if (!fb.DiaF.write(setOffset(n, n.LocalWSNr), n.SetLen, cleared.constData())) return false;
  }
  for (int k = 0; k <= fb.NrOfKeys; ++k)
    if (bitSet(changes, k) && !reloadHeader(fb, k)) return false;
  return true;
}

// The sets of every other station: before this station's set and after it.
struct RepairRanges {
  std::int64_t start[2];
  std::int64_t length[2];
};

RepairRanges repairRanges(const IsamNetSupport& n) {
  return {
      {kAreaStart, setOffset(n, n.LocalWSNr + 1)},
      {std::int64_t(n.LocalWSNr) * n.SetLen, std::int64_t(n.SupNrOfWS - n.LocalWSNr) * n.SetLen}};
}

void releaseRepairLock(IsamFileBlock& fb, int taken) {
  const RepairRanges r = repairRanges(*fb.NSP);
  // Ranges are counted from the front, so a failure at index i gives back just those before it.
  for (int i = 0; i < taken; ++i)
    if (r.length[i] > 0) IsamUnlockRange(fb.DiaF.Handle_, r.start[i], r.length[i]);
}

bool takeRepairLock(IsamFileBlock& fb) {
  const RepairRanges r = repairRanges(*fb.NSP);
  for (int i = 0; i < 2; ++i) {
    if (r.length[i] > 0 &&
        !IsamLockRange(fb.DiaF.Handle_, r.start[i], r.length[i], 0, kRetryDelayMs)) {
      releaseRepairLock(fb, i);
      fail(10330);
      return false;
    }
  }
  return true;
}

// A station ended inside a change, or the dialog file holds a journal: the
// journal is rolled back, everything is read again and the area written
// anew (by a save-mode station with the exclusive lock at its unlock).
bool repairArea(IsamFileBlock& fb, bool exclusive) {
  // The holder of the exclusive lock already has the whole area and needs no further ranges.
  if (!exclusive && !takeRepairLock(fb)) return false;
  // The rollback comes first, since it can change the very headers that are then read again.
  bool ok = rollbackJournal(fb) && applyChanges(fb, allChanged(fb));
  if (ok && exclusive && fb.SaveFB)
    fb.NSP->SaveFileBlockRepaired = true;
  else if (ok)
    ok = writeDialogArea(fb, allChanged(fb));
  if (!exclusive) releaseRepairLock(fb, 2);
  return ok;
}

// The part of taking a lock that brings the station up to date: for a read
// lock the station's own set is locked first.
bool refresh(IsamFileBlock& fb, bool exclusive) {
  IsamNetSupport& n = *fb.NSP;
  const std::int64_t own = setOffset(n, n.LocalWSNr);
  // A station taking the exclusive lock arrives here with the whole area locked, its own set
  // included.
  if (!exclusive && !IsamLockRange(fb.DiaF.Handle_, own, n.SetLen, kLockTimeoutMs, kRetryDelayMs)) {
    fail(10140);
    return false;
  }
  DialogHead head{};
  QByteArray changes(n.SetLen, '\0');
  const bool valid = fb.DiaF.read(0, sizeof head, &head) && head.Tag == kDialogTag &&
                     fb.DiaF.read(own, n.SetLen, changes.data());
  // An unreadable or untagged dialog file is no error of the caller but the sign that a repair is
  // due.
  if (!valid) clearError();
  bool ok = false;
  if (valid) {
    if (n.ReloadAll) changes = allChanged(fb);
    n.ReloadAll = false;
    ok = applyChanges(fb, changes);
    if (!ok) n.ReloadAll = true;
  } else {
    ok = repairArea(fb, exclusive);
  }
  if (!ok && !exclusive) {
    // The failure is noted before the unlock, which is a file operation with an outcome of its
    // own.
    const ErrorStatePeek failure;
    IsamUnlockRange(fb.DiaF.Handle_, own, n.SetLen);
    failure.restoreIfSucceeded();
  }
  return ok;
}

}  // namespace

DialogState checkDialogFile(IsamFile& dialog, int setLen, bool netActive, std::int64_t& length) {
  length = dialog.size();
  if (length == 1) return DialogState::Fresh;
  DialogHead head{};
  if (length < 3 || !dialog.read(0, sizeof head, &head)) {
    clearError();
    return DialogState::Damaged;
  }
  // The length must be a whole number of sets. With setLen 2, 105 bytes give m = 51 and 3 + 51 * 2
  // = 105, which is valid; 106 bytes also give 51 but do not match and count as damaged.
  const std::int64_t m = (length - kAreaStart) / setLen;
  const bool stations = netActive ? m > 1 : m == 1;
  if (head.Tag == kDialogTag && stations && kAreaStart + m * setLen == length)
    return DialogState::Valid;
  return DialogState::Damaged;
}

QByteArray allChanged(const IsamFileBlock& fb) {
  return QByteArray(setLengthFor(fb.NrOfKeys), '\xFF');
}

bool writeDialogArea(IsamFileBlock& fb, const QByteArray& changes) {
  const IsamNetSupport& n = *fb.NSP;
  const DialogHead head{0, kDialogTag};
  if (!fb.DiaF.write(offsetof(DialogHead, Tag), sizeof head.Tag, &head.Tag)) return false;
  bool everything = true;
  // When every bit is set the OR gives the same result whatever the file holds, so the old sets
  // need not be read.
  for (int bit = 0; bit <= fb.NrOfKeys + 1; ++bit) everything = everything && bitSet(changes, bit);
  // A SetLen of 2 puts 256 sets into a piece; the lower bound of 1 keeps the loop moving.
  const int perChunk = std::max(1, kChunkBytes / n.SetLen);
  for (int first = 1; first <= n.SupNrOfWS; first += perChunk) {
    const int sets = std::min(perChunk, n.SupNrOfWS - first + 1);
    QByteArray chunk(qsizetype(sets) * n.SetLen, '\0');
    if (!everything && !fb.DiaF.read(setOffset(n, first), chunk.size(), chunk.data())) {
      // Error 10070 on this read is taken as sets without any notice yet; other errors end the
      // write.
      if (IsamErrorNr != 10070) return false;
      clearError();
      chunk.fill('\0');
    }
    for (int s = 0; s < sets; ++s) {
      for (int i = 0; i < n.SetLen; ++i) {
        char& byte = chunk[qsizetype(s) * n.SetLen + i];
        // ORing keeps notices that a station has not yet taken in, while this station needs none
        // about its own changes.
        byte = first + s == n.LocalWSNr ? '\0' : char(byte | changes[i]);
      }
    }
    if (!fb.DiaF.write(setOffset(n, first), chunk.size(), chunk.constData())) return false;
  }
  return fb.DiaF.write(kAreaStart + n.DiaLenM3, 0, nullptr);
}

bool lockOpenGate(IsamFile& dialog) {
  return IsamLockRange(dialog.Handle_, kOpenGate, 1, kLongLockTimeoutMs, kRetryDelayMs);
}

bool unlockOpenGate(IsamFile& dialog) { return IsamUnlockRange(dialog.Handle_, kOpenGate, 1); }

bool noOtherStation(IsamFile& dialog) {
  // The answer holds just for the moment of the probe, so a caller that acts on it must hold the
  // open gate.
  if (!IsamLockRange(dialog.Handle_, kProbeStart, kProbeLength, 0, kRetryDelayMs)) return false;
  return IsamUnlockRange(dialog.Handle_, kProbeStart, kProbeLength);
}

bool takeStationNumber(IsamFileBlock& fb) {
  IsamNetSupport& n = *fb.NSP;
  if (n.SupNrOfWS > 0) {
    // The search starts at a random number and counts down with wrap-around: of 5 stations, start
    // 2 tries 2, 1, 5, 4, 3. The lock on the presence byte is the claim itself and stays held
    // until releaseStationNumber().
    std::random_device seed;
    const int start = 1 + int(seed() % unsigned(n.SupNrOfWS));
    for (int i = 0; i < n.SupNrOfWS; ++i) {
      const int station = (start - 1 - i + n.SupNrOfWS) % n.SupNrOfWS + 1;
      if (IsamLockRange(fb.DiaF.Handle_, presenceByte(station), 1, 0, kRetryDelayMs)) {
        n.LocalWSNr = std::uint16_t(station);
        return true;
      }
    }
  }
  fail(10306);
  return false;
}

bool releaseStationNumber(IsamFileBlock& fb) {
  IsamNetSupport& n = *fb.NSP;
  // Number 0 means none was taken, so this may be called after an open that failed early.
  if (n.LocalWSNr == 0) return true;
  if (!IsamUnlockRange(fb.DiaF.Handle_, presenceByte(n.LocalWSNr), 1)) return false;
  n.LocalWSNr = 0;
  return true;
}

bool takeReadLock(IsamFileBlock& fb) {
  // On success refresh() leaves the station's own set locked, and that is the read lock. The
  // exclusive lock spans all sets and so has to wait for each reader.
  if (!refresh(fb, false)) return false;
  fb.NSP->ReadLocked = true;
  return true;
}

bool releaseReadLock(IsamFileBlock& fb) {
  IsamNetSupport& n = *fb.NSP;
  n.ReadLocked = false;
  return IsamUnlockRange(fb.DiaF.Handle_, setOffset(n, n.LocalWSNr), n.SetLen);
}

bool takeExclusiveLock(IsamFileBlock& fb) {
  IsamNetSupport& n = *fb.NSP;
  if (!IsamLockRange(fb.DiaF.Handle_, kAreaStart, n.DiaLenM3, kLongLockTimeoutMs, kRetryDelayMs)) {
    fail(10330);
    return false;
  }
  if (refresh(fb, true) && (!fb.SaveFB || resetJournal(fb))) {
    n.Locked = true;
    // From here HeaderWritten collects the headers written under this lock, for the notice at its
    // end.
    for (IsamIndexDescr& d : fb.DIDPtr) d.HeaderWritten = false;
    return true;
  }
  const ErrorStatePeek failure;
  IsamUnlockRange(fb.DiaF.Handle_, kAreaStart, n.DiaLenM3);
  failure.restoreIfSucceeded();
  return false;
}

bool releaseExclusiveLock(IsamFileBlock& fb) {
  IsamNetSupport& n = *fb.NSP;
  // The changes and their notice go out while the area is still locked; the unlock follows even
  // when writing failed.
  bool ok = fb.ReadOnlyFB || writeChangesWithNotice(fb);
  ok = IsamUnlockRange(fb.DiaF.Handle_, kAreaStart, n.DiaLenM3) && ok;
  n.Locked = false;
  if (engine().netMode != 0) fb.DataBuffered = false;
  return ok;
}

bool writeChangesWithNotice(IsamFileBlock& fb) {
  IsamNetSupport& n = *fb.NSP;
  QByteArray changes = allChanged(fb);
  if (!fb.SaveFB) {
    if (!fb.DataBuffered) return true;
    if (n.SaveFileBlockRepaired) {
      n.SaveFileBlockRepaired = false;
    } else {
      changes.fill('\0');
      // A header may have been written earlier under this lock, hence both flags. With 2 keys and
      // a change to key 1 alone, bits 1 and 3 are set, which gives 0x0A.
      for (int k = 0; k <= fb.NrOfKeys; ++k)
        if (fb.descr(k).HeaderDirty || fb.descr(k).HeaderWritten) setBit(changes, k);
      setBit(changes, fb.NrOfKeys + 1);
    }
  }
  if (!flushPages(fb, false)) return false;
  IsamIndexDescr& data = fb.descr(0);
  const std::uint8_t status = fb.Unsound ? 1 : 0;
  // An unchanged data header needs just its status byte renewed; a status other than 0 makes a
  // later open fail with 10010.
  const bool headerWritten = data.HeaderDirty || data.HeaderWritten
                                 ? writeDataHeader(fb, status)
                                 : fb.DatF.write(offsetof(DataHeader, DataStatus), 1, &status);
  if (!headerWritten) return false;
  data.HeaderDirty = false;
  // The sets follow last, so no notice announces pages or headers that are not yet written.
  return writeDialogArea(fb, changes);
}

}  // namespace qy::isam
