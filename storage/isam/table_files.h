#pragma once
// Making the files of a table, shared by the create and the rebuild.

#include <QString>
#include <span>

#include "storage/isam/isam_engine.h"

namespace qy::isam {

// A new index file of empty trees for keyCount keys (a key length of 0 or
// above 50: 10055).
bool createIndexFile(const QString& name, int keyCount, std::span<const IsamKeyDef> keys);

}  // namespace qy::isam
