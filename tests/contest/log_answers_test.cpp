// The log's answers remembered while the log stands still: forgotten when
// it changes, carried over the caller's own writes.

#include <gtest/gtest.h>

#include "contest/log/log_answers.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

TEST(LogAnswers, HoldWhileTheStampStandsStill) {
  LogAnswers a;
  a.remember(5, u"lfd"_s, 12);
  a.remember(5, u"band|b"_s, 3);
  EXPECT_EQ(a.find(5, u"lfd"_s), 12);
  EXPECT_EQ(a.find(5, u"mode|CW"_s), std::nullopt);
  // Another stamp: everything is forgotten, also when the stamp comes back.
  EXPECT_EQ(a.find(6, u"lfd"_s), std::nullopt);
  EXPECT_EQ(a.find(5, u"lfd"_s), std::nullopt);
  // A log that cannot tell its changes keeps nothing.
  a.remember(0, u"lfd"_s, 1);
  EXPECT_EQ(a.find(0, u"lfd"_s), std::nullopt);
}

TEST(LogAnswers, CarriedOverOwnWrites) {
  LogAnswers a([](const QString& question, qint64 answer) {
    return question.startsWith(u"band|") || (question.startsWith(u"worked|") && answer == 1);
  });
  a.remember(5, u"lfd"_s, 12);
  a.remember(5, u"band|b"_s, 3);
  a.remember(5, u"worked|dok"_s, 0);
  a.carryForward(5, 9, {{u"lfd"_s, 20}, {u"band|b"_s, 2}, {u"mode|CW"_s, 4}});
  // Raised to the stored contact's next number, never lowered.
  EXPECT_EQ(a.find(9, u"lfd"_s), 20);
  EXPECT_EQ(a.find(9, u"band|b"_s), 3);
  // Not asked before: still unknown; neither named nor lasting: forgotten.
  EXPECT_EQ(a.find(9, u"mode|CW"_s), std::nullopt);
  EXPECT_EQ(a.find(9, u"worked|dok"_s), std::nullopt);

  // Answers the writes cannot have changed hold on as they are; a question
  // answered anew lasts by its new answer.
  a.remember(9, u"band|c"_s, 5);
  a.remember(9, u"worked|a"_s, 1);
  a.remember(9, u"worked|b"_s, 0);
  a.remember(9, u"worked|dok"_s, 1);
  a.carryForward(9, 10, {{u"band|b"_s, 4}});
  EXPECT_EQ(a.find(10, u"band|c"_s), 5);
  EXPECT_EQ(a.find(10, u"band|b"_s), 4);
  EXPECT_EQ(a.find(10, u"worked|a"_s), 1);
  EXPECT_EQ(a.find(10, u"worked|dok"_s), 1);
  EXPECT_EQ(a.find(10, u"worked|b"_s), std::nullopt);
  EXPECT_EQ(a.find(10, u"lfd"_s), std::nullopt);

  // Answers of another stamp than the one the writes started from are
  // not carried, the lasting ones neither.
  a.carryForward(7, 11, {{u"band|c"_s, 21}});
  EXPECT_EQ(a.find(11, u"band|c"_s), std::nullopt);
  EXPECT_EQ(a.find(11, u"worked|a"_s), std::nullopt);
}

}  // namespace
}  // namespace qy::test
