#pragma once
// The received exchange as one text: the report in characters 1 to 3, then
// the second part, optionally followed by "/" and a third part and by "/"
// and a fourth. Nothing is trimmed, so a split text joins back to itself
// when its report has 3 characters.

#include <QString>

namespace qy {

struct ExchangeParts {
  QString report;
  QString part2;
  QString part3;
  QString part4;
};

ExchangeParts splitExchange(const QString& s);
// The text of the parts: the report cut or padded to 3 characters, then
// the parts, a "/" before the third where a third or fourth is given and
// before the fourth where it is.
QString joinExchange(const ExchangeParts& p);

}  // namespace qy
