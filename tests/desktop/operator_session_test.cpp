// The shipped program as an operator uses it, on a real X display, driven
// only by X events from outside its process, with a clock that runs through
// the contest's hours: a log configured through the configuration window,
// more than forty contacts typed at operator speed with duplicates, band
// and mode changes, a pause on a worked call, a correction in "QSO ändern"
// minutes later and a look at another contact without a change, a
// deletion, an ADIF import, the organiser's files written and read back by
// readers of the formats, and the score the window showed on the screen,
// all compared with a rescore of the log from the contest's rules. Four
// contests of different kinds: the build's own with serial and member
// numbers, one with DOKs and districts per band, one on VHF with locators
// and distance points, and the IARU HF championship with the zone the
// entry prefills, whose logs other builds left in the shared data folder.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "tests/desktop/operator_road.h"

namespace qy::test::desktop {
namespace {

// afterTyping: checks of the log as typed, before the score panel's.
void takeTheRoad(Road road, const std::function<void(OperatorRoad&)>& afterTyping = {}) {
  takeSession(std::move(road), [&](OperatorRoad& o) {
    o.typeTheLog();
    if (afterTyping) afterTyping(o);
    o.checkScorePanel();
    o.checkBandLog();
    o.correctAndLook();
    o.deleteOne();
    o.importAdif();
    o.checkScorePanel();
    o.closeLog();
    o.exportAndReadBack();
    o.quit();
  });
}

TEST(OperatorSession, SerialAndMemberNumbersInTheBuildsOwnContest) { takeTheRoad(brisvaleRoad()); }

// A large file of another log book imported into a new log: the window
// shows its progress, answers while it works and stops when asked.
TEST(OperatorSession, ALargeImportShowsItsProgressAndStopsWhenAsked) {
  Road road = brisvaleRoad();
  road.name = QStringLiteral("large_import");
  takeSession(std::move(road), [](OperatorRoad& o) {
    o.importLargeFileAndStop(30000);
    o.closeLog();
    o.quit();
  });
}

// A file of another log book with a duplicate every 70 records, whose
// notices the import shows: "Abbrechen" stops it within two notices, clicked
// just after a notice was answered or while one waits.
TEST(OperatorSession, AnImportWithNoticesStopsWhenAsked) {
  Road road = brisvaleRoad();
  road.name = QStringLiteral("import_stop");
  takeSession(std::move(road), [](OperatorRoad& o) {
    o.importWithNoticesAndStop(0, 2000, 70, true);
    // A file of other stations worked later on.
    o.session().moveClock(10);
    o.importWithNoticesAndStop(2000, 2000, 70, false);
    o.closeLog();
    o.quit();
  });
}

TEST(OperatorSession, DoksAndDistrictsPerBandInALogOfAnotherBuild) { takeTheRoad(darcTrainingRoad()); }

TEST(OperatorSession, LocatorsAndDistancesOnVhfInALogOfAnotherBuild) { takeTheRoad(iaruVhfRoad()); }

// A zone is a number: kept as the entry prefills it or typed as heard
// ("8", "008"), each zone is stored in the prefilled form, two digits, and
// counts once on its band.
TEST(OperatorSession, ZonesPrefilledAndTypedAsHeardInALogOfAnotherBuild) {
  takeTheRoad(iaruHfRoad(), [](OperatorRoad& o) {
    const std::optional<QList<StoredLog::Row>> rows = o.stored().rows();
    ASSERT_TRUE(rows.has_value()) << o.stored().error().toStdString();
    static const QRegularExpression stored(QStringLiteral("^59 (\\d\\d|DARC)$"));
    for (const StoredLog::Row& row : *rows)
      EXPECT_TRUE(stored.match(row.received).hasMatch()) << row.call.toStdString() << " " << row.received.toStdString();
  });
}

}  // namespace
}  // namespace qy::test::desktop
