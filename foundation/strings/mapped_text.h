#pragma once
// Character-by-character mapping of a text that copies the text only when a
// character actually changes.

#include <QString>

namespace qy {

template <class Map>
QString mappedText(const QString& s, Map map) {
  const QChar* in = s.constData();
  qsizetype i = 0;
  while (i < s.size() && map(in[i]) == in[i]) ++i;
  if (i == s.size()) return s;
  QString r = s;
  QChar* out = r.data();
  for (; i < r.size(); ++i) out[i] = map(out[i]);
  return r;
}

}  // namespace qy
