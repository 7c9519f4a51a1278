/*
 * Turns locators into degrees and back, and computes distance and heading between places.
 * readLocator completes and checks a text and gives six numbers, from which Loc2GradEx works out
 * the centre and Loc2WeltCluster a map pixel. Distances from locators go through Loc2Grad and then
 * greatCircle, in radians; GradGrad2Entf calculates for itself and remembers the sine and cosine
 * of the own latitude. Depending on the method, failure shows as false, an empty text or outputs
 * left unchanged.
 */
#include "refdata/locator/locator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "foundation/settings_access.h"
#include "foundation/strings/stored_call.h"

ToLocator* oLocator = nullptr;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRad = kPi / 180;

// The six character values of a locator (letters counted from 'A', digits
// by value) after upper-casing and completion to six characters; false when
// the text has not 2 to 6 characters or a character is not allowed at its
// place. With slashedZero a 'Ø' reads as the digit 0.
bool readLocator(QStringView loc, bool slashedZero, std::array<int, 6>& value) {
  const qsizetype n = loc.size();
  if (n < 2 || n > 6) return false;
  // Completion of 2, 3, 4 and 5 characters.
  static constexpr std::u16string_view kTails[] = {u"44XX", u"4MX", u"MM", u"M"};
  // The length less 2 picks the tail: JO becomes JO44XX, JO6 becomes JO64MX, JO62 becomes JO62MM
  // and JO62Q becomes JO62QM.
  const std::u16string_view tail = n < 6 ? kTails[std::size_t(n - 2)] : std::u16string_view();
  std::array<char16_t, 6> c{};
  for (qsizetype i = 0; i < 6; ++i) {
    char16_t ch;
    if (i < n) {
      ch = loc[i].unicode();
      if (slashedZero && ch == qy::kSlashedZero) ch = u'0';
      if (ch >= u'a' && ch <= u'z') ch = char16_t(ch - 32);
    } else {
      ch = tail[std::size_t(i - n)];
    }
    c[std::size_t(i)] = ch;
  }
  for (std::size_t i = 0; i < 6; ++i) {
    // Field letters run from A to R, square digits from 0 to 9, subsquare letters from A to X. On
    // false value may be partly filled and must not be used.
    const char16_t first = i >= 2 && i < 4 ? u'0' : u'A';
    const char16_t last = i < 2 ? u'R' : i < 4 ? u'9' : u'X';
    if (c[i] < first || c[i] > last) return false;
    value[i] = c[i] - first;
  }
  return true;
}

bool allowedAt(qsizetype i, QChar ch) {
  if (i < 2) return ch >= u'A' && ch <= u'R';
  if (i < 4) return ch >= u'0' && ch <= u'9';
  return ch >= u'A' && ch <= u'X';
}

// The arccosine as the distance formulas compute it, through the
// arctangent, exact at 0 and pi.
double arcCos(double c) {
  // c must lie in -1 to 1, or the root is not a number; the callers clamp it for this. At both
  // ends the root is 0, and c / s would divide by zero.
  const double s = std::sqrt(1 - c * c);
  if (s == 0) return c > 0 ? 0 : 3.141592653589793;
  return kPi / 2 - std::atan(c / s);
}

// Distance and heading between two places given in radians; false when the
// heading cannot be computed (the distance stays).
bool greatCircle(double lat1, double lon1, double lat2, double lon2, double& Entf, double& Beam) {
  const double c =
      std::clamp(std::sin(lat1) * std::sin(lat2) + std::cos(lat1) * std::cos(lat2) * std::cos(lon2 - lon1), -1.0, 1.0);
  const double angle = arcCos(c);
  Entf = angle * 111.12 * 180 / kPi;
  Beam = 0;
  // A heading has no meaning for the same place or close to the opposite point, so it stays 0
  // there; half the globe is 180 * 111.12 = 20001.6 km.
  if (Entf > 0 && Entf < 20000) {
    const double d = std::cos(lat1) * std::sin(angle);
    if (d == 0) return false;
    const double u = std::clamp((std::sin(lat2) - std::sin(lat1) * std::cos(angle)) / d, -1.0, 1.0);
    Beam = arcCos(u) * 180 / kPi;
    // The arccosine gives 0 to 180 only, so a target to the west is mirrored: 90 becomes 270.
    if (std::sin(lon2 - lon1) < 0) Beam = 360 - Beam;
  }
  return true;
}

// Whether Trunc of v gives an Integer.
bool fitsInteger(double v) { return std::isfinite(v) && std::abs(v) < 2147483648.0; }

}  // namespace

bool ToLocator::CheckLocPrim(const QString& Loc) const {
  // The length is not judged and characters after the sixth are ignored, so J alone passes here
  // although readLocator refuses it.
  const qsizetype n = std::min<qsizetype>(Loc.size(), 6);
  for (qsizetype i = 0; i < n; ++i)
    if (!allowedAt(i, Loc[i])) return false;
  return true;
}

bool ToLocator::Loc2GradEx(const QString& Loc, int& Lg, int& Lm, int& Ls, int& Bg, int& Bm, int& Bs, double& gl,
                           double& gb, double& Lmd, double& Bmd, QChar& LRicht, QChar& BRicht, bool Entf) const {
  Lg = Lm = Ls = Bg = Bm = Bs = 0;
  gl = gb = Lmd = Bmd = 0;
  LRicht = BRicht = u' ';
  std::array<int, 6> c{};
  if (!readLocator(Loc, true, c)) return false;

  // Field A begins at 180 degrees, so the count wraps at J: JO62QM gives 20 * 9 + 180 = 360, hence
  // 0, and the digit 6 adds 12.
  Lg = 20 * c[0] + 180;
  if (Lg >= 360) Lg -= 360;
  Lg += 2 * c[2];
  Lm = 5 * c[4] + 2;
  Ls = 30;
  // A subsquare in the second degree of its square carries: Q gives 5 * 16 + 2 = 82, so 22 minutes
  // and, for JO62QM, 13 degrees.
  if (Lm > 60) {
    Lm -= 60;
    Lg += 1;
  }
  Bmd = 2.5 * c[5] + 1.25;
  Bm = int(std::trunc(Bmd));
  Bs = int(std::trunc((Bmd - std::trunc(Bmd)) * 60));
  Bg = 10 * c[1] - 90 + c[3];
  gl = Lg + Lm / 60.0 + Ls / 3600.0;
  gb = Bg + Bm / 60.0 + Bs / 3600.0;

  // The minutes were counted northward from Bg, so southern values are split again towards zero:
  // QF56 has Bg -34 and 31.25 minutes, gb is about -33.479, and this becomes -33 degrees and 28.75
  // minutes.
  if (gb < 0) {
    Bg = int(std::trunc(gb));
    Bmd = std::abs(gb - std::trunc(gb));
    Bm = int(std::trunc(Bmd * 60));
    Bs = int(std::trunc((Bmd - std::trunc(Bmd * 60) / 60) * 3600));
    Bmd *= 60;
  }
  // For FN31 gl is about 287.042 and w 72.958, so 72 degrees 57 minutes west. The parts turn
  // western whatever Entf says; only gl depends on it.
  if (gl > 180) {
    const double w = 360 - gl;
    Lg = int(std::trunc(w));
    const double r = w - std::trunc(w);
    Lm = std::abs(int(std::trunc(r * 60)));
    Ls = std::abs(int(std::trunc(r * 3600)) - Lm * 60);
    if (!Entf) gl = Lg + Lm / 60.0 + Ls / 3600.0;
    LRicht = u'W';
  } else {
    LRicht = u'E';
  }
  // Taken from gb because Bg is 0 within the first degree south of the equator and has lost its
  // sign.
  BRicht = gb < 0 ? u'S' : u'N';
  Lmd = Lm + Ls / 60.0;
  return true;
}

bool ToLocator::Loc2Grad(const QString& Loc, double& Long, double& Lat) const {
  int Lg, Lm, Ls, Bg, Bm, Bs;
  double Lmd, Bmd;
  QChar LRicht, BRicht;
  return Loc2GradEx(Loc, Lg, Lm, Ls, Bg, Bm, Bs, Long, Lat, Lmd, Bmd, LRicht, BRicht, true);
}

void ToLocator::GradEx2Loc(int Lg, int Lm, int Ls, int Bg, int Bm, int Bs, QChar& LRicht, QChar& BRicht,
                           QString& Loc) const {
  // Wide integers: no input can overflow the arithmetic below.
  long long lg = Lg, lm = Lm, ls = Ls, bg = Bg, bm = Bm, bs = Bs;
  // Latitude 90 would give 'J' + 9 = 'S', past the last field letter R, so the poles are moved
  // just inside their fields.
  if (bg == 90 || bg == -90) {
    bg = bg > 0 ? 89 : -89;
    bm = 59;
    bs = 59;
  }
  if (LRicht == u'E' || lg >= 180 || (LRicht != u'O' && LRicht != u'W')) LRicht = u'O';
  if (BRicht != u'N' && BRicht != u'S') BRicht = u'N';
  if (LRicht == u'W' && lg < 180) {
    // 360 degrees less the western longitude: the seconds borrow a minute
    // as the minutes borrow a degree.
    lg = 360 - lg;
    // For 72 degrees 57 minutes 30 seconds west this gives 60 - 57 - 1 = 2 minutes and 30 seconds,
    // and lg goes from 288 to 287.
    lm = 60 - lm - (ls > 0 ? 1 : 0);
    ls = 60 - ls;
    if (lm > 0 || ls > 0) lg -= 1;
  }
  if (BRicht == u'S' && bg > 0) bg = -bg;
  const bool south = bg < 0 || (bg == 0 && BRicht == u'S');

  long long c1 = lg >= 180 ? 'A' + (lg - 180) / 20 : 'J' + lg / 20;
  // Southern fields count down from I: bg -33 gives 'I' - 3 = 'F', and below (-33 + 89) % 10 = 6
  // is the digit counted from the field's southern edge.
  long long c2 = south ? 'I' + bg / 10 : 'J' + bg / 10;
  long long c3 = '0' + (std::llabs(lg) % 20) / 2;
  long long c4 = south ? '0' + (bg + 89) % 10 : '0' + bg % 10;
  const long long m = lg % 2 != 0 ? lm + 60 : lm;
  long long c5 = 'A' + m / 5;
  double x = double(bm) + double(bs) / 60;
  if (south) x = 60 - x;
  long long c6 = 'A' + (long long)(std::trunc(x / 2.5));

  // Exact borders overflow: 10 degrees south gives x = 60 and c6 = 'Y', which becomes 'A'; c4 then
  // passes 9 and becomes 0, and c2 moves from 'H' to 'I'. Letters are carried before digits
  // because their carry can push the digit over.
  if (c6 > 'X') {
    c6 -= 24;
    ++c4;
  }
  if (c5 > 'X') {
    c5 -= 24;
    ++c3;
  }
  if (c4 > '9') {
    c4 -= 10;
    ++c2;
  }
  if (c3 > '9') {
    c3 -= 10;
    ++c1;
  }
  Loc.clear();
  for (long long c : {c1, c2, c3, c4, c5, c6}) Loc += QChar(char16_t(c));
}

QString ToLocator::Grad2Loc(double lon, double lat) const {
  if (!fitsInteger(lon) || !fitsInteger(lat)) return QString();
  const double l = float(lon);
  const double b = float(lat);
  // Tested again because rounding to float can reach the limit: 2147483647 becomes 2147483648.
  if (!fitsInteger(l) || !fitsInteger(b)) return QString();
  QChar LRicht = l < 0 ? u'W' : u'E';
  QChar BRicht = b < 0 ? u'S' : u'N';
  // Whole degrees, minutes and seconds of a positive value.
  auto split = [](double v, int& g, int& m, int& s) {
    g = int(std::trunc(v));
    const double f = (v - std::trunc(v)) * 60;
    m = int(std::trunc(f));
    s = int(std::trunc((f - std::trunc(f)) * 60));
  };
  int Lg, Lm, Ls, Bg, Bm, Bs;
  split(std::abs(l), Lg, Lm, Ls);
  split(std::abs(b), Bg, Bm, Bs);
  QString Loc;
  GradEx2Loc(Lg, Lm, Ls, Bg, Bm, Bs, LRicht, BRicht, Loc);
  return Loc;
}

void ToLocator::Grad2GradMin(double lon, double lat, int& lg2, int& lm2, int& bg2, int& bm2, QChar& lr2,
                             QChar& br2) const {
  if (lon < -180) lon += 360;
  if (lon > 180) lon -= 360;
  lr2 = lon < 0 ? u'W' : u'O';
  lon = std::abs(lon);
  br2 = lat < 0 ? u'S' : u'N';
  lat = std::abs(lat);
  if (!fitsInteger(lon)) return;
  lg2 = int(std::trunc(lon));
  lm2 = int(std::trunc((lon - std::trunc(lon)) * 60));
  if (!fitsInteger(lat)) return;
  bg2 = int(std::trunc(lat));
  bm2 = int(std::trunc((lat - std::trunc(lat)) * 60));
}

bool ToLocator::LocLoc2EntfEx(const QString& EigLoc, const QString& GegLoc, double& Entf, double& Beam,
                              double& Laenge) const {
  Entf = Beam = Laenge = 0;
  double lon1, lat1, lon2, lat2;
  if (!Loc2Grad(EigLoc, lon1, lat1) || !Loc2Grad(GegLoc, lon2, lat2)) return false;
  Laenge = lon2 * kRad;
  return greatCircle(lat1 * kRad, lon1 * kRad, lat2 * kRad, lon2 * kRad, Entf, Beam);
}

bool ToLocator::LocLoc2Entf(const QString& EigLoc, const QString& GegLoc, double& Entf, double& Beam,
                            const QString&) const {
  double Laenge;
  return LocLoc2EntfEx(EigLoc, GegLoc, Entf, Beam, Laenge);
}

bool ToLocator::LocGrad2EntfEx(const QString& EigLoc, double lon, double lat, double& Entf, double& Beam,
                               double& Laenge) const {
  Entf = Beam = Laenge = 0;
  double lon1, lat1;
  if (!Loc2Grad(EigLoc, lon1, lat1)) return false;
  Laenge = lon * kRad;
  return greatCircle(lat1 * kRad, lon1 * kRad, lat * kRad, lon * kRad, Entf, Beam);
}

bool ToLocator::LocGrad2Entf(const QString& EigLoc, double lon, double lat, double& Entf, double& Beam) const {
  double Laenge;
  return LocGrad2EntfEx(EigLoc, lon, lat, Entf, Beam, Laenge);
}

void ToLocator::GradGrad2Entf(double eigLaenge, double eigBreite, double lon, double lat, double& Entf,
                              double& Beam) {
  const double phi0 = eigBreite * kRad;
  // The sine and cosine are computed anew only when the own latitude changes, which saves work
  // over many places seen from one station. The members' starting values already fit latitude 0.
  if (phi0 != memoBreite_) {
    memoBreite_ = phi0;
    memoCos_ = std::cos(phi0);
    memoSin_ = std::sin(phi0);
  }
  const double phi = lat * kRad;
  const double h = lon * kRad - eigLaenge * kRad;
  const double c = std::clamp(std::cos(phi) * memoCos_ * std::cos(h) + memoSin_ * std::sin(phi), -1.0, 1.0);
  const double angle = std::acos(c);
  Entf = angle * 6366.7070194937074956;
  Beam = 0;
  if (Entf > 0 && Entf < 20000) {
    const double o = std::clamp((std::sin(phi) - memoSin_ * c) / (memoCos_ * std::sin(angle)), -1.0, 1.0);
    Beam = std::acos(o) * 57.295779513082320877;
    if (std::sin(h) < 0) Beam = 360 - Beam;
  }
}

void ToLocator::Loc2WeltCluster(const QString& Loc, std::uint16_t& xw, std::uint16_t& yw) const {
  // Per field letter: the width a and west edge b of a longitude field, the
  // south edge e and height f of a latitude field, in pixels.
  static constexpr struct {
    int a, b, e, f;
  } kFields[18] = {
      {22, 604, 397, 0},  {38, 10, 395, 29},  {37, 48, 366, 31},  {36, 85, 335, 33},  {36, 121, 302, 24},
      {36, 157, 278, 18}, {35, 193, 260, 18}, {34, 228, 242, 18}, {36, 262, 224, 18}, {36, 298, 206, 18},
      {36, 334, 188, 18}, {36, 370, 170, 18}, {35, 406, 152, 23}, {36, 441, 129, 22}, {35, 477, 107, 24},
      {34, 512, 83, 30},  {34, 546, 53, 37},  {34, 580, 14, 0},
  };
  std::array<int, 6> c{};
  if (!readLocator(Loc, false, c)) return;
  const auto& lon = kFields[c[0]];
  const auto& lat = kFields[c[1]];
  // JO62 gives 298 + 36 * 6 / 10 = 319 and 107 - 24 * 2 / 10 = 102, cut to whole pixels; y falls
  // towards the north.
  xw = std::uint16_t(std::trunc(lon.a * c[2] / 10.0 + lon.b));
  yw = std::uint16_t(std::trunc(lat.e - lat.f * c[3] / 10.0));
}

void ToLocator::SetLaengeBreiteSetup(const QString& Loc) const {
  double Long = 0;
  double Lat = 0;
  Loc2Grad(Loc, Long, Lat);
  qy::Hook<qy::SettingsAccess>::get().setOwnPosition(Long, Lat);
}
