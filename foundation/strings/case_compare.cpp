// Upper and lower case, comparison.

#include "foundation/strings/mapped_text.h"
#include "foundation/strings/vqstrings.h"

// Per character, never QString::toUpper: that turns "ß" into "SS" and would
// change the length of key and record texts.
QString ToStrings::AnsiUpperCase(const QString& S) {
  // ASCII, which most texts are made of, without the Unicode tables.
  return qy::mappedText(S, [](QChar c) {
    if (c.unicode() >= 0x80) return c.toUpper();
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32) : c;
  });
}

QString ToStrings::AnsiLowerCase(const QString& S) {
  return qy::mappedText(S, [](QChar c) { return c.toLower(); });
}

QString ToStrings::FastUpperCase(const QString& S) {
  return qy::mappedText(S, [this](QChar c) { return UpCase(c); });
}

QString ToStrings::FastLowerCase(const QString& S) {
  return qy::mappedText(S, [](QChar c) { return (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 32) : c; });
}

int ToStrings::strCmp(const QString& s1, const QString& s2) {
  const int c = QString::compare(s1, s2, Qt::CaseSensitive);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool ToStrings::strEqual(const QString& s1, const QString& s2) {
  if (s1.size() != s2.size()) return false;
  for (qsizetype i = 0; i < s1.size(); ++i)
    if (s1[i] != s2[i] && UpCase(s1[i]) != UpCase(s2[i])) return false;
  return true;
}
