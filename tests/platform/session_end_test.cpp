// The end of the session while windows wait for the operator: every modal
// run ends as cancelled, from the innermost out, each form with its own
// close handlers; a run that begins afterwards is cancelled unseen; and
// the main loop ends once the windows' code has returned to it.

#include <gtest/gtest.h>

#include <QTimer>

#include "platform/widgets/form.h"
#include "platform/widgets/standard_dialogs.h"
#include "platform/widgets/window_layer.h"
#include "tests/fixtures/platform/qt_print.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

TEST(SessionEnd, EndsEveryModalRunAndThenTheMainLoop) {
  WindowLayerScope layer;
  QStringList events;
  const auto form = [&](const QString& name, bool refusesToClose) {
    auto* f = createForm<TForm>(Application);
    f->OnShow = [&events, name](TObject*) { events << name + u" shown"_s; };
    f->OnCloseQuery = [&events, name, refusesToClose](TObject*, bool& canClose) {
      events << name + u" asked"_s;
      canClose = !refusesToClose;
    };
    f->OnClose = [&events, name](TObject*, TCloseAction&) { events << name + u" closed"_s; };
    return f;
  };
  TForm* outer = form(u"outer"_s, false);
  // A form that refuses to close goes all the same.
  TForm* inner = form(u"inner"_s, true);
  TForm* later = form(u"later"_s, false);

  // The operator's road: a window, a dialog over it, the toolkit's file
  // dialog over that, when the session ends.
  QTimer::singleShot(0, [&] {
    whenModalShows([&](QWidget*) {
      whenModalShows([&](QWidget*) {
        whenModalShows([&](QWidget*) { Application->EndSession(); });
        events << u"file \""_s + runFileDialog({}) + u'"';
        events << u"later %1"_s.arg(later->ShowModal());
      });
      events << u"inner %1"_s.arg(inner->ShowModal());
    });
    events << u"outer %1"_s.arg(outer->ShowModal());
  });
  Application->Run();
  EXPECT_EQ(events, QStringList({u"outer shown"_s, u"inner shown"_s, u"file \"\""_s, u"later 2"_s, u"inner asked"_s,
                                 u"inner 2"_s, u"outer asked"_s, u"outer closed"_s, u"outer 2"_s}));
  EXPECT_FALSE(inner->Visible() || outer->Visible() || later->Visible());
  EXPECT_TRUE(Application->SessionEnding());
}

// Ended before the main loop runs, or while it runs with no window
// waiting, the loop ends: at once, or at the end of the session.
TEST(SessionEnd, EndsTheMainLoopBeforeAndWhileItRuns) {
  {
    WindowLayerScope layer;
    Application->EndSession();
    Application->Run();
  }
  WindowLayerScope layer;
  QTimer::singleShot(0, [] { Application->EndSession(); });
  Application->Run();
  EXPECT_TRUE(Application->SessionEnding());
}

}  // namespace
}  // namespace qy::test
