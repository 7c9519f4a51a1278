/*
 * Checks the conversions between Maidenhead locators and coordinates, the distance and heading
 * between places, the position on the world map and the storing of the own position. Most tests
 * call the shared object L and compare with worked values, and a sweep over the globe checks
 * Grad2Loc against Loc2Grad. Longitudes come in two forms, signed or with a direction letter on
 * one side and counted eastward from 0 to 360 on the other, so a test has to know which form a
 * method returns. Refused input mostly zeroes the results, but the map position is left unchanged.
 */
#include <cmath>
#include <limits>

#include "foundation/settings_access.h"
#include "tests/refdata/refdata_fixture.h"

namespace qy::test {
namespace {

using Locator = RefdataTest;

// Checks at most the first six characters, so a shorter beginning, the empty text and "JO62QMxyz"
// pass. Upper case is required.
TEST_F(Locator, CheckLocPrim) {
  for (const QString& ok : {u"JO62QM"_s, u"JO62"_s, u"J"_s, QString(), u"RR99XX"_s, u"AA00AA"_s, u"JO62QMxyz"_s})
    EXPECT_TRUE(L.CheckLocPrim(ok)) << ok.toStdString();
  // Each text breaks one place: lower case, S past the last field letter R, a letter for a digit,
  // Y past the last subsquare letter X, and a slashed zero.
  for (const QString& bad : {u"jo62qm"_s, u"JS62"_s, u"JO6AQM"_s, u"JO62QY"_s, u"JO6Ø"_s})
    EXPECT_FALSE(L.CheckLocPrim(bad)) << bad.toStdString();
}

// Gathers the output values of Loc2GradEx: names with L or l concern longitude, those with B or b
// latitude. Lmd and Bmd are the minutes with their fraction, so 22 minutes 30 seconds stand as
// 22.5.
struct Place {
  int Lg, Lm, Ls, Bg, Bm, Bs;
  double gl, gb, Lmd, Bmd;
  QChar LRicht, BRicht;
  bool valid;
};

// Starts from zeroed fields and stores the return value in valid. With entf set, gl counts
// eastward from 0 to 360. Without it, a western longitude comes out positive and LRicht holds the
// side.
Place place(const ToLocator& L, const QString& loc, bool entf) {
  Place p{};
  p.valid = L.Loc2GradEx(loc, p.Lg, p.Lm, p.Ls, p.Bg, p.Bm, p.Bs, p.gl, p.gb, p.Lmd, p.Bmd, p.LRicht, p.BRicht, entf);
  return p;
}

TEST_F(Locator, LocatorToCoordinates) {
  Place p = place(L, u"jo62qm"_s, false);
  ASSERT_TRUE(p.valid);
  // The result is the centre of the subsquare. For longitude J gives 0, the digit 6 adds 12
  // degrees, Q adds 16 times 5 minutes and the half step 2.5 minutes, in total 13 degrees 22.5
  // minutes.
  EXPECT_EQ(std::make_tuple(p.Lg, p.Lm, p.Ls, p.LRicht), std::make_tuple(13, 22, 30, QChar(u'E')));
  EXPECT_EQ(std::make_tuple(p.Bg, p.Bm, p.Bs, p.BRicht), std::make_tuple(52, 31, 15, QChar(u'N')));
  EXPECT_NEAR(p.gl, 13.375, 1e-7);
  EXPECT_NEAR(p.gb, 52.5208333, 1e-7);
  EXPECT_NEAR(p.Lmd, 22.5, 1e-9);
  EXPECT_NEAR(p.Bmd, 31.25, 1e-9);

  p = place(L, u"JO62"_s, false);  // completed to JO62MM
  EXPECT_EQ(std::make_tuple(p.Lg, p.Lm, p.Ls, p.Bg, p.Bm, p.Bs), std::make_tuple(13, 2, 30, 52, 31, 15));
  p = place(L, u"JO"_s, false);  // completed to JO44XX
  // JO44XX lies just beside the middle of field JO, which is at 10 degrees east and 55 north.
  EXPECT_NEAR(p.gl, 9.9583333, 1e-7);
  EXPECT_NEAR(p.gb, 54.9791667, 1e-7);
  EXPECT_EQ(place(L, u"JO6"_s, false).gl, place(L, u"JO64MX"_s, false).gl);
  EXPECT_EQ(place(L, u"JO62Q"_s, false).gb, place(L, u"JO62QM"_s, false).gb);

  p = place(L, u"QF56OD"_s, false);
  EXPECT_EQ(p.BRicht, u'S');
  // Southern degrees carry a minus sign in addition to the letter S, while western degrees below
  // are positive.
  EXPECT_EQ(p.Bg, -33);
  EXPECT_NEAR(p.gb, -33.8541667, 1e-7);

  p = place(L, u"FN31PR"_s, true);
  EXPECT_EQ(std::make_tuple(p.LRicht, p.Lg, p.Lm), std::make_tuple(QChar(u'W'), 72, 42));
  // The place lies 72.7083 degrees west, and 360 minus that is 287.2917.
  EXPECT_NEAR(p.gl, 287.2917, 1e-4);
  EXPECT_NEAR(place(L, u"FN31PR"_s, false).gl, 72.71, 0.01);

  EXPECT_EQ(place(L, u"JO6ØQM"_s, false).gl, place(L, u"JO60QM"_s, false).gl);  // slashed zero read as 0
  EXPECT_TRUE(place(L, u"JO6ØQM"_s, false).valid);

  // The rules are stricter than those of CheckLocPrim, which accepts "J", the empty text and
  // characters after the sixth. On refusal the numbers are zero and the direction is a blank.
  for (const QString& bad : {u"J"_s, u"JO62QM1"_s, u"JS62"_s, QString()}) {
    p = place(L, bad, false);
    EXPECT_FALSE(p.valid) << bad.toStdString();
    EXPECT_EQ(std::make_tuple(p.Lg, p.Bg, p.gl, p.gb, p.LRicht), std::make_tuple(0, 0, 0.0, 0.0, QChar(u' ')));
  }

  // Preset to 1 so that the zeros after the refused locator are seen to be written.
  double lon = 1, lat = 1;
  EXPECT_TRUE(L.Loc2Grad(u"FN31PR"_s, lon, lat));
  EXPECT_NEAR(lon, 287.2917, 1e-4);
  EXPECT_FALSE(L.Loc2Grad(u"XX"_s, lon, lat));
  EXPECT_EQ(std::make_pair(lon, lat), std::make_pair(0.0, 0.0));
}

TEST_F(Locator, CoordinatesToLocator) {
  // Degrees, minutes and seconds of a locator give it back.
  for (const QString& loc : {u"JO62QM"_s, u"FN31PR"_s, u"QF56OD"_s, u"AA00AA"_s, u"RR99XX"_s, u"JJ00AA"_s, u"II99XX"_s}) {
    Place p = place(L, loc, false);
    QString back;
    // II99XX and JJ00AA have the same degrees, minutes and seconds, so just the direction letters
    // keep them apart. A southern Bg arrives here as a negative number, while the call below
    // passes 33 with S. Both are read as south.
    L.GradEx2Loc(p.Lg, p.Lm, p.Ls, p.Bg, p.Bm, p.Bs, p.LRicht, p.BRicht, back);
    EXPECT_EQ(back, loc);
    // GradEx2Loc writes to the direction passed in: the E from Loc2GradEx comes back as O.
    EXPECT_TRUE(p.LRicht == u'O' || p.LRicht == u'W');
  }

  // 33 degrees south exactly: the subsquare carries into square 7.
  QChar lr = u'E', br = u'S';
  QString loc;
  L.GradEx2Loc(151, 0, 0, 33, 0, 0, lr, br, loc);
  // Compares the latitude characters alone. 33 south is 57 degrees above the pole: five tens give
  // F, seven remain for the square, and nothing is left, which gives A.
  EXPECT_EQ(loc.mid(1, 1) + loc.mid(3, 1) + loc.mid(5, 1), u"F7A"_s);
  lr = u'?';
  br = u'?';
  L.GradEx2Loc(13, 22, 30, 90, 0, 0, lr, br, loc);
  EXPECT_EQ(std::make_pair(lr, br), std::make_pair(QChar(u'O'), QChar(u'N')));
  // The unknown directions were read as east and north. At the pole the latitude would step past
  // field R, so it is held at the top subsquare, R, 9 and X.
  EXPECT_EQ(loc, u"JR69QX"_s);

  const struct {
    double lon, lat;
    QString loc;
  } cases[] = {
      {13.375, 52.5208, u"JO62QM"_s}, {-72.7, 41.73, u"FN31PR"_s}, {151.2, -33.85, u"QF56OD"_s},
      {0, 0, u"JJ00AA"_s},            {-0.5, -0.5, u"II99SM"_s},
  };
  for (const auto& c : cases) EXPECT_EQ(L.Grad2Loc(c.lon, c.lat), c.loc) << c.lon << ' ' << c.lat;
  EXPECT_EQ(L.Grad2Loc(std::numeric_limits<double>::quiet_NaN(), 0), QString());
  EXPECT_EQ(L.Grad2Loc(1e12, 0), QString());

  int lg = -1, lm = -1, bg = -1, bm = -1;
  QChar lr2, br2;
  // A longitude beyond the date line is wrapped: -190 plus 360 is 170 east.
  L.Grad2GradMin(-190, 10.5, lg, lm, bg, bm, lr2, br2);
  EXPECT_EQ(std::make_tuple(lg, lm, lr2, bg, bm, br2), std::make_tuple(170, 0, QChar(u'O'), 10, 30, QChar(u'N')));
  L.Grad2GradMin(-72.5, -33.25, lg, lm, bg, bm, lr2, br2);
  // Unlike Loc2GradEx, this gives southern degrees without a sign, and the letter alone tells the
  // side.
  EXPECT_EQ(std::make_tuple(lg, lm, lr2, bg, bm, br2), std::make_tuple(72, 30, QChar(u'W'), 33, 15, QChar(u'S')));
  L.Grad2GradMin(5.5, std::numeric_limits<double>::infinity(), lg, lm, bg, bm, lr2, br2);
  // 33 and 15 are left over from the call before, so this check depends on the order of the calls.
  EXPECT_EQ(std::make_tuple(lg, lm, bg, bm), std::make_tuple(5, 30, 33, 15));  // stops at the latitude
}

// Places west and east of Greenwich, seconds beside a subsquare edge and
// away from the edges: each gets the subsquare it lies in, and the centre of
// that subsquare lies within half a subsquare of the place.
TEST_F(Locator, APlaceGetsTheSubsquareItLiesIn) {
  // Takes positive parts. The minus sign goes in front of the whole sum, because a negative degree
  // with positive minutes would move the place the wrong way.
  const auto dms = [](int d, int m, int s) { return d + m / 60.0 + s / 3600.0; };
  const struct {
    double lon, lat;
    // At 2 degrees 5 minutes west there is an edge between subsquares. Two seconds west of it,
    // 114.97 minutes remain within the square, and divided by 5 that is step 22, W. Two seconds
    // east, 115.03 minutes give step 23, X.
    QString loc;
  } cases[] = {
      {-0.01, 0.01, u"IJ90XA"_s},                      // 36 seconds west of Greenwich
      {-dms(0, 0, 1), 51.48, u"IO91XL"_s},
      {-dms(1, 30, 30), 50.5, u"IO90FM"_s},            // 30 seconds west of an edge
      {-dms(2, 5, 2), 48.1, u"IN88WC"_s},              // two seconds west of an edge
      {-dms(2, 4, 58), 48.1, u"IN88XC"_s},             // two seconds east of it
      {-dms(58, 25, 10), -34.6, u"GF05SJ"_s},          // south and west
      {-58.38, -34.6, u"GF05TJ"_s},
      {-dms(120, 10, 1), 37.3, u"CM97VH"_s},
      {-dms(179, 55, 30), -89.9, u"AA00AC"_s},
      {-72.7, 41.73, u"FN31PR"_s},
      {dms(13, 0, 5), 52.5, u"JO62MM"_s},
      {151.2, -33.85, u"QF56OD"_s},
  };
  for (const auto& c : cases) EXPECT_EQ(L.Grad2Loc(c.lon, c.lat), c.loc) << c.lon << ' ' << c.lat;

  // A sweep over the globe: 1/24 degree of longitude and 1/48 of latitude
  // are half a subsquare (with room for the single-precision reduction).
  for (double lon = -179.97; lon < 180; lon += 0.731) {
    // Neither step is a multiple of the subsquare size, so the points fall at changing distances
    // from the edges.
    for (double lat = -89.9; lat < 90; lat += 7.13) {
      double centreLon = 0, centreLat = 0;
      const QString loc = L.Grad2Loc(lon, lat);
      ASSERT_TRUE(L.Loc2Grad(loc, centreLon, centreLat)) << lon << ' ' << lat;
      // Loc2Grad counts eastward from 0 to 360, so western longitudes are shifted before the
      // comparison.
      const double east = lon < 0 ? lon + 360 : lon;
      ASSERT_NEAR(centreLon, east, 1 / 24.0 + 1e-5) << lon << ' ' << lat << ' ' << loc.toStdString();
      ASSERT_NEAR(centreLat, lat, 1 / 48.0 + 1e-5) << lon << ' ' << lat << ' ' << loc.toStdString();
    }
  }
}

TEST_F(Locator, DistanceAndHeadingBetweenLocators) {
  const struct {
    QString own, other;
    // One subsquare to the north is 2.5 minutes of latitude, which makes 4.63 km. The last row is
    // the same step with a slashed zero and lower case.
    double km, heading;
  } cases[] = {
      {u"JO62QM"_s, u"JO62QM"_s, 0, 0},
      {u"JO62QM"_s, u"JO62QN"_s, 4.63, 0},
      {u"JO62QM"_s, u"FN31PR"_s, 6222, 296},
      {u"JO62"_s, u"JN58"_s, 466, 198},
      {u"FN31PR"_s, u"JO62QM"_s, 6222, 47.1},
      {u"JO6ØQM"_s, u"jo60qn"_s, 4.63, 0},
  };
  for (const auto& c : cases) {
    double km = -1, heading = -1;
    EXPECT_TRUE(L.LocLoc2Entf(c.own, c.other, km, heading, u"test"_s)) << c.other.toStdString();
    // Allows a thousandth of the distance, about 6 km for 6222, but at least 0.01 km, since a
    // share of zero would leave no room at all.
    EXPECT_NEAR(km, c.km, std::max(0.01, c.km * 0.001)) << c.other.toStdString();
    EXPECT_NEAR(heading, c.heading, 0.5) << c.other.toStdString();
  }

  double km = -1, heading = -1, lon = -1;
  EXPECT_FALSE(L.LocLoc2EntfEx(u"JO62QM"_s, u"JO62QZ"_s, km, heading, lon));
  // If one locator is refused, distance, heading and longitude are set to zero, and the earlier -1
  // does not survive.
  EXPECT_EQ(std::make_tuple(km, heading, lon), std::make_tuple(0.0, 0.0, 0.0));
  EXPECT_FALSE(L.LocLoc2Entf(QString(), u"JO62QM"_s, km, heading, QString()));
  EXPECT_TRUE(L.LocLoc2EntfEx(u"JO62QM"_s, u"FN31PR"_s, km, heading, lon));
  // The longitude of the other place is in radians and counts eastward from 0.
  EXPECT_NEAR(lon, 287.2917 * M_PI / 180, 1e-5);

  // Antipodes lie beyond 20000 km: no heading.
  EXPECT_TRUE(L.LocLoc2Entf(u"JJ00AA"_s, u"AI09AX"_s, km, heading, QString()));
  // At 111.12 km per degree, which the 4.63 km above stand for, 180 degrees make about 20002 km.
  // The call still returns true, so a heading of 0 alone does not mean north.
  EXPECT_GT(km, 19990);
  EXPECT_EQ(heading, 0);
}

TEST_F(Locator, DistanceAndHeadingToPoints) {
  double km = -1, heading = -1, lon = -1;
  EXPECT_TRUE(L.LocGrad2EntfEx(u"JO62QM"_s, -72.7083, 41.7292, km, heading, lon));
  EXPECT_NEAR(km, 6222, 6);
  EXPECT_NEAR(heading, 296, 0.5);
  // Here the longitude keeps the sign the caller gave, whereas LocLoc2EntfEx above returns the
  // form from 0 to 360.
  EXPECT_NEAR(lon, -72.7083 * M_PI / 180, 1e-9);
  EXPECT_FALSE(L.LocGrad2Entf(u"XX99"_s, 0, 0, km, heading));
  EXPECT_EQ(std::make_pair(km, heading), std::make_pair(0.0, 0.0));

  // The cached sines of the own latitude change nothing.
  double first = 0, firstBeam = 0, again = 0, againBeam = 0, other = 0, otherBeam = 0;
  L.GradGrad2Entf(13.375, 52.52, -72.71, 41.74, first, firstBeam);
  L.GradGrad2Entf(13.375, 52.52, -72.71, 41.74, again, againBeam);
  // Changes the own latitude, so the cached values have to be replaced here and computed afresh
  // for the next call. These results are overwritten at once.
  L.GradGrad2Entf(0, -10, 5, 5, other, otherBeam);
  L.GradGrad2Entf(13.375, 52.52, -72.71, 41.74, other, otherBeam);
  EXPECT_NEAR(first, 6222, 6);
  EXPECT_NEAR(firstBeam, 296, 0.5);
  // Compared exactly and not within a tolerance: cached and freshly computed sines must give
  // identical numbers.
  EXPECT_EQ(std::make_pair(first, firstBeam), std::make_pair(again, againBeam));
  EXPECT_EQ(std::make_pair(first, firstBeam), std::make_pair(other, otherBeam));

  L.GradGrad2Entf(10, 50, 10, 50, km, heading);
  EXPECT_EQ(std::make_pair(km, heading), std::make_pair(0.0, 0.0));
}

TEST_F(Locator, PositionOnTheWorldMap) {
  std::uint16_t x = 7, y = 7;
  L.Loc2WeltCluster(u"JO62"_s, x, y);
  // x grows to the east and y to the south: JJ00, by the equator, has y 206, JO62 has 102 and
  // RR99XX, near the north pole, has 14.
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(std::uint16_t(319), std::uint16_t(102)));
  L.Loc2WeltCluster(u"rr99xx"_s, x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(std::uint16_t(610), std::uint16_t(14)));
  L.Loc2WeltCluster(u"JJ00"_s, x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(std::uint16_t(298), std::uint16_t(206)));
  L.Loc2WeltCluster(u"JO6Ø"_s, x, y);  // no slashed-zero reading here: unchanged
  L.Loc2WeltCluster(u"ZZ00"_s, x, y);
  // Still the values of JJ00. Refused input leaves x and y as they were, so a caller must set them
  // beforehand to notice it.
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(std::uint16_t(298), std::uint16_t(206)));
}

TEST_F(Locator, OwnPositionGoesToTheSettings) {
  struct Recorder : SettingsAccess {
    // Mutable because setOwnPosition is a const method and yet has to record what it receives.
    mutable double lon = -1, lat = -1;
    void setOwnPosition(double longitude, double latitude) const override {
      lon = longitude;
      lat = latitude;
    }
  } recorder;
  // The hook holds a pointer to a local object, so it must be taken out before the test ends. The
  // checks in between use EXPECT, which does not leave the function, and so the removal below is
  // reached.
  Hook<SettingsAccess>::install(&recorder);
  L.SetLaengeBreiteSetup(u"FN31PR"_s);
  EXPECT_NEAR(recorder.lon, 287.2917, 1e-4);
  EXPECT_NEAR(recorder.lat, 41.7292, 1e-4);
  L.SetLaengeBreiteSetup(u"kein"_s);
  // A text that is no locator stores the position 0, 0 and does not keep the earlier one.
  EXPECT_EQ(std::make_pair(recorder.lon, recorder.lat), std::make_pair(0.0, 0.0));
  Hook<SettingsAccess>::install(nullptr);
}

}  // namespace
}  // namespace qy::test
