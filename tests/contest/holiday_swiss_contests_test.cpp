/*
 * Loads the contest types 88, 116, 122, 16 and 20 and checks the resulting rec. A golden text
 * covers the records as a whole; the other tests set a header field or write a data file, call
 * load() and compare the code in ZweitRSTs or the preset in sZweitRSTs.
 */
#include <gtest/gtest.h>

#include "tests/contest/golden_rules_fixture.h"

namespace qy::test {
namespace {

using HolidaySwissContests = GoldenRulesTest;

TEST_F(HolidaySwissContests, RecordsAsWrittenInTheRules) {
  expectGoldenText("holiday_swiss_contests.txt", {{88, 7}, {116, 7}, {122, 10}, {16, 6}, {20, 3}});
}

TEST_F(HolidaySwissContests, HolidayContestsSendASerialNumberFromAbroad) {
  struct Case {
    const char* call;
    int zweitRSTs;
  };
  for (char16_t typ : {88, 116}) {
    // The call decides between 4 and 7: DL1ABC gives 4, but DI1ABC gives 7 like F5ABC. An empty
    // call and the bare F fall back to 4.
    for (const Case c : {Case{"DL1ABC", 4}, Case{"DI1ABC", 7}, Case{"F5ABC", 7}, Case{"", 4}, Case{"F", 4}}) {
      setShortText(header.Call, QString::fromLatin1(c.call));
      load(typ);
      EXPECT_EQ(rec.ZweitRSTs, c.zweitRSTs) << int(typ) << " " << c.call;
      EXPECT_EQ(shortText(rec.sZweitRSTs), QStringLiteral("B36")) << int(typ) << " " << c.call;
    }
  }
}

TEST_F(HolidaySwissContests, CantonOrSerialNumber) {
  struct Case {
    std::int32_t odx;
    const char* dok;
    int zweitRSTs;
    const char* preset;
  };
  for (char16_t typ : {122, 16}) {
    // ODX wins over DOK: 1 gives code 7 and an empty preset even with ZH set; 0 gives code 4 and
    // the DOK, or a dash when that is empty.
    for (const Case c : {Case{1, "ZH", 7, ""}, Case{1, "", 7, ""}, Case{0, "ZH", 4, "ZH"}, Case{0, "", 4, "-"}}) {
      header.ODX = c.odx;
      setShortText(header.DOK, QString::fromLatin1(c.dok));
      load(typ);
      EXPECT_EQ(rec.ZweitRSTs, c.zweitRSTs) << int(typ) << " " << c.odx << " " << c.dok;
      EXPECT_EQ(shortText(rec.sZweitRSTs), QString::fromLatin1(c.preset)) << int(typ) << " " << c.odx << " " << c.dok;
    }
  }
}

// The station text becomes the sent text as one line: the file's lines
// joined by blanks, no line break carried into the contacts.
TEST_F(HolidaySwissContests, MountainDaySendsTheStationTextOfItsLog) {
  header.Nummer = 12;
  EXPECT_TRUE(shortText(load(20).sZweitRSTs).isEmpty());

  // The byte e4 is ä in Latin-1, so the file must be decoded as such for the text to match.
  ASSERT_TRUE(data.write("mountainday    12.STN", "HB9ABC auf dem S\xe4ntis\r\n"));
  EXPECT_EQ(shortText(load(20).sZweitRSTs), QStringLiteral("HB9ABC auf dem Säntis"));

  ASSERT_TRUE(data.write("mountainday    12.STN", "Gipfel\r\n2502 m\r\n"));
  EXPECT_EQ(shortText(load(20).sZweitRSTs), QStringLiteral("Gipfel 2502 m"));

  // 300 characters are cut to the 255 a short text holds.
  ASSERT_TRUE(data.write("mountainday    12.STN", QByteArray(300, 'x')));
  EXPECT_EQ(shortText(load(20).sZweitRSTs), QString(255, u'x'));

  header.Nummer = 13;  // another log has no station text
  EXPECT_TRUE(shortText(load(20).sZweitRSTs).isEmpty());
}

}  // namespace
}  // namespace qy::test
