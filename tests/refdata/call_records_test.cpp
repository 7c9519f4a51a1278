/*
 * Tests the free functions that work on the bare call-list and call-book records, with no table
 * object around them. Fields are set by tag and appended to the record's data area, whose used
 * length then gives the number of bytes to store. The last test turns birthday texts into
 * four-character search keys.
 */
#include "refdata/callbook/call_records.h"

#include <gtest/gtest.h>

namespace {

TEST(CallRecords, CallListAndCallBookUseTheirOwnTagNumbers) {
  CallDat list{};
  TCallbuch book{};
  qy::setShortText(list.CALL, QStringLiteral("DL1ABC"));
  list.Dele = 7;
  ASSERT_TRUE(setCallFeld(CallFeldTags::CallList::Name, QStringLiteral("  Hans  "), list));
  ASSERT_TRUE(setCallFeld(CallFeldTags::CallList::Loc, QStringLiteral("JO31OX"), list));
  ASSERT_TRUE(setCallbuchFeld(CallFeldTags::CallBook::Name, QStringLiteral("Hans"), book));
  ASSERT_TRUE(setCallbuchFeld(CallFeldTags::CallBook::Loc, QStringLiteral("JO31OX"), book));

  // Hans takes bytes 0 to 5, length byte and tag first, so index 1 is the first entry's tag and
  // index 7 the second's.
  EXPECT_EQ(list.cDaten[1], 5);
  EXPECT_EQ(list.cDaten[7], 10);
  EXPECT_EQ(book.cbDaten[1], 4);
  EXPECT_EQ(book.cbDaten[7], 7);
  EXPECT_EQ(getCallFeld(5, list), QStringLiteral("Hans"));
  EXPECT_EQ(getCallbuchFeld(4, book), QStringLiteral("Hans"));
  EXPECT_TRUE(getCallbuchFeld(5, book).isEmpty());

  // Only the area and its length change.
  EXPECT_EQ(qy::shortText(list.CALL), QStringLiteral("DL1ABC"));
  EXPECT_EQ(std::int32_t(list.Dele), 7);
  EXPECT_EQ(qy::tagged::storedSize(list), 23 + 14);
  EXPECT_EQ(qy::tagged::storedSize(book), 23 + 14);
}

TEST(CallRecords, StoredSizeStaysWithinTheRecord) {
  CallDat rec{};
  // The 23 bytes in front of the data are added to the used length, which is held within 0 to
  // 2000: 9999 gives 2023, and -3 gives 23.
  for (const auto& [used, size] :
       {std::pair{0, 23}, {120, 143}, {2000, 2023}, {9999, 2023}, {-3, 23}}) {
    rec.CDLaenge = used;
    EXPECT_EQ(qy::tagged::storedSize(rec), size) << used;
  }
}

TEST(CallRecords, BirthdayKeys) {
  const struct {
    const char* text;
    const char* key;
  } cases[] = {
      {"12.03.1970", "1203"}, {"12.3.", "1203"}, {"7.03.", "0703"},
      {"01.01.1600", "    "}, {"2000", "    "},  {"", "    "},
      {"7.03.1970", "7.3."},  {"1.1.", "1.. "},  {"12.03", "1203"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(qy::birthdayKey(QString::fromLatin1(c.text)), QString::fromLatin1(c.key)) << c.text;

  CallDat rec{};
  setCallFeld(CallFeldTags::CallList::GebDatum, QStringLiteral(" 12.3. "), rec);
  EXPECT_EQ(qy::birthdayKey(rec), QStringLiteral("1203"));
}

}  // namespace
