#include "foundation/records/tagged_area.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <cstring>
#include <vector>

namespace {

using namespace qy::tagged;

// A used length and its area, as the records hold them.
struct Tagged {
  std::int32_t used = 0;
  Area area{};

  QString get(std::uint8_t tag) const { return field(tag, used, area); }
  bool set(std::uint8_t tag, const QString& text) {
    const Stored result = setField(tag, text, used, area);
    used = result.used;
    return result.stored;
  }
  bool tailIsZero() const {
    for (int i = usedLength(used); i < kAreaBytes; ++i)
      if (area[i] != 0) return false;
    return true;
  }
};

bool sameBytes(const Tagged& a, const Tagged& b) {
  return a.used == b.used && std::memcmp(a.area, b.area, sizeof a.area) == 0;
}

// Fills the area with entries of 255 bytes and one last entry so that
// exactly `bytes` are used (tags 100, 101, ...).
Tagged filledTo(int bytes) {
  Tagged t;
  std::uint8_t tag = 100;
  while (t.used < bytes) {
    const int entry = std::min(255, bytes - t.used);
    EXPECT_GE(entry, 3);
    EXPECT_TRUE(t.set(tag++, QString(entry - 2, QLatin1Char('x'))));
  }
  EXPECT_EQ(t.used, bytes);
  return t;
}

TEST(TaggedArea, FirstEntryOnEmptyAreaHasLengthTagAndText) {
  Tagged t;
  for (int tag = 0; tag < 256; ++tag) EXPECT_TRUE(t.get(std::uint8_t(tag)).isEmpty());
  ASSERT_TRUE(t.set(6, QStringLiteral("CW")));
  EXPECT_EQ(t.used, 4);
  const unsigned char expected[] = {4, 6, 'C', 'W'};
  EXPECT_EQ(std::memcmp(t.area, expected, 4), 0);
  EXPECT_TRUE(t.tailIsZero());
  EXPECT_EQ(t.get(6), QStringLiteral("CW"));
  EXPECT_TRUE(t.get(7).isEmpty());
}

TEST(TaggedArea, TextsAreTrimmedFreeOfSemicolonsAndAtMost253Bytes) {
  const struct {
    QString written;
    QString readBack;
  } cases[] = {
      {QStringLiteral("  Hans  "), QStringLiteral("Hans")},
      {QStringLiteral("a;b;"), QStringLiteral("a,b,")},
      {QStringLiteral("\t\x01"
                      "Emil\x1f"),
       QStringLiteral("Emil")},
      {QStringLiteral("M\u00fcller \u20ac"), QStringLiteral("M\u00fcller \u20ac")},
      {QString(300, QLatin1Char('z')), QString(253, QLatin1Char('z'))},
      // Long texts: trimmed before they are cut, semicolons replaced.
      {QString(600, QLatin1Char(' ')) + QString(260, QLatin1Char('q')) + QString(600, QLatin1Char(' ')),
       QString(253, QLatin1Char('q'))},
      {QString(700, QLatin1Char(';')), QString(253, QLatin1Char(','))},
      {QStringLiteral(" x") + QString(251, QLatin1Char(' ')) + QStringLiteral("y "),
       QStringLiteral("x") + QString(251, QLatin1Char(' ')) + QStringLiteral("y")},
  };
  for (const auto& c : cases) {
    Tagged t;
    ASSERT_TRUE(t.set(13, c.written)) << qPrintable(c.written);
    EXPECT_EQ(t.get(13), c.readBack);
    EXPECT_EQ(t.area[0], c.readBack.size() + 2);
    EXPECT_EQ(t.used, c.readBack.size() + 2);
  }
}

TEST(TaggedArea, BlankTextOnMissingTagLeavesEveryByte) {
  Tagged t;
  t.set(1, QStringLiteral("abc"));
  const Tagged before = t;
  for (const QString& blank : {QString(), QStringLiteral("   "), QStringLiteral("\x01 \x02")}) {
    EXPECT_TRUE(t.set(2, blank));
    EXPECT_TRUE(sameBytes(t, before));
  }
}

TEST(TaggedArea, ReplacingKeepsThePlaceAndRemovingClosesTheGap) {
  Tagged t;
  t.set(1, QStringLiteral("abc"));
  t.set(2, QStringLiteral("def"));
  t.set(3, QStringLiteral("ghi"));
  ASSERT_EQ(t.used, 15);

  ASSERT_TRUE(t.set(2, QStringLiteral("0123456789")));
  EXPECT_EQ(t.used, 22);
  const unsigned char layout[] = {5,   1,   'a', 'b', 'c', 12,  2, '0', '1', '2', '3',
                                  '4', '5', '6', '7', '8', '9', 5, 3,   'g', 'h', 'i'};
  EXPECT_EQ(std::memcmp(t.area, layout, sizeof layout), 0);

  ASSERT_TRUE(t.set(2, QStringLiteral("  ")));
  EXPECT_EQ(t.used, 10);
  const unsigned char closed[] = {5, 1, 'a', 'b', 'c', 5, 3, 'g', 'h', 'i'};
  EXPECT_EQ(std::memcmp(t.area, closed, sizeof closed), 0);
  EXPECT_TRUE(t.tailIsZero());
  EXPECT_TRUE(t.get(2).isEmpty());
  EXPECT_EQ(t.get(3), QStringLiteral("ghi"));

  // A later store of the tag appends it behind the others.
  t.set(2, QStringLiteral("x"));
  EXPECT_EQ(t.area[10], 3);
  EXPECT_EQ(t.area[11], 2);
}

TEST(TaggedArea, AShorterTextMovesTheEntriesBehindAndClearsTheBytesFreed) {
  Tagged t;
  t.set(1, QStringLiteral("abc"));
  t.set(2, QStringLiteral("0123456789"));
  t.set(3, QStringLiteral("ghi"));
  ASSERT_TRUE(t.set(2, QStringLiteral("xy")));
  EXPECT_EQ(t.used, 14);
  const unsigned char layout[] = {5, 1, 'a', 'b', 'c', 4, 2, 'x', 'y', 5, 3, 'g', 'h', 'i'};
  EXPECT_EQ(std::memcmp(t.area, layout, sizeof layout), 0);
  EXPECT_TRUE(t.tailIsZero());
  // The same length again leaves the others where they are.
  ASSERT_TRUE(t.set(2, QStringLiteral("zz")));
  EXPECT_EQ(t.used, 14);
  EXPECT_EQ(t.get(2), QStringLiteral("zz"));
  EXPECT_EQ(t.get(3), QStringLiteral("ghi"));
}

TEST(TaggedArea, AreaHoldsAtMost2000BytesAndAnEntryMayEndOnTheLastByte) {
  Tagged t = filledTo(1990);
  const Tagged before = t;
  EXPECT_FALSE(t.set(7, QStringLiteral("ABCDEFGHI")));
  EXPECT_TRUE(sameBytes(t, before));

  ASSERT_TRUE(t.set(7, QStringLiteral("ABCDEFGH")));
  EXPECT_EQ(t.used, 2000);
  EXPECT_EQ(t.get(7), QStringLiteral("ABCDEFGH"));
  // The full area still allows replacing within the same size and removing.
  EXPECT_TRUE(t.set(7, QStringLiteral("12345678")));
  EXPECT_EQ(t.get(7), QStringLiteral("12345678"));

  // A replacement that would let the area grow beyond 2000 bytes is refused.
  const Tagged full = t;
  EXPECT_FALSE(t.set(107, QString(250, QLatin1Char('y'))));
  EXPECT_FALSE(t.set(7, QStringLiteral("123456789")));
  EXPECT_TRUE(sameBytes(t, full));

  EXPECT_TRUE(t.set(7, QString()));
  EXPECT_EQ(t.used, 1990);
  EXPECT_TRUE(t.tailIsZero());
}

TEST(TaggedArea, DamagedLengthsNeverReadOutsideTheArea) {
  // A length byte of 0 or 1 ends the run of entries.
  for (unsigned char damaged : {0, 1}) {
    Tagged t;
    t.set(1, QStringLiteral("abc"));
    t.area[5] = damaged;
    t.area[6] = 2;
    t.used = 50;
    EXPECT_EQ(t.get(1), QStringLiteral("abc"));
    EXPECT_TRUE(t.get(2).isEmpty());
  }

  // An entry that ends behind the used length is not read.
  Tagged shortUsed;
  shortUsed.set(1, QStringLiteral("abcdef"));
  shortUsed.used = 5;
  EXPECT_TRUE(shortUsed.get(1).isEmpty());

  // Used lengths out of range read as 0 or 2000; a write first sets the
  // length to 2000.
  Tagged negative;
  negative.set(1, QStringLiteral("abc"));
  negative.used = -4;
  EXPECT_TRUE(negative.get(1).isEmpty());
  Tagged tooLong = filledTo(2000);
  tooLong.used = 70000;
  EXPECT_EQ(tooLong.get(100), QString(253, QLatin1Char('x')));
  EXPECT_TRUE(tooLong.set(100, QString()));
  EXPECT_EQ(tooLong.used, 2000 - 255);
}

TEST(TaggedArea, WalkLeavingTheAreaRefusesTheWrite) {
  Tagged t = filledTo(1785);  // seven entries of 255 bytes
  t.area[1785] = 255;         // an entry from byte 1786 to 2040
  t.area[1786] = 9;
  t.used = 2000;
  const Tagged before = t;
  EXPECT_FALSE(t.set(5, QStringLiteral("new")));
  EXPECT_TRUE(sameBytes(t, before));
  EXPECT_TRUE(t.get(9).isEmpty());
  // Tags before the damaged entry are still found and changed.
  EXPECT_TRUE(t.set(100, QStringLiteral("short")));
  EXPECT_EQ(t.get(100), QStringLiteral("short"));
}

// When the run of entries breaks off before the used length without the
// tag, a new entry would land where no read looks: the write is refused.
TEST(TaggedArea, BrokenRunRefusesAWriteItCouldNotReadBack) {
  const struct {
    std::vector<unsigned char> bytes;
    std::int32_t used;
  } cases[] = {
      {{10, 1, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}, 5},  // an entry ending past the used length
      {{5, 1, 'a', 'b', 'c', 0, 3, 2, 'x'}, 20},              // a length byte of 0 inside the used part
      {{5, 1, 'a', 'b', 'c', 1, 3, 2, 'x'}, 9},               // a length byte of 1
  };
  for (const auto& c : cases) {
    Tagged t;
    std::copy(c.bytes.begin(), c.bytes.end(), t.area);
    t.used = c.used;
    const Tagged before = t;
    EXPECT_FALSE(t.set(2, QStringLiteral("X"))) << c.used;
    EXPECT_TRUE(sameBytes(t, before)) << c.used;
    EXPECT_TRUE(t.set(2, QString())) << c.used;  // nothing to remove
    EXPECT_TRUE(sameBytes(t, before)) << c.used;
  }
}

TEST(TaggedArea, ArbitraryBytesAreHandledWithinTheArea) {
  QRandomGenerator random(20240305);
  for (int round = 0; round < 300; ++round) {
    Tagged t;
    for (auto& b : t.area)
      b = static_cast<unsigned char>(random.bounded(round % 3 == 0 ? 256 : 12));
    t.used = std::int32_t(random.bounded(-10, 2100));
    for (int tag = 0; tag < 256; ++tag) t.get(std::uint8_t(tag));
    const auto tag = std::uint8_t(random.bounded(1, 43));
    const QString text(int(random.bounded(0, 300)), QLatin1Char('q'));
    if (t.set(tag, text)) {
      EXPECT_GE(t.used, 0);
      EXPECT_LE(t.used, kAreaBytes);
      EXPECT_TRUE(t.tailIsZero());
      EXPECT_EQ(t.get(tag), text.left(kMaxTextBytes));  // what was stored reads back
    }
  }
}

}  // namespace
