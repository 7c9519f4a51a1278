/*
 * Converts between band codes, names, metre values and frequencies by scanning arrBaender from its
 * first row, where the first matching row wins. The constructor copies the built-in rows and then
 * activates one region's limits; lookups by frequency read just that active pair, so a change of
 * region takes effect at the next call. Text arguments are upper-cased, trimmed or parsed through
 * oStrings, which must exist before those methods are called. A miss is reported in the result
 * itself, as a blank code, an empty text or 0.
 */
#include "refdata/bands/baender.h"

#include <algorithm>
#include <cmath>

#include "foundation/strings/vqstrings.h"
#include "foundation/trace/compare_real.h"

using namespace Qt::StringLiterals;

ToBaender* oBaender = nullptr;

namespace {

constexpr QChar kNoBand = u' ';

// A null pointer in the built-in table becomes an empty text, so unused alias slots end up as
// empty strings.
QString text(const char16_t* s) { return s ? QStringView(s).toString() : QString(); }

// Band values are equal when both, written with five integer places and
// five decimals, give the same text.
bool sameValue(double a, double b) { return VergleicheReal(5, 5, u'=', a, b); }

// Both ends belong to 60 m whatever the active region's limits say. The callers ask this after the
// table scan has found no row, so a row's own limits come first.
bool in60mGap(double f) { return f >= 5.25 && f <= 5.45; }

}  // namespace

ToBaender::ToBaender() {
  for (int i = 0; i < qy::kBandCount; ++i) {
    const qy::BandRow& r = qy::kBandRows[std::size_t(i)];
    TQy5Band& b = arrBaender[std::size_t(i)];
    b.cCode = QChar(r.code);
    b.sName = text(r.name);
    b.Gruppe = text(r.group);
    b.sNameADIF = text(r.adif);
    b.dWert = r.metres;
    b.dWertAlt1 = r.metresAlt1;
    b.dWertAlt2 = r.metresAlt2;
    b.sFreqName = text(r.freqName);
    b.dFreqWert = r.freq;
    b.dFreqMin1 = r.min1;
    b.dFreqMin2 = r.min2;
    b.dFreqMin3 = r.min3;
    b.dFreqMax1 = r.max1;
    b.dFreqMax2 = r.max2;
    b.dFreqMax3 = r.max3;
    b.sNameCAB = text(r.cab);
    b.sFreqCAB = text(r.cabFreq);
    // Slots without an alias become empty strings here, which is why the name lookups must turn
    // away an empty text before they compare aliases.
    for (std::size_t a = 0; a < b.sNameAlt.size(); ++a) b.sNameAlt[a] = text(r.aliases[a]);
  }
  // Fills dFreqMin and dFreqMax, which the row copy leaves at 0; without it no positive frequency
  // would lie within a row's limits.
  SetBandgrenzenIARU(1);
  // The built-in lists are shorter than the arrays. The remaining slots keep frequency 0, the mark
  // by which the dial searches skip them.
  std::copy(qy::kFT8Dials.begin(), qy::kFT8Dials.end(), FT8Freqs.begin());
  std::copy(qy::kFT4Dials.begin(), qy::kFT4Dials.end(), FT4Freqs.begin());
}

void ToBaender::SetBandgrenzenIARU(std::uint8_t region) {
  // A region above 3 leaves the active limits as they are, while 0 falls through to the region-1
  // columns below.
  if (region > 3) return;
  for (TQy5Band& b : arrBaender) {
    b.dFreqMin = region == 2 ? b.dFreqMin2 : region == 3 ? b.dFreqMin3 : b.dFreqMin1;
    b.dFreqMax = region == 2 ? b.dFreqMax2 : region == 3 ? b.dFreqMax3 : b.dFreqMax1;
  }
}

// ---- Lookups by band code or row ----

const TQy5Band* ToBaender::rowOf(QChar c) const {
  for (const TQy5Band& b : arrBaender)
    if (b.cCode == c) return &b;
  return nullptr;
}

QChar ToBaender::Index2BandCode(int i) const {
  return i >= MinIndex() && i <= MaxIndex() ? arrBaender[std::size_t(i)].cCode : kNoBand;
}

int ToBaender::BandCode2Index(QChar c) const {
  const TQy5Band* b = rowOf(c);
  // The rows lie in one contiguous array, so the distance from its start is the row number.
  return b ? int(b - arrBaender.data()) : -1;
}

QString ToBaender::Index2Bandname(int i, enumBandname e) const {
  if (i < MinIndex() || i > MaxIndex()) return QString();
  const TQy5Band& b = arrBaender[std::size_t(i)];
  switch (e) {
    case eBandnameADIF:
      return b.sNameADIF;
    case eBandnameOhneLZ:
      return QString(b.sName).remove(u' ');
    case eBandnameMin: {
      // Takes out one blank and one lower-case m, so "20 m" is reduced to "20".
      QString s = b.sName;
      oStrings->strDelete1(s, oStrings->strPos1(u" "_s, s), 1);
      oStrings->strDelete1(s, oStrings->strPos1(u"m"_s, s), 1);
      return s;
    }
    default:
      return b.sName;
  }
}

QString ToBaender::BandCode2Freqname(QChar c) const {
  const TQy5Band* b = rowOf(c);
  return b ? b->sFreqName : QString();
}

QString ToBaender::Code2BandName(QChar c, bool adif) const {
  // '0' is no row of the table and has to be answered before the lookup, which would otherwise
  // report it as unknown.
  if (c == u'0') return u"all"_s;
  const TQy5Band* b = rowOf(c);
  if (!b) return u"???"_s;
  return adif ? b->sNameADIF : b->sName;
}

QString ToBaender::Code2CabName(QChar c, bool Freq) const {
  if (c == u'0') return u"ALL"_s;
  const TQy5Band* b = rowOf(c);
  if (!b) return u"-"_s;
  return Freq ? b->sFreqCAB : b->sNameCAB;
}

// Three pairs of band and mode code have a frequency of their own and are tested before the row's
// default; for other mode codes the mode makes no difference.
double ToBaender::Code2Freq(QChar c, QChar modecode) const {
  if (c == u'b' && modecode == u'a') return 3.52;
  if (c == u'b' && modecode == u'b') return 3.61;
  if (c == u'e' && modecode == u'b') return 14.126;
  const TQy5Band* b = rowOf(c);
  return b ? b->dFreqWert : 0;
}

double ToBaender::GetFreqWert(int index, const QString&) const {
  return index >= MinIndex() && index <= MaxIndex() ? arrBaender[std::size_t(index)].dFreqWert : 0;
}

QString ToBaender::alleBaender() const {
  QString s;
  for (const TQy5Band& b : arrBaender) s += b.cCode;
  return s;
}

void ToBaender::getListeFreqnamen(QStringList& ts) const {
  ts.clear();
  // The table runs from the highest frequency down, so walking it backwards lists the names in
  // ascending order.
  for (int i = MaxIndex(); i >= MinIndex(); --i)
    if (arrBaender[std::size_t(i)].dFreqWert >= 50) ts.append(arrBaender[std::size_t(i)].sFreqName);
}

// ---- Conversions from numbers ----

const TQy5Band* ToBaender::rowOfFreq(double d) const {
  for (const TQy5Band& b : arrBaender)
    if (b.dFreqMin < d && d <= b.dFreqMax) return &b;
  // Reached when no row's limits hold d. A value such as 5.3 outside the active 60 m limits is
  // still given the row with code v.
  return in60mGap(d) ? rowOf(u'v') : nullptr;
}

QChar ToBaender::Freq2Code(double r) const {
  const TQy5Band* b = rowOfFreq(r);
  return b ? b->cCode : kNoBand;
}

QChar ToBaender::FreqS2Code(const QString& s) const { return Freq2Code(oStrings->Str2Double(s)); }

// Unlike rowOfFreq this includes the lower limit: a frequency exactly on it gives a band in metres
// here, but no code from Freq2Code unless another row holds it.
double ToBaender::Freq2Band(double f) const {
  for (const TQy5Band& b : arrBaender)
    if (b.dFreqMin <= f && f <= b.dFreqMax) return b.dWert;
  return in60mGap(f) ? 60 : 0;
}

QString ToBaender::Freq2BandName(double d, enumBandname Mode) const {
  const TQy5Band* b = rowOfFreq(d);
  // The fixed-width modes answer a miss with blanks of their own width, so columns stay aligned;
  // strTest relies on the question marks to recognise a miss.
  if (!b) {
    switch (Mode) {
      case eBandname5Zeichen:
        return u"     "_s;
      case eBandName4Zeichen:
        return u"    "_s;
      case eBandnameMitFrageZeichen:
        return u"???"_s;
      default:
        return QString();
    }
  }
  if (Mode == eBandnameADIF) return b->sNameADIF;
  QString s = oStrings->trim(b->sName);
  switch (Mode) {
    case eBandName4Zeichen:
      // The blank goes before the cut to four characters, so that "70 cm" fits as "70cm" and keeps
      // its unit.
      oStrings->strDelete1(s, oStrings->strPos1(u" "_s, s), 1);
      return oStrings->LeftPad(oStrings->strBis(s, 4), 4);
    case eBandname5Zeichen:
      return oStrings->LeftPad(oStrings->strBis(s, 5), 5);
    case eBandnameOhneLZ:
      return s.remove(u' ');
    default:
      return s;
  }
}

QString ToBaender::Freq2BandName(const QString& s, enumBandname Mode) const {
  return Freq2BandName(oStrings->Str2Double(s), Mode);
}

// Compares the main metre value of each row; the alternative values count in Band2Freq alone.
QChar ToBaender::Band2Code(double b) const {
  for (const TQy5Band& r : arrBaender)
    if (sameValue(r.dWert, b)) return r.cCode;
  return kNoBand;
}

QString ToBaender::Band2Name(double B, bool adif) const {
  for (const TQy5Band& r : arrBaender)
    if (sameValue(r.dWert, B)) return adif ? r.sNameADIF : r.sName;
  return QString();
}

double ToBaender::Band2Freq(double B, const QString&) const {
  // 0 means no band. In the loop the alternatives are compared when positive, because -1 marks an
  // unused one and would otherwise match an argument of -1.
  if (B == 0) return 0;
  for (const TQy5Band& r : arrBaender)
    if (sameValue(r.dWert, B) || (r.dWertAlt1 > 0 && sameValue(r.dWertAlt1, B)) ||
        (r.dWertAlt2 > 0 && sameValue(r.dWertAlt2, B)))
      return r.dFreqWert;
  return 0;
}

// The order of the tests decides what a number means: first the special 10, then a band in metres,
// then rounded MHz values, and last kHz. With zehn set, 10 becomes 10.1 before the band lookup can
// read it as metres.
double ToBaender::FreqGrenzen(double f, bool zehn, const QString& Mode) const {
  if (f == 0) return 0;
  if (zehn && sameValue(f, 10)) return 10.1;
  if (const double fromBand = Band2Freq(f, Mode); fromBand != 0) return fromBand;
  if (sameValue(f, 18)) return 18.1;
  if (sameValue(f, 1.8)) return 1.815;
  if (sameValue(f, 24.8) || sameValue(f, 24)) return 24.89;
  // Frequencies typed in kHz.
  static constexpr struct {
    // The lower end is excluded and the upper end included.
    double above, upTo;
  } kKHzRanges[] = {{1808.9, 1999},  {3499.9, 3900}, {5250, 5450},   {6999.9, 7300},   {10099, 10200},
                    {10500, 23999},  {24250, 47000}, {49999, 54000}, {69799, 69999},   {143999, 146000}};
  // 14074 lies between 10500 and 23999 and becomes 14.074. The gaps between the ranges leave room
  // for microwave bands in MHz: 10368 falls between 10200 and 10500 and is returned unchanged.
  for (const auto& range : kKHzRanges)
    if (f > range.above && f <= range.upTo) return f / 1000;
  return f > 320000 ? f / 1000 : f;
}

QString ToBaender::FreqGrenzenStr(const QString& fs, bool zehn, const QString& Mode) const {
  double r = 0;
  // A text that is no number comes back untouched, so the caller sees what was typed.
  if (!oStrings->vals(fs, r)) return fs;
  return oStrings->trim(oStrings->Str(FreqGrenzen(r, zehn, Mode), 10, 5, u'.'));
}

namespace {

// A slot's frequency in whole kHz.
double dialKHz(const qy::DialFrequency& slot) { return std::nearbyint(slot.mhz * 1000); }

// Both sides are compared exactly. The slot is rounded to whole kHz because a product such as
// 14.074 * 1000 need not be exact; an argument with a fraction of a kHz therefore matches no slot.
template <class Slots>
bool isDial(const Slots& slots, double KHz) {
  for (const qy::DialFrequency& slot : slots)
    if (slot.mhz != 0 && dialKHz(slot) == KHz) return true;
  return false;
}

template <class Slots>
double nearestDial(const Slots& slots, double KHz) {
  // Also the reach of the search: with no dial less than 100000 kHz away, the argument itself is
  // returned.
  double best = 100000;
  double result = KHz;
  for (const qy::DialFrequency& slot : slots) {
    if (slot.mhz == 0) continue;
    const double dial = dialKHz(slot);
    // The strict comparison keeps the earlier slot on a tie. With dials 14074 and 14080, 14077 is
    // 3 away from both and goes to whichever stands first.
    if (std::abs(KHz - dial) < best) {
      best = std::abs(KHz - dial);
      result = dial;
    }
  }
  return result;
}

}  // namespace

bool ToBaender::TestFT8Freq(double KHz) const { return isDial(FT8Freqs, KHz); }
bool ToBaender::TestFT4Freq(double KHz) const { return isDial(FT4Freqs, KHz); }
double ToBaender::RoundFT8Freq(double KHz) const { return nearestDial(FT8Freqs, KHz); }
double ToBaender::RoundFT4Freq(double KHz) const { return nearestDial(FT4Freqs, KHz); }

// ---- Conversions from texts ----

namespace {

// Whether name upper-cased as AnsiUpperCase does it, character by
// character, is upper; without building the upper-cased copy, as a band
// name is asked of every band for each contact.
bool upperCasedIs(const QString& name, const QString& upper) {
  // The mapping is one character to one character, so texts of different length cannot be equal.
  if (name.size() != upper.size()) return false;
  for (qsizetype i = 0; i < name.size(); ++i) {
    const QChar c = name[i];
    const QChar u = c.unicode() >= 0x80         ? c.toUpper()
                    : c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32)
                                             : c;
    if (u != upper[i]) return false;
  }
  return true;
}

// t must be upper-cased and not empty: the unused slots hold empty strings and would match an
// empty text in the first row that has one.
bool isAlias(const TQy5Band& b, const QString& t) {
  for (const QString& a : b.sNameAlt)
    if (a == t) return true;
  return false;
}

}  // namespace

QChar ToBaender::BandName2Code(const QString& s) const {
  const QString t = oStrings->AnsiUpperCase(oStrings->trim(s));
  if (t.isEmpty()) return kNoBand;
  for (const TQy5Band& b : arrBaender)
    if (isAlias(b, t)) return b.cCode;
  return kNoBand;
}

QString ToBaender::BandName2Gruppe(const QString& s) const {
  const QString t = oStrings->AnsiUpperCase(oStrings->trim(s));
  if (t.isEmpty()) return QString();
  // Accepts more spellings than BandName2Code, which knows the aliases alone: Cabrillo and
  // frequency names lead to the group as well.
  for (const TQy5Band& b : arrBaender)
    if (t == b.sName || t == b.sNameADIF || t == b.sNameCAB || t == b.sFreqName || isAlias(b, t)) return b.Gruppe;
  return QString();
}

double ToBaender::BandName2Freq(const QString& band, const QString&) const {
  const QString t = oStrings->AnsiUpperCase(oStrings->trim(band));
  if (t.isEmpty()) return 0;
  for (const TQy5Band& b : arrBaender)
    if (upperCasedIs(b.sName, t) || upperCasedIs(b.sNameADIF, t) || isAlias(b, t))
      return b.dFreqWert;
  return 0;
}

// Keeps each written text in freqTexts_ for the next call. It changes that list although it is
// const, so calls on one object from several threads need a lock around them.
QString ToBaender::BandName2FreqS(const QString& band, const QString& mode) const {
  const double f = BandName2Freq(band, mode);
  if (f == 0) return QString();
  // Exact comparison is enough, since equal table values give identical doubles. 0 has already
  // returned and is never kept.
  for (const auto& [freq, text] : freqTexts_)
    if (freq == f) return text;
  // A changed band table may bring other frequencies: the list stays short.
  if (freqTexts_.size() >= 64) freqTexts_.clear();
  // Written without the user's number format, always with a decimal comma.
  freqTexts_.emplace_back(f, QString::number(f, 'g', 15).replace(u'.', u','));
  return freqTexts_.back().second;
}

namespace {

// A band without a frequency name is named by no text.
bool namesFreq(const TQy5Band& b, const QString& upper) {
  if (b.sFreqName.isEmpty()) return false;
  const QString name = oStrings->AnsiUpperCase(b.sFreqName);
  // upper must already be upper-cased. "14 MHz" is found as "14 MHZ" and as "14MHZ".
  return upper == name || upper == QString(name).remove(u' ');
}

}  // namespace

QString ToBaender::FreqName2BandName(const QString& s) const {
  const QString u = oStrings->AnsiUpperCase(s);
  for (const TQy5Band& b : arrBaender)
    if (namesFreq(b, u)) return b.sNameADIF;
  return QString();
}

double ToBaender::FreqName2Freq(const QString& s) const {
  const QString u = oStrings->AnsiUpperCase(s);
  for (const TQy5Band& b : arrBaender)
    if (namesFreq(b, u)) return b.dFreqWert;
  return 0;
}

QChar ToBaender::CabName2Code(const QString& s) const {
  const QString u = oStrings->AnsiUpperCase(s);
  // The counterpart of Code2CabName, which writes '0' as ALL; no row holds this name for all
  // bands.
  if (u == u"ALL") return u'0';
  for (const TQy5Band& b : arrBaender)
    if (b.sFreqCAB == u || b.sNameCAB == u) return b.cCode;
  return kNoBand;
}
