// Forms: modal runs, closing, keys, messages, painting, and exceptions that
// handlers raise.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QThread>
#include <QTimer>
#include <stdexcept>

#include "platform/input/adapter/input_runs.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/button.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/form.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/qt_access.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/shape.h"
#include "platform/widgets/timer.h"
#include "platform/widgets/window_layer.h"
#include "tests/fixtures/platform/qt_print.h"
#include "tests/fixtures/windows/window_driver.h"

namespace {

using namespace Qt::StringLiterals;
using qy::test::pressKey;

// Runs fn once the next ShowModal shows its form.
void whenModal(std::function<void()> fn) {
  qy::test::whenModalShows([fn](QWidget*) { fn(); });
}

class Forms : public ::testing::Test {
 protected:
  qy::WindowLayerScope layer;
  QStringList events;
};

TEST_F(Forms, ModalRunReturnsTheResultAndFiresTheEventsInOrder) {
  auto* form = new TForm(Application);
  form->OnCreate = [this](TObject*) { events << QStringLiteral("create"); };
  form->OnShow = [this](TObject*) { events << QStringLiteral("show"); };
  form->OnCloseQuery = [this](TObject*, bool& canClose) {
    events << QStringLiteral("query");
    canClose = events.count(QStringLiteral("query")) > 1;  // the first request is refused
  };
  form->OnClose = [this](TObject*, TCloseAction& action) {
    events << QStringLiteral("close");
    action = caFree;
  };
  form->OnDestroy = [this](TObject*) { events << QStringLiteral("destroy"); };
  form->AfterConstruction();

  whenModal([form] {
    form->SetModalResult(mrYes);  // refused: the loop goes on
    whenModal([form] {
      EXPECT_TRUE(form->Showing());
      EXPECT_EQ(form->ModalResult(), mrNone);
      form->SetModalResult(mrYes);
    });
  });
  EXPECT_EQ(form->ShowModal(), mrYes);
  EXPECT_FALSE(form->Showing());
  Application->ProcessMessages();  // caFree releases the form
  EXPECT_EQ(events, QStringList({"create", "show", "query", "query", "close", "destroy"}));
  EXPECT_EQ(Application->ComponentCount(), 0);
}

TEST_F(Forms, RunModalFreesItsFormAfterTheRunAndWhenFillingThrows) {
  QStringList freed;
  const auto make = [&freed] {
    auto* form = qy::createForm<TForm>(Application);
    form->OnDestroy = [&freed](TObject*) { freed << QStringLiteral("freed"); };
    return form;
  };
  qy::test::whenFormShows<TForm>([](TForm* shown) { shown->SetModalResult(mrOk); });
  EXPECT_EQ(qy::runModal(make()), mrOk);
  EXPECT_EQ(qy::runModal(make(), [](TForm&) { return 42; }), 42);  // shown its own way
  EXPECT_THROW(qy::runModal(make(), [](TForm&) -> int { throw std::runtime_error("fill"); }),
               std::runtime_error);
  EXPECT_EQ(freed, QStringList({"freed", "freed", "freed"}));
  EXPECT_EQ(Application->ComponentCount(), 0);
}

TEST_F(Forms, TheBuilderPlacesAControlInOneCall) {
  auto* form = qy::createForm<TForm>(Application);
  form->SetClientWidth(300);
  form->SetClientHeight(200);
  auto* top = qy::build<TPanel>(form, "panelTop", form, {0, 0, 0, 40}, alTop);
  auto* label = qy::build<TLabel>(form, "lCall", top, {8, 12, 0, 0}, "&Rufzeichen");
  EXPECT_EQ(form->FindComponent("PANELTOP"), top);
  EXPECT_EQ(top->BoundsRect(), QRect(0, 0, 300, 40));  // its height kept, aligned to the top
  EXPECT_EQ(label->Parent(), top);
  EXPECT_EQ(label->Caption(), "&Rufzeichen");
  EXPECT_EQ(label->Left(), 8);
  EXPECT_GT(label->Width(), 40);  // auto-sized to its caption in the parent's font
}

TEST_F(Forms, ClosingAModalWindowAnswersCancel) {
  auto* form = qy::createForm<TForm>(Application);
  whenModal([form] { qy::test::closeWindow(form); });
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_FALSE(form->Showing());
}

TEST_F(Forms, KeyPreviewSeesKeysFirstAndEscapeCancelsTheDialog) {
  auto* form = qy::createForm<TForm>(Application);
  auto* field = new TPanel(form);
  field->SetParent(form);
  field->SetTabStop(true);
  form->SetActiveControl(field);
  form->SetKeyPreview(true);
  form->OnKeyDown = [&](TObject*, TKeyCode& key, TShiftState) {
    events << QStringLiteral("form %1").arg(key);
    if (key == 'X') key = 0;  // taken by the form
    if (key == VK_ESCAPE) form->SetModalResult(mrCancel);
  };
  form->OnKeyPress = [&](TObject*, QChar& key) {
    events << QStringLiteral("form char ") + key;
    if (key == QLatin1Char('a')) key = QLatin1Char('b');
  };
  field->OnKeyDown = [&](TObject*, TKeyCode& key, TShiftState) { events << QStringLiteral("field %1").arg(key); };
  field->OnKeyPress = [&](TObject*, QChar& key) { events << QStringLiteral("field char ") + key; };

  whenModal([&] {
    EXPECT_EQ(form->ActiveControl(), field);
    pressKey(field, Qt::Key_A);
    pressKey(field, Qt::Key_X);
    pressKey(field, Qt::Key_Escape);
  });
  EXPECT_EQ(form->ShowModal(), mrCancel);
  // A key taken in the key-down handler still types its character, as in
  // the toolkit the handlers were written for.
  EXPECT_EQ(events, QStringList({"form 65", "field 65", "form char a", "field char b", "form 88",
                                 "form char x", "field char x", "form 27", "field 27",
                                 "form char \x1b", "field char \x1b"}));
}

// Keys typed on while leaving a field brings up a dialog stay in the
// window they were typed into: in the field that has the focus, and after
// a Tab among them in the next one; the dialog takes only the key pressed
// while it shows. The window is active again once the dialog closes, so
// its fields go on getting OnEnter and OnExit, and the one that showed the
// dialog is left once.
TEST_F(Forms, KeysTypedBeforeAModalFormShowsStayInTheirFields) {
  auto* form = qy::createForm<TForm>(Application);
  form->SetBounds(100, 100, 300, 200);
  auto* call = qy::build<TEdit>(form, "call", form, {8, 8, 120, 0});
  auto* report = qy::build<TEdit>(form, "report", form, {8, 40, 120, 0});
  auto* member = qy::build<TEdit>(form, "member", form, {8, 72, 120, 0});
  auto* dialog = qy::createForm<TForm>(Application);
  call->OnExit = [this, dialog](TObject*) {
    events << "call exit";
    dialog->ShowModal();
  };
  for (TEdit* e : {report, member}) {
    e->OnEnter = [this, e](TObject*) { events << e->Name() + " enter"; };
    e->OnExit = [this, e](TObject*) { events << e->Name() + " exit"; };
  }
  qy::test::showForm(form);
  qy::test::focus(call);
  qy::test::typeText(call, "dl1abc");

  QString seen;
  qy::test::whenModalShows([&](QWidget*) {
    seen = report->Text();
    dialog->SetModalResult(mrOk);
  });
  qy::test::typeAhead(form, "57\t1890");
  pressKey(form, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(seen, QString());  // held while the dialog showed
  EXPECT_FALSE(dialog->Showing());
  EXPECT_EQ(report->Text(), "57");
  EXPECT_EQ(member->Text(), "1890");
  EXPECT_EQ(qy::qtWidget(form)->focusWidget(), qy::qtWidget(member));
  EXPECT_TRUE(form->Active());
  pressKey(form, Qt::Key_Tab);
  EXPECT_EQ(events, (QStringList{"call exit", "report enter", "report exit", "member enter", "member exit"}));
  dialog->Free();
  form->Free();
}

// The operator closes a notice with Escape and types the next call at
// once: the keys that the window system still sent to the notice reach
// the field beneath, in their order, after anything the notice's caller
// put there; the release of the Escape that closed the notice does not.
// A notice that refuses to close keeps the keys typed meanwhile.
TEST_F(Forms, KeysTypedRightAfterANoticeIsAnsweredReachTheWindowBeneath) {
  auto* form = qy::createForm<TForm>(Application);
  form->SetBounds(100, 100, 300, 200);
  auto* call = qy::build<TEdit>(form, "call", form, {8, 8, 120, 0});
  call->OnKeyDown = [this](TObject*, TKeyCode& key, TShiftState) { events << QStringLiteral("down %1").arg(key); };
  call->OnKeyUp = [this](TObject*, TKeyCode& key, TShiftState) { events << QStringLiteral("up %1").arg(key); };
  auto* notice = qy::createForm<TForm>(Application);
  auto* reply = qy::build<TEdit>(notice, "reply", notice, {8, 8, 120, 0});
  notice->SetKeyPreview(true);
  notice->OnKeyDown = [notice](TObject*, TKeyCode& key, TShiftState) {
    if (key == VK_ESCAPE) notice->SetModalResult(mrCancel);
  };
  bool refuse = false;
  notice->OnCloseQuery = [notice, &refuse](TObject*, bool& canClose) {
    canClose = !refuse;
    // Refused, the notice stays for a second Escape.
    if (refuse) QTimer::singleShot(0, [notice] { qy::test::typeAhead(notice, u"\x1b"_s); });
    refuse = false;
  };
  qy::test::showForm(form);
  qy::test::focus(call);

  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused once" : "closed at once");
    events.clear();
    call->SetText(QString());
    reply->SetText(QString());
    refuse = refused;
    int shown = 0;
    qy::test::whenModalShows([&](QWidget*) {
      ++shown;
      qy::test::typeAhead(notice, u"\x1bHA6"_s);
    });
    notice->ShowModal();
    call->SetText(call->Text() + u"-"_s);  // what the caller does after the notice
    QApplication::processEvents();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(notice->Showing());
    if (refused) {
      EXPECT_EQ(reply->Text(), "HA6");
      EXPECT_EQ(call->Text(), "-");
      EXPECT_TRUE(events.isEmpty()) << events.join(u',').toStdString();
    } else {
      EXPECT_EQ(call->Text(), "-HA6");
      EXPECT_EQ(events, (QStringList{"down 72", "up 72", "down 65", "up 65", "down 54", "up 54"}));
    }
  }
  notice->Free();
  form->Free();
}

// A notice shows while the operator types on: the characters typed while
// it shows belong to the window beneath when the notice has nothing to
// type into, and reach, in their order, the field the program focuses
// once the notice is answered; Return still answers it, Space still
// presses its button. Return typed on after such characters goes on
// behind them too (the operator has not read the notice): the report's
// Return moves on to the member, and what follows lands there. A form
// with a field keeps the characters.
TEST_F(Forms, CharactersANoticeCannotTakeGoToTheFieldFocusedAfterIt) {
  auto* form = qy::createForm<TForm>(Application);
  form->SetBounds(100, 100, 300, 200);
  auto* call = qy::build<TEdit>(form, "call", form, {8, 8, 120, 0});
  auto* report = qy::build<TEdit>(form, "report", form, {8, 40, 120, 0});
  auto* member = qy::build<TEdit>(form, "member", form, {8, 72, 120, 0});
  report->OnKeyPress = [member](TObject*, QChar& key) {
    if (key != u'\r') return;
    key = QChar();
    member->SetFocus();
  };
  qy::test::showForm(form);
  const struct {
    const char* name;
    bool withField;
    QString typed;
    QString report, member, reply;
    TModalResult result;
  } cases[] = {
      {"buttons only, Return after characters", false, u"B36\r59"_s, u"B36"_s, u"59"_s, u""_s, mrOk},
      {"buttons only, Return first", false, u"\r59"_s, u"59"_s, u""_s, u""_s, mrOk},
      {"buttons only, Space on the second button", false, u"b\t 7"_s, u"b7"_s, u""_s, u""_s, mrCancel},
      {"a field to type into", true, u"B36\r59"_s, u"59"_s, u""_s, u"B36"_s, mrOk},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    call->SetText(u"DL1ABC"_s);
    report->SetText(QString());
    member->SetText(QString());
    qy::test::focus(call);
    auto* notice = qy::createForm<TForm>(Application);
    notice->SetBounds(150, 150, 260, 120);
    TEdit* reply = c.withField ? qy::build<TEdit>(notice, "reply", notice, {8, 8, 120, 0}) : nullptr;
    auto* ok = qy::build<TButton>(notice, "ok", notice, {8, 60, 75, 25}, u"OK"_s);
    ok->SetModalResult(mrOk);
    ok->SetDefault(true);
    auto* no = qy::build<TButton>(notice, "no", notice, {100, 60, 75, 25}, u"Nein"_s);
    no->SetModalResult(mrCancel);
    qy::test::whenModalShows([&](QWidget*) { qy::test::typeAhead(notice, c.typed); });
    EXPECT_EQ(notice->ShowModal(), c.result);
    // What the program does once the notice is answered: on to the report.
    report->SetFocus();
    QApplication::processEvents();
    EXPECT_EQ(report->Text(), c.report);
    EXPECT_EQ(member->Text(), c.member);
    EXPECT_EQ(call->Text(), u"DL1ABC"_s);
    if (reply) {
      EXPECT_EQ(reply->Text(), c.reply);
    }
    notice->Free();
  }
  form->Free();
}

// A notice shows while the operator types on, before he has seen it: the
// Return he typed before it showed goes on to the window beneath after
// it, behind the keys typed before, and moves on by itself, which the
// program is told. The Return that answers the notice is no such Return,
// also where it goes on behind characters held over the notice, nor is
// one typed after the answer.
TEST_F(Forms, AReturnTypedBeforeANoticeShowedIsToldAfterIt) {
  auto* form = qy::createForm<TForm>(Application);
  form->SetBounds(100, 100, 300, 200);
  auto* call = qy::build<TEdit>(form, "call", form, {8, 8, 120, 0});
  auto* report = qy::build<TEdit>(form, "report", form, {8, 40, 120, 0});
  call->OnKeyPress = [report](TObject*, QChar& key) {
    if (key != u'\r') return;
    key = QChar();
    report->SetFocus();
  };
  qy::test::showForm(form);
  const struct {
    const char* name;
    QString before, over;
    bool returnTypedOn;
    QString call, report;
  } cases[] = {
      {"Return before the notice showed", u"\r59"_s, u"\r"_s, true, u"DL1ABC"_s, u"59"_s},
      {"characters before it, Return answers", u"59"_s, u"\r"_s, false, u"DL1ABC59"_s, u""_s},
      {"Return answers, another follows", u""_s, u"\r\r"_s, false, u"DL1ABC"_s, u""_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    call->SetText(u"DL1ABC"_s);
    report->SetText(QString());
    qy::test::focus(call);
    auto* notice = qy::createForm<TForm>(Application);
    notice->SetBounds(150, 150, 260, 120);
    auto* ok = qy::build<TButton>(notice, "ok", notice, {8, 60, 75, 25}, u"OK"_s);
    ok->SetModalResult(mrOk);
    ok->SetDefault(true);
    qy::test::typeAhead(form, c.before);
    qy::test::whenModalShows([&](QWidget*) { qy::test::typeAhead(notice, c.over); });
    const qy::input::RunWatch notices;
    EXPECT_EQ(notice->ShowModal(), mrOk);
    ASSERT_TRUE(notices.last());
    EXPECT_EQ(notices.last()->returnTypedOn, c.returnTypedOn);
    QApplication::processEvents();
    EXPECT_EQ(call->Text(), c.call);
    EXPECT_EQ(report->Text(), c.report);
    EXPECT_EQ(qy::qtWidget(form)->focusWidget(), qy::qtWidget(report));
    notice->Free();
  }
  form->Free();
}

// Clicks the control as the window system queues a click: after the
// keys and clicks queued before it.
void clickAhead(TControl* control) {
  QWidget* widget = qy::qtWidget(control);
  QWidget* window = widget->window();
  const QPoint point = widget->mapTo(window, widget->rect().center());
  for (const auto& [type, held] : {std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
                                   std::pair{QEvent::MouseButtonRelease, Qt::NoButton}})
    QCoreApplication::postEvent(window->windowHandle(), new QMouseEvent(type, point, window->mapToGlobal(point),
                                                                        Qt::LeftButton, held, Qt::NoModifier));
}

// The operator answers a notice and goes on at once: types a name, clicks
// the street and types it, before the keys held over the notice have gone
// on. The click keeps its place among the keys: each text lands in the
// field it was typed for.
TEST_F(Forms, AClickAfterKeysHeldOverANoticeKeepsItsPlaceAmongThem) {
  auto* form = qy::createForm<TForm>(Application);
  form->SetBounds(100, 100, 300, 200);
  auto* name = qy::build<TEdit>(form, "name", form, {8, 8, 120, 0});
  auto* street = qy::build<TEdit>(form, "street", form, {8, 40, 120, 0});
  qy::test::showForm(form);
  const struct {
    const char* name;
    QString overNotice;  // typed while the notice shows, Return answering it
    bool clickWhileNoticeShows;
    QString name_, street;
  } cases[] = {
      {"click while the notice shows", u"\rHans"_s, true, u"Hans"_s, u"Haupt"_s},
      {"click once it has closed", u"\rHans"_s, false, u"Hans"_s, u"Haupt"_s},
      {"nothing typed over the notice", u"\r"_s, false, QString(), u"Haupt"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    name->SetText(QString());
    street->SetText(QString());
    qy::test::focus(name);
    auto* notice = qy::createForm<TForm>(Application);
    notice->SetBounds(150, 150, 260, 120);
    auto* ok = qy::build<TButton>(notice, "ok", notice, {8, 60, 75, 25}, u"OK"_s);
    ok->SetModalResult(mrOk);
    ok->SetDefault(true);
    const auto onToTheStreet = [&] {
      clickAhead(street);
      qy::test::typeAhead(form, u"Haupt"_s);
    };
    qy::test::whenModalShows([&](QWidget*) {
      qy::test::typeAhead(notice, c.overNotice);
      if (c.clickWhileNoticeShows) onToTheStreet();
    });
    EXPECT_EQ(notice->ShowModal(), mrOk);
    name->SetFocus();  // what the program does once the notice is answered
    if (!c.clickWhileNoticeShows) onToTheStreet();
    qy::test::processEventsUntil([&] { return street->Text() == c.street; });
    EXPECT_EQ(name->Text(), c.name_);
    EXPECT_EQ(street->Text(), c.street);
    EXPECT_EQ(qy::qtWidget(form)->focusWidget(), qy::qtWidget(street));
    notice->Free();
  }
  form->Free();
}

// A run's window that blocks the others (a progress window with
// "Abbrechen") while the run handles events: Escape stops the run, the
// other keys the operator types on meanwhile (Return and Space among them)
// reach the window beneath once it goes, in their order.
TEST_F(Forms, KeysTypedWhileARunsWindowBlocksReachTheWindowBeneathAfterIt) {
  auto* form = qy::createForm<TForm>(Application);
  form->SetBounds(100, 100, 300, 200);
  auto* call = qy::build<TEdit>(form, "call", form, {8, 8, 120, 0});
  qy::test::showForm(form);
  qy::test::focus(call);
  auto* run = qy::createForm<TForm>(Application);
  auto* stop = qy::build<TButton>(run, "stop", run, {8, 8, 90, 25}, u"Abbrechen"_s);
  stop->SetTabStop(false);
  stop->SetCancel(true);
  int stopped = 0;
  stop->OnClick = [&stopped](TObject*) { ++stopped; };
  run->ShowBlockingOthers();
  qy::test::typeAhead(form, u"HA \x1b\r6"_s);
  qy::test::processEventsUntil([&] { return stopped > 0; });
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(call->Text(), QString());
  run->Hide();
  QApplication::processEvents();
  EXPECT_EQ(call->Text(), u"HA 6"_s);
  run->Free();
  form->Free();
}

// The operator clicks into a form that shows before it has painted and
// types at once: the keys typed from the click on are the form's, those
// typed before stay the window beneath's.
TEST_F(Forms, AClickIntoAFormBeforeItPaintedMakesTheKeysAfterItTheForms) {
  auto* form = qy::createForm<TForm>(Application);
  form->SetBounds(100, 100, 300, 200);
  auto* call = qy::build<TEdit>(form, "call", form, {8, 8, 120, 0});
  qy::test::showForm(form);
  qy::test::focus(call);
  auto* configuration = qy::createForm<TForm>(Application);
  configuration->SetBounds(150, 150, 300, 200);
  auto* name = qy::build<TEdit>(configuration, "name", configuration, {8, 8, 120, 0});
  auto* street = qy::build<TEdit>(configuration, "street", configuration, {8, 40, 120, 0});
  {
    qy::InputRun::Form form;
    form.window = qy::qtWidget(configuration);
    form.answered = [] { return false; };
    const qy::InputRun input(form);
    configuration->Show();
    qy::test::typeAhead(configuration, u"x"_s);
    QApplication::processEvents();
    qy::test::clickThroughWindow(street);
    qy::test::typeAhead(configuration, u"Hans"_s);
    QApplication::processEvents();
    EXPECT_EQ(street->Text(), u"Hans"_s);
    configuration->Hide();
  }
  QApplication::processEvents();
  EXPECT_EQ(call->Text(), u"x"_s);
  EXPECT_EQ(name->Text(), QString());
  configuration->Free();
  form->Free();
}

// The operator answers a notice and types on at once; the program then
// focuses the field the keys are meant for, and the window system reports
// the focus late: when the keys go on, no window is active yet, or still
// another one. They reach that field, in their order, and nothing else.
TEST_F(Forms, KeysAfterANoticeReachTheFieldTheProgramFocusesHoweverLateTheFocusComes) {
  auto* form = qy::createForm<TForm>(Application);
  form->SetBounds(100, 100, 300, 200);
  auto* call = qy::build<TEdit>(form, "call", form, {8, 8, 120, 0});
  auto* report = qy::build<TEdit>(form, "report", form, {8, 40, 120, 0});
  auto* beside = qy::createForm<TForm>(Application);
  beside->SetBounds(450, 100, 200, 100);
  auto* other = qy::build<TEdit>(beside, "other", beside, {8, 8, 120, 0});
  auto* notice = qy::createForm<TForm>(Application);
  notice->SetKeyPreview(true);
  notice->OnKeyDown = [notice](TObject*, TKeyCode& key, TShiftState) {
    if (key == VK_ESCAPE) notice->SetModalResult(mrCancel);
  };
  qy::test::showForm(beside);
  qy::test::showForm(form);

  for (QWidget* activeMeanwhile : {static_cast<QWidget*>(nullptr), qy::qtWidget(beside)}) {
    SCOPED_TRACE(activeMeanwhile ? "another window active" : "no window active");
    for (TEdit* e : {call, report, other}) e->SetText(QString());
    QApplication::setActiveWindow(qy::qtWidget(form));
    qy::test::focus(call);
    qy::test::whenModalShows([notice](QWidget*) { qy::test::typeAhead(notice, u"\x1bHA6"_s); });
    notice->ShowModal();
    report->SetFocus();
    QApplication::setActiveWindow(activeMeanwhile);
    QApplication::processEvents();
    EXPECT_EQ(report->Text(), "HA6");
    EXPECT_EQ(call->Text(), QString());
    EXPECT_EQ(other->Text(), QString());
    // The focus comes at last: nothing more arrives.
    QApplication::setActiveWindow(qy::qtWidget(form));
    QApplication::processEvents();
    EXPECT_EQ(report->Text(), "HA6");
  }
  notice->Free();
  beside->Free();
  form->Free();
}

// A run of dialogs, as a long task shows them one after the other: keys
// the operator typed while the task ran between two of them are held over
// the next one and must not reach the window while a further one blocks
// it; they reach it once the run is over. Nor does a disabled control
// take keys.
TEST_F(Forms, HeldKeysWaitUntilARunOfDialogsLeavesTheWindow) {
  auto* form = qy::createForm<TForm>(Application);
  form->SetBounds(100, 100, 300, 200);
  auto* call = qy::build<TEdit>(form, "call", form, {8, 8, 120, 0});
  auto* aus = qy::build<TEdit>(form, "aus", form, {8, 40, 120, 0});
  for (TEdit* e : {call, aus})
    e->OnKeyDown = [this, e](TObject*, TKeyCode&, TShiftState) { events << e->Name() + " key"; };
  form->SetKeyPreview(true);
  form->OnKeyDown = [this](TObject*, TKeyCode&, TShiftState) { events << "form key"; };
  qy::test::showForm(form);
  qy::test::focus(call);

  aus->SetEnabled(false);
  pressKey(aus, Qt::Key_A);
  EXPECT_EQ(aus->Text(), QString());
  EXPECT_TRUE(events.isEmpty()) << events.join(u',').toStdString();

  auto* dialog = qy::createForm<TForm>(Application);
  QStringList waehrend;
  for (int i = 0; i < 3; ++i) {
    whenModal([&, i] {
      QApplication::processEvents();
      waehrend << call->Text();
      dialog->SetModalResult(mrOk);
      // The next key comes before the task shows its next dialog.
      if (i == 0) qy::test::typeAhead(form, "x");
    });
    dialog->ShowModal();
  }
  QApplication::processEvents();
  EXPECT_EQ(waehrend, (QStringList{"", "", ""}));
  EXPECT_EQ(call->Text(), "x");
  EXPECT_EQ(events, (QStringList{"form key", "call key"}));
  // Once the window is free again it takes keys as before.
  pressKey(form, Qt::Key_B);
  EXPECT_EQ(call->Text(), "xb");
  dialog->Free();
  form->Free();
}

// A window shown beside a run that handles no events (a progress window
// during a store) shows painted before the run goes on. Meanwhile the
// program handles no key and no timer: the keys the operator typed on
// reach the entry afterwards, in their order.
TEST_F(Forms, AWindowShownBesideARunPaintsBeforeTheRunGoesOn) {
  auto* form = qy::createForm<TForm>(Application);
  form->SetBounds(100, 100, 300, 200);
  auto* call = qy::build<TEdit>(form, "call", form, {8, 8, 120, 0});
  qy::test::showForm(form);
  qy::test::focus(call);
  auto* timer = new TTimer(form);
  timer->SetInterval(1);
  int ticks = 0;
  timer->OnTimer = [&](TObject*) { ++ticks; };

  auto* beside = qy::createForm<TForm>(Application);
  beside->SetBounds(420, 100, 200, 80);
  qy::build<TLabel>(beside, "line", beside, {8, 8, 0, 0}, "Neunummerierung");
  qy::test::typeAhead(form, "dl1");
  timer->SetEnabled(true);
  QThread::msleep(5);  // the timer is due
  beside->Show();
  beside->AwaitPainted(2000);
  EXPECT_EQ(qy::test::grabShownNow(beside).convertToFormat(QImage::Format_RGB32),
            qy::test::grab(beside).convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(call->Text(), QString());
  EXPECT_EQ(ticks, 0);
  qy::test::typeAhead(form, "abc");
  qy::test::processEventsUntil([&] { return call->Text().size() == 6; });
  EXPECT_EQ(call->Text(), "dl1abc");
  beside->Free();
  form->Free();
}

TEST_F(Forms, MessagesReachEveryCreatedFormInCreationOrder) {
  struct Receiver : TForm {
    Receiver(TComponent* owner, QStringList* log) : TForm(owner), log(log) {}
    void WndProc(TMessage& m) override {
      *log << QStringLiteral("%1:%2:%3:%4:%5").arg(Name()).arg(m.Msg).arg(m.WParam).arg(m.LParam).arg(m.Text);
      m.Result = 7;
    }
    QStringList* log;
  };
  auto* a = qy::createForm<Receiver>(Application, &events);
  a->SetName(QStringLiteral("A"));
  auto* unfinished = new Receiver(Application, &events);  // not created yet: left out
  unfinished->SetName(QStringLiteral("U"));
  auto* b = qy::createForm<Receiver>(Application, &events);
  b->SetName(QStringLiteral("B"));

  qy::postMessageToAllForms(33227, 1, 0);
  EXPECT_TRUE(events.isEmpty());  // posted: handled from the event loop
  Application->ProcessMessages();
  EXPECT_EQ(events, QStringList({"A:33227:1:0:", "B:33227:1:0:"}));

  events.clear();
  qy::sendMessageToAllForms(33232, 1, 0, QStringLiteral(" Indexaufbau Datei: x"));
  EXPECT_EQ(events, QStringList({"A:33232:1:0: Indexaufbau Datei: x", "B:33232:1:0: Indexaufbau Datei: x"}));
  EXPECT_EQ(a->Perform(5, 0, 0), 7);

  events.clear();
  qy::postMessageToAllForms(33227, 0, 0);
  a->Free();  // a form freed before its message arrives is skipped
  Application->ProcessMessages();
  EXPECT_EQ(events, QStringList({"B:33227:0:0:"}));
}

TEST_F(Forms, ExceptionsOfHandlersStopAtTheEventLoop) {
  QStringList caught;
  Application->OnException = [&](TObject*, std::exception_ptr error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      caught << QString::fromUtf8(e.what());
    }
  };
  auto* form = qy::createForm<TForm>(Application);
  form->OnKeyDown = [](TObject*, TKeyCode&, TShiftState) { throw std::runtime_error("key"); };
  pressKey(form, Qt::Key_A);

  auto* timer = new TTimer(form);
  timer->SetInterval(1);
  timer->OnTimer = [timer](TObject*) {
    timer->SetEnabled(false);
    throw std::runtime_error("timer");
  };
  QElapsedTimer waited;
  waited.start();
  while (caught.size() < 2 && waited.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  EXPECT_EQ(caught, QStringList({"key", "timer"}));
}

TEST_F(Forms, WithoutTheSystemMenuTheTitleBarHasNoButtons) {
  auto* form = qy::createForm<TForm>(Application);
  const auto flags = [form] { return qy::qtWidget(form)->windowFlags(); };
  EXPECT_TRUE(flags() & Qt::WindowCloseButtonHint || !(flags() & Qt::CustomizeWindowHint));
  form->SetBorderStyle(bsSingle);
  form->SetBorderIcons(0);
  EXPECT_TRUE(flags() & Qt::CustomizeWindowHint);
  EXPECT_FALSE(flags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
  form->SetBorderIcons(biSystemMenu);
  EXPECT_FALSE(flags() & Qt::CustomizeWindowHint);
  form->Free();
}

// Asked for less than its narrowest or lowest client area, a sizeable form
// takes that; a lowest height the form sets as it lays itself out at the
// width asked (one that follows its width) holds for the size asked.
TEST_F(Forms, AskedForLessThanItsLeastAFormTakesItsLeast) {
  auto* form = qy::createForm<TForm>(Application);
  form->SetMinClientWidth(300);
  form->OnResize = [form](TObject*) { form->SetMinClientHeight(form->ClientWidth() < 500 ? 400 : 200); };
  qy::test::showForm(form);
  const QSize frame = form->BoundsRect().size() - QSize(form->ClientWidth(), form->ClientHeight());
  const struct {
    QSize asked, taken;
  } cases[] = {{{100, 100}, {300, 400}}, {{800, 100}, {800, 200}}, {{400, 300}, {400, 400}}, {{600, 500}, {600, 500}}};
  for (const auto& c : cases) {
    form->SetBounds(0, 0, c.asked.width() + frame.width(), c.asked.height() + frame.height());
    EXPECT_EQ(QSize(form->ClientWidth(), form->ClientHeight()), c.taken) << c.asked.width() << "x" << c.asked.height();
  }
  form->Free();
}

// A window with nothing to type into (a progress window) shows without
// taking the keyboard from the window the operator types in; a window with
// a field, and every modal one, takes it.
TEST_F(Forms, AWindowWithoutAFieldNeverTakesTheKeyboard) {
  const auto takesKeys = [](TForm* form) {
    QWidget* w = qy::qtWidget(form);
    return !w->testAttribute(Qt::WA_ShowWithoutActivating) && !(w->windowFlags() & Qt::WindowDoesNotAcceptFocus);
  };
  auto* progress = qy::createForm<TForm>(Application);
  qy::build<TLabel>(progress, "line", progress, {8, 8, 200, 20});
  progress->Show();
  EXPECT_FALSE(takesKeys(progress));
  auto* entry = qy::createForm<TForm>(Application);
  qy::build<TEdit>(entry, "call", entry, {8, 8, 120, 24});
  entry->Show();
  EXPECT_TRUE(takesKeys(entry));
  auto* notice = qy::createForm<TForm>(Application);
  qy::build<TLabel>(notice, "text", notice, {8, 8, 200, 20});
  qy::test::whenModalShows([&](QWidget*) {
    EXPECT_TRUE(takesKeys(notice));
    notice->SetModalResult(mrOk);
  });
  notice->ShowModal();
  for (TForm* f : {progress, entry, notice}) f->Free();
}

// A run's window that blocks the other windows (a progress window with
// "Abbrechen") stays usable while a notice of the run shows: it takes a
// click beside the notice and can close it, while the other windows stay
// blocked. A form shown over the notice blocks it as every modal form does.
TEST_F(Forms, ANoticeOfARunLeavesTheRunsWindowUsable) {
  QStringList clicked;
  TForm *other = qy::createForm<TForm>(Application), *run = qy::createForm<TForm>(Application),
        *notice = qy::createForm<TForm>(Application), *over = qy::createForm<TForm>(Application);
  const auto buttonOn = [&](TForm* form, const QString& name) {
    auto* button = qy::build<TButton>(form, "button", form, {8, 8, 90, 25}, name);
    button->OnClick = [&clicked, name](TObject*) { clicked << name; };
    return button;
  };
  TButton *otherButton = buttonOn(other, u"other"_s), *stop = buttonOn(run, u"stop"_s),
          *noticeButton = buttonOn(notice, u"notice"_s), *overButton = buttonOn(over, u"over"_s);
  other->Show();
  run->ShowBlockingOthers();
  whenModal([&] {
    for (TButton* b : {otherButton, stop, noticeButton}) qy::test::clickThroughWindow(b);
    EXPECT_EQ(clicked, (QStringList{u"stop"_s, u"notice"_s}));
    whenModal([&] {
      for (TButton* b : {otherButton, stop, overButton}) qy::test::clickThroughWindow(b);
      over->SetModalResult(mrOk);
    });
    EXPECT_EQ(over->ShowModal(), mrOk);
    EXPECT_EQ(clicked, (QStringList{u"stop"_s, u"notice"_s, u"over"_s}));
    run->CloseModalFormOver();
  });
  EXPECT_EQ(notice->ShowModal(), mrCancel);
  // Without a notice there is nothing to close.
  run->CloseModalFormOver();
  for (TForm* f : {other, run, notice, over}) f->Free();
}

// The program's cursor shows over every window until it is set back.
TEST_F(Forms, TheScreenCursorOverridesEveryWindowsCursor) {
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  Screen->SetCursor(crHourGlass);
  Screen->SetCursor(crHourGlass);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  Screen->SetCursor(crHandPoint);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
  Screen->SetCursor(crDefault);
  EXPECT_EQ(Screen->Cursor(), crDefault);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Forms, PaintsTheColoursItWasGiven) {
  auto* form = qy::createForm<TForm>(Application);
  form->SetBorderStyle(bsNone);
  form->SetClientWidth(100);
  form->SetClientHeight(60);
  form->SetColor(RGB(10, 200, 30));
  auto* band = new TPanel(form);
  band->SetParent(form);
  band->SetBevelOuter(bvNone);
  band->SetHeight(20);
  band->SetAlign(alTop);
  band->SetColor(clWhite);
  auto* shape = new TShape(form);
  shape->SetParent(form);
  shape->SetBounds(10, 30, 20, 20);
  shape->Pen()->SetColor(clRed);
  shape->Brush()->SetColor(clBlue);
  form->Show();

  const QImage image = qy::test::grab(form);
  ASSERT_EQ(image.size(), QSize(100, 60));
  EXPECT_EQ(image.pixelColor(50, 10), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(50, 50), QColor(10, 200, 30));
  EXPECT_EQ(image.pixelColor(10, 30), QColor(255, 0, 0));  // outline
  EXPECT_EQ(image.pixelColor(29, 49), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(20, 40), QColor(0, 0, 255));  // filling
}

TEST(Colors, SystemAndPaletteRelativeColoursResolveToRgb) {
  EXPECT_EQ(ColorToRGB(clSilver), 0xC0C0C0);
  EXPECT_EQ(ColorToRGB(static_cast<TColor>(0x02EFEFEF)), 0xEFEFEF);
  EXPECT_EQ(qy::toQColor(RGB(1, 2, 3)), QColor(1, 2, 3));
  EXPECT_EQ(qy::toQColor(clBtnFace), QApplication::palette().color(QPalette::Button));
  EXPECT_EQ(qy::toQColor(clWindow), QApplication::palette().color(QPalette::Base));
  EXPECT_EQ(qy::toQColor(clWindowText), QApplication::palette().color(QPalette::Text));
}

}  // namespace
