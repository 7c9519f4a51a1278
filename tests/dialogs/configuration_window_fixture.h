#pragma once
// Fixture of the configuration window tests: the window layers, recorded
// messages and output jobs, and runs of the controller for a new or a
// stored log in the layout a test chooses, as the main window opens it.

#include <functional>

#include "contest/rules/contest_fkt.h"
#include "controls/controls_layer.h"
#include "dialogs/configuration/output_job.h"
#include "dialogs/configuration_window/dialogs_layer.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "layout/layout_layer.h"
#include "tests/fixtures/dialogs/configuration_fixture.h"
#include "tests/fixtures/dialogs/configuration_menu.h"
#include "tests/fixtures/recording_presenter.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {

// An output job that notes what it was asked for, how many messages the
// operator had seen by then and what a file would carry of the own
// station: the header's call and category, the operator's name.
struct RecordingJobs : OutputJobs {
  bool run(const OutputJobRequest& job) const override {
    kinds.append(job.kind);
    bands.append(job.band);
    messagesBefore.append(messages ? int(messages->messages.size()) : 0);
    const TContestKopf& kopf = job.dbContestKopf->getRecKopf();
    carried.append({shortText(kopf.Call), QString::number(kopf.Teilnahmeart), oSetups->getEigDaten()->Name_});
    return true;
  }
  const RecordingPresenter* messages = nullptr;
  mutable QList<int> kinds;
  mutable QList<QChar> bands;
  mutable QList<int> messagesBefore;
  mutable QList<QStringList> carried;
};

// The category button i (from 0) of the window.
inline TRadioButton* categoryButton(const TComponent* window, int i) {
  return find<TRadioButton>(window, QStringLiteral("RadioButton%1").arg(i + 1));
}

class ConfigurationWindowTest : public ConfigurationTest {
 protected:
  ConfigurationWindowTest() { jobs.messages = &messages; }

  // The newer layout (true) or the classic one.
  static void layout(bool neu) {
    auto l = *oSetups->getLayout();
    l.Layoutqy5_intern = neu ? 1 : 0;
    oSetups->setLayout(l);
  }
  // Runs the dialog of a new log of type typ (wie 0) or of the stored log
  // nr (wie 1), with beimEnde as the log window closes; fn drives the
  // window of class F. Answers execute's result.
  template <class F>
  bool run(char16_t typ, std::function<void(F*)> fn, std::int32_t nr = 0, bool beimEnde = false) {
    if (nr > 0)
      openLog(nr);
    else
      module.kopf.Clear();
    oContestFkt->InitContestRec(module.rec, module.kopf, QChar(typ), false, 1);
    TEingContStdCtrl ctrl{QChar(typ)};
    whenFormShows<F>(fn);
    return ctrl.execute(nr > 0 ? 1 : 0, beimEnde);
  }

  services::ServicesScope windows{{&foundationWindowsLayer, &controlsLayer, &layoutLayer, &dialogsLayer}};
  RecordingPresenter messages;
  RecordingJobs jobs;
  Hook<OutputJobs>::Scope jobsScope{&jobs};
};

}  // namespace qy::test
