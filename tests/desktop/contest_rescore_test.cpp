// The rescore the sessions compare the program with, on logs small enough
// to score by hand.

#include "tests/fixtures/contest_rescore.h"

#include <gtest/gtest.h>

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

TEST(Rescore, DistancesBetweenTheCentresOfLocators) {
  EXPECT_EQ(locatorDistanceKm(u"JO62QM"_s, u"JO62QM"_s), 0);
  EXPECT_EQ(locatorDistanceKm(u"JO62QM"_s, u"JO62QN"_s), 5);  // 4.63 km
  EXPECT_EQ(locatorDistanceKm(u"JO62QM"_s, u"FN31PR"_s), 6222);
  EXPECT_EQ(locatorDistanceKm(u"jo62qm"_s, u"JO70FD"_s), 274);
}

TEST(Rescore, DistrictsAndEntitiesPerBandWithDuplicatesPerBandAndMode) {
  const auto entity = [](const QString& call) { return call.startsWith(u'D') ? u"DL"_s : call.left(1); };
  const QList<Contact> log{{u"DO1AA"_s, u"80 m"_s, u"SSB"_s, {}, u"A01"_s},
                           {u"DL2BB"_s, u"80 m"_s, u"SSB"_s, {}, u"A02"_s},
                           {u"F5DD"_s, u"80 m"_s, u"SSB"_s, {}, u"003"_s},
                           {u"DO1AA"_s, u"80 m"_s, u"SSB"_s, {}, u"A01"_s},
                           {u"DO1AA"_s, u"80 m"_s, u"CW"_s, {}, u"A01"_s},
                           {u"DL2BB"_s, u"40 m"_s, u"CW"_s, {}, u"J02"_s}};
  const Rescore r = rescore(log, darcTrainingRules(entity));
  EXPECT_EQ(r.duplicate, (QList<bool>{false, false, false, true, false, false}));
  EXPECT_EQ(r.points, (QList<long long>{2, 1, 1, 0, 2, 1}));
  // 80 m: DL, F and district A; 40 m: DL (J is no district).
  EXPECT_EQ(r.multipliers, 4);
  EXPECT_EQ(r.score, 7 * 4);
}

}  // namespace
}  // namespace qy::test::desktop
