#pragma once
// What the parts of the ISAM shell share among themselves: the list of
// registered drivers, the ring of drivers with open files, the note of the
// running sub-function, and the end of the program after a hard error.

#include <cstdint>
#include <vector>

#include "storage/isam/shell_state.h"

namespace qy::isam {

// One place of the ring of open drivers.
struct OpenDriverEntry {
  IFDriverPtr DPtr_ = nullptr;
  std::uint16_t UsedHandles = 0;
  int Prev = 0;
  int Next = 0;
};

struct FileManagerState {
  bool active = false;
  // The open ring, IFDHandleBudget places in a circle; openList is the
  // least recently used place, its Prev the most recently used one.
  std::vector<OpenDriverEntry> ring;
  int openList = 0;
  std::uint16_t usedHandles = 0;
  std::uint16_t handleBudget = 0;
  // The driver that last forced closes, and whether the search for files
  // to close runs backwards.
  IFDriverPtr forcingDriver = nullptr;
  bool backwards = false;
};

FileManagerState& fileManager();

// The first registered driver; the others follow through Next_.
extern IFDriverPtr IFDFirstDriver;

// Notes a sub-function on the error stack for the lifetime of the object
// and puts the previous one back at its end.
class SubFunction {
 public:
  SubFunction(IFDriverPtr driver, std::uint16_t nr);
  ~SubFunction();
  SubFunction(const SubFunction&) = delete;
  SubFunction& operator=(const SubFunction&) = delete;

 private:
  IFDriverPtr driver_;
  std::uint16_t previous_;
};

// The sub-function form of the calls that enter and leave in different
// places: the previous number.
std::uint16_t EnterSubFunction(IFDriverPtr driver, std::uint16_t nr);
void LeaveSubFunction(IFDriverPtr driver, std::uint16_t previous);

// Closes the files of every driver in the ring; stops at the first error.
void CloseAllFilesPrim(IFDriverPtr caller);

// The key of a number (LongToKey, 5 characters) and back.
IFDKeyStr NumberKey(std::int32_t n);
std::int32_t NumberOfKey(const IFDKeyStr& key);

// A hard error where the shell cannot raise: the exit procedure runs (the
// error dump, the operator's message, closing every file) and the process
// ends with code 1.
[[noreturn]] void EndProgramAfterHardError();

}  // namespace qy::isam
