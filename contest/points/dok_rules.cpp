// Points by the own DOK and by the DOK and district bonus lists of the rule
// record.

#include <algorithm>

#include "contest/points/point_checks.h"
#include "contest/points/point_rule_families.h"
#include "contest/points/station_lists.h"

namespace qy {
namespace {

bool bonus(const PointInput& in) {
  return DOKInPunkteListe(in.contestrec, in.qso) || DistriktInPunkteListe(in.contestrec, in.qso);
}

// Kinds 2 and 3 score the distance, the others a fixed value. The own DOK gives 0 except in kind
// 4, where it still gives 1 against 2 for others.
std::int32_t badenWuerttemberg(const PointInput& in) {
  const bool eigenerDok = GleicherDOKWieEigener(in.kopf, in.qso);
  switch (in.kopf.Teilnahmeart) {
    case 2: case 3:
      return eigenerDok ? 0 : in.qso.clkm;
    case 4:
      return eigenerDok ? 1 : 2;
    default:
      return eigenerDok ? 0 : 1;
  }
}

// Bayern-Ost and Köln-Aachen: a station of the own DOK counts once.
std::int32_t ownDokOnce(const PointInput& in) {
  // The own DOK is tested first, so the log is searched only for contacts where the answer
  // matters.
  if (GleicherDOKWieEigener(in.kopf, in.qso) && in.queries.DOKSchonGearbeitet()) return 0;
  return 1;
}

std::int32_t brandenburgBerlin(const PointInput& in) {
  if (in.contestrec.SWLMode) return 1;
  const int kind = in.kopf.Teilnahmeart;
  // Only kinds 1 and 4 depend on the bonus lists; every other kind gets 3 points for each contact,
  // unless SWLMode has already settled it at 1.
  if (kind == 1 || kind == 4) return bonus(in) ? 3 : 1;
  return 3;
}

std::int32_t schwaben(const PointInput& in) {
  if (!bonus(in)) return 1;
  const QString& call = in.qso.clCALL;
  // The bonus alone gives 5, and one of these marks raises it to 10. The length test guards
  // call[1]: "DN1ABC" has N in second place and counts, while a one-letter call is not indexed
  // past its end.
  const bool besonders = IstSonderCallDL(call) || (call.size() >= 2 && call[1] == u'N') || endsWithSlashT(call) ||
                         in.qso.clDOK == u"Z30" || stations::inList(stations::kSchwaben, call);
  return besonders ? 10 : 5;
}

std::int32_t saar(const PointInput& in) {
  if (GleicherDOKWieEigener(in.kopf, in.qso)) return 0;
  if (!bonus(in)) return 1;
  const QString& call = in.qso.clCALL;
  // The || binds before the ?:, so either test gives 3. A listed call without the bonus never gets
  // here and stays at 1.
  return stations::inList(stations::kSaar, call) || IstSonderCallDL(call) ? 3 : 2;
}

std::int32_t vfdb(const PointInput& in) {
  const QString& call = in.qso.clCALL;
  const QString& dok = in.qso.clDOK;
  // The order decides: both call lists come before the own DOK, so a listed station of the own DOK
  // still gets 10 or 5 and not 0.
  if (stations::inList(stations::kVfdb, call)) return 10;
  if (stations::inList(stations::kVfdbWeitere, call)) return 5;
  if (GleicherDOKWieEigener(in.kopf, in.qso)) return 0;
  if (DistriktInPunkteListe(in.contestrec, in.qso)) return 5;
  const auto& erlaubt = in.contestrec.DOKMultiErlaubtArray;
  // An empty DOK is kept out, as it would match an empty entry of the array.
  if (!dok.isEmpty() && std::find(erlaubt.begin(), erlaubt.end(), dok) != erlaubt.end()) return 5;
  return 1;
}

// Nord-Contest: the locator ring, plus a bonus for a listed special DOK.
std::int32_t nord(const PointInput& in) {
  const QString& loc = in.qso.clLOC;
  // With fewer than four characters in either locator the ring part is 0, but the bonus below can
  // still be added.
  std::int32_t p = loc.size() > 3 && in.eigLoc.size() > 3 ? LocatorRing(in.eigLoc, loc) : 0;
  const QString& dok = in.qso.clDOK;
  // A DOK of three characters is special only when it is not a regular one; two, four or more
  // characters always count, none or one never. With a ring value of 3, a listed special DOK gives
  // 13.
  const bool sonderDok = dok.size() == 3 ? !isRegularDok(dok) : dok.size() >= 2;
  if (sonderDok && DOKInPunkteListe(in.contestrec, in.qso)) p += 10;
  return p;
}

}  // namespace

// These are the codes dokPoints sends to ownDokOnce, the one rule here that searches the log; both
// places must name the same codes.
bool dokPointsReadTheLog(int code) { return code == 85 || code == 75; }

FamilyPoints dokPoints(int code, const PointInput& in) {
  switch (code) {
    case 66:
      return badenWuerttemberg(in);
    case 70:
      if (GleicherDOKWieEigener(in.kopf, in.qso)) return 0;
      return in.kopf.Teilnahmeart == 3 || in.kopf.Teilnahmeart == 4 ? in.qso.clkm : 1;
    case 85: case 75:
      return ownDokOnce(in);
    case 86:
      return bonus(in) ? 3 : 1;
    case 67:
      return brandenburgBerlin(in);
    case 81:
      return schwaben(in);
    case 100:
      return saar(in);
    case 89:
      return vfdb(in);
    case 101:
      return nord(in);
    case 103:
      // The own DOK gives 0 here even when nord would add the bonus.
      return GleicherDOKWieEigener(in.kopf, in.qso) ? 0 : nord(in);
    case 73: case 108:
      return in.qso.clDOK.startsWith(u'I') && IstSonderCallDL(in.qso.clCALL) ? 2 : 1;
    default:
      // No value means that the code belongs to no rule here, which differs from a contact worth 0
      // points.
      return std::nullopt;
  }
}

}  // namespace qy
