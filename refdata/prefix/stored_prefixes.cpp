/*
 * Answers from memory whether a prefix table could hold a record that a search would take. The
 * constructor derives four sorted lists from the prefixes, and the queries only run binary
 * searches on them. Each search must therefore compare in the order its list was sorted by, or it
 * can miss an entry and give a wrong "no".
 */
#include "refdata/prefix/stored_prefixes.h"

#include <QVarLengthArray>
#include <algorithm>

namespace qy {

namespace {

bool isWildcard(QChar c) { return c == u'#' || c == u'?' || c == u'~'; }

QString asciiUpper(QStringView text) {
  QString upper = text.toString();
  for (QChar& c : upper)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
  return upper;
}

bool shorterOrBefore(const QString& a, const QString& b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

void sortUnique(std::vector<QString>& texts) {
  std::ranges::sort(texts);
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
}

bool holds(const std::vector<QString>& sorted, const QString& text) {
  return std::ranges::binary_search(sorted, text);
}

}  // namespace

StoredPrefixes::StoredPrefixes(std::vector<QString> prefixes) : exact_(std::move(prefixes)) {
  sortUnique(exact_);
  byLength_ = exact_;
  std::ranges::sort(byLength_, shorterOrBefore);
  for (const QString& p : exact_) {
    folded_.push_back(asciiUpper(p));
    // The last character is left out, since a wildcard there is found through byLength_: "AB#C?"
    // yields only the stem "AB#".
    for (qsizetype j = 0; j + 1 < p.size(); ++j)
      if (isWildcard(p[j])) wildcardStems_.push_back(p.left(j + 1));
  }
  sortUnique(folded_);
  sortUnique(wildcardStems_);
}

bool StoredPrefixes::mayTake(const QString& key) const {
  if (key.isEmpty() || exact_.empty()) return false;
  if (holds(exact_, key)) return true;
  const QStringView stem = QStringView(key).chopped(1);
  // Prefixes as long as key that begin with its stem lie together in
  // byLength_; the first of them not below key decides.
  const auto same = std::ranges::lower_bound(byLength_, key, shorterOrBefore);
  // With "DL2" and "DL7" stored, key "DL5" lands on "DL7", which shares "DL", so the answer is
  // yes; "DL2" alone lies below the key and does not count.
  if (same != byLength_.end() && same->size() == key.size() && same->startsWith(stem)) return true;
  if (wildcardStems_.empty()) return false;
  QVarLengthArray<QChar, 32> text(stem.begin(), stem.end());
  text.append(QChar());
  // Key "DL5" tries "DL#", "DL?" and "DL~"; a key of one character tries the bare wildcards.
  for (QChar wildcard : {u'#', u'?', u'~'}) {
    text.back() = wildcard;
    const QStringView candidate(text.data(), text.size());
    const auto at = std::ranges::lower_bound(
        wildcardStems_, candidate, [](QStringView a, QStringView b) { return a.compare(b) < 0; },
        [](const QString& s) { return QStringView(s); });
    if (at != wildcardStems_.end() && *at == candidate) return true;
  }
  return false;
}

bool StoredPrefixes::anyBeginsWith(QStringView text) const {
  const QString folded = asciiUpper(text);
  // Texts that begin with folded directly follow its place in the order, so one look decides. An
  // empty text matches as soon as a prefix is stored.
  const auto at = std::ranges::lower_bound(folded_, folded);
  return at != folded_.end() && at->startsWith(folded);
}

bool StoredPrefixes::holdsIgnoringCase(QStringView text) const {
  return holds(folded_, asciiUpper(text));
}

}  // namespace qy
