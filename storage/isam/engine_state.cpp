#include "storage/isam/engine_state.h"

#include <algorithm>

namespace qy::isam {

// Never destroyed: the exit procedure may still need it at the very end.
EngineState& engine() {
  static EngineState& state = *new EngineState;
  return state;
}

bool isOpenBlock(const IsamFileBlock* fb) {
  const auto& blocks = engine().openBlocks;
  return fb && std::find(blocks.begin(), blocks.end(), fb) != blocks.end();
}

bool journalsLocally(const IsamFileBlock& fb) {
  return fb.SaveFB && (!fb.NSP || engine().netMode == 0);
}

}  // namespace qy::isam
