#pragma once
// The exchange columns of the Cabrillo and STF lines.

#include <QString>
#include <cstdint>

namespace qy {

// What the exchange columns of a contest depend on.
struct ExchangeRules {
  std::uint8_t typ = 0;
  std::uint8_t teilnahmeart = 0;
  QString dok;              // the header's DOK
  bool zweiteilig = false;  // the contest's exchange has two parts
};

// The sent (sent) or received column of a Cabrillo line from the exchange
// text (report in characters 1 to 3, the exchange from 4); callConcerned is
// the own call for the sent side, the contact's call for the received one.
// zweiteilig: the exchange is split at "/".
QString cabrilloExchange(const QString& text, bool sent, const QString& callConcerned, bool zweiteilig,
                         const ExchangeRules& rules);

// The same for an STF line.
QString stfExchange(const QString& text, bool sent, const QString& callConcerned, const ExchangeRules& rules);

}  // namespace qy
