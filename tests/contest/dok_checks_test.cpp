/*
 * Checks which district codes are accepted and how they are named. dokOk leads the Holyland
 * contest to its own area check and other contests to dokOkAlle, whose answer again depends on the
 * contest type. The remaining tests cover the district letter taken from a code and the caption
 * chosen by country.
 */
#include <gtest/gtest.h>

#include "contest/checks/dok_checks.h"

namespace qy::test {
namespace {

// Contest types are passed as characters, so these numbers are character codes.
const QChar kOther(3);
const QChar k10m(49);
const QChar kHelvetia(122);
const QChar kWeihnacht(16);
const QChar kHolyland(72);

TEST(DokCheckTest, GermanDoks) {
  struct Case {
    const char* dok;
    bool ok;
  };
  // M26, M29 and M36 have the same shape as the accepted M27 and are still refused. Small letters
  // are not converted, so a01 fails.
  for (const Case c : {Case{"A01", true}, Case{"Z99", true}, Case{"B", false}, Case{"", false},
                       Case{"M26", false}, Case{"M29", false}, Case{"M36", false}, Case{"M27", true},
                       Case{"123", false}, Case{"YL", true}, Case{"5N", true}, Case{"0N", false},
                       Case{"AB", false}, Case{"NM", false}, Case{"a01", false}})
    EXPECT_EQ(dokOkAlle(QString::fromLatin1(c.dok), kOther), c.ok) << c.dok;
}

TEST(DokCheckTest, NotMemberOnlyInTheTenMetreContestAndRetiredDoksNever) {
  EXPECT_TRUE(dokOkAlle(QStringLiteral("NM"), k10m));
  EXPECT_FALSE(dokOkAlle(QStringLiteral("NM"), kOther));
  for (const QChar typ : {kOther, k10m, kHelvetia, kWeihnacht, kHolyland})
    EXPECT_FALSE(dokOkAlle(QStringLiteral("M26"), typ)) << int(typ.unicode());
}

TEST(DokCheckTest, SwissContestsTakeOnlyCantons) {
  // Cantons replace the German codes here: A01 and YL pass elsewhere but not in these two
  // contests.
  for (const QChar typ : {kHelvetia, kWeihnacht}) {
    EXPECT_TRUE(dokOkAlle(QStringLiteral("ZH"), typ));
    EXPECT_TRUE(dokOkAlle(QStringLiteral("AI"), typ));
    EXPECT_FALSE(dokOkAlle(QStringLiteral("A01"), typ));
    EXPECT_FALSE(dokOkAlle(QStringLiteral("YL"), typ));
  }
}

TEST(DokCheckTest, HolylandAreasOnlyInTheHolylandContest) {
  // A valid area is one letter, two digits and a known two-letter ending. Each refused text breaks
  // one of these parts or is too long.
  EXPECT_TRUE(dokOkHolyland(QStringLiteral("F12TA")));
  EXPECT_FALSE(dokOkHolyland(QStringLiteral("F12XX")));
  EXPECT_FALSE(dokOkHolyland(QStringLiteral("F1TA")));
  EXPECT_FALSE(dokOkHolyland(QStringLiteral("112TA")));
  EXPECT_FALSE(dokOkHolyland(QStringLiteral("F12TAX")));
  EXPECT_TRUE(dokOk(QStringLiteral("F12TA"), kHolyland));
  EXPECT_FALSE(dokOk(QStringLiteral("A01"), kHolyland));
  EXPECT_TRUE(dokOk(QStringLiteral("A01"), kOther));
}

TEST(DistriktBuchstabeTest, FirstCharacterOrFirstLetterWithKind21) {
  const ByteSet none;
  // With 21 in the set the first letter may stand anywhere, so 1N gives N. NM gives nothing
  // although it starts with a letter.
  const ByteSet anywhere{21};
  EXPECT_EQ(districtLetter(QStringLiteral("b01"), none), QStringLiteral("B"));
  EXPECT_EQ(districtLetter(QStringLiteral("1N"), none), QString());
  EXPECT_EQ(districtLetter(QStringLiteral("1N"), anywhere), QStringLiteral("N"));
  EXPECT_EQ(districtLetter(QStringLiteral("NM"), anywhere), QString());
  EXPECT_EQ(districtLetter(QString(), anywhere), QString());
  EXPECT_EQ(districtLetter(QStringLiteral("123"), anywhere), QString());
}

TEST(DokBezeichnungTest, CaptionByCountry) {
  EXPECT_EQ(districtCaption(QStringLiteral("HB9")), QStringLiteral("Kanton"));
  EXPECT_EQ(districtCaption(QStringLiteral("OE")), QStringLiteral("ADL"));
  EXPECT_EQ(districtCaption(QStringLiteral("DL")), QStringLiteral("DOK"));
  // A country without its own caption and an empty one both get the general word.
  EXPECT_EQ(districtCaption(QStringLiteral("F")), QStringLiteral("Gebiet"));
  EXPECT_EQ(districtCaption(QString()), QStringLiteral("Gebiet"));
}

}  // namespace
}  // namespace qy::test
