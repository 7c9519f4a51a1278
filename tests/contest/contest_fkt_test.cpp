#include <gtest/gtest.h>

#include "contest/rules/contest_fkt.h"
#include "settings/setups.h"
#include "tests/fixtures/contest/contest_tables_fixture.h"

namespace qy::test {
namespace {

// The rule object on the header table: the header copy goes back to the
// table object, and is stored only when asked and when its log is found.
class ContestRuleObject : public ContestTablesTest {
 protected:
  ContestRuleObject() { oSetups->GlobCall_ = QStringLiteral("DL1ABC"); }

  // Adds a header of the given participation kind; answers its number.
  static std::int32_t addHeader(std::uint8_t teilnahmeart) {
    TdbContest t(eContestKopf, 0);
    t.Clear();
    t.neuRecContestKopf.Teilnahmeart = teilnahmeart;
    EXPECT_TRUE(t.Add());
    return t.getRecKopf().Nummer;
  }
  static TContestKopf storedHeader(std::int32_t nummer) {
    TdbContest t(eContestKopf, 0);
    EXPECT_TRUE(t.FindeNr(nummer));
    return t.getRecKopf();
  }

  TContestRec rec;
};

TEST_F(ContestRuleObject, StoresTheHeaderOnlyWhenAsked) {
  const std::int32_t nr = addHeader(4);
  TdbContest headers(eContestKopf, 0);

  ASSERT_TRUE(headers.FindeNr(nr));
  oContestFkt->InitContestRec(rec, headers, QChar(9), false, 0);
  EXPECT_EQ(headers.getRecKopf().NutzeZus.b, 255);  // the object carries the change
  EXPECT_EQ(storedHeader(nr).NutzeZus.b, 0);        // the table does not

  ASSERT_TRUE(headers.FindeNr(nr));
  oContestFkt->InitContestRec(rec, headers, QChar(102), true, 1);
  EXPECT_TRUE(rec.SWLMode);  // the rules read the stored participation kind
  EXPECT_EQ(rec.CabrilloPower, QStringLiteral("4"));
  EXPECT_EQ(storedHeader(nr).NutzeZus.b, 255);
  EXPECT_EQ(storedHeader(nr).Teilnahmeart, 4);
  EXPECT_EQ(headers.UsedRecs(), 1);
}

TEST_F(ContestRuleObject, WieZeroStoresTheHeaderExtraSwitchForEveryCode) {
  const std::int32_t nr = addHeader(1);
  TdbContest headers(eContestKopf, 0);
  ASSERT_TRUE(headers.FindeNr(nr));
  oContestFkt->InitContestRec(rec, headers, QChar(65), true, 0);  // rules leave NutzeZus alone
  EXPECT_EQ(storedHeader(nr).NutzeZus.b, 255);
  EXPECT_EQ(rec.CabrilloPower, QStringLiteral("QRP"));
}

TEST_F(ContestRuleObject, HeaderWithoutNumberIsNotStored) {
  addHeader(1);
  TdbContest headers(eContestKopf, 0);
  headers.Clear();
  oContestFkt->InitContestRec(rec, headers, QChar(115), true, 1);
  EXPECT_EQ(headers.getRecKopf().NutzeZus.b, 255);
  EXPECT_EQ(headers.UsedRecs(), 1);
  EXPECT_EQ(storedHeader(1).NutzeZus.b, 0);
  EXPECT_TRUE(presenter.messages.isEmpty());
}

TEST_F(ContestRuleObject, HeaderOfADeletedLogNeverOverwritesAnother) {
  const std::int32_t kept = addHeader(2);
  const std::int32_t gone = addHeader(3);
  TdbContest headers(eContestKopf, 0);
  ASSERT_TRUE(headers.FindeNr(gone));
  {
    TdbContest other(eContestKopf, 0);
    ASSERT_TRUE(other.FindeNr(gone));
    ASSERT_TRUE(other.Loesche());
  }
  ASSERT_TRUE(headers.FindeNr(kept));
  TContestKopf deleted;  // a copy of the deleted log's header
  zeroRecord(deleted);
  deleted.Nummer = gone;
  headers.setRec(deleted);

  oContestFkt->InitContestRec(rec, headers, QChar(102), true, 0);
  const TContestKopf stored = storedHeader(kept);
  EXPECT_EQ(stored.Teilnahmeart, 2);
  EXPECT_EQ(stored.NutzeZus.b, 0);
  EXPECT_EQ(std::int32_t{headers.getRecKopf().Nummer}, gone);  // a copy: the field is unaligned
  EXPECT_EQ(headers.UsedRecs(), 1);
  EXPECT_TRUE(presenter.messages.isEmpty());  // nothing was tried, so nothing failed
}

}  // namespace
}  // namespace qy::test
