// Points by the received exchange.

#include "contest/points/point_rule_families.h"
#include "contest/points/point_text.h"
#include "contest/records/exchange_parts.h"
#include "foundation/strings/vqstrings.h"

namespace qy {
namespace {

ExchangeParts exchangeOf(const PointInput& in) { return splitExchange(in.qso.clRSTr); }

// Positions count from 1, so first = 4 is index 3 of clRSTr, the first character after the report.
QString exchangeChars(const PointInput& in, int first, int count) { return oStrings->strCopy1(in.qso.clRSTr, first, count); }

bool emptyOrNM(const QString& s) { return s.isEmpty() || s == u"NM"; }

std::int32_t womansDay(const PointInput& in) {
  const bool yl = exchangeOf(in).part3 == u"YL";
  switch (in.kopf.Teilnahmeart) {
    case 0: case 1:
      return yl ? 3 : 1;
    case 2:
      return yl ? 1 : 0;
    default:
      return 0;
  }
}

// Handtastenparty: own class A, B or C by the participation kind against the
// received class.
std::int32_t handtasten(const PointInput& in) {
  static constexpr std::int32_t kTabelle[3][3] = {{9, 7, 5}, {7, 4, 3}, {5, 3, 2}};
  int eigene;
  switch (in.kopf.Teilnahmeart) {
    case 0: case 1: case 5: eigene = 0; break;
    case 2: case 6: eigene = 1; break;
    case 3: case 7: eigene = 2; break;
    default: return 0;
  }
  const QString klasse = exchangeOf(in).part3;
  // The length test comes first because an empty part 3 has no klasse[0]. The range test keeps the
  // column within 0 to 2: own kind 2 against a received "C" reads row 1, column 2, which is 3
  // points.
  if (klasse.size() != 1 || klasse[0] < u'A' || klasse[0] > u'C') return 0;
  return kTabelle[eigene][klasse[0].unicode() - u'A'];
}

// AGCW-DL QRP contest: the own kind against the received power class.
std::int32_t agcwQrp(const PointInput& in) {
  const QString& s = in.qso.clRSTr;
  const qsizetype slash = s.indexOf(u'/');
  // Without a slash the first three characters are the class, otherwise up to three after the
  // first slash: "599/QRP" gives "QRP".
  const QString klasse = slash < 0 ? s.left(3) : s.mid(slash + 1, 3);
  int spalte = 4;
  if (klasse == u"QRP") spalte = 0;
  else if (klasse == u"VLP") spalte = 1;
  else if (klasse == u"QRO") spalte = 2;
  else if (klasse.startsWith(u"MP")) spalte = 3;
  static constexpr std::int32_t kTabelle[4][5] = {{3, 3, 2, 2, 1}, {2, 2, 2, 2, 1}, {2, 2, 0, 2, 1}, {1, 1, 1, 1, 1}};
  const int kind = in.kopf.Teilnahmeart;
  // Kinds from 5 on share the last row, where every class scores 1. Kind 4 against "QRO" reads row
  // 2, column 2, the one pairing worth 0.
  const int zeile = kind <= 2 ? 0 : kind == 3 ? 1 : kind == 4 ? 2 : 3;
  return kTabelle[zeile][spalte];
}

std::int32_t dig(const PointInput& in) {
  const int kind = in.kopf.Teilnahmeart;
  if (kind == 3 || kind == 4) return in.qso.clkm;
  const QString nummer = exchangeChars(in, 4, 4);
  // "NM" is tested on two characters, so "NM12" scores 1, while "0" must be the whole text: "0123"
  // scores 10.
  if (nummer.isEmpty() || nummer == u"0" || exchangeChars(in, 4, 2) == u"NM") return 1;
  return 10;
}

}  // namespace

FamilyPoints exchangePoints(int code, const PointInput& in) {
  const QString& s = in.qso.clRSTr;
  switch (code) {
    case 20:
      return exchangeOf(in).part2.size() >= 15 ? 4 : 1;
    case 6:
      return womansDay(in);
    case 115:
      return exchangeOf(in).part3 == u"A" ? 2 : 1;
    case 113:
      return handtasten(in);
    case 119:
      return agcwQrp(in);
    case 52: {
      const qsizetype slash = s.indexOf(u'/');
      // A slash at the very end counts as nothing received: "599/" scores 1, "599/A" scores 2.
      return slash >= 0 && slash + 1 < s.size() ? 2 : 1;
    }
    case 54:
      return emptyOrNM(exchangeChars(in, 4, 2)) ? 1 : 5;
    case 105:
      if (emptyOrNM(exchangeChars(in, 4, 2))) return 1;
      // s[3] exists here because the test above has already returned when nothing follows the
      // report.
      return isAsciiDigit(s[3]) ? 1 : 10;
    case 55:
      return dig(in);
    case 90: {
      const QString& kennwort = in.contestrec.KennwortInRSTrPunkte;
      // contains() is true for an empty text, so without the first test an empty
      // KennwortInRSTrPunkte would give every contact 5.
      return !kennwort.isEmpty() && s.contains(kennwort) ? 5 : 1;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace qy
