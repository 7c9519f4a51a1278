#pragma once
// The built-in table of English entity names and their German texts, in
// table order: for each English name (as the prefix tables write it in
// their Country field) its German name first, then further German
// spellings and German and English adjectives that a search word may hit;
// after the names, five words that occur inside names ("Is." and the like).

#include <QString>
#include <vector>

namespace qy {

struct CountryNamePair {
  QString english;
  QString german;
  // The first pair of its English name: german is the German name, not a
  // further spelling or an adjective.
  bool germanName = false;
  // Both texts in upper case (ToStrings::AnsiUpperCase).
  QString englishUpper;
  QString germanUpper;
};

// All pairs in table order. Needs the string service on first use.
const std::vector<CountryNamePair>& countryNamePairs();

}  // namespace qy
