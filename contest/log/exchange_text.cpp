// Exchange text split and join: report (3 characters), part 2, then
// optionally "/" part 3 and "/" part 4. Nothing is trimmed, so a split text
// joins back to itself when its report has 3 characters.

#include "contest/log/cont_log_alle.h"
#include "contest/records/exchange_parts.h"

void TContLogAlle::ZerlegeRST(const QString& s, QString& s1, QString& s2, QString& s3,
                              QString& s4) {
  qy::ExchangeParts p = qy::splitExchange(s);
  s1 = std::move(p.report);
  s2 = std::move(p.part2);
  s3 = std::move(p.part3);
  s4 = std::move(p.part4);
}

QString TContLogAlle::ErstelleRST(const QString& s1, const QString& s2, const QString& s3,
                                  const QString& s4) {
  return qy::joinExchange({s1, s2, s3, s4});
}
