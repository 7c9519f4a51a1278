#include "contest/records/exchange_numbers.h"

#include "contest/records/exchange_parts.h"
#include "contest/records/multi_typ.h"
#include "foundation/strings/ascii_chars.h"

namespace qy {

namespace mt = multiTyp;

ExchangeNumber exchangeNumber(QChar typ, int kind) {
  using Form = ExchangeNumber::Form;
  using Zone = ExchangeNumber::Zone;
  const char16_t t = typ.unicode();
  // The IARU HF championship: an ITU zone, a society's headquarters or an
  // official.
  if (t == 7 && kind == mt::clubNumber) return {Form::zone, Zone::itu};
  // CQ-WWDX: a CQ zone.
  if (t == 2 && kind == mt::memberOrZone) return {Form::zone, Zone::cq};
  // ARRL 10 m: a state, the ITU zone of a maritime mobile station or a
  // serial number.
  if (t == 15 && kind == mt::memberOrZone) return {Form::zoneOrSerial, Zone::none};
  // Member numbers (DIG, AGCW, IBFD) and the age of the youngsters'
  // contest.
  if (kind == mt::memberOrZone || (t == 11 && kind == mt::postcodeOrAge)) return {Form::number, Zone::none};
  return {};
}

QString storedNumber(QChar typ, int kind, const QString& value, const QString& call) {
  using Form = ExchangeNumber::Form;
  Form form = exchangeNumber(typ, kind).form;
  QString digits = value.trimmed();
  if (digits.startsWith(u'#')) digits.remove(0, 1);
  if (form == Form::text || !allDigits(digits)) return value;
  if (form == Form::zoneOrSerial) {
    if (!call.contains(u"/MM")) return digits.rightJustified(3, u'0');
    form = Form::zone;
  }
  qsizetype zeros = 0;
  while (zeros < digits.size() - 1 && digits[zeros] == u'0') ++zeros;
  const QString number = digits.mid(zeros);
  return form == Form::zone ? number.rightJustified(2, u'0') : number;
}

QString storedPart(QChar typ, int kind, const QString& value, const QString& call) {
  if (!mt::isSerial(kind)) return storedNumber(typ, kind, value, call);
  QString digits = value.trimmed();
  if (digits.startsWith(u'#')) digits.remove(0, 1);
  return allDigits(digits) ? digits.rightJustified(3, u'0') : value;
}

QString storedNumbers(QChar typ, const std::array<int, 3>& kinds, const QString& exchange, const QString& call) {
  ExchangeParts p = splitExchange(exchange);
  QString* parts[] = {&p.part2, &p.part3, &p.part4};
  bool changed = false;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const QString stored = storedPart(typ, kinds[i], *parts[i], call);
    changed = changed || stored != *parts[i];
    *parts[i] = stored;
  }
  return changed ? joinExchange(p) : exchange;
}

QString storedSerials(const std::array<int, 3>& kinds, const QString& exchange) {
  std::array<int, 3> serials{};
  for (std::size_t i = 0; i < kinds.size(); ++i) serials[i] = mt::isSerial(kinds[i]) ? kinds[i] : mt::none;
  return storedNumbers(QChar(), serials, exchange, QString());
}

namespace {

// s is all digits and its number lies in lo..hi.
bool numberIn(const QString& s, int lo, int hi) {
  if (!allDigits(s) || s.size() > 9) return false;
  const int n = s.toInt();
  return n >= lo && n <= hi;
}

}  // namespace

bool isCqZone(const QString& s) { return numberIn(s, 1, 40); }

bool isItuZoneOrHeadquarters(const QString& s) {
  if (s.isEmpty() || s.size() > 6) return false;
  // A headquarters station sends its society's short name in place of a
  // zone, an official the sign of the council or region.
  if (s.size() > 2) return !allDigits(s);
  return numberIn(s, 1, 75) || s == u"AC" || s == u"R1" || s == u"R2" || s == u"R3";
}

bool zoneAccepted(QChar typ, int kind, const QString& value) {
  switch (exchangeNumber(typ, kind).zone) {
    case ExchangeNumber::Zone::itu: return isItuZoneOrHeadquarters(value.trimmed());
    case ExchangeNumber::Zone::cq: return isCqZone(value.trimmed());
    case ExchangeNumber::Zone::none: return true;
  }
  return true;
}

QString keptValue(QChar typ, int kind, const QString& part, const QString& call) {
  const int width = kind == mt::postcodeOrAge ? 2 : kind == mt::memberOrZone ? 4 : kind == mt::clubNumber ? 6 : 0;
  const QString kept = storedNumber(typ, kind, part, call).left(width);
  return kept.trimmed().isEmpty() ? QString() : kept;
}

}  // namespace qy
