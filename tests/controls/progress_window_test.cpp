#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include "controls/progress/fortschritt.h"
#include "controls/progress/sql_monitor_form.h"
#include "foundation/paths/data_folder.h"
#include "platform/widgets/button.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/progress_bar.h"
#include "tests/controls/controls_fixture.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

using ProgressWindowTest = ControlsFixture;

TEST_F(ProgressWindowTest, TheWindowAndItsUpdates) {
  std::unique_ptr<ProgressWindow> made = Hook<ProgressWindows>::get().Init({QString(), QStringLiteral("Zähle"), 100, true, false, false});
  auto* ctrl = dynamic_cast<TFortschrittWinCtrl*>(made.get());
  ASSERT_NE(ctrl, nullptr);
  ASSERT_TRUE(ctrl->Execute());
  TFortschrittWinForm* form = ctrl->Form();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Caption(), QStringLiteral("Fortschritt"));
  EXPECT_EQ(form->ClientWidth(), 385);
  EXPECT_EQ(form->ClientHeight(), 193 - 73);  // without graph
  EXPECT_FALSE(form->Label1->Visible());
  EXPECT_EQ(form->Button1->BoundsRect(), QRect(304, 28, 75, 25));
  EXPECT_EQ(form->Button1->Caption(), QStringLiteral("Abbrechen"));
  EXPECT_EQ(form->fortschritt->Width(), 288);  // ends 8 before the button

  bool abbruch = false;
  ctrl->UpdateAnzeige(QStringLiteral("QSO 10"), 10, abbruch, 0);
  EXPECT_EQ(form->lfortschritt->Caption(), QStringLiteral("QSO 10"));
  EXPECT_EQ(form->fortschritt->Position(), 10);
  ctrl->UpdateAnzeige(QString(), 0, abbruch, -5);  // changes nothing
  EXPECT_EQ(form->lfortschritt->Caption(), QStringLiteral("QSO 10"));
  EXPECT_EQ(form->fortschritt->Position(), 10);
  EXPECT_EQ(form->fortschritt->Max(), 100);
  ctrl->UpdateAnzeige(QString(), 30, abbruch, 200);
  EXPECT_EQ(form->fortschritt->Max(), 200);
  EXPECT_FALSE(abbruch);

  click(form->Button1);
  for (int i = 0; i < 3; ++i) {
    ctrl->UpdateAnzeige(QString(), 40 + i, abbruch, 0);
    EXPECT_TRUE(abbruch) << i;
  }
  form->ResetAbbruch();
  ctrl->UpdateAnzeige(QString(), 50, abbruch, 0);
  EXPECT_FALSE(abbruch);
  // Escape stops the run as the button does; the next update reports it.
  typeAhead(form, QStringLiteral("\x1b"));
  ctrl->UpdateAnzeige(QString(), 51, abbruch, 0);
  ctrl->UpdateAnzeige(QString(), 52, abbruch, 0);
  EXPECT_TRUE(abbruch);
  form->ResetAbbruch();
  EXPECT_FALSE(saveScreen(form, QStringLiteral("controls_progress_window")).isEmpty());

  // Closed by the desktop: the controller forgets it.
  closeWindow(form);
  processEventsUntil([&] { return ctrl->Form() == nullptr; });
  EXPECT_EQ(ctrl->Form(), nullptr);
  ctrl->UpdateAnzeige(QStringLiteral("later"), 60, abbruch, 0);
}


// A run without cancel button handles no events while its window shows:
// the window shows its body from its first paint, before the run goes on,
// and each update at once.
TEST_F(ProgressWindowTest, ShowsItsBodyFromItsFirstPaint) {
  for (const bool mitAbbruch : {false, true}) {
    SCOPED_TRACE(mitAbbruch);
    const auto made =
        Hook<ProgressWindows>::get().Init({QString(), QStringLiteral("Neunummerierung"), 100, mitAbbruch, false, false});
    made->Execute();
    TFortschrittWinForm* form = dynamic_cast<TFortschrittWinCtrl&>(*made).Form();
    ASSERT_NE(form, nullptr);
    const auto shownAsPainted = [form] {
      return grabShownNow(form).convertToFormat(QImage::Format_RGB32) ==
             grab(form).convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_TRUE(shownAsPainted());
    bool abbruch = false;
    made->UpdateAnzeige(QStringLiteral("Datensatz 50"), 50, abbruch, 0);
    EXPECT_TRUE(shownAsPainted());
  }
}

TEST_F(ProgressWindowTest, TheRateGraph) {
  TFortschrittWinCtrl ctrl(Application, QStringLiteral("Neuberechnung"), QStringLiteral("Start"), 1000, false, false, true);
  ctrl.Execute();
  TFortschrittWinForm* form = ctrl.Form();
  EXPECT_EQ(form->Caption(), QStringLiteral("Neuberechnung"));
  EXPECT_EQ(form->ClientHeight(), 193);
  EXPECT_EQ(form->fortschritt->Width(), 369);
  const int H = form->Image1->Height();
  bool abbruch = false;
  // The graph steps on only more than 10 ms after its last step, and
  // shows the rate only 400 ms after it last did: the pauses below are
  // those least times. The rates differ ninety-fold, so that the second
  // is the higher however long a busy machine makes a pause.
  ctrl.UpdateAnzeige(QString(), 0, abbruch, 0);  // starts the graph
  QThread::msleep(30);
  ctrl.UpdateAnzeige(QString(), 10, abbruch, 0);
  ASSERT_EQ(form->Umriss().size(), 4);
  EXPECT_EQ(form->Umriss().last().y(), H / 2);  // the first rate is the peak: half the height
  QThread::msleep(30);
  ctrl.UpdateAnzeige(QString(), 900, abbruch, 0);  // a much higher rate is the new peak
  ASSERT_EQ(form->Umriss().size(), 5);
  EXPECT_EQ(form->Umriss().last().y(), H / 2);
  EXPECT_LT(form->Umriss()[3].y(), H / 2);  // the earlier point follows the new scale
  QThread::msleep(450);
  ctrl.UpdateAnzeige(QString(), 950, abbruch, 0);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+ QSOs pro sec$")).match(form->Label1->Caption()).hasMatch())
      << qPrintable(form->Label1->Caption());
  EXPECT_LT(form->Image1->Left() + form->Image1->Width(), form->Label1->Left());  // the rate beside the curve
  EXPECT_FALSE(saveScreen(form, QStringLiteral("controls_progress_graph")).isEmpty());
}

// The rate reads as the records go: a slow start is no standstill.
TEST(ProgressRate, ASlowRateShowsItsTenths) {
  const std::pair<double, const char*> rates[] = {
      {0.37, "0,4 QSOs pro sec"}, {2.46, "2,5 QSOs pro sec"}, {9.96, "10 QSOs pro sec"}, {123.4, "123 QSOs pro sec"}};
  for (const auto& [rate, text] : rates) EXPECT_EQ(progressRateText(rate), QString::fromUtf8(text)) << rate;
}

// A run notes every step and updates the window now and then: the notes
// show nothing until a notice of the run opens beside the window, which
// then finds the step noted last; an update drops what was noted.
TEST_F(ProgressWindowTest, ANoticeBesideTheWindowFindsTheStepNotedLast) {
  TFortschrittWinCtrl ctrl(Application, QStringLiteral("Import"), QString(), 500, true, false, true);
  ctrl.Execute();
  TFortschrittWinForm* form = ctrl.Form();
  bool abbruch = false;
  ctrl.UpdateAnzeige(QStringLiteral("Datensatz 1 von 500"), 1, abbruch, 0);
  for (int done = 2; done <= 40; ++done) ctrl.noteProgress(QStringLiteral("Datensatz %1 von 500").arg(done + 1), done);
  EXPECT_EQ(form->lfortschritt->Caption(), QStringLiteral("Datensatz 1 von 500"));
  auto* notice = createForm<TForm>(Application);
  const auto noticeFinds = [&](const QString& line, int position, const QString& picture) {
    whenFormShows<TForm>([&](TForm* shown) {
      EXPECT_EQ(shown, notice);
      EXPECT_EQ(form->lfortschritt->Caption(), line);
      EXPECT_EQ(form->fortschritt->Position(), position);
      EXPECT_FALSE(saveScreen(form, picture).isEmpty());
      notice->SetModalResult(mrOk);
    });
    EXPECT_EQ(notice->ShowModal(), mrOk);
  };
  noticeFinds(QStringLiteral("Datensatz 41 von 500"), 40, QStringLiteral("controls_progress_beside_notice"));
  ctrl.noteProgress(QStringLiteral("Datensatz 42 von 500"), 41);
  ctrl.UpdateAnzeige(QStringLiteral("Datensatz 60 von 500"), 60, abbruch, 0);
  noticeFinds(QStringLiteral("Datensatz 60 von 500"), 60, QStringLiteral("controls_progress_updated_beside_notice"));
  notice->Free();
}

TEST_F(ProgressWindowTest, TraceMonitorWritesWhileShownAndAsked) {
  ASSERT_TRUE(ensureDataFolder());
  auto* monitor = createForm<TFormSQLMonitor>(Application);
  const auto trace = [](const char* line) { oProgrammFkt->SQLMonitor(QString::fromLatin1(line)); };
  trace("hidden");
  monitor->Show();
  trace("not asked");
  monitor->canzeigen->SetChecked(true);
  trace("eins");
  const QRegularExpression timed(QStringLiteral("^\\r\\n\\d{1,2}:\\d{1,2}:\\d{1,2}:\\d{1,3} eins$"));
  EXPECT_TRUE(timed.match(monitor->PendingText()).hasMatch()) << qPrintable(monitor->PendingText());
  EXPECT_EQ(monitor->Memo_->Lines()->Count(), 0);

  monitor->chintergrund->SetChecked(false);
  monitor->CheckBoxDatei->SetChecked(true);
  trace("zwei");
  trace("drei");
  ASSERT_EQ(monitor->Memo_->Lines()->Count(), 2);
  EXPECT_TRUE(monitor->Memo_->Lines()->Strings(0).endsWith(QStringLiteral(" drei")));
  QFile file(dataFolder() + QStringLiteral("SQLMonitor.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray written = file.readAll();
  EXPECT_TRUE(written.contains(" drei\r\n") && written.contains(" zwei")) << written.constData();
  EXPECT_FALSE(saveScreen(monitor, QStringLiteral("controls_trace_monitor")).isEmpty());
  monitor->Free();
  trace("gone");  // no window, no writer
}

}  // namespace
}  // namespace qy::test
