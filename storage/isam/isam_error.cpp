/*
 * Keeps the engine's error state in process-wide globals. recordOSFailure notes a failed system
 * call but leaves IsamSuccess alone; only fail turns it false, so a caller that wants both must
 * call both.
 */
#include "storage/isam/isam_error.h"

bool IsamSuccess = true;
std::int32_t IsamErrorNr = 0;
std::uint16_t IsamOSOperation = 0;
std::int32_t IsamOSError = 0;
std::uint16_t IsamLastOSOperation = 0;
std::int32_t IsamLastOSError = 0;

int IsamErrorClass() { return qy::isam::errorClassOf(IsamErrorNr); }

namespace qy::isam {

int errorClassOf(std::int32_t nr) {
  switch (nr) {
    case 0:
      return 0;
    case 9903:
    case 10410:
      return 1;
    case 9900:
    case 10065:
    case 10110:
    case 10306:
    case 10330:
    case 10332:
    case 10335:
    case 10355:
    case 10360:
    case 10390:
    case 10397:
    case 10399:
      return 2;
    default:
      break;
  }
  // Numbers the switch did not settle come here: 10205 gives 1, 10005 gives 3, and 10010, just
  // past the second range, gives 4.
  if (nr >= 10200 && nr <= 10299) return 1;
  if (nr >= 10001 && nr <= 10009) return 3;
  return 4;
}

void clearError() {
  IsamSuccess = true;
  IsamErrorNr = 0;
  IsamOSOperation = 0;
  IsamOSError = 0;
}

void fail(std::int32_t nr) {
  IsamSuccess = false;
  IsamErrorNr = nr;
}

void recordOSFailure(OSOperation op, std::int32_t code) {
  IsamLastOSOperation = op;
  IsamLastOSError = code;
  if (IsamOSOperation == 0) {
    IsamOSOperation = op;
    IsamOSError = code;
  }
}

ErrorStatePeek::ErrorStatePeek()
    : success_(IsamSuccess),
      nr_(IsamErrorNr),
      osOperation_(IsamOSOperation),
      osError_(IsamOSError) {}

void ErrorStatePeek::restoreIfSucceeded() const {
  // After a failure the new error stays for the caller to read.
  if (!IsamSuccess) return;
  IsamSuccess = success_;
  IsamErrorNr = nr_;
  IsamOSOperation = osOperation_;
  IsamOSError = osError_;
}

}  // namespace qy::isam
