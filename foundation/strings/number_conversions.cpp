// Numbers read from text and written as text (apart from the picture
// formatter). Only StrToFloat, FloatToStr, FloatToStrF and GetStringPreis use
// the user's number format; everything else is locale-independent.

#include <QLocale>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>

#include "foundation/errors.h"
#include "foundation/strings/ascii_chars.h"
#include "foundation/strings/decimal_form.h"
#include "foundation/strings/vqstrings.h"

namespace {

using qy::isDigit;

[[noreturn]] void notAnInteger(const QString& s) {
  throw qy::ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(s));
}

[[noreturn]] void notAReal(const QString& s) {
  throw qy::ConversionError(QStringLiteral("'%1' is not a valid floating point value").arg(s));
}

int digitValue(QChar c, int base) {
  const char16_t u = c.unicode();
  int d = -1;
  if (u >= u'0' && u <= u'9')
    d = u - u'0';
  else if (u >= u'a' && u <= u'f')
    d = u - u'a' + 10;
  else if (u >= u'A' && u <= u'F')
    d = u - u'A' + 10;
  // A letter read in base 10 yields 10 or more and is refused here, like a character that is no
  // digit at all.
  return d < base ? d : -1;
}

// A non-empty run of decimal digits as a number.
// A non-empty run of decimal digits as a number; 0 when s is not one.
bool readDigits(QStringView s, double& value) {
  // All characters are checked before the first is added up, so a failed call leaves 0 and no
  // partial number.
  value = 0;
  for (QChar c : s)
    if (!isDigit(c)) return false;
  for (QChar c : s) value = value * 10 + (c.unicode() - u'0');
  return !s.isEmpty();
}

// The position of the decimal mark: the first ",", else the first ".";
// -1 when there is none.
qsizetype decimalMark(QStringView s) {
  // A comma wins even behind a point: in "1.234,5" the mark is the comma, and the point left of it
  // then makes readDigits fail.
  const qsizetype comma = s.indexOf(u',');
  return comma >= 0 ? comma : s.indexOf(u'.');
}

QString exponentText(int e, int minDigits, bool plusSign) {
  // minDigits pads with zeros up to four places: exponent 5 with two digits and plus sign reads
  // "E+05".
  QString digits = QString::number(std::abs(e)).rightJustified(std::clamp(minDigits, 0, 4), u'0');
  return (e < 0 ? QStringLiteral("E-") : plusSign ? QStringLiteral("E+") : QStringLiteral("E")) + digits;
}

// Mantissa "d.ddd" of `digits` significant digits and its exponent.
QString scientificText(const qy::DecimalForm& d, int digits, const QString& point, int expDigits, bool plusSign) {
  QString r(1, QLatin1Char(d.digitAt(0)));
  if (digits > 1) r += point;
  for (int i = 1; i < digits; ++i) r += QLatin1Char(d.digitAt(i));
  // DecimalForm counts from 0.d1, the mantissa from d1, hence one less. Zero has no first digit to
  // count from and gets exponent 0.
  return r + exponentText(d.isZero() ? 0 : d.exponent - 1, expDigits, plusSign);
}

// Shortest form with at most `precision` significant digits: fixed-point
// unless the number is too large or below 0.0001.
QString generalText(const qy::DecimalForm& exact, int precision, int expDigits, const QString& point) {
  // INT_MAX decimals leave precision as the only limit.
  const qy::DecimalForm d = qy::rounded(exact, precision, INT_MAX);
  if (d.isZero()) return QStringLiteral("0");
  const QString sign = d.negative ? QStringLiteral("-") : QString();
  // With precision 15, 0.0001 has exponent -3 and stays fixed-point; 0.00001 becomes "1E-5", and
  // 10 to the 15th, with 16 integer digits, "1E15".
  if (d.exponent > precision || d.exponent < -3)
    return sign + scientificText(d, d.count, point, expDigits, false);
  return sign + qy::fixedText(d, std::max(0, d.count - d.exponent), point);
}

QString groupedText(QString digits, const QString& separator) {
  // Working from the right keeps the positions still to come valid: 1234567 gets its separators at
  // 4, then at 1.
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, separator);
  return digits;
}

}  // namespace

// An empty text or one with a comma counts as 0; other unreadable text throws ConversionError.
// Leading blanks are skipped, but a trailing one is not a digit and throws.
std::int32_t ToStrings::StrToInt(const QString& S) {
  if (S.isEmpty() || S.contains(u',')) return 0;
  const qsizetype n = S.size();
  qsizetype i = 0;
  while (i < n && S[i] == u' ') ++i;
  bool negative = false;
  if (i < n && (S[i] == u'+' || S[i] == u'-')) negative = S[i++] == u'-';
  int base = 10;
  if (i < n && S[i] == u'$') {
    base = 16;
    ++i;
  } else if (i + 1 < n && S[i] == u'0' && (S[i + 1] == u'x' || S[i + 1] == u'X')) {
    base = 16;
    i += 2;
  }
  // Nothing but blanks, a sign or a hex prefix is no number.
  if (i == n) notAnInteger(S);
  // Hexadecimal covers all 32 bits ("$FFFFFFFF" is -1); decimal the range.
  const std::uint64_t limit = base == 16 ? 0xFFFFFFFFu : (negative ? 2147483648u : 2147483647u);
  std::uint64_t v = 0;
  for (; i < n; ++i) {
    const int d = digitValue(S[i], base);
    if (d < 0) notAnInteger(S);
    v = v * std::uint64_t(base) + std::uint64_t(d);
    // Testing after each digit keeps v within 32 bits before the next multiplication, so the
    // 64-bit value cannot overflow however long the text is.
    if (v > limit) notAnInteger(S);
  }
  // Negated as unsigned, so "-2147483648" passes without signed overflow.
  const std::uint32_t u = negative ? 0u - std::uint32_t(v) : std::uint32_t(v);
  return std::int32_t(u);
}

// Negative values show their 32-bit pattern: -1 gives "FFFFFFFF". Digits is a minimum width, so
// 255 with 4 gives "00FF" and longer numbers are not cut.
QString ToStrings::IntToHex(std::int32_t Value, int Digits) {
  return QString::number(std::uint32_t(Value), 16).toUpper().rightJustified(Digits, u'0');
}

QString ToStrings::FloatToStr(double Value) {
  // Fifteen digits hide binary residue: 0.1 + 0.2 reads as 0.3.
  return FloatToStrF(Value, qy::FloatFormat::General, 15, 0);
}

// Digits changes its meaning with Format: the minimum of exponent digits for General and Exponent,
// the number of decimals for the other three.
QString ToStrings::FloatToStrF(double Value, qy::FloatFormat Format, int Precision, int Digits) {
  const QLocale locale;
  const QString point = locale.decimalPoint();
  // NaN and infinity must leave here, because decimalForm gives them no digits and they would
  // print as zero.
  if (std::isnan(Value)) return QStringLiteral("NAN");
  if (std::isinf(Value)) return Value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  Precision = std::clamp(Precision, 1, 18);
  const qy::DecimalForm exact = qy::decimalForm(Value);
  switch (Format) {
    case qy::FloatFormat::General:
      return generalText(exact, Precision, Digits, point);
    case qy::FloatFormat::Exponent: {
      const qy::DecimalForm d = qy::rounded(exact, Precision, INT_MAX);
      return (d.negative ? QStringLiteral("-") : QString()) + scientificText(d, Precision, point, Digits, true);
    }
    case qy::FloatFormat::Fixed:
    case qy::FloatFormat::Number:
    case qy::FloatFormat::Currency: {
      Digits = std::clamp(Digits, 0, 18);
      // Precision also limits the decimals: 1234.567 with Precision 5 and Digits 2 rounds to
      // 1234.6 and prints as 1234.60.
      const qy::DecimalForm d = qy::rounded(exact, Precision, Digits);
      // More integer digits than Precision allows cannot be shown truthfully in fixed-point, so
      // generalText switches to an exponent.
      if (d.exponent > Precision) return generalText(exact, Precision, 0, point);
      QString text = qy::fixedText(d, Digits, point);
      if (Format != qy::FloatFormat::Fixed) {
        // Grouping may touch only the integer digits, so the point and decimals are split off and
        // added again.
        const qsizetype intDigits = Digits > 0 ? text.size() - Digits - point.size() : text.size();
        text = groupedText(text.left(intDigits), locale.groupSeparator()) + text.mid(intDigits);
      }
      // A value rounded to nothing loses its sign: -0.001 with two decimals prints as zero without
      // a minus.
      const bool negative = d.negative && !d.isZero();
      if (Format != qy::FloatFormat::Currency) return negative ? u'-' + text : text;
      // The locale's currency pattern, with our digits in place of the 1.
      const QString pattern = locale.toCurrencyString(qlonglong(negative ? -1 : 1));
      return QString(pattern).replace(locale.toString(1), text);
    }
  }
  return QString();
}

// Accepts either mark. With "." as the locale's point, "1,5" is read as 1.5 and "1,234.5" as
// 1234.5. Blank text gives 0; what cannot be read throws ConversionError with the text as it was
// passed in.
double ToStrings::StrToFloat(const QString& S) {
  const QString point = QLocale().decimalPoint();
  QString s = S;
  if (point == u"." || point == u",") {
    const QChar other = point == u"." ? u',' : u'.';
    const qsizetype at = s.indexOf(other);
    if (s.contains(point)) {
      if (at >= 0) s.remove(at, 1);  // one thousands mark
    } else if (at >= 0) {
      s.replace(at, 1, point);
    }
  }
  s = trim(s);
  if (s.isEmpty()) return 0;

  // [sign] digits [point digits] [E [sign] digits], then read in C form.
  std::string c;
  c.reserve(std::size_t(s.size()));
  qsizetype i = 0;
  const qsizetype n = s.size();
  if (s[i] == u'+' || s[i] == u'-') {
    // A plus sign is dropped because std::from_chars does not accept a leading one.
    if (s[i] == u'-') c += '-';
    ++i;
  }
  int mantissaDigits = 0;
  bool seenPoint = false;
  for (; i < n; ++i) {
    if (isDigit(s[i])) {
      c += char(s[i].unicode());
      ++mantissaDigits;
    } else if (!seenPoint && QStringView(s).mid(i).startsWith(point)) {
      c += '.';
      seenPoint = true;
      // The loop itself steps over one more character, so a point of several characters is skipped
      // exactly.
      i += point.size() - 1;
    } else {
      break;
    }
  }
  if (mantissaDigits == 0) notAReal(S);
  if (i < n && (s[i] == u'e' || s[i] == u'E')) {
    c += 'e';
    ++i;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) c += char(s[i++].unicode());
    if (i == n) notAReal(S);
    for (; i < n && isDigit(s[i]); ++i) c += char(s[i].unicode());
  }
  // Whatever stopped the scan early, such as a second mark or a unit behind the number, makes the
  // text invalid.
  if (i != n) notAReal(S);
  double value = 0;
  const auto res = std::from_chars(c.data(), c.data() + c.size(), value);
  // Also catches well-formed numbers outside the range of double, such as "1e999".
  if (res.ec != std::errc() || res.ptr != c.data() + c.size()) notAReal(S);
  return value;
}

// Tests characters, not form: without streng a single blank or "1,,2" passes, so a true result
// does not promise that a conversion succeeds.
bool ToStrings::IstZahl(const QString& s, bool streng) {
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (!isDigit(c) && (streng || (c != u' ' && c != u'$' && c != u',' && c != u'.'))) return false;
  return true;
}

double ToStrings::Str2Double(const QString& s) {
  double r = 0;
  // An unreadable text gives 0, just like "0"; callers that must tell them apart use vals.
  return vals(s, r) ? r : 0;
}

double ToStrings::Str2Double1000000(const QString& s) {
  double r = 0;
  return vals1000000e(s, r) ? r : 0;
}

// Reads unsigned numbers without exponent and reports failure instead of throwing. Digits are
// needed on both sides of an inner mark: ",5" returns false although r already holds 0.5, so r
// counts only on true.
bool ToStrings::vals(const QString& s, double& r) {
  r = 0;
  const QString t = trim(s);
  for (QChar c : t)
    if (!isDigit(c) && c != u',' && c != u'.') return false;
  qsizetype p = decimalMark(t);
  QStringView v(t);
  if (p >= 0 && p == v.size() - 1) {  // a trailing mark is ignored
    v.chop(1);
    p = -1;
  }
  if (p < 0) return readDigits(v, r);
  double whole = 0;
  double fraction = 0;
  const bool wholeOk = readDigits(v.left(p), whole);
  const bool fractionOk = readDigits(v.mid(p + 1), fraction);
  // The divisor follows the number of decimals, which keeps leading zeros: "3,05" is 3 + 5/100.
  r = whole + fraction / std::pow(10.0, double(v.size() - p - 1));
  return wholeOk && fractionOk;
}

// Like vals, but gives millionths as a whole number. The characters are checked before trimming,
// so a leading tab, which vals accepts, fails here.
bool ToStrings::vals1000000e(const QString& s, double& r) {
  r = 0;
  for (QChar c : s)
    if (!isDigit(c) && c != u' ' && c != u',' && c != u'.') return false;
  const QString t = trim(s);
  qsizetype p = decimalMark(t);
  QStringView v(t);
  if (p >= 0 && p == v.size() - 1) {
    v.chop(1);
    p = -1;
  }
  if (p < 0) {
    double whole = 0;
    const bool ok = readDigits(v, whole);
    r = whole * 1000000.0;
    return ok;
  }
  double whole = 0;
  double fraction = 0;
  const bool wholeOk = readDigits(v.left(p), whole);
  const bool fractionOk = readDigits(v.mid(p + 1), fraction);
  // Further decimals are cut, not rounded: "1,2345678" gives 1000000 + 234567.8, so 1234567.
  r = std::trunc(whole * 1000000.0 + fraction * 1000000.0 / std::pow(10.0, double(v.size() - p - 1)));
  return wholeOk && fractionOk;
}
