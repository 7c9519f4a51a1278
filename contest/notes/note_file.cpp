/*
 * Builds the name, path and stamp line of a log's note file and puts a line at its top. A line
 * cannot be inserted into a file in place, so prependNoteLine reads all of it, adds the line and
 * writes everything anew.
 */
#include "contest/notes/note_file.h"

#include <QFile>
#include <QFileInfo>

#include "contest/notes/text_file_lines.h"
#include "foundation/dates/vqdates.h"
#include "foundation/paths/data_folder.h"
#include "foundation/strings/vqstrings.h"

namespace qy {

QString noteFileName(const QString& logName) {
  QString name;
  for (QChar c : logName)
    if (c == u' ' || c == u'+' || c == u'-' || c == u'_' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') ||
        (c >= u'a' && c <= u'z'))
      name += c;
  return name + QStringLiteral(".TXT");
}

QString noteFilePath(const QString& name) {
  // Backslashes become slashes first, so that fileName() also cuts a Windows path on other
  // platforms: "a\b.TXT" gives "b.TXT".
  return dataFolder() + QFileInfo(QString(name).replace(u'\\', u'/')).fileName();
}

QString noteStampLine(const QString& call) {
  std::int32_t datum = 0;
  std::int32_t zeit = 0;
  oDates->CurrentDateAndTimeUTC(datum, zeit);
  return oDates->DateToDateString(datum, DefaultDatePicture) + u' ' +
         oDates->TimeToTimeString(zeit, QStringLiteral("hh:mm")) + u' ' + oStrings->PadCut(call, 10, true) +
         QStringLiteral(" > ");
}

bool prependNoteLine(const QString& path, const QString& line) {
  QStringList lines;
  // Ansi holds for a new file; decode replaces it with the encoding found in an existing one.
  textfile::Encoding encoding = textfile::Encoding::Ansi;
  QFile file(path);
  if (file.exists()) {
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    // Stopping here matters, as a partly read file would otherwise be written back shortened.
    if (file.error() != QFileDevice::NoError) return false;
    lines = textfile::splitLines(textfile::decode(bytes, &encoding));
  }
  lines.prepend(line);
  return writeTextFileLines(path, lines, encoding);
}

}  // namespace qy
