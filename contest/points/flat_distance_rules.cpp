// Flat points per contact, the distance, and the distance on some bands or
// for some participation kinds.

#include "contest/points/point_checks.h"
#include "contest/points/point_rule_families.h"

namespace qy {
namespace {

bool onVhfUhf(const ScoredContact& qso) { return qso.clBandcode == u'k' || qso.clBandcode == u'l'; }

// IARU-Region-1 50/70 MHz: the fixed and portable kinds score a contact in
// the own square flat.
std::int32_t iaru50(const PointInput& in) {
  const int kind = in.kopf.Teilnahmeart;
  const bool quadratKinds = kind == 4 || kind == 5 || kind == 6 || kind == 9 || kind == 10;
  const QString& loc = in.qso.clLOC;
  if (quadratKinds && loc.size() >= 4 && loc.left(4) == in.eigLoc.left(4)) return 50;
  return in.qso.clkm;
}

// DN-Start 10m beginners: trainee and training stations multiply the
// distance.
std::int32_t dnStart(const PointInput& in) {
  const QString& call = in.qso.clCALL;
  const std::int32_t k = in.qso.clkm == 0 ? 1 : in.qso.clkm;
  std::int32_t p = k;
  if (call.startsWith(u"DN")) p = 3 * k;
  if (endsWithSlashT(call)) p = 3 * k;
  if (call.startsWith(u"DN9")) p = 5 * k;
  return p;
}

}  // namespace

FamilyPoints flatAndDistancePoints(int code, const PointInput& in) {
  const int kind = in.kopf.Teilnahmeart;
  const std::int32_t km = in.qso.clkm;
  switch (code) {
    case 3: case 10: case 16: case 22: case 33: case 46: case 49: case 76: case 83:
    case 84: case 88: case 97: case 98: case 102: case 110: case 114: case 116:
      return 1;
    case 68:
      return 2;
    case 12: case 14: case 18: case 56: case 106: case 109:
      return km;
    case 17:
      return iaru50(in);
    case 74: case 79:
      return onVhfUhf(in.qso) ? km : 1;
    case 71:
      return kind == 5 || kind == 6 ? km : 1;
    case 112:
      return kind == 3 ? km : 1;
    case 69:
      return in.qso.clCont == u"EU" ? km : 0;
    case 23:
      return dnStart(in);
    default:
      return std::nullopt;
  }
}

}  // namespace qy
