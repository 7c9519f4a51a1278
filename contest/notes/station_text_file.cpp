/*
 * Names, finds and reads the station text file of a log. Finding goes through fileInFolder, so a
 * file whose name differs only in letter case is used instead of a second one beside it.
 */
#include "contest/notes/station_text_file.h"

#include "contest/notes/text_file_lines.h"
#include "foundation/files/file_in_folder.h"
#include "foundation/paths/data_folder.h"
#include "foundation/strings/vqstrings.h"

namespace qy {

QString stationTextFileName(const QString& prefix, std::int32_t nummer) {
  return prefix + oStrings->Str(nummer, 6) + QStringLiteral(".STN");
}

QString stationTextFilePath(const QString& prefix, std::int32_t nummer) {
  const QString name = stationTextFileName(prefix, nummer);
  const QString found = fileInFolder(dataFolder(), name);
  return found.isEmpty() ? dataFolder() + name : found;
}

QStringList readStationText(const QString& prefix, std::int32_t nummer) {
  const QString path = fileInFolder(dataFolder(), stationTextFileName(prefix, nummer));
  QStringList lines;
  // A missing file leaves path empty here, without the fallback name of stationTextFilePath, and
  // gives no lines.
  if (path.isEmpty() || !readTextFileLines(path, lines, kStationTextReadLimit)) return {};
  return lines;
}

}  // namespace qy
