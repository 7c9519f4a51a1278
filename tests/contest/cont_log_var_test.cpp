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

  const QByteArray stored = qy::contLogVarStoredBytes(rec);
  ASSERT_EQ(stored.size(), 23 + 9);
  EXPECT_EQ(stored.mid(23), area);

  const auto back = qy::contLogVarFromStoredBytes(stored);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(std::int32_t{back->CLLaenge}, 9);  // a copy: the field is unaligned
  EXPECT_EQ(qy::shortBytes(back->dummy), QByteArray("kept"));
  EXPECT_EQ(std::memcmp(&*back, &rec, sizeof rec), 0);  // the rest of the area is zero
}

TEST(ContLogVarStoredBytes, DamagedLengthNeverReadsOutsideTheRecord) {
  TContLogVar rec = recordWithArea(QByteArray(2000, 'x'));
  rec.CLLaenge = 5000;
  EXPECT_EQ(qy::contLogVarStoredBytes(rec).size(), 2023);
  rec.CLLaenge = -7;
  EXPECT_EQ(qy::contLogVarStoredBytes(rec).size(), 23);
}

TEST(ContLogVarStoredBytes, BrokenStoredRecordsAreRefused) {
  const auto withLength = [](int total, std::int32_t clLaenge) {
    QByteArray bytes(total, '\0');
    if (total >= 23) std::memcpy(bytes.data() + 19, &clLaenge, 4);
    return bytes;
  };
  struct Case {
    const char* what;
    QByteArray bytes;
    bool accepted;
  };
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
    EXPECT_EQ(qy::contLogVarFromStoredBytes(c.bytes).has_value(), c.accepted) << c.what;
}

TEST(ContLogVarFields, StoredAsTaggedEntriesWithinTheArea) {
  TContLogVar rec;
  zeroRecord(rec);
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
}

}  // namespace
