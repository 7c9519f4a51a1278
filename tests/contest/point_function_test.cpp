#include <gtest/gtest.h>

#include <stdexcept>

#include "contest/points/contact_from_table.h"
#include "contest/points/prefix_heute.h"
#include "refdata/prefix/call_analyser.h"
#include "tests/contest/contest_tables_fixture.h"
#include "tests/fixtures/prefix_fixture.h"

namespace qy::test {
namespace {

class PointFunction : public ContestTablesTest {
 protected:
  PointFunction() {
    for (const auto& [call, dok] : {std::pair{u"DL1AAA", u"U01"}, {u"DL2BBB", u"U02"}, {u"DL3CCC", u"U01"}})
      addQSO(log, [&](TdbContest& t) {
        t.setclCALL(QString::fromUtf16(call));
        t.setclDOK(QString::fromUtf16(dok), u'U');
        t.setclRSTr(u"59912/YL"_s);
        t.setclkm(42);
      });
  }

  TdbContest log{eContestQSOVar, 1};
};

TEST_F(PointFunction, ContactIsReadFromTheCurrentRecord) {
  ASSERT_TRUE(log.FindeCall(u"DL2BBB"_s));
  const ScoredContact c = scoredContact(log);
  EXPECT_EQ(c.clCALL, u"DL2BBB"_s);
  EXPECT_EQ(c.clDOK, u"U02"_s);
  EXPECT_EQ(c.clRSTr, u"59912/YL"_s);
  EXPECT_EQ(c.clkm, 42);
  EXPECT_EQ(c.clNummer, log.clNummer());
  EXPECT_FALSE(c.clistdoppelt);
}

TEST_F(PointFunction, DokWorkedBeforeCountsOnlyOtherContacts) {
  TdbContest zweite(eContestQSOVar, 1);
  struct {
    const char16_t* call;
    bool vorher;
  } const cases[] = {{u"DL1AAA", false}, {u"DL2BBB", false}, {u"DL3CCC", true}};
  for (const auto& c : cases) {
    const QString call = QString::fromUtf16(c.call);
    ASSERT_TRUE(log.FindeCall(call));
    EXPECT_EQ(DOKSchonGearbeitet(log, &zweite), c.vorher) << call.toStdString();
    EXPECT_EQ(DOKSchonGearbeitet(log, nullptr), c.vorher) << call.toStdString() << " on a table of its own";
    EXPECT_EQ(log.clCALL(), call) << "the scored contact keeps its place";
  }
}

TEST_F(PointFunction, PrefixLookupForToday) {
  ASSERT_TRUE(loadPrefixFixture());
  TdbPrefix prefix(ePrefix, eTreiberSQLite);
  for (bool menue : {true, false}) {
    oPrefix->GlobPrefixMenue = menue;
    EXPECT_EQ(dxccHeute(u"DL1ABC"_s, nullptr, nullptr, nullptr, nullptr), u"DL"_s);
    EXPECT_EQ(dxccHeute(u"W1AW"_s, &prefix, nullptr, nullptr, nullptr), u"K"_s);
    EXPECT_EQ(dxccHeute(u"DL1ABC"_s, &prefix, nullptr, nullptr, nullptr), u"DL"_s);
    EXPECT_EQ(dxccHeute(u"0"_s, &prefix, nullptr, nullptr, nullptr), QString()) << "not the last lookup's entity";
    EXPECT_EQ(oPrefix->GlobPrefixMenue, menue);
  }
}

TEST_F(PointFunction, ChoiceDialogSwitchComesBackOnEveryWayOut) {
  oPrefix->GlobPrefixMenue = true;
  try {
    const PrefixMenueAus aus;
    EXPECT_FALSE(oPrefix->GlobPrefixMenue);
    throw std::runtime_error("lookup failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(oPrefix->GlobPrefixMenue);
}

}  // namespace
}  // namespace qy::test
