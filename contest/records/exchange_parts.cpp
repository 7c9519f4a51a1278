/*
 * Cuts an exchange text by position first and by slash second, and puts it together again.
 */
#include "contest/records/exchange_parts.h"

namespace qy {

ExchangeParts splitExchange(const QString& s) {
  ExchangeParts p{s.left(3), s.mid(3), QString(), QString()};
  const auto splitAtSlash = [](QString& before, QString& after) {
    const qsizetype at = before.indexOf(u'/');
    if (at < 0) return;
    after = before.mid(at + 1);
    before.truncate(at);
  };
  splitAtSlash(p.part2, p.part3);
  // Works on the rest the first cut left: "599001/A/B/C" gives "001", "A" and "B/C", as later
  // slashes stay in the text.
  splitAtSlash(p.part3, p.part4);
  return p;
}

QString joinExchange(const ExchangeParts& p) {
  QString result = p.report.left(3).leftJustified(3, u' ') + p.part2;
  if (!p.part3.isEmpty() || !p.part4.isEmpty()) result += u'/' + p.part3;
  if (!p.part4.isEmpty()) result += u'/' + p.part4;
  return result;
}

}  // namespace qy
