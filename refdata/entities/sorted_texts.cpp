/*
 * Keeps text lists sorted and free of duplicates through one binary search, which finds the first
 * entry not less than the text: that position is both the possible match and the place to insert.
 */
#include "refdata/entities/sorted_texts.h"

namespace qy {

bool findSortedText(const QStringList& list, const QString& s, qsizetype& index) {
  qsizetype low = 0;
  qsizetype high = list.size();
  while (low < high) {
    const qsizetype mid = low + (high - low) / 2;
    if (QString::compare(list[mid], s, Qt::CaseInsensitive) < 0)
      low = mid + 1;
    else
      high = mid;
  }
  index = low;
  return low < list.size() && QString::compare(list[low], s, Qt::CaseInsensitive) == 0;
}

void SortedTexts::add(const QString& s) {
  qsizetype index = 0;
  if (!findSortedText(items_, s, index)) items_.insert(index, s);
}

bool SortedTexts::contains(const QString& s) const {
  qsizetype index = 0;
  return findSortedText(items_, s, index);
}

}  // namespace qy
