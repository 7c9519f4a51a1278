// The rescore the sessions compare the program with, on logs small enough
// to score by hand.

#include "tests/fixtures/contest_rescore.h"

#include <gtest/gtest.h>

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

TEST(Rescore, DistancesBetweenTheCentresOfLocators) {
  EXPECT_EQ(locatorDistanceKm(u"JO62QM"_s, u"JO62QM"_s), 0);
  // One subsquare north is 2.5 minutes of latitude, 0.0417 degrees times 111.12; the result is
  // rounded to the nearest km, not cut to 4.
  EXPECT_EQ(locatorDistanceKm(u"JO62QM"_s, u"JO62QN"_s), 5);  // 4.63 km
  EXPECT_EQ(locatorDistanceKm(u"JO62QM"_s, u"FN31PR"_s), 6222);
  // Small letters must give the same place as capitals, since the letters are read as offsets from
  // A.
  EXPECT_EQ(locatorDistanceKm(u"jo62qm"_s, u"JO70FD"_s), 274);
}

TEST(Rescore, DistrictsAndEntitiesPerBandWithDuplicatesPerBandAndMode) {
  const auto entity = [](const QString& call) { return call.startsWith(u'D') ? u"DL"_s : call.left(1); };
  // A01 and A02 share the letter A and bring one district; the fifth contact is new through its
  // mode, but its multiplier texts name only the band and are already counted.
  const QList<Contact> log{{u"DO1AA"_s, u"80 m"_s, u"SSB"_s, {}, u"A01"_s},
                           {u"DL2BB"_s, u"80 m"_s, u"SSB"_s, {}, u"A02"_s},
                           {u"F5DD"_s, u"80 m"_s, u"SSB"_s, {}, u"003"_s},
                           {u"DO1AA"_s, u"80 m"_s, u"SSB"_s, {}, u"A01"_s},
                           {u"DO1AA"_s, u"80 m"_s, u"CW"_s, {}, u"A01"_s},
                           {u"DL2BB"_s, u"40 m"_s, u"CW"_s, {}, u"J02"_s}};
  const Rescore r = rescore(log, darcTrainingRules(entity));
  EXPECT_EQ(r.duplicate, (QList<bool>{false, false, false, true, false, false}));
  // DO1AA earns 2 in each mode and 0 when repeated in SSB.
  EXPECT_EQ(r.points, (QList<long long>{2, 1, 1, 0, 2, 1}));
  // 80 m: DL, F and district A; 40 m: DL (J is no district).
  EXPECT_EQ(r.multipliers, 4);
  EXPECT_EQ(r.score, 7 * 4);
}

TEST(Rescore, ZonesAsNumbersAndHeadquartersPerBand) {
  const auto continent = [](const QString& call) { return call.startsWith(u'K') || call.startsWith(u'W') ? u"NA"_s : u"EU"_s; };
  // 08, 8 and 008 have to count as one zone, and 028 as the own zone 28; W3ABC is a duplicate on
  // 15 m but new on 10 m.
  const QList<Contact> log{{u"W3ABC"_s, u"15 m"_s, u"SSB"_s, {}, u"08"_s},
                           {u"K1ABD"_s, u"15 m"_s, u"SSB"_s, {}, u"8"_s},
                           {u"DL1AAA"_s, u"15 m"_s, u"SSB"_s, {}, u"028"_s},
                           {u"G3XYZ"_s, u"15 m"_s, u"SSB"_s, {}, u"27"_s},
                           {u"DA0HQ"_s, u"15 m"_s, u"SSB"_s, {}, u"DARC"_s},
                           {u"W3ABC"_s, u"15 m"_s, u"SSB"_s, {}, u"08"_s},
                           {u"W3ABC"_s, u"10 m"_s, u"SSB"_s, {}, u"008"_s}};
  const Rescore r = rescore(log, iaruHfRules(u"28"_s, u"EU"_s, continent));
  EXPECT_EQ(r.duplicate, (QList<bool>{false, false, false, false, false, true, false}));
  // Expects 5 for the other continent, 3 for another zone on the own continent, 1 for the own zone
  // and for DA0HQ, and 0 for the duplicate: 20 in all.
  EXPECT_EQ(r.points, (QList<long long>{5, 5, 1, 3, 1, 0, 5}));
  // 15 m: zones 8, 28, 27 and DARC; 10 m: zone 8.
  EXPECT_EQ(r.multipliers, 5);
  EXPECT_EQ(r.score, 20 * 5);
}

}  // namespace
}  // namespace qy::test::desktop
