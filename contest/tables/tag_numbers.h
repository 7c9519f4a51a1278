#pragma once
// Numbers kept as texts in the tags of the tagged QSO record.

#include <QByteArrayView>
#include <QString>
#include <cstdint>

namespace qy::contest {

// The number a tag text holds; 0 for an empty text and for text that is no
// number.
std::int32_t numberOf(const QString& text);
// The same for a tag's stored bytes.
std::int32_t numberOf(QByteArrayView stored);

}  // namespace qy::contest
