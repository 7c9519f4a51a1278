#pragma once
// The prefixes a prefix table holds, as its records give them. A call
// lookup asks them before a search whether the search could find anything
// it takes: a call of seven characters is searched from its whole text down
// to its first character, and in a real table nearly all of these searches
// find nothing of use; the side tables are searched for every call, though
// they mostly hold nothing that begins with it.
//
// The answers are necessary conditions only, so a "maybe" still goes to the
// table, and a "no" is certain whatever order the table keeps its records in.

#include <QString>
#include <QStringView>
#include <vector>

namespace qy {

class StoredPrefixes {
 public:
  explicit StoredPrefixes(std::vector<QString> prefixes);

  bool empty() const { return exact_.empty(); }

  // Whether the search of the longest-prefix step from key (the first
  // record not below it) could take the record it finds: a prefix equal to
  // key; one as long as key, with key's beginning and a last character not
  // below key's (a range or wildcard record); or a longer one with key's
  // beginning and a wildcard where key ends.
  bool mayTake(const QString& key) const;

  // Whether a stored prefix begins with text, or equals it, comparing ASCII
  // letters without regard to case as the table's conditions do.
  bool anyBeginsWith(QStringView text) const;
  bool holdsIgnoringCase(QStringView text) const;

 private:
  std::vector<QString> exact_;
  // By length first, then by text.
  std::vector<QString> byLength_;
  // Every beginning of a stored prefix that ends in a wildcard character
  // and has more of the prefix after it.
  std::vector<QString> wildcardStems_;
  // Upper-cased in ASCII.
  std::vector<QString> folded_;
};

}  // namespace qy
