// The organiser's file of every contest type claims the score of the full
// recount: the road of the log window's differential test through a new
// log of each contest type (shorter here), and at a few of its checks and
// after its last step the Cabrillo file (the EDI file where the contest
// offers one) written from the log claims what the same file written from
// the full recount of its contacts claims. A failure names the contest
// type, the seed of its road, the first step after which the claims
// differed and what they claim after the last step, which closes the log
// window (the operator writes the files with the log window closed).

#include <QFile>

#include "contest/records/output_items.h"
#include "controls/controls_layer.h"
#include "contest/rules/contest_blocks.h"
#include "dialogs/configuration/output_job.h"
#include "dialogs/configuration_window/dialogs_layer.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "layout/layout_layer.h"
#include "output/period/zeitraum_dialog.h"
#include "output/window/edi_station_form.h"
#include "output/window/output_layer.h"
#include "platform/widgets/button.h"
#include "tests/fixtures/recording_memo_editor.h"
#include "tests/fixtures/scripted_file_chooser.h"
#include "tests/fixtures/windows/window_driver.h"
#include "tests/logwindow/contest_type_fixture.h"
#include "tests/output/format_readers.h"

namespace qy::test {
namespace {

class EveryContestTypeFiles : public ContestTypeTest {
 protected:
  // The claimed score of the file the contest's output writes for log
  // `log` (the facade stands on the test's log again afterwards).
  QString claimedScore(std::int32_t log) {
    openLog(log);
    const bool edi = module.rec.Drucken.contains(outputItem::ediFile);
    chooser.answer = folder.path() + (edi ? u"log.EDI"_s : u"log.CBR"_s);
    if (edi) whenFormShows<Tuhfteilnehmer>([](Tuhfteilnehmer* f) { click(f->btnok); });
    // The scoring period a contest asks for: the hour the dialog proposes.
    if (module.kopf.getRecKopf().typ == 'E')
      whenFormShows<TzeitraumeutagForm>([](TzeitraumeutagForm* f) { click(f->Button1); });
    const bool written = Hook<OutputJobs>::get().run(
        {edi ? eDruckContest_EDI : eDruckContest_Cabrillo, QChar(), &module.rec, &module.kopf, &module.zus, nullptr});
    QFile f(chooser.answer);
    const QByteArray bytes = written && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    openLog(logNumber);
    if (bytes.isEmpty()) return u"(no file)"_s;
    return edi ? readers::readEdi(bytes).head.value(u"CToSc"_s) : readers::readCabrillo(bytes).tag(u"CLAIMED-SCORE"_s);
  }

  services::ServicesScope windows{{&foundationWindowsLayer, &controlsLayer, &layoutLayer}};
  services::ServicesScope output{{&dialogsLayer, &outputLayer}};
  ScriptedChooser chooser;
  RecordingMemoEditor editor;
};

TEST_P(EveryContestTypeFiles, TheFileClaimsTheScoreOfTheFullRecount) {
  // The files compared at every fifth check of the road and after its
  // last step.
  makeRoad(roadContacts(30), 2000);
  int checks = 0;
  for (RoadStep& s : road.steps)
    if (s.check) s.check = ++checks % 5 == 0;
  road.steps.last().check = true;
  const RoadOutcome outcome = runRoad([this](std::int32_t log) { return claimedScore(log); });
  // The first step after which the claims differed, while the log window
  // was open (where the header lags behind the log) or after it closed.
  const FirstDifference* first = nullptr;
  for (const auto& [where, d] : outcome.differences)
    if (where.first == Figure::claimedScore && (!first || d.step < first->step)) first = &d;
  if (!first) return;
  QString report =
      named(2000) +
      u": the claimed score differs first after step %1 (%2): %3"_s.arg(first->step).arg(first->road, first->what);
  if (const auto end = outcome.atEnd.find(Figure::claimedScore); end != outcome.atEnd.end())
    report += u"; after the last step (the log closed and opened again): "_s + end->second;
  ADD_FAILURE() << report.toStdString();
}

INSTANTIATE_TEST_SUITE_P(RuleSet, EveryContestTypeFiles, ::testing::ValuesIn(contestBlockCodes()), contestTypeCode);

}  // namespace
}  // namespace qy::test
