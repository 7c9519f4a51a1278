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

// Bytes of a file read only in part: without the bytes of a character
// the part ends inside, where they begin a UTF-8 one. The read cut the
// file there; the rest of that line is gone anyway.
QByteArray withoutCutCharacter(QByteArray bytes) {
  for (qsizetype back = 1; back <= 3 && back <= bytes.size(); ++back) {
    const auto b = static_cast<unsigned char>(bytes[bytes.size() - back]);
    if (b < 0x80) break;
    if (b >= 0xC0) {
      const qsizetype length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
      if (length > back) bytes.chop(back);
      break;
    }
  }
  return bytes;
}

}  // namespace

bool readTextFileLines(const QString& path, QStringList& lines, std::int64_t maxBytes) {
  lines.clear();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QByteArray bytes = file.read(maxBytes);
  if (file.error() != QFileDevice::NoError) return false;
  if (!file.atEnd()) bytes = withoutCutCharacter(std::move(bytes));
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
