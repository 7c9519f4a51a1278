// Items of comma lists, and turning semicolon lines into comma lines and
// back.

#include "foundation/strings/vqstrings.h"

using namespace Qt::StringLiterals;

namespace {
bool separatorBlank(QChar c) { return c.unicode() >= 1 && c.unicode() <= 32; }

// Reads a comma list: items separated by commas and, outside double
// quotes, by blanks and control characters; a quoted item ends at its
// closing quote, with doubled quotes inside read as one. A comma at the very
// end adds an empty item.
void setCommaText(QStringList& list, const QString& text) {
  list.clear();
  const qsizetype n = text.contains(QChar(u'\0')) ? text.indexOf(QChar(u'\0')) : text.size();
  qsizetype p = 0;
  while (p < n && separatorBlank(text[p])) ++p;
  while (p < n) {
    QString item;
    if (text[p] == u'"') {
      for (++p; p < n; ++p) {
        if (text[p] == u'"') {
          if (p + 1 < n && text[p + 1] == u'"') {
            ++p;
          } else {
            ++p;
            break;
          }
        }
        item += text[p];
      }
    } else {
      const qsizetype start = p;
      while (p < n && text[p].unicode() > 32 && text[p] != u',') ++p;
      item = text.mid(start, p - start);
    }
    list.append(item);
    while (p < n && separatorBlank(text[p])) ++p;
    if (p < n && text[p] == u',') {
      if (p + 1 == n) list.append(QString());
      do ++p;
      while (p < n && separatorBlank(text[p]));
    }
  }
}

// Writes a comma list: an item holding a blank, a control character, a
// quote or a comma goes in double quotes with its quotes doubled.
QString commaText(const QStringList& list) {
  if (list.size() == 1 && list.first().isEmpty()) return u"\"\""_s;
  QStringList items;
  for (const QString& item : list) {
    const bool quote = std::any_of(item.cbegin(), item.cend(),
                                   [](QChar c) { return c.unicode() <= 32 || c == u'"' || c == u','; });
    items.append(quote ? u'"' + QString(item).replace(u"\""_s, u"\"\""_s) + u'"' : item);
  }
  return items.join(u',');
}
}  // namespace

QString ToStrings::FindeWertComma(int Spalte, const QString& s) {
  setCommaText(TSCommaTemp, s);
  return Spalte >= 1 && Spalte <= TSCommaTemp.size() ? TSCommaTemp[Spalte - 1] : QString();
}

void ToStrings::SetzeWertComma(int Spalte, const QString& wert, QString& s) {
  setCommaText(TSCommaTemp, s);
  if (Spalte >= 1 && Spalte <= TSCommaTemp.size()) TSCommaTemp[Spalte - 1] = wert;
  s = commaText(TSCommaTemp);
}

void ToStrings::Semikolon2Komma(QStringList& TS) {
  for (QString& line : TS) line = u'"' + line.replace(u";"_s, u"\",\""_s) + u'"';
}

void ToStrings::Komma2Semikolon(QStringList& TS) {
  for (QString& line : TS) {
    line.replace(u"\",\""_s, u";"_s);
    if (!line.isEmpty()) line.remove(0, 1);
    if (const qsizetype p = line.indexOf(u"\","); p >= 0) line.replace(p, 2, u";"_s);
  }
}
