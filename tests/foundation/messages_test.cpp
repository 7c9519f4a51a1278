/*
 * Feeds scripted answers to a recording presenter and checks how the message calls translate them
 * and which requests they pass on.
 */
#include <gtest/gtest.h>

#include "foundation/foundation_layer.h"
#include "foundation/messages/vqmessage.h"
#include "tests/fixtures/recording_presenter.h"

namespace {

class MessagesTest : public ::testing::Test {
 protected:
  qy::services::ServicesScope services{&qy::foundationLayer};
  qy::test::RecordingPresenter presenter;
};

TEST_F(MessagesTest, OnlyYesAnswersTrue) {
  for (int result : {6, 7, 2, 0}) {
    // The result has to be scripted before each question, since the call asks the presenter while
    // it runs.
    presenter.scriptResult(result);
    EXPECT_EQ(oMessages->vqJaNeinFrage("Abfrage", "H", "F", true), result == 6) << result;
  }
}

TEST_F(MessagesTest, CancelQuestionMapsEveryOtherCloseToCancel) {
  // 0, a close without a button, comes back as 2, the same as cancel; the other three pass
  // unchanged.
  for (auto [given, expected] : {std::pair{6, 6}, {7, 7}, {2, 2}, {0, 2}}) {
    presenter.scriptResult(given);
    EXPECT_EQ(oMessages->vqJaNeinAbbruchFrage("", "", "", false), expected);
  }
}

TEST_F(MessagesTest, PassesTextsAndKinds) {
  presenter.script({0, true});
  EXPECT_TRUE(oMessages->vqHinweis("Cap", "Head", "Text", true));
  oMessages->vqFehlerInfo("kaputt", "Info", "https://example.org/");
  // ASSERT stops here on a wrong count, because the lines below index both entries.
  ASSERT_EQ(presenter.messages.size(), 2);
  EXPECT_EQ(presenter.messages[0].kind, qy::MessageRequest::Kind::Hint);
  EXPECT_EQ(presenter.messages[0].caption, QStringLiteral("Cap"));
  EXPECT_TRUE(presenter.messages[0].check);
  EXPECT_EQ(presenter.messages[1].infoort, QStringLiteral("https://example.org/"));
  EXPECT_EQ(oMessages->caEingabe, QStringLiteral("Eingabedaten unvollständig!"));
}

}  // namespace
