/*
 * Runs the call checks over tables of cases: the form of a call, whether a call or a participant
 * is German, and whether a prefix belongs to the European Union. The functions take plain texts, a
 * contest type or a contest header and share no state, so the tests need no fixture and may run in
 * any order.
 */
#include <gtest/gtest.h>

#include "contest/checks/call_checks.h"
#include "contest/records/eu_members.h"

namespace qy::test {
namespace {

TEST(CallFormTest, ShortMalformedAndAcceptableCalls) {
  struct Case {
    const char* call;
    int form;
  };
  // The result is 0 for an acceptable call, 1 for one that is too short and 2 for a malformed one.
  // "ABC" fails for want of a digit, yet "STAYHOME" passes without one.
  for (const Case c : {Case{"", 1}, Case{"DL", 1}, Case{"DL1ABC", 0}, Case{"9A1A", 0}, Case{"12ABC", 2},
                       Case{"DLA1B", 2}, Case{"ABC", 2}, Case{"DL0STAYHOME", 0}, Case{"STAYHOME", 0},
                       Case{"D1A", 0}})
    EXPECT_EQ(callForm(QString::fromLatin1(c.call)), c.form) << c.call;
}

TEST(GermanCallTest, SecondLetterDecidesExceptInContestsWhereEveryCallCounts) {
  // This type is none of the four in the loop below, so the prefix decides: DJ and DR pass, while
  // their neighbours DI and DS do not.
  const QChar other(3);
  EXPECT_TRUE(isGermanCall(QStringLiteral("DL1ABC"), other));
  EXPECT_TRUE(isGermanCall(QStringLiteral("DJ1ABC"), other));
  EXPECT_TRUE(isGermanCall(QStringLiteral("DR1A"), other));
  EXPECT_FALSE(isGermanCall(QStringLiteral("DI1ABC"), other));
  EXPECT_FALSE(isGermanCall(QStringLiteral("DS1ABC"), other));
  EXPECT_FALSE(isGermanCall(QStringLiteral("D"), other));
  EXPECT_FALSE(isGermanCall(QStringLiteral("OE1ABC"), other));
  for (const char16_t typ : {u'K', u'B', u'z', char16_t(16)})
    EXPECT_TRUE(isGermanCall(QStringLiteral("OE1ABC"), QChar(typ))) << int(typ);
}

TEST(GermanParticipantTest, CallOrDokOfALetterAndTwoDigits) {
  struct Case {
    const char* call;
    const char* dok;
    bool german;
  };
  // Either a German call or a well-formed DOK is enough, but an empty or blank call fails even
  // with a good DOK.
  for (const Case c : {Case{"DJ1AB", "", true}, Case{"DL1AB", "XYZ", true}, Case{"DI1AB", "A01", true},
                       Case{"DI1AB", "A1", false}, Case{"DI1AB", "A01X", false}, Case{"DI1AB", "AB1", false},
                       Case{"OE1AB", "Z99", true}, Case{"", "A01", false}, Case{"  ", "A01", false}}) {
    TContestKopf kopf{};
    setShortText(kopf.Call, QString::fromLatin1(c.call));
    setShortText(kopf.DOK, QString::fromLatin1(c.dok));
    EXPECT_EQ(isGermanParticipant(kopf), c.german) << c.call << " " << c.dok;
  }
}

TEST(EuropeanUnionTest, MemberStatesAndOverseasTerritories) {
  EXPECT_TRUE(isEuropeanUnion(QStringLiteral("DL"), false));
  EXPECT_TRUE(isEuropeanUnion(QStringLiteral("5B"), false));
  // The true here shows that admitting overseas territories lets in no other prefix.
  EXPECT_FALSE(isEuropeanUnion(QStringLiteral("G"), true));
  EXPECT_FALSE(isEuropeanUnion(QStringLiteral("HB9"), true));
  EXPECT_FALSE(isEuropeanUnion(QStringLiteral("FO/F"), false));
  EXPECT_TRUE(isEuropeanUnion(QStringLiteral("FO/F"), true));
  EXPECT_TRUE(isEuropeanUnion(QStringLiteral("PJ4"), true));
  EXPECT_FALSE(isEuropeanUnion(QStringLiteral("PJ2"), true));
}

}  // namespace
}  // namespace qy::test
