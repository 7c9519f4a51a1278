// The message controllers used on their own: forms kept for the next run,
// the switch between normal and screen-reader forms, the non-modal hint,
// and the answers of the attention and error controllers.

#include <gtest/gtest.h>

#include "controls/message_forms/message_controllers.h"
#include "platform/widgets/check_box.h"
#include "tests/controls/dialog_fixture.h"

namespace {

using qy::test::click;
using qy::test::closeWindow;
using qy::test::pressKey;
using qy::test::whenDialogShows;
using MessageControllers = qy::test::DialogFixture;

int formsNamed(const QString& name) {
  int count = 0;
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (Screen->Forms(i)->Name() == name) ++count;
  return count;
}

TEST_F(MessageControllers, QuestionKeepsItsNormalFormAndDropsItForTheScreenReader) {
  auto ctrl = std::make_unique<TJaNeinFrageWinCtrl>("", "Frage", "Weiter?", false, false);
  const auto answerWithEnter = [] { whenDialogShows([](qy::MessageForm* form) { pressKey(form, Qt::Key_Return); }); };

  answerWithEnter();
  EXPECT_EQ(ctrl->Execute(), mrNo);
  EXPECT_EQ(formsNamed("JaNeinFrageForm"), 1);  // kept for the next run

  // A kept form that answered No before: with vorgabe true Enter answers Yes.
  ctrl->InitMitDaten("", "Frage", "Jetzt?", true, false);
  answerWithEnter();
  EXPECT_EQ(ctrl->Execute(), mrYes);
  EXPECT_EQ(formsNamed("JaNeinFrageForm"), 1);

  settings.blinde = true;
  answerWithEnter();
  EXPECT_EQ(ctrl->Execute(), mrYes);
  EXPECT_EQ(formsNamed("JaNeinFrageForm"), 0);
  EXPECT_EQ(formsNamed("JaNeinFrageFormBlinde"), 0);  // freed after its run

  settings.blinde = false;
  answerWithEnter();
  EXPECT_EQ(ctrl->Execute(), mrYes);
  EXPECT_EQ(formsNamed("JaNeinFrageForm"), 1);
  ctrl.reset();
  EXPECT_EQ(formsNamed("JaNeinFrageForm"), 0);
}

TEST_F(MessageControllers, KeptQuestionFormLaysOutANewTextAfresh) {
  TJaNeinFrageWinCtrl ctrl("", "", "Beenden?", true, false);
  whenDialogShows([](qy::MessageForm* form) { pressKey(form, Qt::Key_Escape); });
  ctrl.Execute();  // without heading the text moved up to the heading line
  ctrl.InitMitDaten("", "Überschrift", "Text", true, false);
  QRect label2;
  int fontHeight = 0;
  whenDialogShows([&](qy::MessageForm* form) {
    label2 = form->Label2->BoundsRect();
    fontHeight = form->Label2->Font()->Height();
    pressKey(form, Qt::Key_Escape);
  });
  ctrl.Execute();
  EXPECT_EQ(label2.top(), 48);
  EXPECT_EQ(fontHeight, -12);
}

TEST_F(MessageControllers, HintRunTwiceReusesTheFormAndItsCheckBox) {
  THinweisWinCtrl ctrl("", "", "Neue Version verfügbar.", false, true);
  qy::MessageForm* first = nullptr;
  whenDialogShows([&first](qy::MessageForm* form) {
    first = form;
    click(dynamic_cast<TControl*>(form->FindComponent("ccheck")));
    pressKey(form, Qt::Key_Escape);
  });
  EXPECT_TRUE(ctrl.Execute(true, false));

  qy::MessageForm* second = nullptr;
  whenDialogShows([&second](qy::MessageForm* form) {
    second = form;
    closeWindow(form);
  });
  EXPECT_TRUE(ctrl.Execute(true, true));  // the box keeps what the operator left
  EXPECT_EQ(first, second);
}

TEST_F(MessageControllers, NonModalHintShowsItsFirstFormAgain) {
  THinweisWinCtrl ctrl("", "Import", "Erster Text", false, false);
  EXPECT_FALSE(ctrl.Execute(false, true));
  auto* form = dynamic_cast<qy::MessageForm*>(Screen->Forms(Screen->FormCount() - 1));
  ASSERT_TRUE(form && form->Showing());
  EXPECT_EQ(form->Name(), "HinweisFormNichtOnTop");
  closeWindow(form);
  EXPECT_FALSE(form->Showing());  // hidden, not freed

  ctrl.InitMitDaten("", "Import", "Zweiter Text", false, false);
  EXPECT_TRUE(ctrl.Execute(false, true));
  EXPECT_TRUE(form->Showing());
  EXPECT_EQ(form->Label2->Caption(), "Erster Text");
}

TEST_F(MessageControllers, AttentionAndErrorAnswerTrueHoweverClosed) {
  const std::function<void(qy::MessageForm*)> closings[] = {
      [](qy::MessageForm* form) { click(qy::test::button(form, "vqBitBtn1")); },
      [](qy::MessageForm* form) { pressKey(form, Qt::Key_Escape); },
      [](qy::MessageForm* form) { closeWindow(form); },
  };
  for (bool blinde : {false, true}) {
    settings.blinde = blinde;
    for (const auto& closing : closings) {
      whenDialogShows(closing);
      EXPECT_TRUE(TAchtungWinCtrl("Achtung", "Text").Execute());
      whenDialogShows(closing);
      EXPECT_TRUE(TFehlerWinCtrl("Fehler").Execute());
      whenDialogShows(closing);
      EXPECT_TRUE(TFehlerInfoWinCtrl("Fehler", "Info", "https://example.org").Execute());
    }
  }
  EXPECT_EQ(Screen->FormCount(), 0);  // every form was freed after its run
}

}  // namespace
