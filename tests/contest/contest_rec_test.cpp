/*
 * Pins down the index and membership rules of the contest record's containers. Lists count from
 * one and throw outside their range, while sets answer a membership question for a value they
 * cannot hold with no, and throw only when asked to include it.
 */
#include <gtest/gtest.h>

#include "contest/records/contest_rec.h"
#include "contest/records/enum_contest.h"

namespace {

TEST(ContestRec, ListsCountFromOneAndRefuseOtherIndexes) {
  TContestRec rec;
  rec.ModeArray[1] = QStringLiteral("CW");
  rec.Kategorien[20].s = QStringLiteral("QRP");
  rec.BandBisZeit[10].band[10] = QLatin1Char('e');
  // Index 1 is the first stored item and index 20 the last, so no slot is spent on 0.
  EXPECT_EQ(rec.ModeArray.items.front(), QStringLiteral("CW"));
  EXPECT_EQ(rec.Kategorien.items.back().s, QStringLiteral("QRP"));
  EXPECT_EQ(rec.BandBisZeit.items.back().band.items.back(), QLatin1Char('e'));

  // A header's participation kind is any byte; it must never reach past the list.
  for (int i : {0, 21, 255, -1}) EXPECT_THROW(rec.Kategorien[i], std::out_of_range) << i;
  EXPECT_THROW(rec.DistriktErlaubtArray[27], std::out_of_range);
  // holds lets a caller test an index first instead of catching the exception.
  EXPECT_TRUE(TDistriktArray::holds(26));
  EXPECT_FALSE(TDistriktArray::holds(27));
}

TEST(SetOf, MembersByValue) {
  qy::ByteSet drucken{1, 2, 3, 4, 5, 6, 7};
  EXPECT_TRUE(drucken.contains(1) && drucken.contains(7));
  EXPECT_FALSE(drucken.contains(0) || drucken.contains(8));
  drucken.exclude(3);
  drucken.include(255);
  EXPECT_FALSE(drucken.contains(3));
  EXPECT_TRUE(drucken.contains(255));
  EXPECT_NE(drucken, (qy::ByteSet{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(qy::ByteSet{}.empty());

  enumsetContest kinds{eContestKopf, eContestQSOVarTemp};
  EXPECT_TRUE(kinds.contains(eContestQSOVarTemp));
  EXPECT_FALSE(kinds.contains(eContestQSO));
  // 7 lies outside the range of the set: asking is allowed, storing is not.
  EXPECT_FALSE(kinds.contains(enumContest(7)));
  EXPECT_THROW(kinds.include(enumContest(7)), std::out_of_range);
}

}  // namespace
