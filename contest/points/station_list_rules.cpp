// Points of club and special-event stations.

#include "contest/points/point_checks.h"
#include "contest/points/point_rule_families.h"
#include "contest/points/station_lists.h"
#include "foundation/strings/vqstrings.h"

namespace qy {
namespace {

std::int32_t qcwa(const PointInput& in) {
  std::int32_t p = 1;
  // Five characters from character 4 on are enough for 10 points; a shorter exchange gets them
  // only when the call is in kQcwa.
  if (oStrings->strCopy1(in.qso.clRSTr, 4, 5).size() == 5) p = 10;
  if (stations::inList(stations::kQcwa, in.qso.clCALL)) p = 10;
  return p;
}

std::int32_t westfalenNordQrp(const PointInput& in) {
  const QString& call = in.qso.clCALL;
  const QString& dok = in.qso.clDOK;
  std::int32_t p = 1;
  // The tests run from low to high worth and each overwrites p, so a special call with DOK "05N"
  // scores 3, and kWestfalenNord scores 6 whatever its DOK.
  if (IstSonderCallDL(call)) p = 2;
  // The length test also keeps back() from being called on an empty DOK.
  if ((dok.size() == 2 || dok.size() == 3) && dok.back() == u'N') p = 3;
  if (call == stations::kWestfalenNord) p = 6;
  return p;
}

std::int32_t westfalenNord(const PointInput& in) {
  const QString& call = in.qso.clCALL;
  std::int32_t p = 1;
  if (IstSonderCallDL(call)) p = 5;
  if (call == stations::kWestfalenNord) p = 10;
  return p;
}

}  // namespace

FamilyPoints stationListPoints(int code, const PointInput& in) {
  const QString& call = in.qso.clCALL;
  switch (code) {
    case 65:
      return stations::inList(stations::kDtc, call) ? 2 : 1;
    case 111:
      // The limit of 9 leaves out the tenth entry, so "DH0VFI" scores 1 here.
      return stations::inList(stations::kVfdb, call, 9) ? 2 : 1;
    case 107:
      return qcwa(in);
    case 50:
      return westfalenNordQrp(in);
    case 51:
      return westfalenNord(in);
    default:
      return std::nullopt;
  }
}

}  // namespace qy
