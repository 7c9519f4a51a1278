#pragma once
// The process-wide state of the engine: whether it runs, its net mode and
// the list of open tables. The engine is used from one thread.

#include <cstdint>
#include <vector>

#include "storage/isam/isam_block.h"

namespace qy::isam {

struct EngineState {
  bool started = false;
  std::uint8_t netMode = 0;
  std::vector<IsamFileBlock*> openBlocks;  // in the order they were opened
};

EngineState& engine();

// The table is open (on the list of open tables).
bool isOpenBlock(const IsamFileBlock* fb);

// The table keeps its save-mode journal durable itself: save mode without
// net support, or with the engine in net mode 0.
bool journalsLocally(const IsamFileBlock& fb);

}  // namespace qy::isam
