/*
 * Turns a packed record with a tagged area into its stored bytes and back. Stored bytes are the
 * fixed part followed by the used part of the area, so the used length decides the size. Writing
 * brings a damaged length into range, while reading refuses bytes that contradict their own length
 * and clears what lies behind the stored part.
 */
#include "foundation/records/tagged_record.h"

#include <gtest/gtest.h>

#include <cstring>

#include "foundation/records/record_types.h"

namespace {

#pragma pack(push, 1)
// Packing puts used at offset 19 and the area at 23 (4 + 15 + 4 bytes); the tests below write to
// these offsets directly.
struct Rec {
  std::int32_t Dele;
  vqstring14 text;
  std::int32_t used;
  unsigned char area[qy::tagged::kAreaBytes];
};
#pragma pack(pop)
static_assert(qy::tagged::TaggedRecord<Rec>);

// Out of range lengths count as 2000 or 0: 5000 gives 23 + 2000 = 2023 bytes, -7 gives 23.
TEST(TaggedRecordStoredBytes, DamagedLengthNeverReadsOutsideTheRecord) {
  Rec rec;
  std::memset(&rec, 'x', sizeof rec);
  rec.used = 5000;
  EXPECT_EQ(qy::tagged::storedBytes(rec).size(), 2023);
  rec.used = -7;
  EXPECT_EQ(qy::tagged::storedBytes(rec).size(), 23);
  rec.used = 120;
  EXPECT_EQ(qy::tagged::storedSize(rec), 143);
}

TEST(TaggedRecordStoredBytes, BrokenStoredRecordsAreRefused) {
  const auto withLength = [](int total, std::int32_t used) {
    QByteArray bytes(total, '\0');
    if (total >= 23) std::memcpy(bytes.data() + 19, &used, 4);
    return bytes;
  };
  struct Case {
    const char* what;
    QByteArray bytes;
    bool accepted;
  };
  // Of 40 bytes, 23 are the fixed part, which leaves 17 for the area: a used length of 17 fits, 18
  // does not.
  const Case cases[] = {
      {"empty", QByteArray(), false},
      {"shorter than the fixed part", QByteArray(22, '\0'), false},
      {"fixed part only", withLength(23, 0), true},
      {"whole record", withLength(2023, 2000), true},
      {"whole record, shorter used length", withLength(2023, 10), true},
      {"longer than the record", withLength(2024, 2000), false},
      {"negative used length", withLength(40, -1), false},
      {"used length beyond the stored bytes", withLength(40, 18), false},
      {"used length exactly the stored bytes", withLength(40, 17), true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(qy::tagged::fromStoredBytes<Rec>(c.bytes).has_value(), c.accepted) << c.what;
}

TEST(TaggedRecordStoredBytes, BytesAfterTheStoredPartReadAsZero) {
  // The literal is split because D is a hex digit and would otherwise be taken into the escape
  // \x02.
  QByteArray stored = QByteArray(23, '\0') + QByteArray(
                                                 "\x05\x02"
                                                 "DL1",
                                                 5);
  const std::int32_t used = 5;
  std::memcpy(stored.data() + 19, &used, 4);

  Rec rec;
  std::memset(&rec, 0x7f, sizeof rec);  // what an earlier, longer record left
  ASSERT_TRUE(qy::tagged::readStoredBytes(stored, reinterpret_cast<unsigned char*>(&rec)));
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(rec.area), 5), stored.mid(23));
  for (int i = 5; i < qy::tagged::kAreaBytes; ++i) ASSERT_EQ(rec.area[i], 0) << i;
}

}  // namespace
