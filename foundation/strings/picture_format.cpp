// The picture formatter and the width-formatted numbers built on it.

#include <climits>

#include "foundation/strings/decimal_form.h"
#include "foundation/strings/vqstrings.h"

namespace {

constexpr qsizetype kShortCapacity = 255;

bool isFormatChar(QChar c) {
  switch (c.unicode()) {
    case u'#': case u'@': case u'*': case u'$': case u'-': case u'+': case u',': case u'.':
      return true;
    default:
      return false;
  }
}

bool isDigitPlace(QChar c) { return c == u'#' || c == u'@' || c == u'*' || c == u'$'; }

// Merges `value` into the first field of format characters of `mask`.
QString formatPicture(QString mask, const qy::DecimalForm& value) {
  const qsizetype size = mask.size();
  qsizetype start = 0;
  while (start < size && !isFormatChar(mask[start])) ++start;
  if (start == size) return mask;
  QChar* m = mask.data();

  QChar fill = u' ';
  bool floatingDollar = false;
  bool autoMinus = true;
  qsizetype decimalPos = -1;
  qsizetype end = start;
  for (; end < size && isFormatChar(m[end]); ++end) {
    switch (m[end].unicode()) {
      case u'*': fill = u'*'; break;
      case u'@': fill = u'0'; break;
      case u'$': floatingDollar = true; break;
      case u'+': case u'-': autoMinus = false; break;
      case u',': case u'.': decimalPos = end; break;
      default: break;
    }
  }
  if (fill == u'0') floatingDollar = false;
  int extras = floatingDollar ? 1 : 0;

  int digits = 0;
  int places = 0;
  for (qsizetype i = start; i < end; ++i) {
    if (!isDigitPlace(m[i])) continue;
    ++digits;
    if (decimalPos >= 0 && i > decimalPos) ++places;
  }
  if (places > 0) ++digits;

  const bool negative = value.negative;
  if (negative && autoMinus && fill == u' ')
    ++extras;
  else
    autoMinus = false;

  QString s;
  if (value.finite) s = fixedText(qy::rounded(value, INT_MAX, places), places, u".");
  if (s.size() < digits) s = QString(digits - s.size(), u' ') + s;
  int blanks = 0;
  while (blanks < s.size() && s[blanks] == u' ') ++blanks;
  const int firstDigit = blanks;

  auto sign = [&](QChar c) -> QChar {
    if (negative) return u'-';
    return c == u'+' ? u'+' : u' ';
  };

  if (!value.finite || s.size() > digits || blanks < extras) {
    // Does not fit: the digit places show asterisks, the width stays.
    for (qsizetype i = start; i < end; ++i) {
      if (isDigitPlace(m[i]))
        m[i] = u'*';
      else if (m[i] == u'+' || m[i] == u'-')
        m[i] = sign(m[i]);
    }
  } else {
    if (blanks > 0) {
      for (int i = 0; i < blanks; ++i) s[i] = fill;
      if (floatingDollar) s[--blanks] = u'$';
      if (autoMinus) s[blanks - 1] = u'-';
    }
    int p = int(s.size()) - 1;
    for (qsizetype i = end - 1; i >= start; --i) {
      if (isDigitPlace(m[i])) {
        if (p >= 0) {
          m[i] = s[p--];
          if (p >= 0 && s[p] == u'.') --p;
        } else {
          m[i] = fill;
        }
      } else if (m[i] == u',' || m[i] == u'.') {
        // Grouping marks left of the number vanish into the fill.
        if (i < decimalPos && p < firstDigit) m[i] = fill;
      } else {
        m[i] = sign(m[i]);
      }
    }
  }
  return mask;
}

// A mask of at most 255 characters and a result cut to that. In integer
// mode a "." is appended as decimal mark (so no decimals are shown) and
// removed again; a mask that is empty or full cannot take it and is
// formatted as it stands.
QString shortPicture(const QString& mask, const qy::DecimalForm& value, bool integerMode) {
  QString m = mask.left(kShortCapacity);
  integerMode = integerMode && !m.isEmpty() && m.size() < kShortCapacity;
  if (integerMode) m += u'.';
  QString r = formatPicture(m, value);
  if (integerMode) r.chop(1);
  r.truncate(kShortCapacity);
  return r;
}

// The integer Str and NullStr: width places of `place` ("@" fills with
// zeros and shows no sign, "#" with blanks), or the plain number. A
// number wider than its width keeps all its digits: a serial number, a
// point total or a count is never cut to asterisks.
QString widthFormatted(qint64 i, int width, QChar place) {
  if (width < 0) return QString();
  if (width == 0) return QString::number(i);
  if (width >= kShortCapacity) return shortPicture(QString(width, place), qy::decimalForm(i), true);
  QString digits = QString::number(i);
  if (place == u'@' && i < 0) digits.remove(0, 1);
  return digits.rightJustified(width, place == u'@' ? u'0' : u' ');
}

QString realFormatted(double e, int width, int decimals, QChar Komma, QChar place, bool shortestDecimals) {
  QString mask = width == 0 ? QString(11, place) : QString(std::max(width, 0), place);
  if (decimals > 0) mask += Komma + QString(decimals, place);
  const qy::DecimalForm value = qy::decimalForm(e);
  QString r = shortPicture(mask, value, false);
  // The digit places of the mask never show "*" but for a number too wide
  // for them: it keeps all its digits instead.
  if (value.finite && r.contains(u'*')) {
    r = (value.negative && place == u'#' ? QStringLiteral("-") : QString()) +
        qy::fixedText(qy::rounded(value, INT_MAX, std::max(decimals, 0)), decimals, QStringView(&Komma, 1));
  }
  if (width == 0) {
    qsizetype from = 0;
    qsizetype to = r.size();
    while (to > 0 && r[to - 1] == u' ') --to;
    while (from < to && r[from] == u' ') ++from;
    r = r.mid(from, to - from);
  }
  if (shortestDecimals && r.contains(Komma)) {
    while (r.endsWith(u'0')) r.chop(1);
    if (r.endsWith(Komma)) r.chop(1);
  }
  return r;
}

}  // namespace

QString ToStrings::__Form(const QString& sMask, double R) {
  return shortPicture(sMask, qy::decimalForm(R), false);
}

QString ToStrings::__LongIntForm(const QString& sMask, std::int32_t L) {
  return shortPicture(sMask, qy::decimalForm(qint64(L)), true);
}

QString ToStrings::_Formansi(const QString& Mask, double R) {
  return formatPicture(Mask, qy::decimalForm(R));
}

QString ToStrings::Str(std::int32_t i, int width) { return widthFormatted(i, width, u'#'); }

QString ToStrings::Str(std::uint8_t i, int width) { return widthFormatted(i, width, u'#'); }

QString ToStrings::Str(qint64 i, int width) { return widthFormatted(i, width, u'#'); }

QString ToStrings::NullStr(std::int32_t i, int width) { return widthFormatted(i, width, u'@'); }

QString ToStrings::NullStr(qint64 i, int width) { return widthFormatted(i, width, u'@'); }

QString ToStrings::Str(double e, int width, int decimals, QChar Komma) {
  if (decimals == -1) return realFormatted(e, width, 4, Komma, u'#', true);
  return realFormatted(e, width, decimals, Komma, u'#', false);
}

QString ToStrings::NullStr(double e, int width, int decimals, QChar Komma) {
  return realFormatted(e, width, decimals, Komma, u'@', false);
}
