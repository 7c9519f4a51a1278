#pragma once
// Writing the station text file of a contest log, which the contest
// configuration keeps for some contests (its name and reading:
// station_text_file.h).

#include <QStringList>
#include <cstdint>

namespace qy {

// Replaces the station text file of prefix and nummer with lines, in
// Windows-1252 with CR LF line ends, in one step: an existing file stays
// whole when writing fails. A file whose name differs only in letter case
// is the one replaced. False when the file cannot be written.
bool writeStationText(const QString& prefix, std::int32_t nummer, const QStringList& lines);

}  // namespace qy
