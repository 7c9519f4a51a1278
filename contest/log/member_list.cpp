/*
 * Keeps a list as raw text lines and cuts a column out of a line only when a lookup asks for it.
 * Both lookups share one cutter, so they agree on trimming and on column numbers.
 */
#include "contest/log/member_list.h"

#include <algorithm>

#include "contest/notes/text_file_lines.h"
#include "foundation/files/file_in_folder.h"

namespace qy {

namespace {

QString columnOf(const QString& line, int n) {
  // With n = 0 section would get -1, which counts from the right and gives the last column.
  if (n < 1) return QString();
  return line.section(u';', n - 1, n - 1).trimmed();
}

}  // namespace

void MemberList::load(const QString& folder, const QString& name) {
  lines_.clear();
  const QString path = fileInFolder(folder, name);
  if (path.isEmpty()) return;
  // A list comes from outside: read capped and without control characters.
  if (!readTextFileLines(path, lines_)) lines_.clear();
}

int MemberList::find(int n, const QString& value) const {
  const auto hit = std::find_if(lines_.begin(), lines_.end(),
                                [&](const QString& line) { return columnOf(line, n) == value; });
  return hit == lines_.end() ? -1 : int(hit - lines_.begin());
}

QString MemberList::column(int n, int index) const {
  if (index < 0 || index >= lines_.size()) return QString();
  return columnOf(lines_[index], n);
}

void MemberList::append(const QString& first, int n, const QString& value) {
  // For n = 3, two separators stand between first and value.
  lines_.append(first + QString(std::max(0, n - 1), u';') + value);
}

}  // namespace qy
