#pragma once
// The error state of the ISAM engine. No engine operation throws: each one
// resets the state when it begins and leaves IsamSuccess false with one
// error number when it fails. The layers above read the state after every
// call and classify it with IsamErrorClass.
//
// IsamOSOperation and IsamOSError hold the first failed system call since
// the reset: its operation code (the function numbers of the old DOS file
// interface, below) and its error code in the old system's numbering (2
// file not found, 3 path not found, 4 too many open files, 6 bad handle;
// other errno values are kept as 1000 + errno). IsamLastOSOperation and
// IsamLastOSError hold the most recent failed call and are never reset.

#include <cstdint>

extern bool IsamSuccess;
extern std::int32_t IsamErrorNr;
extern std::uint16_t IsamOSOperation;
extern std::int32_t IsamOSError;
extern std::uint16_t IsamLastOSOperation;
extern std::int32_t IsamLastOSError;

// 0 none; 1 a record or key condition (not found, end of key, ...); 2 a
// lock conflict or a path that is not there; 3 a save-mode operation that
// was rolled back; 4 everything else.
int IsamErrorClass();

namespace qy::isam {

// Operation codes of IsamOSOperation.
enum OSOperation : std::uint16_t {
  osClose = 0x3E00,
  osRead = 0x3F00,
  osWrite = 0x4000,
  osDelete = 0x4100,
  osSeek = 0x4200,
  osSize = 0x4202,
  osExists = 0x4300,
  osRename = 0x5600,
  osLock = 0x5C00,
  osUnlock = 0x5C01,
  osFlush = 0x6800,
  osOpen = 0x6C00,
};

// The old system's error codes that the engine tells apart.
enum OSErrorCode : std::int32_t {
  errFileNotFound = 2,
  errPathNotFound = 3,
  errTooManyOpenFiles = 4,
  errBadHandle = 6,
  errOtherBase = 1000,
};

// The class of an engine error number (IsamErrorClass of that number).
int errorClassOf(std::int32_t nr);

// Resets the state: success, no error number, no first system failure.
void clearError();

// The operation fails with nr (IsamSuccess false).
void fail(std::int32_t nr);

// A system call failed with code (an OSErrorCode or errOtherBase + errno):
// recorded as the most recent failure and, unless the state already holds
// one, as the first.
void recordOSFailure(OSOperation op, std::int32_t code);

// The state saved around a call that must leave it untouched when it
// succeeds (the peek variants of the queries).
class ErrorStatePeek {
 public:
  ErrorStatePeek();
  // Puts the saved state back when the call succeeded.
  void restoreIfSucceeded() const;

 private:
  bool success_;
  std::int32_t nr_;
  std::uint16_t osOperation_;
  std::int32_t osError_;
};

}  // namespace qy::isam
