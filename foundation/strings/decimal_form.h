#pragma once
// Decimal digits of a number, rounded the way every number text of the
// program is rounded: from an 18-significant-digit decimal form of a real
// (an integer is taken exactly), half away from zero at the last kept digit.

#include <QString>
#include <cstdint>

namespace qy {

struct DecimalForm {
  bool negative = false;
  bool finite = true;
  int exponent = 0;  // the value is 0.d1 d2 d3 ... times 10^exponent
  int count = 0;     // significant digits in use (no trailing zeros); 0 for zero
  char digits[20] = {};

  bool isZero() const { return count == 0; }
  // The digit at index i (0 = first significant digit), '0' outside.
  char digitAt(int i) const { return i >= 0 && i < count ? digits[i] : '0'; }
};

DecimalForm decimalForm(double v);
DecimalForm decimalForm(qint64 v);

// d cut to at most `precision` significant digits and at most `decimals`
// digits after the decimal point, rounding half away from zero.
DecimalForm rounded(DecimalForm d, int precision, int decimals);

// Absolute value in fixed-point form: the integer digits ("0" when there are
// none), then, when decimals > 0, `point` and exactly that many digits.
QString fixedText(const DecimalForm& d, int decimals, QStringView point);

}  // namespace qy
