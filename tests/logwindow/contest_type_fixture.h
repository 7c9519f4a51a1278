#pragma once
// Fixture of the tests over every contest type of the rule set, the type
// (or the type and one of its categories) being the test's parameter: the
// log model fixture with the prefix tables of stations from many
// countries, a new log of the type as the configuration stores one (own
// call, DOK and locator, the category, the counts in the header's extra
// record) with the rules of the contest in that category, and the
// generated road through it.

#include <string>
#include <vector>

#include "contest/rules/contest_blocks.h"
#include "contest/rules/contest_fkt.h"
#include "contest/rules/contest_rule_loader.h"
#include "foundation/foundation_layer.h"
#include "foundation/services/service_layers.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "tests/fixtures/prefix_fixture.h"
#include "tests/fixtures/test_support.h"
#include "tests/logwindow/log_model_fixture.h"
#include "tests/logwindow/road_run.h"
#include "tests/logwindow/road_shrinking.h"

namespace qy::test {

// A contest type and one of its categories (the header's Teilnahmeart,
// 1 to 20), and whether the category keeps a listener log.
struct ContestCategory {
  char16_t typ = 0;
  std::uint8_t kategorie = 1;
  bool listener = false;
};

// Every category of every contest type of the rule set, in the order of
// the list; a type without categories once, as category 1. With the
// environment variable ORVO_ROAD_FIRST_CATEGORIES set (under the
// sanitizers, where a road takes five times as long) only the first
// category of each type and the listener categories.
std::vector<ContestCategory> contestCategories();

// The type and category a test's parameter names: a type alone stands for
// its first category.
inline char16_t contestTypeOf(char16_t typ) { return typ; }
inline char16_t contestTypeOf(const ContestCategory& c) { return c.typ; }
inline std::uint8_t categoryOf(char16_t) { return 1; }
inline std::uint8_t categoryOf(const ContestCategory& c) { return c.kategorie; }

template <class Param>
class ContestTypeTestOf : public LogModelTest, public ::testing::WithParamInterface<Param> {
 protected:
  ContestTypeTestOf() {
    for (const QString& file : {u"prefix_tables.txt"_s, u"prefix_tables_alps.txt"_s, u"prefix_tables_world.txt"_s})
      EXPECT_TRUE(loadPrefixFixture(file));
    newLog();
    rules = module.rec;
  }

  char16_t typ() const { return contestTypeOf(this->GetParam()); }
  std::uint8_t kategorie() const { return categoryOf(this->GetParam()); }

  // A new log of the contest type in the category, on which the facade
  // stands.
  void newLog() {
    const std::uint8_t category = kategorie();
    logNumber = addHeader(typ(), [category](TContestKopf& k) {
      setShortText(k.Name, u"Test-Contest"_s);
      setShortText(k.Call, u"DL1ABC"_s);
      setShortText(k.DOK, u"D01"_s);
      setShortText(k.MLOC, u"JO62QM"_s);
      k.Teilnahmeart = category;
      k.kqslw = 'N';
      k.NutzeZus.setRaw(255);
    });
    addExtras(logNumber);
    openLog(logNumber);
    oContestFkt->InitContestRec(module.rec, module.kopf, QChar(typ()), false, 1);
  }

  // The road of about `contacts` typed contacts, its seed made of
  // seedBase, the contest type and the category.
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
  // The seed of the road: base (or the one the environment variable
  // ORVO_ROAD_SEED gives, to try other roads) plus the type's code, and
  // 256 for each category after the first.
  quint32 seed(quint32 base) const {
    return (qEnvironmentVariableIsSet("ORVO_ROAD_SEED") ? quint32(qEnvironmentVariableIntValue("ORVO_ROAD_SEED"))
                                                        : base) +
           typ() + 256 * (kategorie() - 1);
  }

  // "contest type 117 "DARC-Ausbildungscontest", category 2 "SWL"
  // (listener log), seed 1373" for messages.
  QString named(quint32 seedBase) const {
    const QString category = rules.Kategorien[kategorie()].s;
    return u"contest type %1 \"%2\", category %3%4%5, seed %6"_s.arg(int(typ()))
        .arg(rules.Druckcaption.isEmpty() ? u"(no title)"_s : rules.Druckcaption)
        .arg(kategorie())
        .arg(category.isEmpty() ? QString() : u" \""_s + category + u'"')
        .arg(rules.SWLMode ? u" (listener log)"_s : QString())
        .arg(seed(seedBase));
  }

  // The contest's rules as the log opened with them.
  TContestRec rules;
  RoadScript road;
  RecordingView recountView;
};

using ContestTypeTest = ContestTypeTestOf<char16_t>;

// The name of a test of a contest type: its code.
inline std::string contestTypeCode(const ::testing::TestParamInfo<char16_t>& info) {
  return std::to_string(int(info.param));
}

// The name of a test of a category: "<type>_<category>".
inline std::string contestCategoryName(const ::testing::TestParamInfo<ContestCategory>& info) {
  return std::to_string(int(info.param.typ)) + '_' + std::to_string(int(info.param.kategorie));
}

inline std::vector<ContestCategory> contestCategories() {
  // The rules read the settings; the list is made before any test runs.
  TempDataFolder data;
  services::ServicesScope scope{{&foundationLayer, &refdataLayer, &settingsLayer}};
  const bool every = !qEnvironmentVariableIsSet("ORVO_ROAD_FIRST_CATEGORIES");
  std::vector<ContestCategory> list;
  for (const char16_t typ : contestBlockCodes()) {
    TContestKopf header;
    zeroRecord(header);
    TContestRec rec;
    for (std::uint8_t k = 1; k <= 20; ++k) {
      header.Teilnahmeart = k;
      fillContestRec(rec, header, QChar(typ), 1);
      if (k > 1 && rec.Kategorien[k].s.trimmed().isEmpty()) break;
      if (every || k == 1 || rec.SWLMode) list.push_back({typ, k, rec.SWLMode});
    }
  }
  return list;
}

}  // namespace qy::test
