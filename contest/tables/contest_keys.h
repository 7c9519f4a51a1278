#pragma once
// The sort keys of the contest QSO tables. Key k orders and searches by the
// column list of entry k-1; the import table has the first 18 of them.

#include <QList>

#include "contest/records/enum_contest.h"
#include "storage/table/datbase.h"

namespace qy {

// Numbers of the QSO keys that the searches use.
enum ContestQSOKey : int {
  keyDatumZeit = 1,
  keyCallDatumZeit = 2,
  keyLocDatumZeit = 3,
  keyNummer = 4,
  keyDXCC = 5,
  keyCall = 6,
  keySel = 7,
  keyBandcodeBandNrIntern = 8,
  keyBandcodeCallMode = 9,
  keyBandcodeDXCC = 10,
  keyBandcodeBandNrDesc = 11,
  keyBandcodeBandNrInternDesc = 12,
  keyLfdNummer = 13,
  keyBandcodeDistrict = 14,
  keyBandcodeSDOK = 15,
  keyDistrictSDOK = 16,
  keyBandcodeSD = 17,
  keyDOK = 18,
  keyCMulti = 19,
  keyCall2 = 20,
  keyBandcodeDOK = 21,
  keyBandcodePrefix = 22,
  keyBandcodeLoc = 23,
  keyModeNrDesc = 24,
  keyBandcodeWAZ = 25,
  keyWAZ = 26,
  keyBandcodeCall2 = 27,
  keyPrefix = 28,
};

// The key texts of a kind's records in ISAM files; none for the tagged
// kinds.
FuncBuildKey contestKeyBuilder(enumContest kind);

// The first count QSO keys (28 for the logs, 18 for the import table).
QList<TRecKey> contestQSOKeys(int count);

}  // namespace qy
