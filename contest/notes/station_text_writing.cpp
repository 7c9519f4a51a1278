/*
 * Writes a log's station text to the path stationTextFilePath gives, so that readStationText finds
 * the same file.
 */
#include "contest/notes/station_text_writing.h"

#include "contest/notes/station_text_file.h"
#include "contest/notes/text_file_lines.h"

namespace qy {

bool writeStationText(const QString& prefix, std::int32_t nummer, const QStringList& lines) {
  return writeTextFileLines(stationTextFilePath(prefix, nummer), lines, textfile::Encoding::Ansi);
}

}  // namespace qy
