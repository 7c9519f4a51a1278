#pragma once
// Fixture of the tests over every contest type of the rule set, the type
// being the test's parameter: the log model fixture with the prefix tables
// of stations from many countries, a new log of the type as the
// configuration stores one (own call, DOK and locator, the first category,
// the counts in the header's extra record) with the contest's own rules,
// and the generated road through it.

#include <string>

#include "contest/rules/contest_fkt.h"
#include "tests/fixtures/prefix_fixture.h"
#include "tests/logwindow/log_model_fixture.h"
#include "tests/logwindow/road_run.h"
#include "tests/logwindow/road_shrinking.h"

namespace qy::test {

class ContestTypeTest : public LogModelTest, public ::testing::WithParamInterface<char16_t> {
 protected:
  ContestTypeTest() {
    for (const QString& file : {u"prefix_tables.txt"_s, u"prefix_tables_alps.txt"_s, u"prefix_tables_world.txt"_s})
      EXPECT_TRUE(loadPrefixFixture(file));
    newLog();
    rules = module.rec;
  }

  // A new log of the contest type, on which the facade stands.
  void newLog() {
    logNumber = addHeader(GetParam(), [](TContestKopf& k) {
      setShortText(k.Name, u"Test-Contest"_s);
      setShortText(k.Call, u"DL1ABC"_s);
      setShortText(k.DOK, u"D01"_s);
      setShortText(k.MLOC, u"JO62QM"_s);
      k.Teilnahmeart = 1;
      k.kqslw = 'N';
      k.NutzeZus.setRaw(255);
    });
    addExtras(logNumber);
    openLog(logNumber);
    oContestFkt->InitContestRec(module.rec, module.kopf, QChar(GetParam()), false, 1);
  }

  // The road of about `contacts` typed contacts, its seed made of
  // seedBase and the contest type.
  void makeRoad(int contacts, quint32 seedBase) { road = generateRoad(rules, contacts, seed(seedBase)); }
  // The road run through the log (claimedScore as for RoadRun::run).
  RoadOutcome runRoad(const std::function<QString(std::int32_t log)>& claimedScore = {}) {
    return RoadRun(module, view, recountView, logNumber, now).run(road, claimedScore);
  }
  // The shortest road found on which the figure differs, made to differ
  // by a step of the kind, each try in a new log; and the steps of that
  // road in words.
  QStringList shortestRoad(Figure figure, RoadStep::Kind kind) {
    const auto run = [&](const RoadScript& r) {
      newLog();
      return RoadRun(module, view, recountView, logNumber, now).run(r);
    };
    const RoadScript shortest = shrunkRoad(road, [&](const RoadScript& r) {
      return run(r).differences.count({figure, kind}) > 0;
    });
    return run(shortest).done;
  }
  // The seed of the type's road: base (or the one the environment variable
  // ORVO_ROAD_SEED gives, to try other roads) plus the type's code.
  quint32 seed(quint32 base) const {
    return (qEnvironmentVariableIsSet("ORVO_ROAD_SEED") ? quint32(qEnvironmentVariableIntValue("ORVO_ROAD_SEED"))
                                                        : base) +
           GetParam();
  }

  // "contest type 117 "DARC-Ausbildungscontest", seed 1117" for messages.
  QString named(quint32 seedBase) const {
    return u"contest type %1 \"%2\", seed %3"_s.arg(int(GetParam()))
        .arg(rules.Druckcaption.isEmpty() ? u"(no title)"_s : rules.Druckcaption)
        .arg(seed(seedBase));
  }

  // The contest's rules as the log opened with them.
  TContestRec rules;
  RoadScript road;
  RecordingView recountView;
};

// The name of a test of a contest type: its code.
inline std::string contestTypeCode(const ::testing::TestParamInfo<char16_t>& info) {
  return std::to_string(int(info.param));
}

}  // namespace qy::test
