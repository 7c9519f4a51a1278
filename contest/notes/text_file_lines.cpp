#include "contest/notes/text_file_lines.h"

#include <QFile>
#include <QSaveFile>

namespace qy {
namespace {

QString withoutControlCharacters(const QString& line) {
  QString clean;
  clean.reserve(line.size());
  for (const QChar c : line)
    if (c == u'\t' || (c.category() != QChar::Other_Control && c != QChar(0x7F))) clean.append(c);
  return clean;
}

}  // namespace

bool readTextFileLines(const QString& path, QStringList& lines, std::int64_t maxBytes) {
  lines.clear();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.read(maxBytes);
  if (file.error() != QFileDevice::NoError) return false;
  for (const QString& line : textfile::splitLines(textfile::decode(bytes)))
    lines.append(withoutControlCharacters(line));
  return true;
}

bool writeTextFileLines(const QString& path, const QStringList& lines, textfile::Encoding encoding) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray bytes = textfile::encodeLines(lines, encoding);
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace qy
