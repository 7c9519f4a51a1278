#pragma once
// Sorted lists of texts, compared without regard to case: the search
// results and entity lists of the call-sign analyser are kept this way.

#include <QString>
#include <QStringList>

namespace qy {

// Binary search in a list sorted by that comparison: true when s is there;
// index receives its position, or the position where s would go.
bool findSortedText(const QStringList& list, const QString& s, qsizetype& index);

// A sorted list that ignores a text equal to one it holds already.
class SortedTexts {
 public:
  void add(const QString& s);
  bool contains(const QString& s) const;
  const QStringList& items() const { return items_; }

 private:
  QStringList items_;
};

}  // namespace qy
