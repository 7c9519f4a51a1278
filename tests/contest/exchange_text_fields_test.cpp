// The exchange texts of the fixed QSO record joined from and split into
// its fields.

#include <gtest/gtest.h>

#include "contest/records/cont_log.h"
#include "contest/rules/contest_fkt.h"
#include "tests/fixtures/platform/qt_print.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

TEST(ExchangeTextFields, SplitAndJoin) {
  const TContestFkt fkt;
  TContLog q{};
  // A report alone fills the first field and empties the others.
  setShortText(q.wrstsZus, u"XX"_s);
  setShortText(q.RSTs, u"YYYYYYY"_s);
  fkt.SetRSTs(u"599"_s, q);
  EXPECT_EQ(shortText(q._wrsts), u"599"_s);
  EXPECT_EQ(shortText(q.wrstsZus), QString());
  EXPECT_EQ(shortText(q.RSTs), QString());
  EXPECT_EQ(fkt.GetRSTs(q), u"599"_s);

  // 24 received characters fill all five fields and come back unchanged,
  // blanks in the first field included.
  const QString empfangen = u"59 B3   X0123456789ABCDE"_s;
  ASSERT_EQ(empfangen.size(), 24);
  fkt.SetRSTr(empfangen, q);
  EXPECT_EQ(shortText(q.wrstrZus3), u"BCDE"_s);
  EXPECT_EQ(fkt.GetRSTr(q), empfangen);

  // Short fields move the later ones forward: 2 + 2 characters give a text
  // of 4 that splits back into the first field alone.
  TContLog r{};
  setShortText(r._wrsts, u"59"_s);
  setShortText(r.wrstsZus, u"01"_s);
  EXPECT_EQ(fkt.GetRSTs(r), u"5901"_s);
  fkt.SetRSTs(fkt.GetRSTs(r), r);
  EXPECT_EQ(shortText(r._wrsts), u"5901"_s);
  EXPECT_EQ(shortText(r.wrstsZus), QString());

  // A sent text keeps its first 20 characters.
  fkt.SetRSTs(u"0123456789ABCDEFGHIJKLMNO"_s, r);
  EXPECT_EQ(fkt.GetRSTs(r), u"0123456789ABCDEFGHIJ"_s);
}

}  // namespace
}  // namespace qy::test
