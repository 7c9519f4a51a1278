/*
 * Turns a double or a 64-bit integer into significant decimal digits, so that rounding and
 * printing work on digit characters. decimalForm builds the digits, rounded shortens a copy of
 * them and fixedText writes them out. Both building and rounding strip trailing zeros, which
 * isZero() relies on. The sign stays in the struct, as fixedText does not write it.
 */
#include "foundation/strings/decimal_form.h"

#include <charconv>
#include <cmath>

namespace qy {
namespace {

void stripTrailingZeros(DecimalForm& d) {
  while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
}

}  // namespace

DecimalForm decimalForm(double v) {
  DecimalForm d;
  d.negative = v < 0;
  if (!std::isfinite(v)) {
    d.finite = false;
    return d;
  }
  if (v == 0) return d;
  // "d.ddddddddddddddddde-NN": 18 significant digits.
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 17);
  const char* p = buf;
  for (; p < res.ptr && *p != 'e'; ++p)
    if (*p != '.') d.digits[d.count++] = *p;
  // The exponent ends at res.ptr: to_chars writes no terminating NUL.
  const char* e = p + 1;
  if (e < res.ptr && *e == '+') ++e;
  std::from_chars(e, res.ptr, d.exponent);
  // From d.ddd to the 0.ddd form: 9.5 arrives as 9.5e+00 and is kept as 0.95 with exponent 1.
  d.exponent += 1;
  stripTrailingZeros(d);
  return d;
}

DecimalForm decimalForm(qint64 v) {
  DecimalForm d;
  d.negative = v < 0;
  // Negating as unsigned also works for the smallest qint64, whose positive value does not fit the
  // signed type.
  std::uint64_t u = d.negative ? 0 - std::uint64_t(v) : std::uint64_t(v);
  char buf[20];
  const auto res = std::to_chars(buf, buf + sizeof buf, u);
  d.count = int(res.ptr - buf);
  std::copy(buf, res.ptr, d.digits);
  d.exponent = d.count;
  stripTrailingZeros(d);
  return d;
}

DecimalForm rounded(DecimalForm d, int precision, int decimals) {
  if (!d.finite || d.isZero()) return d;
  // Added in 64 bits because callers pass INT_MAX as a limit. 0.0567 has exponent -1; with 3
  // decimals keep is 2, giving 0.057.
  const int keep = int(std::min<qint64>(precision, qint64(d.exponent) + decimals));
  if (keep >= d.count) return d;
  // The first digit lies more than one place behind the last kept one, so nothing can round up.
  // With keep at 0 it still can: 0.6 without decimals becomes 1.
  if (keep < 0) {
    d.count = 0;
    return d;
  }
  const bool up = d.digits[keep] >= '5';
  d.count = keep;
  if (up) {
    int i = keep - 1;
    for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {  // every kept digit carried over (or none was kept): 10^exponent
      d.digits[0] = '1';
      d.count = 1;
      ++d.exponent;
    }
  }
  stripTrailingZeros(d);
  return d;
}

QString fixedText(const DecimalForm& d, int decimals, QStringView point) {
  QString s;
  s.reserve(std::max(d.exponent, 1) + 1 + std::max(decimals, 0));
  if (d.exponent <= 0) s += u'0';
  for (int i = 0; i < d.exponent; ++i) s += QLatin1Char(d.digitAt(i));
  if (decimals > 0) {
    s += point;
    for (int i = 0; i < decimals; ++i) s += QLatin1Char(d.digitAt(d.exponent + i));
  }
  return s;
}

}  // namespace qy
