// Points by the mode of a contact and by the shape of the worked call.

#include "contest/points/point_checks.h"
#include "contest/points/point_rule_families.h"
#include "contest/points/point_text.h"
#include "foundation/strings/vqstrings.h"

namespace qy {
namespace {

// Rheinland-Pfalz activity week.
std::int32_t rlpWoche(const PointInput& in) {
  const QString& mode = in.qso.clMode;
  std::int32_t p = 1;
  if (mode == u"FM" || mode == u"AM" || mode == u"SSB") p = 2;
  if (mode == u"CW") p = 3;
  if (in.qso.clBandcode == u'm') p *= 2;
  if (in.contestrec.SWLMode) p = 1;
  if (GleicherDOKWieEigener(in.kopf, in.qso)) p = 0;
  return p;
}

// Februar-QSO-Party: the received exchange after the report gives the
// points; a few texts and trainee or training stations give more.
std::int32_t februarParty(const PointInput& in) {
  const QString& call = in.qso.clCALL;
  const QString t = oStrings->strAb(in.qso.clRSTr, 4).left(255).trimmed();
  // Decimal digits only: a sign or a hexadecimal mark reads as no number, so
  // the 16-bit points never turn negative or huge.
  std::int32_t p = leadingPointNumber(t);
  if (t == u"XX" || t == u"xx") p = 20;
  if (t == u"00") p = 100;
  if (call.startsWith(u"DN")) p = 100;
  if (endsWithSlashT(call)) p = 100;
  return p;
}

}  // namespace

FamilyPoints modeAndCallPoints(int code, const PointInput& in) {
  const QString& mode = in.qso.clMode;
  const QString& call = in.qso.clCALL;
  switch (code) {
    case 15:
      return mode == u"SSB" ? 2 : mode == u"CW" ? 4 : 0;
    case 99: case 121:
      return mode == u"FM" ? 2 : mode == u"SSB" ? 4 : mode == u"CW" ? 6 : 1;
    case 118:
      return mode == u"CW" ? 2 : mode == u"FM" ? 5 : 1;
    case 82:
      if (GleicherDOKWieEigener(in.kopf, in.qso)) return 0;
      return mode == u"CW" ? 3 : 2;
    case 104:
      return rlpWoche(in);
    case 53:
      return call.startsWith(u"DN") ? 5 : 3;
    case 78:
      if (call.contains(u"/MM")) return 3;
      return call.contains(u"/P") || call.contains(u"/M") ? 2 : 1;
    case 117:
      return call.startsWith(u"DO") || call.startsWith(u"DN") ? 2 : 1;
    case 80:
      return februarParty(in);
    default:
      return std::nullopt;
  }
}

}  // namespace qy
