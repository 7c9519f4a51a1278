#pragma once
// What a generated road through a contest log types: the calls of the
// stations worked (all known to the prefix tables of the differential
// test) and, for each kind of exchange part a contest receives, texts of
// that kind as an operator hears them, taken first from the contest's own
// lists (allowed DOKs and districts, the DOKs and calls that count or
// score, the keywords of its received exchange).

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include "contest/records/contest_rec.h"
#include "contest/records/multi_typ.h"

namespace qy::test {

using namespace Qt::StringLiterals;

// The calls worked in a log of the contest: German, European and
// overseas stations, a few portable forms of them, and the calls the
// contest counts as call multipliers.
QStringList roadCalls(const TContestRec& rec);

// Whether a call is one the contest's German-only rules take (a D prefix).
bool isGermanCall(const QString& call);

// A received exchange text of kind `kind` (an exchange part kind of the
// rule record) from the station `call`.
QString exchangeValue(int kind, const TContestRec& rec, const QString& call, QRandomGenerator& rng);

// The contest's bands and modes in the order of its lists.
QList<QChar> contestBands(const TContestRec& rec);
QStringList contestModes(const TContestRec& rec);

// A sub-mode typed with a mode of the digital group.
QString digitalSubMode(const TContestRec& rec);
// Whether a mode of the mode list takes its text from the sub-mode edit.
bool isDigitalGroupMode(const QString& mode);

// ---- Definitions

namespace detail {

template <class T>
inline const T& pick(const QList<T>& list, QRandomGenerator& rng) {
  return list[rng.bounded(int(list.size()))];
}

// The non-empty entries of a rule list.
inline QStringList listed(const TDOKArray& a) {
  QStringList l;
  for (const QString& s : a)
    if (!s.trimmed().isEmpty()) l << s.trimmed();
  return l;
}
inline QString districtLetters(const TDistriktArray& a) {
  QString l;
  for (const QChar c : a)
    if (!c.isNull() && c != u' ') l += c;
  return l;
}

// DOKs of many districts; a few that the DOK checks refuse or treat apart.
inline QString dok(const TContestRec& rec, QRandomGenerator& rng) {
  static const QStringList doks = {u"A01"_s, u"B36"_s, u"C03"_s, u"F05"_s, u"P01"_s, u"R09"_s, u"Z99"_s,
                                   u"H12"_s, u"K32"_s, u"G24"_s, u"X11"_s, u"N20"_s, u"S50"_s, u"U15"_s,
                                   u"L03"_s, u"D01"_s, u"E23"_s, u"Q11"_s, u"NM"_s,  u"M26"_s};
  const QStringList own = listed(rec.DOKErlaubtArray) + listed(rec.DOKMultiErlaubtArray) + listed(rec.DOKPunkteArray);
  const QString districts = districtLetters(rec.DistriktErlaubtArray) + districtLetters(rec.DistriktMultiErlaubtArray) +
                            districtLetters(rec.DistriktPunkteArray);
  const int r = rng.bounded(10);
  if (!own.isEmpty() && r < 4) return pick(own, rng);
  if (!districts.isEmpty() && r < 7)
    return districts[rng.bounded(int(districts.size()))] + u"%1"_s.arg(1 + rng.bounded(40), 2, 10, QChar(u'0'));
  return pick(doks, rng);
}

inline QString number(int upTo, QRandomGenerator& rng) { return QString::number(1 + rng.bounded(upTo)); }

}  // namespace detail

inline QStringList roadCalls(const TContestRec& rec) {
  QStringList calls = {// German stations, some portable.
                       u"DL1AA"_s, u"DL2BB"_s, u"DK3CC"_s, u"DJ4DD"_s, u"DF5EE"_s, u"DO6FF"_s, u"DB7GG"_s, u"DH8HH"_s,
                       u"DG9II"_s, u"DM1JJ"_s, u"DC2KK"_s, u"DD3LL"_s, u"DL4MM"_s, u"DK5NN"_s, u"DL6OO/P"_s, u"DJ7PP"_s,
                       u"DF8QQ"_s, u"DL0ABC"_s, u"DK0XY"_s, u"DA1RR"_s, u"DL1AA/P"_s, u"DK3CC/M"_s,
                       // Europe.
                       u"F5AB"_s, u"G4CD"_s, u"OK1EF"_s, u"SP9GH"_s, u"ON4IJ"_s, u"PA3KL"_s, u"OE1MN"_s, u"HB9OP"_s,
                       u"I2QR"_s, u"EA3ST"_s, u"OZ1UV"_s, u"SM5WX"_s, u"OH2YZ"_s, u"S51AB"_s, u"HA5CD"_s, u"LZ1EF"_s,
                       u"UA3GH"_s, u"YU1IJ"_s, u"CT1KL"_s, u"EI5MN"_s, u"OE/DL2BB"_s, u"F/PA3KL"_s,
                       // Overseas.
                       u"W1AW"_s, u"K3LR"_s, u"N2IC"_s, u"VE3OP"_s, u"JA1QR"_s, u"VK2ST"_s, u"PY2UV"_s, u"ZS6WX"_s,
                       u"LU1YZ"_s, u"UA9AB"_s, u"KH6CD"_s};
  for (const QString& c : detail::listed(rec.CallMultiErlaubtArray)) calls << c;
  return calls;
}

inline bool isGermanCall(const QString& call) { return call.startsWith(u'D'); }

inline QString exchangeValue(int kind, const TContestRec& rec, const QString& call, QRandomGenerator& rng) {
  namespace mt = multiTyp;
  static const QStringList names = {u"HANS"_s, u"PETER"_s, u"ANNA"_s, u"KLAUS"_s, u"EVA"_s, u"JOHN"_s, u"MARIA"_s};
  static const QStringList qths = {u"BERLIN"_s, u"KOELN"_s, u"BONN"_s, u"ULM"_s, u"GRAZ"_s, u"LYON"_s};
  static const QStringList squares = {u"JO62"_s, u"JO31"_s, u"JN58"_s, u"JO40"_s, u"JN49"_s,
                                      u"JO73"_s, u"IO91"_s, u"JN18"_s, u"JN77"_s, u"JO50"_s};
  static const QStringList states = {u"MA"_s, u"NY"_s, u"CA"_s, u"TX"_s, u"OH"_s, u"FL"_s};
  static const QStringList areas = {u"HF14"_s, u"JS15"_s, u"TA03"_s, u"BL07"_s, u"GN12"_s};
  static const QStringList words = {u"QRP"_s, u"VLP"_s, u"MP"_s, u"ZH"_s, u"BE"_s, u"OM"_s, u"YL"_s, u"HANS"_s};
  switch (kind) {
    case mt::dok:
      if (isGermanCall(call)) return detail::dok(rec, rng);
      return rng.bounded(2) ? u"NM"_s : detail::number(300, rng);
    case mt::locator4:
      return detail::pick(squares, rng);
    case mt::locator6:
      return detail::pick(squares, rng) + QChar(u'A' + rng.bounded(24)) + QChar(u'A' + rng.bounded(24));
    case mt::serialOverLog:
    case mt::serialPerMode:
    case mt::serialPerBand:
      // Now and then a number the save pads, or none.
      return rng.bounded(12) == 0 ? QString() : detail::number(rng.bounded(4) ? 400 : 9, rng);
    case mt::area:
      return detail::pick(areas, rng);
    case mt::usState:
      return call.startsWith(u'W') || call.startsWith(u'K') || call.startsWith(u'N') ? detail::pick(states, rng)
                                                                                     : u"DX"_s;
    case mt::postcodeOrAge:
      return detail::number(40, rng);
    case mt::memberOrZone:
    case mt::clubNumber:
      return rng.bounded(8) == 0 ? u"NM"_s : detail::number(rng.bounded(4) ? 40 : 900, rng);
    case mt::ldk:
      return QString(QChar(u'A' + rng.bounded(8)));
    case mt::name:
      return detail::pick(names, rng);
    case mt::qth:
      return detail::pick(qths, rng);
    default: {
      QStringList free = words;
      for (const QString& k : {rec.KennwortInRSTrMulti, rec.KennwortInRSTrPunkte})
        if (!k.trimmed().isEmpty()) free << k.trimmed().toUpper() << k.trimmed().toUpper();
      return detail::pick(free, rng);
    }
  }
}

inline QList<QChar> contestBands(const TContestRec& rec) {
  QList<QChar> b;
  for (const QChar c : rec.BandArray)
    if (!c.isNull()) b << c;
  return b;
}

inline QStringList contestModes(const TContestRec& rec) {
  QStringList m;
  for (const QString& s : rec.ModeArray)
    if (!s.isEmpty()) m << s;
  return m;
}

inline QString digitalSubMode(const TContestRec& rec) {
  return rec.Digimode.trimmed().isEmpty() ? u"RTTY"_s : rec.Digimode.trimmed();
}

inline bool isDigitalGroupMode(const QString& mode) { return mode == u"DIGITAL" || mode == u"DIGI" || mode == u"MGM"; }

}  // namespace qy::test
