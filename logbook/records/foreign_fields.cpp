/*
 * Reads and writes single columns of a raw record area whose layout depends on the file type in
 * the descriptor. A read starts in foreignField, finds the column in the way of its layout and
 * takes the bytes through textAt, which keeps within the area and decodes them from code page
 * 1252. Writing exists for two layouts: writeEntries rebuilds the whole area, setFixedField
 * changes one column in place.
 */
#include "logbook/records/foreign_fields.h"

#include <algorithm>
#include <cstring>

#include "foundation/text/cp1252.h"

namespace qy::logbook {
namespace {

constexpr int columnCount = 52;

QString textAt(const TLogbuchHl& r, int from, int count) {
  from = std::clamp(from, 0, LBBytes);
  count = std::clamp(count, 0, LBBytes - from);
  return cp1252::decode(QByteArray(reinterpret_cast<const char*>(r.LB + from), count));
}

// Byte offset in LB where column n of a fixed layout starts, counted from
// `first`.
int columnStart(const TLLogbuch& ll, int n, int first) {
  // Adds the widths of the columns before n; DBBlock itself counts from 0. With first = 1 and
  // widths 10 and 4, column 3 starts at 1 + 10 + 4 = 15.
  int pos = first;
  for (int i = 1; i < n; ++i) pos += ll.DBBlock[i - 1].anz;
  return pos;
}

// Column n of a delimited line.
QString delimited(const QString& line, char separator, int n) {
  if (separator == '\0') return n == 1 ? line : QString();
  // The step through unsigned char keeps a separator byte above 127 from turning into a negative
  // value and so into another character; value() answers empty for a column the line lacks.
  const QStringList parts = line.split(QChar(char16_t(static_cast<unsigned char>(separator))));
  return parts.value(n - 1);
}

// The line after a length byte.
QString countedLine(const TLogbuchHl& r) { return textAt(r, 1, r.LB[0]); }

}  // namespace

bool isForeignLayout(int dateiTyp) {
  switch (dateiTyp) {
    case 1:
    case 2:
    case 3:
    case 6:
    case 7:
    case 14:
    case 15:
    case 16:
      return true;
    default:
      return false;
  }
}

QString foreignField(const TLogbuchHl& r, const TLLogbuch& ll, int n) {
  if (n < 1 || n > columnCount) return {};
  switch (ll.DateiTyp) {
    case 1: {
      QString s = textAt(r, columnStart(ll, n, 1), ll.DBBlock[n - 1].anz);
      s.replace(QChar(u'\0'), QChar(u' '));
      return s;
    }
    case 2:
      return delimited(countedLine(r), ll.Trennz, n);
    case 3: {
      const QString line = countedLine(r);
      int from = 0;
      for (int i = 1; i < n; ++i) from += ll.DBBlock[i - 1].anz;
      return line.mid(from, ll.DBBlock[n - 1].anz);
    }
    case 6:
      return entriesOf(r).value(n - 1);
    case 7:
    case 14:
    case 15:
    case 16:
      return delimited(textAt(r, 0, usedLength(r)), ll.Trennz, n);
    default:
      return {};
  }
}

QStringList entriesOf(const TLogbuchHl& r) {
  QStringList entries;
  int pos = 0;
  for (int i = 0; i < type6Entries; ++i) {
    if (pos >= LBBytes) break;
    const int length = r.LB[pos];
    // An entry that would run past the area ends the reading; the padding below supplies the
    // missing ones.
    if (pos + 1 + length > LBBytes) break;
    entries.append(textAt(r, pos + 1, length));
    pos += 1 + length;
  }
  while (entries.size() < type6Entries) entries.append(QString());
  return entries;
}

void writeEntries(TLogbuchHl& r, const QStringList& entries, int count) {
  TLBBlock area{};
  int pos = 0;
  for (int i = 0; i < count && i < entries.size(); ++i) {
    if (pos + 1 > LBBytes) break;
    QByteArray bytes = cp1252::encode(entries[i]);
    // Two limits: the length byte holds 255 at most, and the text must end within the area. At
    // position 7999 just a zero length byte fits.
    bytes.truncate(std::min(255, LBBytes - pos - 1));
    area[pos] = static_cast<unsigned char>(bytes.size());
    std::memcpy(area + pos + 1, bytes.constData(), std::size_t(bytes.size()));
    pos += 1 + int(bytes.size());
  }
  std::memcpy(r.LB, area, sizeof area);
  r.LBLaenge = pos;
}

void setFixedField(TLogbuchHl& r, const TLLogbuch& ll, int n, const QString& text) {
  if (n < 1 || n > columnCount) return;
  const int from = columnStart(ll, n, 1);
  const int width = std::min<int>(ll.DBBlock[n - 1].anz, LBBytes - from);
  if (from >= LBBytes || width <= 0) return;
  QByteArray bytes = cp1252::encode(text).left(width);
  bytes.append(QByteArray(width - bytes.size(), ' '));
  std::memcpy(r.LB + from, bytes.constData(), std::size_t(width));
}

}  // namespace qy::logbook
