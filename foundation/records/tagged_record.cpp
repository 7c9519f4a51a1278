/*
 * Converts whole tagged records to their shortened stored form and back, working on raw bytes that
 * the header's templates wrap for each record type.
 */
#include "foundation/records/tagged_record.h"

#include <cstdint>

namespace qy::tagged {
namespace {

std::int32_t usedLengthField(const unsigned char* record) {
  std::int32_t used;
  // Copied bytewise because offset 19 is not aligned for a 32-bit integer.
  std::memcpy(&used, record + kUsedLengthOffset, sizeof used);
  return used;
}

}  // namespace

int storedSizeOf(const unsigned char* record) {
  return kHeadBytes + usedLength(usedLengthField(record));
}

bool readStoredBytes(QByteArrayView bytes, unsigned char* record) {
  if (bytes.size() < kHeadBytes || bytes.size() > kRecordBytes) return false;
  const auto* stored = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::int32_t used = usedLengthField(stored);
  // With 123 stored bytes a used length of 100 passes and 101 is refused.
  if (used < 0 || used > bytes.size() - kHeadBytes) return false;
  const auto n = std::size_t(bytes.size());
  std::memmove(record, stored, n);  // the bytes may be the record's own
  std::memset(record + n, 0, std::size_t(kRecordBytes) - n);
  return true;
}

}  // namespace qy::tagged
