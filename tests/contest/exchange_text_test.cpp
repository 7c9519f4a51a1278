/*
 * Checks how TContLogAlle cuts an exchange text into a report and up to three parts, how it joins
 * them again, and that joining undoes the cutting for texts with a three-character report.
 */
#include <gtest/gtest.h>

#include "contest/log/cont_log_alle.h"
#include "foundation/foundation_layer.h"

namespace {

using namespace Qt::StringLiterals;

struct SplitCase {
  const char* text;
  const char* s1;
  const char* s2;
  const char* s3;
  const char* s4;
};

class ExchangeText : public ::testing::Test {
 protected:
  // As a fixture member the scope is built anew for each test and ends with it.
  qy::services::ServicesScope scope{{&qy::foundationLayer}};
};

TEST_F(ExchangeText, SplitsReportAndUpToThreeParts) {
  // The last part takes the rest, slashes included: "599A/B/C/D" ends in "C/D".
  const SplitCase cases[] = {
      {"599123/B/05", "599", "123", "B", "05"},
      {"59", "59", "", "", ""},
      {"599A/B/C/D", "599", "A", "B", "C/D"},
      {"", "", "", "", ""},
      {"59 001", "59 ", "001", "", ""},  // nothing is trimmed
      {"599//X", "599", "", "", "X"},
      {"5/9/1", "5/9", "", "1", ""},  // the report is cut off before the parts are split
  };
  for (const SplitCase& c : cases) {
    // The old values show that a part absent from the text is emptied, not left alone.
    QString s1 = u"old"_s, s2 = u"old"_s, s3 = u"old"_s, s4 = u"old"_s;
    TContLogAlle::ZerlegeRST(QString::fromUtf8(c.text), s1, s2, s3, s4);
    SCOPED_TRACE(c.text);
    EXPECT_EQ(s1, QString::fromUtf8(c.s1));
    EXPECT_EQ(s2, QString::fromUtf8(c.s2));
    EXPECT_EQ(s3, QString::fromUtf8(c.s3));
    EXPECT_EQ(s4, QString::fromUtf8(c.s4));
  }
}

// The report is padded or cut to three characters. An empty part keeps its slash only when a later
// part is filled.
TEST_F(ExchangeText, JoinsWithFixedReportWidthAndSlashesOnlyWhereNeeded) {
  EXPECT_EQ(TContLogAlle::ErstelleRST(u"59"_s, u"001"_s, {}, {}), u"59 001"_s);
  EXPECT_EQ(TContLogAlle::ErstelleRST(u"599"_s, {}, {}, u"X"_s), u"599//X"_s);
  EXPECT_EQ(TContLogAlle::ErstelleRST(u"5999"_s, u"A"_s, u"B"_s, {}), u"599A/B"_s);
  EXPECT_EQ(TContLogAlle::ErstelleRST({}, {}, {}, {}), u"   "_s);
}

// A bare "59" would come back as "59 ", so it is not in this list.
TEST_F(ExchangeText, SplitThenJoinGivesTheTextBack) {
  for (const char* text : {"599123/B/05", "599A/B/C/D", "59 001", "599//X", "599", "599/x"}) {
    QString s1, s2, s3, s4;
    TContLogAlle::ZerlegeRST(QString::fromUtf8(text), s1, s2, s3, s4);
    EXPECT_EQ(TContLogAlle::ErstelleRST(s1, s2, s3, s4), QString::fromUtf8(text)) << text;
  }
}

}  // namespace
