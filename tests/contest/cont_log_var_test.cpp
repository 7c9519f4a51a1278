#include <gtest/gtest.h>

#include "contest/records/cont_log_var.h"

namespace {

TContLogVar recordWithArea(const QByteArray& area) {
  TContLogVar rec;
  zeroRecord(rec);
  qy::setShortBytes(rec.dummy, "kept");
  std::memcpy(rec.clDaten, area.constData(), std::size_t(area.size()));
  rec.CLLaenge = std::int32_t(area.size());
  return rec;
}

TEST(ContLogVarStoredBytes, HoldOnlyTheUsedPartAndReadBackWhole) {
  const QByteArray area("\x04\x06" "CW" "\x05\x02" "DL1", 9);
  const TContLogVar rec = recordWithArea(area);

  const QByteArray stored = qy::tagged::storedBytes(rec);
  ASSERT_EQ(stored.size(), 23 + 9);
  EXPECT_EQ(stored.mid(23), area);

  const auto back = qy::tagged::fromStoredBytes<TContLogVar>(stored);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(std::int32_t{back->CLLaenge}, 9);  // a copy: the field is unaligned
  EXPECT_EQ(qy::shortBytes(back->dummy), QByteArray("kept"));
  EXPECT_EQ(std::memcmp(&*back, &rec, sizeof rec), 0);  // the rest of the area is zero
}

TEST(ContLogVarFields, StoredAsTaggedEntriesWithinTheArea) {
  TContLogVar rec;
  zeroRecord(rec);
  EXPECT_TRUE(getVarFeld(qy::tagMode, rec).isNull());  // no entry: a null text
  ASSERT_TRUE(setVarFeld(qy::tagMode, QStringLiteral("CW"), rec));
  EXPECT_EQ(std::int32_t{rec.CLLaenge}, 4);
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(rec.clDaten), 6),
            QByteArray("\x04\x06" "CW\0\0", 6));
  EXPECT_EQ(qy::shortBytes(rec.dummy), QByteArray());

  setVarFeld(qy::tagName, QStringLiteral("Hans;Emil"), rec);
  EXPECT_EQ(getVarFeld(qy::tagName, rec), QStringLiteral("Hans,Emil"));
  setVarFeld(qy::tagRSTs, QString(300, QLatin1Char('5')), rec);
  EXPECT_EQ(getVarFeld(qy::tagRSTs, rec), QString(253, QLatin1Char('5')));

  // Fill the area to 1990 bytes: a 9-character text no longer fits, an
  // 8-character one fills it exactly and reads back.
  for (std::uint8_t tag = 100; std::int32_t{rec.CLLaenge} < 1990; ++tag) {
    const int room = std::min(255, 1990 - std::int32_t{rec.CLLaenge});
    ASSERT_TRUE(setVarFeld(tag, QString(room - 2, QLatin1Char('x')), rec));
  }
  ASSERT_EQ(std::int32_t{rec.CLLaenge}, 1990);
  EXPECT_FALSE(setVarFeld(qy::tagQTH, QStringLiteral("ABCDEFGHI"), rec));
  EXPECT_EQ(std::int32_t{rec.CLLaenge}, 1990);
  EXPECT_TRUE(setVarFeld(qy::tagQTH, QStringLiteral("ABCDEFGH"), rec));
  EXPECT_EQ(std::int32_t{rec.CLLaenge}, 2000);
  EXPECT_EQ(getVarFeld(qy::tagQTH, rec), QStringLiteral("ABCDEFGH"));
  EXPECT_EQ(getVarFeld(qy::tagMode, rec), QStringLiteral("CW"));

  // A full area refuses a longer text for an entry already there, and keeps
  // taking shorter ones.
  const TContLogVar full = rec;
  EXPECT_FALSE(setVarFeld(qy::tagMode, QStringLiteral("CWR"), rec));
  EXPECT_EQ(std::memcmp(&full, &rec, sizeof rec), 0);
  EXPECT_TRUE(setVarFeld(qy::tagMode, QStringLiteral("C"), rec));
  EXPECT_EQ(std::int32_t{rec.CLLaenge}, 1999);
  EXPECT_EQ(getVarFeld(qy::tagQTH, rec), QStringLiteral("ABCDEFGH"));
}

}  // namespace
