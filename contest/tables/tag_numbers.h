#pragma once
// Numbers kept as texts in the tags of the tagged QSO record.

#include <QString>
#include <cstdint>

namespace qy::contest {

// The number a tag text holds; 0 for an empty text and for text that is no
// number.
std::int32_t numberOf(const QString& text);

}  // namespace qy::contest
