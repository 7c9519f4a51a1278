/*
 * Checks that the record field types for numbers, flags and short strings store exact bytes and
 * read them back.
 */
#include <gtest/gtest.h>

#include "foundation/records/record_types.h"

namespace {

TEST(Real48, KnownEncodingsAndRoundTrip) {
  Real48 r{};
  r.set(1.0);
  const std::uint8_t one[6] = {0x81, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(r.bytes, one, 6), 0);
  r.set(-2.5);  // 2.5 = 1.25 * 2^1: exponent 130, fraction .01 -> top fraction bits 0x20
  // The last byte joins the sign bit 0x80 with the fraction bits 0x20.
  const std::uint8_t minus[6] = {0x82, 0, 0, 0, 0, 0xA0};
  EXPECT_EQ(std::memcmp(r.bytes, minus, 6), 0);
  for (double v : {0.0, 1.0, -1.0, 14.074, 1234567.875, -0.001, 3.0e20}) {
    r.set(v);
    // The tolerance is relative, so 0.0 must come back exactly.
    EXPECT_NEAR(r.value(), v, std::fabs(v) * 1e-11) << v;
  }
}

TEST(Bool8, AnyNonZeroByteIsTrue) {
  Bool8 b{255};
  EXPECT_TRUE(b);
  b.set(false);
  EXPECT_FALSE(b);
  b.set(true);
  EXPECT_EQ(b.b, 1);
}

}  // namespace

namespace {

TEST(ShortString, StoresCodePageBytesCutAtCapacity) {
  vqstring5 f{};
  qy::setShortText(f, QStringLiteral("ABCDEFG"));
  EXPECT_EQ(f.len, 5);
  EXPECT_EQ(qy::shortText(f), QStringLiteral("ABCDE"));
  qy::setShortText(f, QStringLiteral("€ß"));
  // One byte per character in Windows-1252, so capacity counts bytes.
  EXPECT_EQ(qy::shortBytes(f), QByteArray("\x80\xDF"));
  EXPECT_EQ(qy::shortText(f), QStringLiteral("€ß"));
  f.len = 200;  // damaged length byte
  // Reading clamps the length to the capacity of 5 and stays inside the field.
  EXPECT_EQ(qy::shortText(f).size(), 5);
}

}  // namespace
