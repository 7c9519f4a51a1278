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
  splitAtSlash(p.part3, p.part4);
  return p;
}

}  // namespace qy
