// German forms of English entity names.

#include "foundation/strings/vqstrings.h"
#include "refdata/entities/country_names.h"
#include "refdata/prefix/call_analyser.h"

namespace {

// What may stand before and after a name inside a longer name.
bool isNameBoundary(QChar c) {
  return c == u' ' || c == u'(' || c == u')' || c == u'-' || c == u'.' || c == u':';
}

}  // namespace

QString ToPrefix::PrefixDeutsch(const QString& PrefName) const {
  const QString upper = oStrings->AnsiUpperCase(PrefName);
  const std::vector<qy::CountryNamePair>& pairs = qy::countryNamePairs();
  for (const qy::CountryNamePair& pair : pairs)
    if (pair.englishUpper == upper) return pair.german;
  // Inside a longer name only the German names replace: the further
  // spellings and adjectives of a name serve the search, and a German name
  // equal to its English one would otherwise be replaced again by them.
  QString text = PrefName;
  for (const qy::CountryNamePair& pair : pairs) {
    if (!pair.germanName) continue;
    const qsizetype at = text.indexOf(pair.english);
    if (at < 0) continue;
    const qsizetype after = at + pair.english.size();
    if (at > 0 && !isNameBoundary(text[at - 1])) continue;
    if (after < text.size() && !isNameBoundary(text[after])) continue;
    text.replace(at, pair.english.size(), pair.german);
  }
  return text;
}
