#include <gtest/gtest.h>

#include <QByteArray>
#include <QRandomGenerator>
#include <cstring>
#include <type_traits>

#include "foundation/records/call_suffix.h"
#include "settings/records/setup_qy.h"
#include "settings/records/setup_qy_zus.h"
#include "settings/records/setup_tl_tm.h"

namespace {

TEST(CallSuffixes, DefaultTable) {
  struct Expected {
    const char* text;
    int code;
  };
  const Expected expected[18] = {{"A", 255},  {"AM", 0},    {"M", 255},  {"MM", 0},  {"P", 255},
                                 {"LH", 255}, {"LGT", 255}, {"LT", 255}, {"R", 255}, {"", 255},
                                 {"", 255},   {"", 255},    {"", 255},   {"", 255},  {"", 255},
                                 {"", 255},   {"", 255},    {"", 255}};
  const qy::OneBasedArray<TCallSuffix, 18> table = qy::defaultCallSuffixes();
  for (int i = 1; i <= 18; ++i) {
    EXPECT_EQ(qy::shortText(table[i].C), QString::fromLatin1(expected[i - 1].text))
        << "entry " << i;
    EXPECT_EQ(table[i].D, expected[i - 1].code) << "entry " << i;
    EXPECT_EQ(table[i].dummy[0] | table[i].dummy[1], 0) << "entry " << i;
  }
}

// The settings rows travel as byte images: a record taken from a row and
// written back must give the same bytes, also in the reserved blocks, the
// fields of other programs and the bytes behind a short string's length.
template <class Record>
class SettingsRecordBytes : public ::testing::Test {};
using SettingsRecords = ::testing::Types<TSetupQy, TSetupQyZus, TSetupTl, TSetupTm>;
TYPED_TEST_SUITE(SettingsRecordBytes, SettingsRecords);

TYPED_TEST(SettingsRecordBytes, RowImageSurvivesReadAndWrite) {
  static_assert(std::is_trivially_copyable_v<TypeParam>);
  QByteArray row(int(sizeof(TypeParam)), Qt::Uninitialized);
  QRandomGenerator generator(20240607u);
  for (char& byte : row) byte = char(generator.bounded(256));

  auto record = std::make_unique<TypeParam>();
  std::memcpy(static_cast<void*>(record.get()), row.constData(), sizeof(TypeParam));
  const auto copy = std::make_unique<TypeParam>(*record);
  const QByteArray written(reinterpret_cast<const char*>(copy.get()), int(sizeof(TypeParam)));
  EXPECT_EQ(written, row);
}

}  // namespace
