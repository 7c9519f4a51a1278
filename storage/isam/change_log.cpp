#include "storage/isam/change_log.h"

#include "storage/isam/page_cache.h"

namespace qy::isam {

bool beforePageChange(IsamFileBlock& fb, int, const IsamPage& page) {
  markDirty(page);
  fb.ChangedInOperation = true;
  return true;
}

void newPageFilled(IsamFileBlock& fb, const IsamPage& page) {
  markDirty(page);
  fb.ChangedInOperation = true;
}

bool beforeHeaderChange(IsamFileBlock& fb, int) {
  fb.ChangedInOperation = true;
  return true;
}

}  // namespace qy::isam
