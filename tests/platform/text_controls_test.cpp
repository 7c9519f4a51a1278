// Edits and memos: what the program and the operator change, and the keys
// they keep from the form.

#include <functional>

#include "platform/widgets/builder.h"
#include "platform/widgets/button.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/memo.h"
#include "tests/fixtures/platform/qt_print.h"
#include "tests/platform/layer_fixture.h"

namespace {

using namespace qy::test;
using TextControls = LayerTest;

TEST_F(TextControls, EditCasesLimitsAndSelects) {
  auto* edit = qy::build<TEdit>(form, "eCall", form, {8, 8, 120, 0}, "dl1");
  showForm(form);
  edit->OnChange = noting("change");
  EXPECT_EQ(edit->Text(), "dl1");  // the builder's caption is the text

  edit->SetCharCase(ecUpperCase);
  EXPECT_EQ(edit->Text(), "DL1");
  edit->SetMaxLength(6);
  focus(edit);
  edit->SetSelStart(3);
  typeText(edit, "abcd");
  EXPECT_EQ(edit->Text(), "DL1ABC");  // typed in capitals, cut at six
  EXPECT_EQ(log, QStringList({"change", "change", "change", "change"}));

  edit->SetSelStart(2);
  edit->SetSelLength(2);
  EXPECT_EQ(edit->SelText(), "1A");
  edit->SetText("DL1ABC");  // the same text: no change
  EXPECT_EQ(log.size(), 4);
}

// An edit entered from the keyboard or by the program holds its text
// selected, so that typing replaces it; a click places the caret; a window
// coming back to the front does not select again; AutoSelect off keeps
// the text.
TEST_F(TextControls, EditEnteredByKeyboardSelectsItsText) {
  auto* first = qy::build<TEdit>(form, "first", form, {8, 8, 120, 0});
  auto* member = qy::build<TEdit>(form, "member", form, {8, 40, 120, 0}, "1890");
  showForm(form);
  struct Way {
    const char* how;
    std::function<void()> enter;
    QString typed;
    QString expected;
  };
  for (const Way& way : {Way{"tab", [&] { pressKey(form, Qt::Key_Tab); }, "1890", "1890"},
                         Way{"program", [&] { member->SetFocus(); }, "41", "41"},
                         Way{"click", [&] { click(member, QPoint(2, 5)); }, "7", "71890"}}) {
    member->SetText("1890");
    focus(first);
    way.enter();
    ASSERT_TRUE(member->Focused()) << way.how;
    typeText(member, way.typed);
    EXPECT_EQ(member->Text(), way.expected) << way.how;
  }

  // Back from another window the caret stays where the operator left it.
  member->SetText("1890");
  focus(first);
  pressKey(form, Qt::Key_Tab);
  member->SetSelStart(4);
  auto* other = qy::createForm<TForm>(Application);
  showForm(other);
  showForm(form);
  EXPECT_EQ(member->SelLength(), 0);
  other->Free();

  member->SetAutoSelect(false);
  focus(first);
  pressKey(form, Qt::Key_Tab);
  EXPECT_EQ(member->SelLength(), 0);
  typeText(member, "5");
  EXPECT_EQ(member->Text(), "18905");
}

TEST_F(TextControls, MemoLinesTextAndTheKeysItKeeps) {
  auto* memo = qy::build<TMemo>(form, "memo", form, {8, 8, 200, 100});
  auto* ok = qy::build<TButton>(form, "ok", form, {8, 120, 75, 25}, "OK");
  ok->SetDefault(true);
  ok->OnClick = noting("ok");
  showForm(form);

  EXPECT_EQ(memo->Lines()->Count(), 0);
  memo->SetText("eins\r\nzwei\r\n");
  EXPECT_EQ(memo->Lines()->toStringList(), QStringList({"eins", "zwei"}));  // a last empty line does not count
  memo->Lines()->Add("drei");
  memo->Lines()->Delete(0);
  memo->Lines()->Insert(0, "null");
  EXPECT_EQ(memo->Text(), "null\r\nzwei\r\ndrei");
  EXPECT_EQ(memo->Lines()->IndexOf("ZWEI"), 1);

  // Enter breaks the line instead of clicking the default button; without
  // WantReturns it clicks the button.
  memo->Clear();
  focus(memo);
  typeText(memo, "a");
  pressKey(memo, Qt::Key_Return);
  typeText(memo, "b");
  EXPECT_EQ(memo->Lines()->toStringList(), QStringList({"a", "b"}));
  EXPECT_TRUE(log.isEmpty());
  memo->SetWantReturns(false);
  pressKey(memo, Qt::Key_Return);
  EXPECT_EQ(log, QStringList({"ok"}));

  // Tab leaves the memo unless it wants tabs.
  pressKey(form, Qt::Key_Tab);
  EXPECT_EQ(form->ActiveControl(), ok);
  memo->SetWantTabs(true);
  focus(memo);
  pressKey(form, Qt::Key_Tab);
  EXPECT_EQ(form->ActiveControl(), memo);
  EXPECT_TRUE(memo->Text().contains(QLatin1Char('\t')));
}

}  // namespace
