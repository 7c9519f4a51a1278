#include "storage/isam/engine_state.h"

#include <algorithm>

namespace qy::isam {

EngineState& engine() {
  static EngineState state;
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
