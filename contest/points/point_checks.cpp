/*
 * Answers yes-or-no questions about calls and DOKs and measures how far apart two locator squares
 * lie, for the point rules to turn into scores. The functions keep no state. Lengths are tested
 * before characters are indexed, so empty texts end in false or 0.
 */
#include "contest/points/point_checks.h"

#include <algorithm>
#include <cstdlib>

#include "contest/points/point_text.h"
#include "foundation/records/record_types.h"

namespace {

// The one special-event station that the call pattern does not catch.
constexpr char16_t kSpecialCall[] = u"DM50SK";

}  // namespace

bool IstSonderCallDL(const QString& call) {
  if (call == QStringView(kSpecialCall)) return true;
  if (call.size() < 3 || call[0] != u'D') return false;
  const QChar second = call[1];
  if (call[2] == u'0' && QStringView(u"ACFKLNO").contains(second)) return true;
  if (second == u'Q' || second == u'R') return true;
  // A four-character call from DA to DR counts whatever its digit: "DF1A" is special, "DF1AB" is
  // not.
  return call.size() == 4 && second >= u'A' && second <= u'R';
}

bool EigeneStationDL(const TContestKopf& kopf) {
  const QString call = qy::shortText(kopf.Call);
  if (call.size() >= 2 && call[0] == u'D') {
    const QChar second = call[1];
    // DI and DS to DZ fail here but can still count as German through a regular DOK below.
    if ((second >= u'A' && second <= u'H') || (second >= u'J' && second <= u'R')) return true;
  }
  return qy::isRegularDok(qy::shortText(kopf.DOK));
}

bool GleicherDOKWieEigener(const TContestKopf& kopf, const qy::ScoredContact& qso) {
  const QString eigenerDok = qy::shortText(kopf.DOK);
  // Without the empty test, a header without a DOK would match each contact that has none.
  return !eigenerDok.isEmpty() && qso.clDOK == eigenerDok;
}

bool DOKInPunkteListe(const TContestRec& contestrec, const qy::ScoredContact& qso) {
  const auto& liste = contestrec.DOKPunkteArray;
  return std::any_of(liste.begin(), liste.end(),
                     [&](const QString& dok) { return !dok.isEmpty() && dok == qso.clDOK; });
}

bool DistriktInPunkteListe(const TContestRec& contestrec, const qy::ScoredContact& qso) {
  const QString& dok = qso.clDOK;
  if (dok.size() != 3 || !qy::isAsciiDigit(dok[1]) || !qy::isAsciiDigit(dok[2])) return false;
  const auto& liste = contestrec.DistriktPunkteArray;
  return std::any_of(liste.begin(), liste.end(), [&](QChar d) { return d != QChar(0) && d == dok[0]; });
}

std::int32_t LocatorRing(const QString& eigLoc, const QString& locator) {
  if (eigLoc.size() < 4 || locator.size() < 4) return 0;
  // A square as a point on a grid of ten squares per field in either
  // direction, so that a field boundary continues the count.
  auto x = [](const QString& loc) { return 10 * loc[0].unicode() + (loc[2].unicode() - u'0'); };
  auto y = [](const QString& loc) { return 10 * loc[1].unicode() + (loc[3].unicode() - u'0'); };
  // The larger axis distance decides, so diagonal neighbours share a ring with direct ones: "JO90"
  // and "KO00" differ by 1 in x and 0 in y, which gives ring 2.
  return std::max(std::abs(x(eigLoc) - x(locator)), std::abs(y(eigLoc) - y(locator))) + 1;
}

namespace qy {

bool isPortableCall(const QString& call) {
  // "/am" needs its own entry because it does not contain "/m", whereas "/mm" is already caught by
  // "/m".
  for (const char16_t* mark : {u"/p", u"/P", u"/m", u"/M", u"/mm", u"/MM", u"/am", u"/AM"})
    if (call.contains(QStringView(mark))) return true;
  return false;
}

bool isRegularDok(const QString& dok) {
  return dok.size() == 3 && dok[0] >= u'A' && dok[0] <= u'Z' && isAsciiDigit(dok[1]) && isAsciiDigit(dok[2]);
}

bool endsWithSlashT(const QString& call) {
  const qsizetype at = call.indexOf(u"/T");
  // The first test matters for a one-character call, where size() - 2 is -1, the same value
  // indexOf gives for no match.
  return at >= 0 && at == call.size() - 2;
}

}  // namespace qy
