#pragma once
// Fixture of the tests of the operator's road through the log window to
// the organiser's files: the prefix tables, the dialogs and the output,
// keys typed into the log window on a clock that moves on as the contest's
// hours pass, and the output jobs run as the configuration starts them.

#include <QApplication>
#include <QFile>

#include "browser/panel/vqbrow_panel.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "dialogs/configuration/output_job.h"
#include "dialogs/configuration_window/dialogs_layer.h"
#include "dialogs/qso_edit_window/contest_eingabe_std2_form.h"
#include "layout/suchpanel/vqsuchpanel.h"
#include "logwindow/window/contest_log_brow_ctrl.h"
#include "output/engine/alle_rout.h"
#include "output/window/edi_station_form.h"
#include "output/window/output_layer.h"
#include "platform/widgets/button.h"
#include "tests/fixtures/logwindow/log_window_fixture.h"
#include "tests/fixtures/prefix_fixture.h"
#include "tests/fixtures/recording_memo_editor.h"
#include "tests/fixtures/scripted_file_chooser.h"
#include "tests/fixtures/windows/test_clock.h"

namespace qy::test {

class OperatorRoadTest : public LogWindowTest {
 protected:
  OperatorRoadTest() {
    EXPECT_TRUE(loadPrefixFixture());
    EXPECT_TRUE(loadPrefixFixture(u"prefix_tables_alps.txt"_s));
  }
  ~OperatorRoadTest() override {
    // The window goes before the services and the clock it used.
    if (window_) window_->Free();
    window_ = nullptr;
  }

  // Keys into the focused control of the log window: characters as typed;
  // {Tab}, {Enter}, {Down}, {F7}, {F8} as named; {Pause}: the operator
  // stops typing while the window looks the call up.
  void tippe(const QString& tasten) {
    TContestLogStd& w = *window_;
    static const QHash<QString, int> namen{{u"Tab"_s, Qt::Key_Tab},   {u"Enter"_s, Qt::Key_Return},
                                            {u"Down"_s, Qt::Key_Down}, {u"F7"_s, Qt::Key_F7},
                                            {u"F8"_s, Qt::Key_F8}};
    for (qsizetype i = 0; i < tasten.size(); ++i) {
      if (tasten[i] == u'{') {
        const qsizetype ende = tasten.indexOf(u'}', i);
        const QString name = tasten.mid(i + 1, ende - i - 1);
        if (name == u"Pause")
          advanceClock(300);
        else
          pressKey(&w, namen.value(name));
        i = ende;
      } else if (QWidget* focused = widgetOf(&w)->focusWidget()) {
        typeText(controlOfWidget(focused), QString(tasten[i]));
      }
      QApplication::processEvents();
    }
  }

  // The stored contact of call made at the typed time, by its reference.
  int refVon(const QString& call, const QString& zeit) const {
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true))
      if (t.clCALL() == call && oDates->TimeToTimeString(t.clZeit(), u"hh:mm"_s) == zeit) return t.getWorkRefNr();
    return 0;
  }

  // The whole log in the list, the cursor moved by keys onto the contact
  // ref; the list has the focus.
  TWinControl* zeileWaehlen(int ref) {
    TContestLogStd& w = *window_;
    auto* BrowLogbuch = find<TvqBrowPanel>(&w, u"BrowLogbuch"_s);
    click(ctl(u"btnCallsuchea1"_s));
    TvqSuchPanel* suche = w.BrowCtrlLog->panelsuchetop;
    suche->SetEingabe(u"alle QSOs"_s);
    suche->DoSuche();
    TWinControl* liste = BrowLogbuch->GetDBControl();
    focus(liste);
    const int zeilen = 2 * TdbContest(module.kopf.GetQSOTyp(), logNumber).UsedRecs();
    for (int n = 0; n < zeilen && BrowLogbuch->GetCurrentDatRef() != ref; ++n) pressKey(liste, Qt::Key_Up);
    for (int n = 0; n < zeilen && BrowLogbuch->GetCurrentDatRef() != ref; ++n) pressKey(liste, Qt::Key_Down);
    EXPECT_EQ(BrowLogbuch->GetCurrentDatRef(), ref);
    return liste;
  }

  // "QSO ändern" on the contact of call made at the typed time, chosen in
  // the list by keys: edit changes the dialog's fields, which is then
  // confirmed.
  void inQsoAendern(const QString& call, const QString& zeit,
                    const std::function<void(TContestEingabeStd2Form*)>& edit) {
    const int ref = refVon(call, zeit);
    ASSERT_NE(ref, 0);
    TWinControl* liste = zeileWaehlen(ref);
    whenFormShows<TContestEingabeStd2Form>([&](TContestEingabeStd2Form* f) {
      EXPECT_EQ(f->eCall->Text(), call);
      edit(f);
      click(f->BitBtn1);
    });
    pressKey(liste, Qt::Key_Return);
    EXPECT_EQ(pendingModalWaits(), 0);
  }

  // The contact deleted from the list, the question answered yes.
  void loesche(const QString& call, const QString& zeit) {
    const int ref = refVon(call, zeit);
    ASSERT_NE(ref, 0);
    TWinControl* liste = zeileWaehlen(ref);
    presenter.scriptResult(6);
    pressKey(liste, Qt::Key_Delete);
  }

  // One output job as the configuration starts it, into file.
  QByteArray exportiere(enumDruckContest job, const QString& datei) {
    openLog(logNumber);
    chooser.answer = folder.path() + datei;
    if (job == eDruckContest_EDI) whenFormShows<Tuhfteilnehmer>([](Tuhfteilnehmer* f) { click(f->btnok); });
    EXPECT_TRUE(Hook<OutputJobs>::get().run({job, QChar(), &module.rec, &module.kopf, &module.zus, nullptr}));
    QFile f(oAlleRout->target().DateiName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  TestClock clock{now};
  services::ServicesScope ausgabe{{&dialogsLayer, &outputLayer}};
  ScriptedChooser chooser;
  // The log files shown at the end of a run.
  RecordingMemoEditor editor;
};

}  // namespace qy::test
