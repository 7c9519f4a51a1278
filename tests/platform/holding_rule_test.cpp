// Whether the innermost modal run holds a key or click, apart from the
// window system.

#include <gtest/gtest.h>

#include "platform/widgets/holding_rule.h"

namespace {

using qy::InnermostRun;

// Both base runs took keys at time 1000, so a key stamped 2000 comes after that and one stamped
// 999 before it. They differ only in takesText.
constexpr InnermostRun notice{.form = true, .takesKeys = true, .takesText = false, .tookKeysAt = 1000};
constexpr InnermostRun form{.form = true, .takesKeys = true, .takesText = true, .tookKeysAt = 1000};

InnermostRun answered(InnermostRun run) {
  run.answered = true;
  return run;
}
// Clears the time together with the flag, so the run looks as if it had never taken keys.
InnermostRun notPainted(InnermostRun run) {
  run.takesKeys = false;
  run.tookKeysAt = 0;
  return run;
}

TEST(HoldingRule, KeysAreHeldForTheWindowBeneath) {
  const struct {
    const char* name;
    InnermostRun run;
    // Compared with tookKeysAt across the 32-bit wrap: 5 comes 21 ticks after 0xFFFFFFF0, so that
    // key is not held, though a plain less-than would put it earlier. 0 means unknown and must not
    // count as early.
    quint32 time;
    // Decides over a run that takes no text: at time 2000 the notice holds a character but lets
    // Return through to answer it.
    bool character;
    bool held;
  } cases[] = {
      {"a wait or a blocking window without a form", InnermostRun{}, 2000, true, true},
      {"a form not painted yet", notPainted(form), 2000, true, true},
      {"a form that takes keys", form, 2000, true, false},
      {"typed before the form took keys, delivered late", form, 999, true, true},
      {"typed at an unknown time", form, 0, true, false},
      {"the form answered", answered(form), 2000, false, true},
      {"a character over a notice of buttons", notice, 2000, true, true},
      {"Return over a notice of buttons", notice, 2000, false, false},
      {"typed when the time wrapped after the form took keys",
       InnermostRun{.form = true, .takesKeys = true, .takesText = true, .tookKeysAt = 0xFFFFFFF0u}, 5, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(qy::runHoldsKey(c.run, c.time, c.character), c.held);
  }
}

InnermostRun holdingKeys(InnermostRun run) {
  run.holdsKeys = true;
  return run;
}

// The first case meets every condition for handing Return on; each later one breaks a single
// condition, so a failing row points to the check that went wrong.
TEST(HoldingRule, ReturnAfterKeysHeldOverANoticeGoesOnBehindThem) {
  const struct {
    const char* name;
    InnermostRun run;
    bool handedOn;
  } cases[] = {
      {"a notice holding keys", holdingKeys(notice), true},
      {"a notice holding none: Return only answers it", notice, false},
      {"a form with a field", holdingKeys(form), false},
      {"a notice not painted yet (Return held anyway)", holdingKeys(notPainted(notice)), false},
      {"a notice answered (Return held anyway)", holdingKeys(answered(notice)), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(qy::runHandsOnReturn(c.run), c.handedOn);
  }
}

TEST(HoldingRule, ClicksAreHeldTogetherWithKeysOrNotAtAll) {
  const struct {
    const char* name;
    InnermostRun run;
    bool inputHeld;
    // Matters only while input is held: a click on the run's own window then passes until the run
    // is answered, and clicks elsewhere wait behind the keys.
    bool onItsWindow;
    bool held;
  } cases[] = {
      {"nothing held: on another window", notice, false, false, false},
      {"nothing held: on the run's window", notice, false, true, false},
      {"keys held: on another window", notice, true, false, true},
      {"keys held: on the notice, to answer it", notice, true, true, false},
      {"keys held: on the notice once answered", answered(notice), true, true, true},
      {"keys held: on a blocking window's cancel button", InnermostRun{}, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(qy::runHoldsClick(c.run, c.inputHeld, c.onItsWindow), c.held);
  }
}

}  // namespace
