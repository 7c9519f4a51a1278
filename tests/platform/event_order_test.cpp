// The event contract of the controls: the order in which focus, key and
// mouse events reach the handlers, driven through Qt's event delivery.

#include <gtest/gtest.h>

#include <functional>

#include "platform/widgets/builder.h"
#include "platform/widgets/button.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/window_layer.h"
#include "tests/fixtures/platform/qt_print.h"
#include "tests/fixtures/windows/window_driver.h"

namespace {

using namespace qy::test;

// Notes what an edit, a button and a panel on one form report, as text lines in a shared log, and
// compares that log with the exact sequence expected, so a missing, extra or swapped event fails.
// The constructor wires the handlers, shows the form, focuses the edit and empties the log; a test
// body starts from there. The key handlers can also take one chosen key or character, which shows
// what still arrives after that.
class EventOrder : public ::testing::Test {
 public:
  EventOrder() {
    edit = qy::build<TEdit>(form, "edit", form, {8, 8, 120, 0});
    button = qy::build<TButton>(form, "button", form, {8, 40, 75, 25}, "OK");
    panel = qy::build<TPanel>(form, "panel", form, {8, 80, 100, 40});
    for (TWinControl* c : {static_cast<TWinControl*>(edit), static_cast<TWinControl*>(button)}) {
      c->OnEnter = [this](TObject* s) { note(s, "enter"); };
      c->OnExit = [this](TObject* s) { note(s, "exit"); };
      c->OnKeyDown = [this](TObject* s, TKeyCode& key, TShiftState) {
        note(s, QStringLiteral("keydown %1").arg(key));
        // Zeroing the reference is how a handler takes the key; the note comes first, so a taken
        // key still shows in the log.
        if (key == takenKey) key = 0;
      };
      c->OnKeyPress = [this](TObject* s, QChar& key) {
        note(s, QStringLiteral("keypress ") + key);
        if (key == takenChar) key = QChar();
      };
      c->OnKeyUp = [this](TObject* s, TKeyCode& key, TShiftState) { note(s, QStringLiteral("keyup %1").arg(key)); };
    }
    edit->OnChange = [this](TObject* s) { note(s, QStringLiteral("change ") + edit->Text()); };
    // The edit is left out, so the mouse over it leaves no trace in the log.
    for (TControl* c : {static_cast<TControl*>(button), static_cast<TControl*>(panel)}) {
      c->OnClick = [this](TObject* s) { note(s, "click"); };
      c->OnDblClick = [this](TObject* s) { note(s, "dblclick"); };
      c->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState shift, int, int) {
        note(s, QStringLiteral("down") + (b == mbRight ? QStringLiteral(" right") : QString()) +
                    (shift & ssDouble ? QStringLiteral(" double") : QString()));
      };
      c->OnMouseUp = [this](TObject* s, TMouseButton, TShiftState, int, int) { note(s, "up"); };
      c->OnMouseMove = [this](TObject* s, TShiftState, int x, int y) { note(s, QStringLiteral("move %1,%2").arg(x).arg(y)); };
      c->OnMouseEnter = [this](TObject* s) { note(s, "mouse enter"); };
      c->OnMouseLeave = [this](TObject* s) { note(s, "mouse leave"); };
    }
    showForm(form);
    focus(edit);
    // Emptied last, as showing the form and focusing the edit can already call the handlers above.
    log.clear();
  }

  void note(TObject* sender, const QString& what) {
    // The sender must be a TComponent: the result of the cast is used without a check.
    log << dynamic_cast<TComponent*>(sender)->Name() + QLatin1Char(' ') + what;
  }

  // Members are initialised in this order, so the layer exists before the form is created.
  qy::WindowLayerScope layer;
  TForm* form = qy::createForm<TForm>(Application);
  TEdit* edit;
  TButton* button;
  TPanel* panel;
  TKeyCode takenKey = 0;
  QChar takenChar;
  QStringList log;
};

TEST_F(EventOrder, FocusKeysAndMouseReachTheHandlersInTheToolkitsOrder) {
  struct Case {
    const char* what;
    std::function<void(EventOrder&)> act;
    QStringList expected;
  };
  // In the first case Tab is key 9, and its release is noted by the button because the focus has
  // moved by then.
  const Case cases[] = {
      {"focus moves from the edit to the button", [](EventOrder& t) { pressKey(t.form, Qt::Key_Tab); },
       {"edit exit", "button enter", "button keyup 9"}},
      {"typing a", [](EventOrder& t) { typeText(t.edit, "a"); },
       {"edit keydown 65", "edit keypress a", "edit change a", "edit keyup 65"}},
      {"a key-press handler takes the character",
       [](EventOrder& t) {
         t.takenChar = QLatin1Char('x');
         typeText(t.edit, "x");
       },
       {"edit keydown 88", "edit keypress x", "edit keyup 88"}},
      {"a key-down handler takes Delete, then Delete deletes",
       [](EventOrder& t) {
         // Setting the text would note a change, hence the clear below. With the caret before
         // "ab", the first Delete is taken and the second removes the a, which gives "change b".
         t.edit->SetText("ab");
         t.edit->SetSelStart(0);
         t.log.clear();
         t.takenKey = VK_DELETE;
         pressKey(t.edit, Qt::Key_Delete);
         t.takenKey = 0;
         pressKey(t.edit, Qt::Key_Delete);
       },
       {"edit keydown 46", "edit keyup 46", "edit keydown 46", "edit change b", "edit keyup 46"}},
      {"a key-down handler that takes a letter still types it",
       [](EventOrder& t) {
         // The code is the letter key's, 81, though a small q is typed. Taking it here does not
         // hold back the character, while x above was taken in OnKeyPress and so made no change.
         t.takenKey = 'Q';
         typeText(t.edit, "q");
       },
       {"edit keydown 81", "edit keypress q", "edit change q", "edit keyup 81"}},
      {"click on a panel", [](EventOrder& t) { click(t.panel, {5, 6}); },
       {"panel down", "panel click", "panel up"}},
      {"double click on a panel", [](EventOrder& t) { doubleClick(t.panel, {5, 6}); },
       {"panel down", "panel click", "panel up", "panel dblclick", "panel down double", "panel up"}},
      {"right click on a panel", [](EventOrder& t) { rightClick(t.panel, {5, 6}); },
       {"panel down right", "panel up"}},
      {"click on a button takes the focus", [](EventOrder& t) { click(t.button); },
       {"edit exit", "button enter", "button down", "button click", "button up"}},
      {"the pointer comes and goes",
       [](EventOrder& t) {
         moveMouse(t.panel, {3, 4});
         leaveMouse(t.panel);
       },
       {"panel mouse enter", "panel move 3,4", "panel mouse leave"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before may have left the focus on the button or text in the edit. Both are put back
    // ahead of the clear, so the events this causes stay out of the comparison.
    focus(edit);
    edit->SetText(QString());
    log.clear();
    c.act(*this);
    EXPECT_EQ(log, c.expected);
    // Reached after a mismatch too, since EXPECT_EQ does not return, so the next case starts with
    // nothing taken.
    takenKey = 0;
    takenChar = QChar();
  }
}

// A handler that sends the focus back while the control is left ends the
// walk: the control that was to get the focus gets no OnEnter.
TEST_F(EventOrder, AnExitHandlerThatKeepsTheFocusStopsTheChange) {
  // Replaces the fixture's handler. Focusing the edit from inside its own exit notes neither an
  // enter nor a second exit, and Tab's release then reaches the edit.
  edit->OnExit = [this](TObject* s) {
    note(s, "exit");
    edit->SetFocus();
  };
  pressKey(form, Qt::Key_Tab);
  EXPECT_EQ(log, QStringList({"edit exit", "edit keyup 9"}));
  EXPECT_TRUE(edit->Focused());
}

// No active control: the form itself takes the focus and the control is
// left.
TEST_F(EventOrder, WithoutAnActiveControlTheFormHasTheFocus) {
  form->SetActiveControl(nullptr);
  EXPECT_EQ(log, QStringList({"edit exit"}));
  EXPECT_EQ(form->ActiveControl(), nullptr);
  EXPECT_FALSE(edit->Focused());
  // The log is not cleared in between, so the list below still begins with the earlier exit.
  focus(edit);
  EXPECT_EQ(log, QStringList({"edit exit", "edit enter"}));
}

// Controls inside a panel: leaving the panel tells it too, after its child.
TEST_F(EventOrder, ContainersAreEnteredAndLeftAroundTheirChildren) {
  auto* inner = qy::build<TEdit>(form, "inner", panel, {4, 4, 60, 0});
  panel->OnEnter = [this](TObject* s) { note(s, "enter"); };
  panel->OnExit = [this](TObject* s) { note(s, "exit"); };
  inner->OnEnter = [this](TObject* s) { note(s, "enter"); };
  inner->OnExit = [this](TObject* s) { note(s, "exit"); };
  focus(inner);
  focus(edit);
  // Focusing inner gives the first three entries, container before child; going back to the edit
  // gives the last three, child before container.
  EXPECT_EQ(log, QStringList({"edit exit", "panel enter", "inner enter", "inner exit", "panel exit", "edit enter"}));
}

}  // namespace
