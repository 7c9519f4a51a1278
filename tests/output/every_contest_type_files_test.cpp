// The organiser's file of every contest type claims the score of the full
// recount: the road of the log window's differential test through a new
// log of each contest type (shorter here), and at a few of its checks and
// after its last step the Cabrillo file (the EDI file where the contest
// offers one) written from the log claims what the same file written from
// the full recount of its contacts claims. A failure names the contest
// type, the seed of its road, the first step after which the claims
// differed and what they claim after the last step, which closes the log
// window (the operator writes the files with the log window closed).
// And every file of the contest that claims a score claims the score the
// log window shows.

#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <map>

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

// A file of the organiser that claims a score: the output item that offers
// it, its job, its extension and how its claim reads.
struct ClaimingFile {
  std::uint8_t item;
  enumDruckContest job;
  QString extension;
  QString (*claim)(const QByteArray& bytes);
};

// The final score of the cover sheet: the figure after the last "=", else
// its first figure; the VHF contest's sheet has none.
QString finalScore(const QByteArray& bytes) {
  static const QRegularExpression number(u"(\\d+)"_s);
  for (const QString& line : QString::fromLatin1(bytes).split(u"\r\n"_s)) {
    const qsizetype at = std::max(line.indexOf(u"Endergebnis:"_s), line.indexOf(u"Final Score:"_s));
    if (at < 0) continue;
    const QString rest = line.mid(at + 12);
    return number.match(rest.contains(u'=') ? rest.section(u'=', -1) : rest).captured(1);
  }
  return QString();
}

// The total under a list: its last line of points.
QString listTotal(const QByteArray& bytes) {
  static const QRegularExpression total(u"^\\s*(\\d+) Punkte\\s*$"_s);
  QString last = u"(no total)"_s;
  for (const QString& line : QString::fromLatin1(bytes).split(u"\r\n"_s))
    if (const QRegularExpressionMatch m = total.match(line); m.hasMatch()) last = m.captured(1);
  return last;
}

// The paper forms are written as their E-Log files are.
const ClaimingFile claimingFiles[] = {
    {outputItem::cabrilloFile, eDruckContest_Cabrillo, u"CBR"_s,
     [](const QByteArray& b) { return readers::readCabrillo(b).tag(u"CLAIMED-SCORE"_s); }},
    {outputItem::stfFile, eDruckContest_STF, u"STF"_s,
     [](const QByteArray& b) { return readers::readStf(b).header.value(u"CLAIMEDSCORE"_s); }},
    {outputItem::ediFile, eDruckContest_EDI, u"EDI"_s,
     [](const QByteArray& b) { return readers::readEdi(b).head.value(u"CToSc"_s); }},
    {outputItem::eLogCoverSheet, eDruckContest_ELogDeckblatt, u"SUM"_s, finalScore},
    {outputItem::eLogQsoList, eDruckContest_EListe, u"ALL"_s, listTotal},
};

class EveryContestTypeFiles : public ContestTypeTest {
 protected:
  // The claimed score of the file the contest's output writes for log
  // `log`: the Cabrillo file, or the EDI file where the contest offers one.
  QString claimedScore(std::int32_t log) {
    const ClaimingFile& f = claimingFiles[module.rec.Drucken.contains(outputItem::ediFile) ? 2 : 0];
    const QByteArray bytes = written(log, f);
    return bytes.isEmpty() ? u"(no file)"_s : f.claim(bytes);
  }

  // The score claimed by each file the contest offers for log `log` that
  // claims one, by the file's extension.
  std::map<QString, QString> claims(std::int32_t log) {
    std::map<QString, QString> claimed;
    for (const ClaimingFile& f : claimingFiles) {
      if (!module.rec.Drucken.contains(f.item)) continue;
      const QByteArray bytes = written(log, f);
      const QString claim = bytes.isEmpty() ? u"(no file)"_s : f.claim(bytes);
      if (!claim.isEmpty()) claimed[f.extension] = claim;
    }
    return claimed;
  }

  // The file written for log `log` (empty when none was); the facade
  // stands on the test's log again afterwards.
  QByteArray written(std::int32_t log, const ClaimingFile& file) {
    openLog(log);
    chooser.answer = folder.path() + u"log."_s + file.extension;
    QFile::remove(chooser.answer);
    if (file.job == eDruckContest_EDI) whenFormShows<Tuhfteilnehmer>([](Tuhfteilnehmer* f) { click(f->btnok); });
    // The scoring period a contest asks for: the hour the dialog proposes.
    if (module.kopf.getRecKopf().typ == 'E')
      whenFormShows<TzeitraumeutagForm>([](TzeitraumeutagForm* f) { click(f->Button1); });
    const bool done =
        Hook<OutputJobs>::get().run({file.job, QChar(), &module.rec, &module.kopf, &module.zus, nullptr});
    QFile f(chooser.answer);
    const QByteArray bytes = done && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    openLog(logNumber);
    return bytes;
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

// After a short road, the log window closed as the operator closes it
// before writing the files: every file that claims a score claims the
// score the window showed.
TEST_P(EveryContestTypeFiles, EveryFileClaimsTheScoreTheWindowShows) {
  makeRoad(roadContacts(12), 3000);
  static_cast<void>(runRoad());
  QString shown = u"(no score)"_s;
  {
    RoadDriver window(view);
    for (const QString& label : window.panel().scorePanel)
      if (label.startsWith(u"ltotal: "_s)) shown = label.mid(8).section(u' ', 0, 0);
    window.close();
    module.kopf.FindeNr(logNumber);
  }
  for (const auto& [file, claim] : claims(logNumber))
    EXPECT_EQ(claim, shown) << named(3000).toStdString() << ": the " << file.toStdString() << " file";
}

INSTANTIATE_TEST_SUITE_P(RuleSet, EveryContestTypeFiles, ::testing::ValuesIn(contestBlockCodes()), contestTypeCode);

}  // namespace
}  // namespace qy::test
