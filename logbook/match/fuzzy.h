#pragma once
// Whether a search text is similar to a field text, and how similar as a
// percentage: both texts are normalised (capitals, punctuation as blanks,
// capital umlauts small), windows of three characters and of two (five
// from seven characters on) slide over the search text, and the score is
// the share of the windows found in the field text. The window that ends
// on the search text's last character is never looked at. A field text of
// more than 251 characters is never similar.

#include <QString>
#include <cstdint>

namespace qy::logbook {

// The text normalised for matching, of the same length.
QString FuzzyNormalisiere(const QString& text);

// Windows of n characters of the search text (length L) looked up in the
// field text: the hits times n; total receives the windows counted times n.
int FuzzyZaehleTreffer(const QString& feld, const QString& such, int L, int& total, int n);

// True when the search text is similar to the field text (a score of 14 or
// more); the rounded score and its text right-aligned in 3 characters.
bool FuzzyAehnlichProzent(const QString& such, const QString& feld, std::uint8_t& prozent,
                          QString& prozentText);
bool FuzzyAehnlich(const QString& such, const QString& feld);

}  // namespace qy::logbook
