// The toolkit's dialogs (message boxes, choosers) run as the program's
// forms do: no write transaction stays open while one waits for the
// operator, and the keys typed before it shows go to the window beneath,
// in their order, once it is answered.

#include <gtest/gtest.h>

#include <QDialog>
#include <QTemporaryDir>
#include <functional>

#include "platform/operator_wait.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/form.h"
#include "platform/widgets/standard_dialogs.h"
#include "platform/widgets/window_layer.h"
#include "tests/fixtures/platform/qt_print.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

TEST(ToolkitDialogRun, LetsTheTransactionGoAndKeepsKeysTypedBeforeItForTheWindowBeneath) {
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const struct {
    const char* dialog;
    std::function<void()> run;
  } cases[] = {
      {"message box", [] { questionBoxAt(u"Frage"_s, u"Weiter?"_s, {100, 100}, u"Ja"_s, u"Nein"_s); }},
      {"chooser", [&] { runFileDialog({true, u"Öffnen"_s, folder.path(), {}, {}, {}, true}); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dialog);
    WindowLayerScope layer;
    auto* form = createForm<TForm>(Application);
    form->SetBounds(100, 100, 300, 200);
    auto* call = build<TEdit>(form, "call", form, {8, 8, 120, 0});
    showForm(form);
    focus(call);
    QStringList events;
    const OperatorWait::Holder transaction([&] { events << u"let go"_s; }, [&] { events << u"taken again"_s; });
    whenModalShows([&](QWidget* dialog) {
      events << u"shown, field \"%1\""_s.arg(call->Text());
      static_cast<QDialog*>(dialog)->reject();
    });
    // Typed as the program decides to ask.
    typeAhead(form, u"DL1"_s);
    c.run();
    EXPECT_EQ(events, QStringList({u"let go"_s, u"shown, field \"\""_s, u"taken again"_s}));
    processEventsUntil([&] { return call->Text() == u"DL1"_s; });
    EXPECT_EQ(call->Text(), u"DL1"_s);
    form->Free();
  }
}

}  // namespace
}  // namespace qy::test
