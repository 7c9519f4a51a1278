#pragma once
// The frame of every engine operation: the entry step resets the error
// state and checks the engine, the table and what the operation needs of
// it; the exit step (when the frame ends) gives back a read lock taken for
// the operation alone.

#include <cstdint>

#include "storage/isam/isam_block.h"
#include "storage/isam/isam_error.h"

namespace qy::isam {

// What an operation needs.
enum FrameFlags : unsigned {
  kNoChecks = 0,
  kNeedsLock = 0x100,  // the exclusive lock of a shared table
  kReadLock = 0x200,   // a read lock, taken for the operation when none is held
  kKeyNumber = 0x400,  // a key number, 1..NrOfKeys
  kWrites = 0x800,     // refused on a read-only table
  kKeyRead = kReadLock | kKeyNumber,
  kKeyChange = kWrites | kKeyNumber | kNeedsLock,
  kRecordChange = kWrites | kNeedsLock,
};

class Frame {
 public:
  // An operation on the open table fb; keyNr is checked with kKeyNumber.
  Frame(IsamFileBlock* fb, unsigned flags, int keyNr = 0);
  // An operation that takes no table (create, open, delete, start).
  Frame();
  ~Frame();
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  bool ok() const { return ok_; }

 private:
  IsamFileBlock* fb_ = nullptr;
  bool ok_ = false;
};

// Runs body inside the frame of an operation on fb; answers IsamSuccess
// as the frame left it.
template <class Body>
bool framed(IsamFileBlock* fb, unsigned flags, int keyNr, Body body) {
  {
    Frame frame(fb, flags, keyNr);
    if (frame.ok()) body();
  }
  return IsamSuccess;
}

// A query inside the frame: body's answer, or none after a failure.
template <class T, class Body>
T framedQuery(IsamFileBlock* fb, unsigned flags, int keyNr, T none, Body body) {
  T result = none;
  {
    Frame frame(fb, flags, keyNr);
    if (frame.ok()) result = body();
  }
  return IsamSuccess ? result : none;
}

// A query that, asked with peek, leaves the error state as it was when it
// succeeds.
template <class T, class Query>
T peeked(bool peek, Query query) {
  if (!peek) return query();
  const ErrorStatePeek saved;
  const T result = query();
  saved.restoreIfSucceeded();
  return result;
}

// Before the first change since the last flush: the table is marked as
// changed, outside save mode also on disk (DataStatus 1).
bool markModified(IsamFileBlock& fb);

// What a change is, for its ending in save mode and the number that
// reports a rollback.
enum class ChangeKind : std::int32_t {
  AddRecord = 10001,
  DeleteRecord = 10002,
  AddKey = 10003,
  DeleteKey = 10004,
  DeleteAllKeys = 10005,
};

// Runs body as one change of the table (of key keyNr; 0 for records):
// marks the table modified first and ends the change as its mode asks. In
// save mode the change is journaled and written through, and rolled back
// when it fails. A change outside save mode that fails after it altered a
// page or a header leaves the table unsound.
template <class Body>
bool runChange(IsamFileBlock& fb, ChangeKind kind, int keyNr, Body body);

// The parts of runChange that do not depend on the body.
bool beginChange(IsamFileBlock& fb);
bool endChange(IsamFileBlock& fb, ChangeKind kind, int keyNr, bool succeeded);

template <class Body>
bool runChange(IsamFileBlock& fb, ChangeKind kind, int keyNr, Body body) {
  if (!beginChange(fb)) return false;
  return endChange(fb, kind, keyNr, body());
}

}  // namespace qy::isam
