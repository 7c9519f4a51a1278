// The files of the drivers within the budget of open handles: opening on
// demand, closing the least recently used drivers when another needs the
// room, and the repairs an open may ask for.

#include "storage/isam/ifdriver.h"
#include "storage/isam/shell_errors.h"
#include "storage/isam/shell_internals.h"

using namespace qy::isam;

namespace {

bool needsRebuild(std::int32_t nr) { return nr == 10010 || nr == 10120 || nr == 24653; }

// Makes entry e the most recently used one.
void makeMostRecent(FileManagerState& m, int e) {
  std::vector<OpenDriverEntry>& r = m.ring;
  // The ring is circular and openList is its least recently used entry, so the entry before it is
  // the most recently used one. This test also settles a ring of one entry.
  if (r[std::size_t(m.openList)].Prev == e) return;
  // Moving the start on by one turns the old first entry into the last, with no links to change.
  if (e == m.openList) {
    m.openList = r[std::size_t(e)].Next;
    return;
  }
  OpenDriverEntry& entry = r[std::size_t(e)];
  r[std::size_t(entry.Prev)].Next = entry.Next;
  r[std::size_t(entry.Next)].Prev = entry.Prev;
  // With A as openList in the ring A B C D, using B first joins A to C, then puts B between D and
  // A, giving A C D B.
  const int last = r[std::size_t(m.openList)].Prev;
  entry.Prev = last;
  entry.Next = m.openList;
  r[std::size_t(last)].Next = e;
  r[std::size_t(m.openList)].Prev = e;
}

// A multi-user driver is not closed while this station holds a lock on it.
bool closable(const OpenDriverEntry& e) {
  // An entry with UsedHandles 0 is skipped too; that covers a driver whose open is still under
  // way, as OpenIFD counts its handles only afterwards.
  return e.DPtr_ && e.UsedHandles > 0 && !(e.DPtr_->Net && e.DPtr_->LockIsLeft());
}

// Entries to close for excess handles, walking the ring from its least
// (forwards) or most (backwards) recently used end; empty when the ring
// does not hold enough.
std::vector<int> collectClosable(FileManagerState& m, int excess, bool relink) {
  const int n = int(m.ring.size());
  // During a relink, a forward walk that reaches the forcing driver starts again from the most
  // recently used end. This happens at most once per call, because backwards stays set and the
  // test needs it clear.
  for (;;) {
    std::vector<int> found;
    int handles = 0;
    const int start = m.backwards ? m.ring[std::size_t(m.openList)].Prev : m.openList;
    int e = start;
    bool restart = false;
    for (int steps = 0; steps < n && handles < excess; ++steps) {
      const OpenDriverEntry& entry = m.ring[std::size_t(e)];
      if (relink && !m.backwards && entry.DPtr_ && entry.DPtr_ == m.forcingDriver) {
        m.backwards = true;
        restart = true;
        break;
      }
      if (closable(entry)) {
        found.push_back(e);
        handles += entry.UsedHandles;
      }
      e = m.backwards ? entry.Prev : entry.Next;
    }
    if (restart) continue;
    // All or nothing: when the closable entries together fall short, no driver gets closed in
    // vain. With an excess of 2, entries using 1 and 3 handles are both taken, since the first
    // alone is not enough.
    if (handles < excess) found.clear();
    return found;
  }
}

}  // namespace

// The answer lies between 1 and 3. A shared driver with keys needs 3 unless AllReadOnly is set; an
// unshared one with keys needs the third only when Save is set and ReadOnly is not.
std::uint16_t IFDriverLow::HandlesNeeded() const {
  std::uint16_t need = 1;
  if (NrOfKeys > 0) ++need;
  if (Net ? !AllReadOnly : Save && !ReadOnly) ++need;
  return need;
}

// Searches from the most recently used end and returns the index into ring, not a rank by use; -1
// when this driver has no entry.
int IFDriverLow::IsInOpenList() const {
  const FileManagerState& m = fileManager();
  if (m.ring.empty()) return -1;
  int e = m.ring[std::size_t(m.openList)].Prev;
  for (std::size_t steps = 0; steps < m.ring.size(); ++steps) {
    if (m.ring[std::size_t(e)].DPtr_ == this) return e;
    e = m.ring[std::size_t(e)].Prev;
  }
  return -1;
}

void IFDriverLow::OpenIFD(bool RelinkInProgress) {
  SubFunction sub(this, 192);
  FileManagerState& m = fileManager();
  if (m.ring.empty()) return;
  int entry = IsInOpenList();
  if (entry < 0) {
    const std::uint16_t need = HandlesNeeded();
    // One handle of the budget is kept back. With 18 in use, 3 needed and a budget of 20, the
    // excess is 18 + 3 - 19 = 2. The sum is done in int because it may be negative.
    const int excess = int(m.usedHandles) + need - (int(m.handleBudget) - 1);
    if (excess <= 0) {
      // The search below has no step limit, so it relies on the ring having an unoccupied entry
      // whenever the handles fit.
      entry = m.openList;
      while (m.ring[std::size_t(entry)].DPtr_) entry = m.ring[std::size_t(entry)].Next;
    } else {
      if (!RelinkInProgress && m.forcingDriver != this) {
        m.forcingDriver = this;
        m.backwards = false;
      }
      const std::vector<int> victims = collectClosable(m, excess, RelinkInProgress);
      if (victims.empty()) {
        PushErrorSelfM100(shell::kNotEnoughClosable, 1);
        return;
      }
      // Each close empties its entry and lowers usedHandles; the first victim's entry is then
      // reused for this driver.
      for (int v : victims) {
        m.ring[std::size_t(v)].DPtr_->CloseFilePrim(v);
        if (IFDErrorClass > 0) return;
      }
      entry = victims.front();
    }
    // The entry is claimed before the open so that a repair can find this driver in the ring. Its
    // UsedHandles is still 0, so a close on the way subtracts nothing.
    m.ring[std::size_t(entry)].DPtr_ = this;
    OpenFilePrim();
    if (IFDErrorClass > 0 || !FileBlockPtr) {
      if (m.ring[std::size_t(entry)].DPtr_ == this) m.ring[std::size_t(entry)].DPtr_ = nullptr;
      return;
    }
    // A repair on the way may have emptied the ring.
    m.ring[std::size_t(entry)].DPtr_ = this;
    // Handles are counted only once the open has succeeded, so the failure path above has no count
    // to take back.
    m.ring[std::size_t(entry)].UsedHandles = need;
    m.usedHandles = std::uint16_t(m.usedHandles + need);
  }
  makeMostRecent(m, entry);
}

// Opens the file block and, after an agreed rebuild or creation, goes round again to open the
// repaired files. Every other path pushes an error and leaves repaired false, which ends the loop.
void IFDriverLow::OpenFilePrim() {
  SubFunction sub(this, 189);
  bool repaired = false;
  do {
    repaired = false;
    const std::int32_t cls = biOpenFileBlock();
    if (cls == 0) return;
    const std::int32_t nr = IsamErrorNr;
    // Class 2 is tested before the error number, so such a failure is reported without offering a
    // repair.
    if (cls == 2) {
      PushEngine(-1, 0, 0, 1);
    } else if (needsRebuild(nr)) {
      if (ReadOnly) {
        Push(2, shell::kReadOnlyNeedsRebuild, 0, 0, 2);
      } else if (FuncYesNoRequest && FuncYesNoRequest(DriverName.left(40), IUIndexDefect)) {
        RebuildPrim();
        repaired = true;
      } else {
        Push(4, nr, 0, 0, 3);
      }
    } else if (nr == shell::kFilesDoNotExist) {
      if (!CreateOnFail) {
        PushErrorSelfM100(shell::kFilesMissing, 4);
      } else if (FuncYesNoRequest && FuncYesNoRequest(DriverName.left(40), IUFileNotExist)) {
        CreateFilePrim();
        repaired = true;
      } else {
        PushErrorSelfM100(shell::kCreationDeclined, 5);
      }
    } else {
      PushEngine(-1, 0, 0, 6);
    }
  } while (repaired && IFDErrorClass == 0);
}

// SPtr is the ring index when the caller knows it; a negative value makes the method look it up. A
// failed close returns before the ring is touched, so the entry keeps its driver and its handle
// count.
void IFDriverLow::CloseFilePrim(int SPtr) {
  SubFunction sub(this, 190);
  if (FileBlockPtr && biCloseFileBlock() > 0) {
    // Files that are already closed count as closed: the engine error is cleared and the ring
    // entry still has to be released.
    if (IsamErrorNr != shell::kAlreadyClosed) {
      PushEngine(-1, 0, 0, 1);
      return;
    }
    ClearEngineError();
  }
  FileManagerState& m = fileManager();
  const int e = SPtr >= 0 ? SPtr : IsInOpenList();
  if (e >= 0) {
    OpenDriverEntry& entry = m.ring[std::size_t(e)];
    m.usedHandles = std::uint16_t(m.usedHandles - entry.UsedHandles);
    // Prev and Next are kept, so the emptied entry stays in its place in the ring and can be taken
    // by another driver.
    entry = {nullptr, 0, entry.Prev, entry.Next};
  }
  ActiveKeyNr = 0;
}

void IFDriverLow::CreateFilePrim() {
  SubFunction sub(this, 187);
  CloseFilePrim(-1);
  if (IFDErrorClass == 0 && biCreateFileBlock() > 0) PushEngine(-1, 0, 0, 1);
}

void IFDriverLow::DeleteFilePrim() {
  SubFunction sub(this, 203);
  if (const std::int32_t fault = CheckIFDriver(); fault != 0) {
    PushErrorSelfM100(fault, 1);
    return;
  }
  CloseFilePrim(-1);
  if (IFDErrorClass == 0 && biDeleteFileBlock() > 0) PushEngine(-1, 0, 0, 2);
}

// Stops at the first driver that fails its check or its close, leaving the later ones open.
void qy::isam::CloseAllFilesPrim(IFDriverPtr caller) {
  SubFunction sub(caller, 211);
  FileManagerState& m = fileManager();
  if (m.ring.empty()) return;
  int e = m.openList;
  for (std::size_t steps = 0; steps < m.ring.size(); ++steps) {
    const int next = m.ring[std::size_t(e)].Next;
    if (IFDriverPtr d = m.ring[std::size_t(e)].DPtr_) {
      if (!d->CheckIFD(1)) return;
      d->CloseFilePrim(e);
      if (IFDErrorClass > 0) return;
    }
    e = next;
  }
}

// Closes the files of every driver in the ring, not just this one's, before the rebuild. OpenIFD
// therefore has to claim its entry again after the open.
void IFDriverLow::RebuildPrim() {
  SubFunction sub(this, 188);
  if (const std::int32_t fault = CheckIFDriver(); fault != 0) {
    PushErrorSelfM100(fault, 1);
    return;
  }
  CloseAllFilesPrim(this);
  if (IFDErrorClass > 0) return;
  biRebuild();
  if (!IsamSuccess) PushEngine(-1, 0, 0, 2);
}

namespace qy::isam {

// Lists the drivers from least to most recently used, passing over unoccupied entries.
std::vector<IFDriverPtr> openDriversByUse() {
  std::vector<IFDriverPtr> drivers;
  const FileManagerState& m = fileManager();
  int e = m.openList;
  for (std::size_t steps = 0; steps < m.ring.size(); ++steps) {
    if (m.ring[std::size_t(e)].DPtr_) drivers.push_back(m.ring[std::size_t(e)].DPtr_);
    e = m.ring[std::size_t(e)].Next;
  }
  return drivers;
}

std::uint16_t usedHandles() { return fileManager().usedHandles; }

}  // namespace qy::isam
