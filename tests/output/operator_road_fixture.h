#pragma once
// Fixture of the tests of the operator's road through the log window to
// the organiser's files: the prefix tables, the dialogs and the output,
// keys typed into the log window on a clock that moves on as the contest's
// hours pass, and the output jobs run as the configuration starts them.

#include <QApplication>
#include <QFile>

#include "dialogs/configuration/output_job.h"
#include "dialogs/configuration_window/dialogs_layer.h"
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
