// Starting and stopping the engine, and the exit procedure that closes the
// tables still open when the process ends.

#include "storage/isam/isam_engine.h"

#include <cstdlib>
#include <vector>

#include "storage/isam/engine_state.h"
#include "storage/isam/isam_locks.h"
#include "storage/isam/isam_rebuild.h"
#include "storage/isam/operation_frame.h"
#include "storage/isam/page_cache.h"

using namespace qy::isam;

namespace {

constexpr std::int32_t kMinPageBuffers = 8;

// Closes every open table; the first error, 0 when all closed.
std::int32_t closeAllTables() {
  std::int32_t first = 0;
  const std::vector<IsamFileBlock*> blocks = engine().openBlocks;
  for (IsamFileBlock* block : blocks) {
    IsamFileBlockPtr fb = block;
    if (!IsamCloseFileBlock(fb) && first == 0) first = IsamErrorNr;
  }
  return first;
}

// Every normal end of the process closes the tables (a crash or _exit
// leaves them marked as not closed).
const bool exitProcRegistered = std::atexit(IsamExitProc) == 0;

}  // namespace

std::int32_t IsamInitEngine(std::uint8_t netMode, std::int32_t pageBuffers) {
  clearError();
  EngineState& e = engine();
  if (e.started) {
    fail(10450);
    return 0;
  }
  if (pageBuffers < kMinPageBuffers) {
    fail(10451);
    return 0;
  }
  e.openBlocks.clear();
  IsamRebuildProgress = nullptr;
  if (!IsamSetNetMode(netMode)) {
    fail(10310);
    return 0;
  }
  e.netMode = netMode;
  const int built = buildPageCache(pageBuffers);
  if (built < kMinPageBuffers) {
    freePageCache();
    fail(10000);
    return 0;
  }
  e.started = true;
  return built;
}

bool IsamExitEngine() {
  {
    Frame frame;
    if (!frame.ok()) return false;
  }
  const std::int32_t first = closeAllTables();
  if (first != 0) {
    fail(first);
    return false;
  }
  engine().started = false;
  freePageCache();
  return true;
}

void IsamExitProc() {
  if (!exitProcRegistered || !engine().started) return;
  closeAllTables();
  clearError();
}

bool IsamNetQuery(bool peek) {
  return peeked<bool>(peek, [] {
    Frame frame;
    return false;
  });
}
