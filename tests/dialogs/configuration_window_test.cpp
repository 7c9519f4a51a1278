// The configuration window in both layouts, opened offscreen through the
// controller as the main window opens it, driven by keys and clicks. A
// picture of each window goes to <build>/screens/.

#include "contest/rules/contest_fkt.h"
#include "controls/bildressourcen_contest.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/controls_layer.h"
#include "controls/edits/vqdatum.h"
#include "controls/edits/vqedit.h"
#include "dialogs/configuration/output_job.h"
#include "dialogs/configuration_window/dialogs_layer.h"
#include "dialogs/configuration_window/eing_contest_std_form.h"
#include "dialogs/configuration_window/eing_contest_std_form_qy7.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "layout/layout_layer.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/label.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/virtual_image.h"
#include "tests/dialogs/configuration_fixture.h"
#include "tests/fixtures/recording_presenter.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

// An output job that only notes what it was asked for.
struct RecordingJobs : OutputJobs {
  bool run(const OutputJobRequest& job) const override {
    kinds.append(job.kind);
    bands.append(job.band);
    return true;
  }
  mutable QList<int> kinds;
  mutable QList<QChar> bands;
};

class ConfigurationWindowTest : public ConfigurationTest {
 protected:
  // Chooses the entry of the open menu, or fires it when the menu shows
  // nowhere on this platform.
  static void druckwahl(TMenuItem* item) {
    processEventsFor(50);
    if (!chooseMenuItem(item)) item->Click();
    processEventsFor(50);
  }
  void layout(bool neu) {
    auto l = *oSetups->getLayout();
    l.Layoutqy5_intern = neu ? 1 : 0;
    oSetups->setLayout(l);
  }
  // Runs the dialog of a new log of type typ; fn drives the window.
  template <class F>
  bool run(char16_t typ, std::function<void(F*)> fn, std::uint8_t wie = 0) {
    module.kopf.Clear();
    oContestFkt->InitContestRec(module.rec, module.kopf, QChar(typ), false, 1);
    TEingContStdCtrl ctrl{QChar(typ)};
    whenFormShows<F>(fn);
    return ctrl.execute(wie, false);
  }

  services::ServicesScope windows{{&foundationWindowsLayer, &controlsLayer, &layoutLayer, &dialogsLayer}};
  RecordingPresenter messages;
  RecordingJobs jobs;
  Hook<OutputJobs>::Scope jobsScope{&jobs};
};

TEST_F(ConfigurationWindowTest, ANewLogStartsWithTheSecondCategoryOnUtc) {
  layout(true);
  std::uint8_t gespeichert = 0;
  const bool started = run<TEingContestStdFormQY7>(102, [&](TEingContestStdFormQY7* f) {
    EXPECT_TRUE(f->lCaption1->Caption().startsWith(u"Konfiguration für "_s));
    EXPECT_EQ(f->btnstart->Caption(), u"Contest starten"_s);
    EXPECT_EQ(f->grouputc->Caption(), u"PC läuft mit"_s);
    EXPECT_EQ(f->groupLogFuehrung->Caption(), u"Log-Führung"_s);
    EXPECT_EQ(f->btnDruck->Caption(), u"Log-Datei für Auswerter erstellen / drucken"_s);
    ASSERT_TRUE(f->RadioButton[1]->Visible());
    // The organiser's picture comes from the contest picture store.
    ASSERT_NE(oFormBildressourcenContest, nullptr);
    EXPECT_TRUE(f->VirtualImageAuswertung->Visible());
    EXPECT_EQ(f->VirtualImageAuswertung->ImageName(), u"AGCW"_s);
    typeText(f->eName, u"AGCW Test"_s);
    click(f->RadioButton[1]);
    click(f->rZeitUTC);
    saveScreen(f, u"configuration_qy7_standard"_s);
    click(f->btnstart);
  });
  EXPECT_TRUE(started);
  gespeichert = module.kopf.getRecKopf().Teilnahmeart;
  EXPECT_EQ(gespeichert, 2);
}

TEST_F(ConfigurationWindowTest, EscapeAsksAndNoClosesWithoutSaving) {
  layout(true);
  messages.scriptResult(mrNo);
  EXPECT_FALSE(run<TEingContestStdFormQY7>(102, [](TEingContestStdFormQY7* f) { pressKey(f, Qt::Key_Escape); }));
  ASSERT_FALSE(messages.messages.isEmpty());
  EXPECT_EQ(messages.messages.last().text, u"Änderungen übernehmen?"_s);
  EXPECT_EQ(headerCount(), 0);
}

TEST_F(ConfigurationWindowTest, AVhfLogOffersItsFourOutputs) {
  layout(true);
  run<TEingContestStdFormQY7>(48, [&](TEingContestStdFormQY7* f) {
    saveScreen(f, u"configuration_qy7_vhf"_s);
    typeText(f->eName, u"Fieldday"_s);
    chooseItem(f->eband, 1);
    f->edatumvon->SetText(u"01.06.2024"_s);
    f->eDatumBis->SetText(u"02.06.2024"_s);
    click(f->rZeitUTC);
    click(f->btnDruck);
    EXPECT_FALSE(f->DruckCabrillo->Visible());
    EXPECT_FALSE(f->DruckSTF->Visible());
    for (TMenuItem* i : {f->DruckEDI, f->DruckADIF, f->DruckCSV, f->DruckPapierListe})
      EXPECT_TRUE(i->Visible() && i->Enabled()) << i->Caption().toStdString();
    druckwahl(f->DruckCSV);
    closeWindow(f);
  });
  ASSERT_EQ(jobs.kinds.size(), 1);
  EXPECT_EQ(jobs.kinds[0], int(eDruckContest_CSV_UKW));
}

TEST_F(ConfigurationWindowTest, TheClassicLayoutStopsAtAMissingName) {
  layout(false);
  run<TEingContestStdForm>(102, [&](TEingContestStdForm* f) {
    EXPECT_TRUE(f->Caption().endsWith(u"\"  Contest-Konfiguration"_s));
    saveScreen(f, u"configuration_classic"_s);
    click(f->btnstart);
    EXPECT_EQ(f->eName->Color(), TColor(0x8080FF));
    closeWindow(f);
  });
  ASSERT_FALSE(messages.messages.isEmpty());
  EXPECT_EQ(messages.messages.first().text, u"Eingabe eines Contest-Namens notwendig."_s);
}

}  // namespace
}  // namespace qy::test
