/*
 * Normalises both texts, counts the search text's windows found in the field text, and turns the
 * weighted hits into a percentage.
 */
#include "logbook/match/fuzzy.h"

#include <cmath>

namespace qy::logbook {

QString FuzzyNormalisiere(const QString& text) {
  QString r = text;
  for (QChar& c : r) {
    char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z') u = char16_t(u - 32);
    // Everything below the digit 0 in the character table, blanks and control characters included,
    // becomes a blank.
    if (u < 48 || u == u':' || u == u';' || u == u'<' || u == u'=' || u == u'>' || u == u'[' ||
        u == u']')
      u = u' ';
    switch (u) {
      case 196: u = 228; break;
      case 214: u = 246; break;
      case 220: u = 252; break;
      case 142: u = 132; break;
      default: break;
    }
    c = QChar(u);
  }
  return r;
}

int FuzzyZaehleTreffer(const QString& feld, const QString& such, int L, int& total, int n) {
  const int last = L - n + 1;
  int hits = 0;
  total = 0;
  for (int i = 1; i < last; ++i) {
    const QString w = such.mid(i - 1, n);
    // The jump plus the loop's ++i puts the next window on the blank itself. With n = 2 both tests
    // look at the same character, so the jump never happens.
    if (w[n - 2] == u' ' && w[0] != u' ') {
      i += n - 3;  // a window whose next-to-last character is a blank
      continue;
    }
    total += n;
    if (feld.contains(w)) ++hits;
  }
  return hits * n;
}

bool FuzzyAehnlichProzent(const QString& such, const QString& feld, std::uint8_t& prozent,
                          QString& prozentText) {
  prozent = 0;
  prozentText.clear();
  const QString s = FuzzyNormalisiere(such);
  const int L = int(s.size());
  const int second = L >= 7 ? 5 : 2;
  if (feld.size() > 251) return false;
  // The leading blank lets a window that starts with a blank match the field's first word.
  const QString f = u' ' + FuzzyNormalisiere(feld);
  int g3 = 0, g2 = 0;
  const int h3 = FuzzyZaehleTreffer(f, s, L, g3, 3);
  const int h2 = FuzzyZaehleTreffer(f, s, L, g2, second);
  // For "ABCD" the windows are ABC, AB and BC, weighing 3 + 2 + 2 = 7; AB alone found gives 200 /
  // 7, rounded to 29. Search texts of up to two characters have no windows and score 0.
  const double score = g3 + g2 == 0 ? 0.0 : double(h3 + h2) * 100.0 / double(g3 + g2);
  if (score < 14) return false;
  prozent = std::uint8_t(std::nearbyint(score));
  prozentText = QString::number(prozent).rightJustified(3, u' ');
  return true;
}

bool FuzzyAehnlich(const QString& such, const QString& feld) {
  std::uint8_t prozent = 0;
  QString text;
  return FuzzyAehnlichProzent(such, feld, prozent, text);
}

}  // namespace qy::logbook
