// Points of DX and international contests: by the worked station's country
// and continent against the own ones, which the contest configuration keeps
// in the header (own DXCC in ANT, own continent in ODXLoc).

#include "contest/records/exchange_numbers.h"
#include "contest/points/point_checks.h"
#include "contest/points/point_rule_families.h"
#include "contest/points/point_text.h"
#include "contest/records/exchange_parts.h"
#include "contest/records/multi_typ.h"
#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"

using namespace Qt::StringLiterals;

namespace qy {
namespace {

struct OwnStation {
  QString dxcc, continent;
};

OwnStation ownStation(const PointInput& in) {
  return {shortText(in.kopf.ANT), shortText(in.kopf.ODXLoc)};
}
bool sameCountry(const PointInput& in) { return sameNonEmpty(in.qso.clDXCC, ownStation(in).dxcc); }
bool sameContinent(const PointInput& in) {
  return sameNonEmpty(in.qso.clCont, ownStation(in).continent);
}
bool onHighHfBand(const ScoredContact& qso) {
  return qso.clBandcode == u'e' || qso.clBandcode == u'g' || qso.clBandcode == u'i';
}

QString exchangePart(const PointInput& in, int n) {
  const ExchangeParts p = splitExchange(in.qso.clRSTr);
  const QString* const t[4] = {&p.report, &p.part2, &p.part3, &p.part4};
  return *t[n - 1];
}

std::int32_t wpx(const PointInput& in) {
  const bool hoch = onHighHfBand(in.qso);
  if (!sameContinent(in)) return hoch ? 3 : 6;
  const QString eigenesLand = ownStation(in).dxcc;
  const QString land = in.queries.dxccToday(in.qso.clCALL);
  std::int32_t p = sameNonEmpty(land, eigenesLand) ? 1 : (hoch ? 1 : 2);
  auto nordamerika = [](const QString& d) { return d == u"K" || d == u"VE"; };
  if (nordamerika(eigenesLand) && nordamerika(land)) p = hoch ? 2 : 4;
  return p;
}

// A zone and the own one (the header's DOK) compare as numbers: "8" is the
// zone "08".
std::int32_t iaruHf(const PointInput& in) {
  // The zone is received in part 2, of the club-number kind.
  const QChar typ(char16_t(7));
  const int kind = multiTyp::clubNumber;
  const QString zone = storedNumber(typ, kind, exchangePart(in, 2), in.qso.clCALL);
  if (zone.isEmpty()) return 0;
  if (zone.size() <= 2 && oStrings->IstZahl(zone, false)) {
    if (zone == storedNumber(typ, kind, shortText(in.kopf.DOK), QString())) return 1;
    return sameContinent(in) ? 3 : 5;
  }
  return 1;
}

// Youngsters On The Air: the operator's age in part 2, when it is a whole
// number, scores the young more; any other text keeps the continent points.
std::int32_t yota(const PointInput& in) {
  std::int32_t p = sameContinent(in) ? 1 : 3;
  std::int32_t alter = 0;
  if (readPointNumber(exchangePart(in, 2), alter)) {
    if (alter < 12) p = 13;
    else if (alter <= 16) p = 12;
    else if (alter <= 21) p = 11;
    else if (alter <= 25) p = 10;
  }
  return p;
}

// An IOTA reference as continent letters and three digits, or empty.
QString iotaReference(const QString& s) {
  static const QStringList kKontinente{u"EU"_s, u"AF"_s, u"AS"_s, u"NA"_s, u"SA"_s, u"OC"_s};
  if (!kKontinente.contains(s.left(2))) return {};
  QString r = s;
  const qsizetype strich = r.indexOf(u'-');
  if (strich >= 0) {
    if (strich != 2) return {};
    r.remove(2, 1);
  }
  if (r.size() != 5 || !isAsciiDigit(r[2]) || !isAsciiDigit(r[3]) || !isAsciiDigit(r[4])) return {};
  return r;
}

// RSGB IOTA: island stations score 15, except with the own island, which
// the header keeps in ANT.
std::int32_t iota(const PointInput& in) {
  const QString referenz = iotaReference(exchangePart(in, 3));
  std::int32_t p;
  if (in.kopf.Teilnahmeart <= 2) {
    const bool eigeneInsel = referenz == iotaReference(shortText(in.kopf.ANT).trimmed());
    p = !referenz.isEmpty() && !eigeneInsel ? 15 : 5;
  } else {
    p = referenz.isEmpty() ? 2 : 15;
  }
  const QString& dxcc = in.qso.clDXCC;
  if (dxcc == u"RA2" || dxcc == u"RA-AS" || dxcc == u"RA-EU" || dxcc == u"EU") p = 0;
  return p;
}

std::int32_t holyland(const PointInput& in) {
  if (in.qso.clDXCC == u"4X") return 8;
  if (!sameContinent(in)) return 3;
  if (!sameCountry(in)) return 2;
  return 1;
}

std::int32_t wag(const PointInput& in) {
  const QString dxcc = in.qso.clDXCC.trimmed();
  if (in.kopf.Teilnahmeart == 9) {
    if (dxcc != u"DL") return 0;
    return in.qso.clMode == u"CW" ? 3 : 1;
  }
  if (EigeneStationDL(in.kopf)) {
    if (dxcc == u"DL") return 1;
    if (in.qso.clWAE) return 3;
    return dxcc.isEmpty() ? 0 : 5;
  }
  return in.qso.clDXCC == u"DL" ? 3 : 0;
}

std::int32_t funkTag(const PointInput& in) {
  const int kind = in.kopf.Teilnahmeart;
  std::int32_t p = 1;
  if (kind == 5) p = in.qso.clkm;
  if (kind == 4 && in.qso.clMode == u"CW") p = 3;
  if (!in.queries.DLTeilnehmer() && in.queries.dxccToday(in.qso.clCALL) != u"DL") p = 0;
  return p;
}

std::int32_t kulturerbe(const PointInput& in) {
  const ScoredContact& q = in.qso;
  if (!in.queries.IstEuropaeischeUnion(q.clDXCC, false) || q.clName.isEmpty() || q.clQTH.isEmpty()) return 0;
  return oDates->DateToDateString(q.clDatum, u"dd.mm."_s) == u"09.05." ? 2 : 1;
}

std::int32_t fieldday(const PointInput& in) {
  const bool portabel = isPortableCall(in.qso.clCALL);
  if (in.kopf.Teilnahmeart == 6 && !portabel) return 0;
  const bool europa = in.qso.clCont == u"EU";
  if (portabel) return europa ? 4 : 6;
  return europa ? 2 : 3;
}

}  // namespace

FamilyPoints internationalPoints(int code, const PointInput& in) {
  switch (code) {
    case 2:
      if (sameCountry(in)) return 0;
      return sameContinent(in) ? 1 : 3;
    case 4:
      if (sameCountry(in)) return 1;
      if (in.queries.IstEuropaeischeUnion(in.qso.clDXCC, true)) return 10;
      return sameContinent(in) ? 3 : 5;
    case 5:
      return wpx(in);
    case 7:
      return iaruHf(in);
    case 11:
      return yota(in);
    case 21:
      return iota(in);
    case 72:
      return holyland(in);
    case 122:
      if (in.qso.clDXCC.trimmed() == u"HB9") return 10;
      return in.qso.clCont.trimmed() == u"EU" ? 1 : 3;
    case 87:
      return wag(in);
    case 8:
      return funkTag(in);
    case 19:
      return kulturerbe(in);
    case 57:
      return fieldday(in);
    default:
      return std::nullopt;
  }
}

}  // namespace qy
