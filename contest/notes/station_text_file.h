#pragma once
// The station text file of a contest log: a few lines about the station (a
// sent text, a rig, a school) that the contest configuration keeps for some
// contests and their rules preset into a sent exchange field. It lies in
// the data folder, named by a prefix of the contest and the log's number.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace qy {

// The most bytes of a station text file that are read.
inline constexpr std::int64_t kStationTextReadLimit = 64 * 1024;

// The file name: prefix, the log number right-aligned in 6 places with
// blanks, ".STN" ("mountainday" and 12 give "mountainday    12.STN").
QString stationTextFileName(const QString& prefix, std::int32_t nummer);

// Where the file lies: the file of that name in the data folder, found
// without regard to letter case; the exact name in the data folder when
// there is none yet (where it is written).
QString stationTextFilePath(const QString& prefix, std::int32_t nummer);

// The lines of the file (Windows-1252 unless a byte-order mark says
// otherwise), from at most kStationTextReadLimit bytes of it; no lines when
// there is no such file or it cannot be read.
QStringList readStationText(const QString& prefix, std::int32_t nummer);

}  // namespace qy
