// The in-memory side of the field conditions: a condition's parts compared
// with one field text.

#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "logbook/match/fuzzy.h"
#include "logbook/match/match_qso.h"
#include "refdata/bands/baender.h"

// Starts as null; logbookLayer lists this pointer among its owned services.
ToMatchQSO* oMatchQSO = nullptr;

namespace qy::logbook {
namespace {

const QChar backspace(char16_t(8));

bool isNumberField(int n) { return n == 18 || n == 41 || n == 68; }
bool isTimeField(int n) { return n == 28 || n == 37 || n == 44; }
bool isBandField(int n) { return n == 15 || n == 17 || n == 40; }

// The tests for empty and not empty act as equal and unequal here. For dates and times the value
// is thus compared with what an empty condition text converts to. An unlisted operator accepts the
// value.
template <class T>
bool compared(enumMatchOperator Op, const T& v, const T& c) {
  switch (Op) {
    case eMatchGleich:
    case eMatchInDatei:
    case eMatchLeer:
      return v == c;
    case eMatchUngleich:
    case eMatchNichtInDatei:
    case eMatchNichtLeer:
      return v != c;
    case eMatchGroesserAls:
      return v > c;
    case eMatchKleinerAls:
      return v < c;
    case eMatchGroesserGleich:
      return v >= c;
    case eMatchKleinerGleich:
      return v <= c;
    default:
      return true;
  }
}

// The text operators 8 to 14 and 17.
bool textOperator(enumMatchOperator Op, const QString& v, const QString& c) {
  switch (Op) {
    case eMatchBeginntMit: return v.startsWith(c);
    case eMatchEndetMit: return v.endsWith(c);
    case eMatchBeginntNichtMit: return !v.startsWith(c);
    case eMatchEndetNichtMit: return !v.endsWith(c);
    case eMatchEnthaelt: return v.contains(c);
    case eMatchEnthaeltNicht: return !v.contains(c);
    case eMatchAehnlich: return FuzzyAehnlich(c, v);
    default: return true;
  }
}

// The range test relies on the enum keeping the text operators next to each other. eMatchUndef is
// sent along because textOperator answers true for it.
bool isTextOperator(enumMatchOperator Op) {
  return (Op >= eMatchBeginntMit && Op <= eMatchAehnlich) || Op == eMatchUndef;
}

// Own power in watts: "1,5 KW" is 1500, "100 W" 100; cut at the first
// blank.
QString watts(QString s) {
  // KW must be tested before W, since it contains one. The text must already be in capitals, which
  // VergleicheTeil sees to.
  if (s.contains(QStringLiteral("KW"))) {
    s = oStrings->trim(oStrings->strBis(s, QStringLiteral("KW"), false));
    s = s.section(u' ', 0, 0);
    if (oStrings->IstZahl(s, false))
      s = QString::number(std::llround(oStrings->Str2Double(s) * 1000));
  }
  if (s.contains(u'W')) s = oStrings->trim(oStrings->strBis(s, QStringLiteral("W"), false));
  return s.section(u' ', 0, 0);
}

// A text that is no number counts as 0, and so as empty in the number fields.
double numberOf(const QString& s) {
  double r = 0;
  return oStrings->vals1000000e(s, r) ? r : 0.0;
}

}  // namespace

// The last piece goes into remainder and not into parts: "A,B;C" gives the parts A and B and the
// remainder C. The separators are worked through one after the other, each on what the previous
// one left.
ConditionParts splitCondition(const QString& s) {
  ConditionParts result;
  QString rest = s;
  for (QChar sep : {QChar(u','), QChar(u';'), backspace}) {
    qsizetype at;
    while ((at = rest.indexOf(sep)) >= 0) {
      result.parts << oStrings->trim(rest.left(at));
      rest = rest.mid(at + 1);
      result.separated = true;
    }
  }
  result.remainder = oStrings->trim(rest);
  return result;
}

// "Not equal to A,B" holds only if the value differs from both, while "equal to A,B" is met by
// either one.
bool allPartsMustMatch(enumMatchOperator Op) {
  switch (Op) {
    case eMatchUngleich:
    case eMatchGroesserAls:
    case eMatchKleinerAls:
    case eMatchBeginntNichtMit:
    case eMatchEndetNichtMit:
    case eMatchEnthaeltNicht:
    case eMatchNichtInDatei:
      return true;
    default:
      return false;
  }
}

}  // namespace qy::logbook

using namespace qy::logbook;

// An empty text also answers true.
bool ToMatchQSO::NurNullen(const QString& s) {
  for (QChar c : s)
    if (c != u',' && c != u'.' && c != u'0') return false;
  return true;
}

QString ToMatchQSO::NormalisiereBedingung(const QString& text, int FeldNr) {
  QString s = text;
  // In column 12 such a run is taken as a list of single signs: "jJY" becomes "j,J,Y", and each
  // sign is then compared on its own.
  if (FeldNr == 12 && s.size() > 2 && !s.contains(u',') && s.contains(u'j') && s.contains(u'J') &&
      s.contains(u'Y')) {
    QStringList single;
    for (QChar c : s) single << QString(c);
    s = single.join(u',');
  }
  s = oStrings->EntferneStrichNull(s.replace(u'\n', u',').replace(u'\r', u','));
  const QString doubled[] = {QStringLiteral(",,"), QStringLiteral(";;"),
                             QString(2, QChar(char16_t(8)))};
  // Runs shrink to one separator, so "A,,B" does not produce an empty part between A and B.
  for (const QString& d : doubled)
    while (s.contains(d)) s.replace(d, d.left(1));
  // A separator left at the end would give an empty remainder, which ExecuteVergleich accepts for
  // nearly all operators.
  if (!s.isEmpty() && (s.back() == u',' || s.back() == u';' || s.back() == QChar(char16_t(8))))
    s.chop(1);
  // In these fields the comma is a decimal mark, so alternatives need a semicolon: "7,05;14,2"
  // becomes "7.05;14.2".
  if (FeldNr == 18 || FeldNr == 32 || FeldNr == 41 || FeldNr == 68) s.replace(u',', u'.');
  return s;
}

QString ToMatchQSO::NormalisiereFeldwert(const QString& text, int FeldNr) {
  if (FeldNr != 18 && FeldNr != 32 && FeldNr != 41 && FeldNr != 68) return text;
  QString s = text;
  // Zeros after the last decimal mark turn into blanks, which VergleicheTeil trims: "14,250" ends
  // up as "14.25". A text without a mark, such as "100", keeps its zeros.
  const qsizetype mark = std::max(s.lastIndexOf(u','), s.lastIndexOf(u'.'));
  if (mark >= 0)
    for (qsizetype i = s.size() - 1; i > mark && s[i] == u'0'; --i) s[i] = u' ';
  return s.replace(u',', u'.');
}

// The order of the cases decides: power and band texts are converted first, then the text
// operators answer, and only then do dates, numbers and times get their own comparison.
bool ToMatchQSO::VergleicheTeil(int FeldNr, QString v, enumMatchOperator Op, QString c) const {
  v = oStrings->AnsiUpperCase(oStrings->trim(v));
  c = oStrings->AnsiUpperCase(oStrings->trim(c));
  // The record number reads as 0 when there is none, so zeros count as empty here.
  if (FeldNr == 59 && (Op == eMatchLeer || Op == eMatchNichtLeer) && NurNullen(v)) v.clear();
  if (FeldNr == 32) {
    v = watts(v);
    c = watts(c);
    // Both sides must be numbers for a numeric comparison; otherwise the shortened texts are
    // compared further down.
    if (oStrings->IstZahl(v, false) && oStrings->IstZahl(c, false) && !isTextOperator(Op) &&
        Op != eMatchLeer && Op != eMatchNichtLeer)
      return compared(Op, oStrings->Str2Double(v), oStrings->Str2Double(c));
  }
  if (isBandField(FeldNr)) {
    // By band code; a text that names no band counts as empty.
    const auto code = [](const QString& s) {
      const QChar b = oBaender->BandName2Code(s).toUpper();
      return b == u' ' ? QString() : QString(b);
    };
    v = code(v);
    c = code(c);
  }
  // Answered before the typed comparisons, so "contains" on a date or time looks at the text as
  // written. For bands it looks at the code.
  if (isTextOperator(Op)) return textOperator(Op, v, c);
  if (FeldNr == 1) {
    const QString picture = QStringLiteral("dd.mm.yyyy");
    return compared(Op, oDates->DateStringToDate(v, picture), oDates->DateStringToDate(c, picture));
  }
  if (isNumberField(FeldNr)) {
    if (Op == eMatchLeer) return numberOf(v) == 0;
    if (Op == eMatchNichtLeer) return numberOf(v) != 0;
    return compared(Op, numberOf(v), numberOf(c));
  }
  if (isTimeField(FeldNr)) {
    const QString picture = QStringLiteral("hh:mm");
    return compared(Op, oDates->TimeStringToTime(v, picture), oDates->TimeStringToTime(c, picture));
  }
  if (Op == eMatchLeer) return v.isEmpty();
  if (Op == eMatchNichtLeer) return !v.isEmpty();
  if (isBandField(FeldNr) && Op >= eMatchGroesserAls && Op <= eMatchKleinerGleich) {
    // A band of a lower frequency counts as the greater one.
    const double fv = v.isEmpty() ? 0 : oBaender->Code2Freq(v.front().toLower(), QChar(u' '));
    const double fc = c.isEmpty() ? 0 : oBaender->Code2Freq(c.front().toLower(), QChar(u' '));
    // The sides are swapped on purpose: 80 m against 20 m with "greater" asks whether the
    // frequency of 20 m is the higher one, which is true.
    return compared(Op, fc, fv);
  }
  return compared(Op, v, c);
}

bool ToMatchQSO::ExecuteVergleich(const QString& Feldwert, const QString& Bedingungen, int FeldNr,
                                  enumMatchOperator Op) const {
  const QString v = NormalisiereFeldwert(Feldwert, FeldNr);
  const ConditionParts split = splitCondition(NormalisiereBedingung(Bedingungen, FeldNr));
  const bool all = allPartsMustMatch(Op);
  for (const QString& part : split.parts) {
    const bool match = VergleicheTeil(FeldNr, v, Op, part);
    // One failed part settles an operator that needs all parts, and one match settles the others.
    if (all && !match) return false;
    if (!all && match) return true;
  }
  // An empty condition accepts the value, except for the two tests for empty, which need no
  // condition text and still have to look at the value.
  if (split.remainder.isEmpty() && Op != eMatchLeer && Op != eMatchNichtLeer) return true;
  // At this point the parts have all matched or have all failed, as the operator requires to go
  // on, so the last piece alone decides.
  return VergleicheTeil(FeldNr, v, Op, split.remainder);
}
