#include <gtest/gtest.h>

#include "contest/multipliers/multi_arrays.h"

namespace {

TEST(GetBandIndex, MultiplierSlotsFollowMultiPro) {
  const QChar b = QLatin1Char('b');
  // Counted once over all bands: every band shares slot 1.
  EXPECT_EQ(GetBandIndex(b, 1, QChar(0), true), 1);
  EXPECT_EQ(GetBandIndex(b, 3, QLatin1Char('f'), true), 1);
  // Per band, per band and mode, and any slot that is not for multipliers:
  // the band code's own slot.
  for (std::uint8_t pro : {0, 2}) EXPECT_EQ(GetBandIndex(b, pro, QChar(0), true), 'b') << pro;
  for (std::uint8_t pro : {0, 1, 2, 3}) EXPECT_EQ(GetBandIndex(b, pro, QChar(0), false), 'b') << pro;
  // A band code beyond Latin-1 keeps only its low byte.
  EXPECT_EQ(GetBandIndex(QChar(0x0162), 0, QChar(0), false), 0x62);
}

TEST(MultiesArray, KindsKeepTheirOwnThousandEntries) {
  auto multies = std::make_unique<TMultiesArray>();
  EXPECT_EQ(qy::multiesEntry(1, 1), 1);
  EXPECT_EQ(qy::multiesEntry(4, 1000), 4000);
  EXPECT_EQ(qy::multiesEntry(100, 1000), TMultiesArray::count);
  (*multies)[qy::multiesEntry(22, 1000)].s = QStringLiteral("DA0");
  EXPECT_EQ(multies->items[21999].s, QStringLiteral("DA0"));
}

}  // namespace
