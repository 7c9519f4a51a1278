// The SQL side of the field conditions: the WHERE fragment of a column, an
// operator and a list of values.

#include "foundation/dates/vqdates.h"
#include "foundation/strings/stored_call.h"
#include "foundation/strings/vqstrings.h"
#include "logbook/match/match_qso.h"
#include "refdata/bands/baender.h"
#include "settings/projects/project.h"
#include "storage/database/sql_names.h"

namespace qy::logbook {
namespace {

QString Q(const QString& s) { return oStrings->QuotedStr(s); }

// A LIKE pattern whose "_" and "\" match themselves; a "%" stays the
// wildcard. Only a pattern that needed escaping names its escape
// character.
QString likePattern(const QString& pattern) {
  QString escaped;
  for (QChar c : pattern) {
    // The escape goes in ahead of the character it protects: "DL_1%" becomes "DL\_1%" and gets the
    // ESCAPE clause, while "DL1%" is quoted as it is.
    if (c == u'_' || c == u'\\') escaped += u'\\';
    escaped += c;
  }
  return escaped == pattern ? Q(pattern) : Q(escaped) + QStringLiteral(" ESCAPE '\\'");
}

bool isNumber(const QString& p) { return oStrings->IstZahl(p, false) && !p.isEmpty(); }
bool singleNonNumber(const QString& p) { return p.size() == 1 && !p.front().isDigit(); }

// Needed because a typed date runs from day to year while a type 9 column holds yyyymmdd: "begins
// with 05.03." turns into "ends with 0305". Operators without a mirrored partner come back
// unchanged, so the caller need not sort them out first.
enumMatchOperator swappedBeginEnd(enumMatchOperator Op) {
  switch (Op) {
    case eMatchBeginntMit: return eMatchEndetMit;
    case eMatchEndetMit: return eMatchBeginntMit;
    case eMatchBeginntNichtMit: return eMatchEndetNichtMit;
    case eMatchEndetNichtMit: return eMatchBeginntNichtMit;
    default: return Op;
  }
}

// Rests on the order of enumMatchOperator: the six comparisons from eMatchGleich to
// eMatchKleinerGleich stand first, and an operator inserted among them would count as whole-value
// too.
bool comparesWhole(enumMatchOperator Op) {
  return Op <= eMatchKleinerGleich || Op == eMatchInDatei || Op == eMatchNichtInDatei;
}

// The join of the fragments of several values.
QString joinText(enumMatchOperator Op) {
  return allPartsMustMatch(Op) || Op == eMatchNichtLeer ? QStringLiteral(" AND ")
                                                         : QStringLiteral(" OR  ");
}

// nullptr marks an operator that is no plain comparison; textFragment tells the two groups apart
// by it. eMatchInDatei and eMatchNichtInDatei compare like equal and unequal, once for each value
// of the list.
const char* comparison(enumMatchOperator Op) {
  switch (Op) {
    case eMatchGleich:
    case eMatchInDatei: return " = ";
    case eMatchUngleich:
    case eMatchNichtInDatei: return " <> ";
    case eMatchGroesserAls: return " > ";
    case eMatchKleinerAls: return " < ";
    case eMatchGroesserGleich: return " >= ";
    case eMatchKleinerGleich: return " <= ";
    default: return nullptr;
  }
}

// The number fields: the equal window and the like forms on the column's
// text; the other comparisons by value, the column's decimal comma read as
// a point.
QString numberFragment(const QString& col, enumMatchOperator Op, const QString& p) {
  switch (Op) {
    case eMatchGleich: {
      const double v = oStrings->Str2Double(p);
      const auto bound = [](double d) { return oStrings->trim(oStrings->Str(d, 10, 10, u',')); };
      return col + QStringLiteral(" <= ") + Q(bound(v + 0.000001)) + QStringLiteral(" AND ") +
             col + QStringLiteral(" >= ") + Q(bound(v - 0.000001));
    }
    case eMatchUngleich:
    case eMatchGroesserAls:
    case eMatchKleinerAls:
    case eMatchGroesserGleich:
    case eMatchKleinerGleich: {
      // Column and value both swap the comma for a point, and the cast makes the column a number:
      // "14,2" gives CAST(REPLACE(col,',','.') AS REAL) > '14.2'. As plain text "100" would sort
      // before "99".
      QString value = p;
      value.replace(u',', u'.');
      return QStringLiteral("CAST(REPLACE(") + col + QStringLiteral(",',','.') AS REAL)") +
             QString::fromLatin1(comparison(Op)) + Q(value);
    }
    case eMatchLeer: return col + QStringLiteral(" = ") + Q(QStringLiteral("0"));
    case eMatchNichtLeer: return col + QStringLiteral(" <> ") + Q(QStringLiteral("0"));
    case eMatchBeginntMit: return col + QStringLiteral(" like ") + likePattern(p + u'%');
    case eMatchEndetMit: return col + QStringLiteral(" like ") + likePattern(u'%' + p);
    case eMatchBeginntNichtMit: return col + QStringLiteral(" NOT like ") + likePattern(p + u'%');
    case eMatchEndetNichtMit: return col + QStringLiteral(" NOT like ") + likePattern(u'%' + p);
    case eMatchEnthaelt: return QStringLiteral("instr(") + col + u',' + Q(p) + QStringLiteral(")<>0");
    case eMatchEnthaeltNicht: return QStringLiteral("instr(") + col + u',' + Q(p) + QStringLiteral(")=0");
    default: return {};
  }
}

// The band codes whose default frequency stands to that of code as the
// operator asks: lower (2), higher (3), at most (4), at least (5).
QString bandCodes(enumMatchOperator Op, QChar code) {
  const double f = oBaender->Code2Freq(code, QChar(u' '));
  QString codes;
  for (int i = oBaender->MinIndex(); i <= oBaender->MaxIndex(); ++i) {
    const QChar c = oBaender->Index2BandCode(i);
    const double g = oBaender->Code2Freq(c, QChar(u' '));
    // Bands are ordered by wavelength, so the sense is reversed against the frequency: greater
    // than 20 m (14 MHz) takes 40 m (7 MHz) with its lower g. The last branch stands for
    // eMatchKleinerGleich, since ErstelleSQLTeil passes just the four ordering operators.
    const bool take = Op == eMatchGroesserAls    ? g < f
                      : Op == eMatchKleinerAls     ? g > f
                      : Op == eMatchGroesserGleich ? g <= f
                                                   : g >= f;
    if (take) codes += c;
  }
  return codes;
}

// The text fields, compared upper case as UCASE writes the column.
QString textFragment(const QString& col, enumMatchOperator Op, const QString& typed,
                     bool querytable) {
  const QString U = QStringLiteral("UCASE(") + col + u')';
  const QString p = oStrings->AnsiUpperCase(typed);
  if (const char* op = comparison(Op)) return U + QString::fromLatin1(op) + Q(p);
  switch (Op) {
    case eMatchLeer:
      // A NULL column would make the comparison NULL and drop the row, so ifnull turns it into an
      // empty text first. The not-empty test needs no such step: NULL <> '' is not true, and the
      // row stays out.
      return QStringLiteral("ifnull (") + U + u',' + Q(QString()) + QStringLiteral(") = ") +
             Q(QString());
    case eMatchNichtLeer: return U + QStringLiteral(" <> ") + Q(QString());
    case eMatchBeginntMit:
      // "DL" becomes a range, >= 'DL' and <= 'DL' followed by the highest code point. A range
      // cannot express a typed "%", so such a value goes to LIKE, as do numbers and query tables.
      if (!querytable && !isNumber(p) && !p.contains(u'%'))
        // The upper bound stands above every text that begins with p.
        return u'(' + U + QStringLiteral(" >= ") + Q(p) + QStringLiteral(") and (") + U +
               QStringLiteral(" <= ") + Q(p + QString::fromUcs4(U"\U0010FFFF")) + u')';
      return U + QStringLiteral(" like ") + likePattern(p + u'%');
    case eMatchEndetMit: return U + QStringLiteral(" like ") + likePattern(u'%' + p);
    case eMatchBeginntNichtMit: return U + QStringLiteral(" NOT like ") + likePattern(p + u'%');
    case eMatchEndetNichtMit: return U + QStringLiteral(" NOT like ") + likePattern(u'%' + p);
    case eMatchEnthaelt: return QStringLiteral("instr(") + U + u',' + Q(p) + QStringLiteral(")>0");
    case eMatchEnthaeltNicht:
      if (!p.contains(u'%')) return QStringLiteral("instr(") + U + u',' + Q(p) + QStringLiteral(")=0");
      return U + QStringLiteral(" NOT like ") + likePattern(p);
    default: return {};
  }
}

}  // namespace
}  // namespace qy::logbook

using namespace qy::logbook;

// Turns one value of the list into a bracketed fragment. The value is first brought into the form
// the column stores (band code, day number, yyyymmdd, hhmm), then goes to numberFragment, the band
// comparison or textFragment. An empty answer means the value adds nothing, and ErstelleSQLPrim
// leaves it out.
QString ToMatchQSO::ErstelleSQLTeil(int FeldNr, const QString& col, enumMatchOperator Op,
                                    QString p, bool typ9, bool querytable,
                                    enumStrTest test) const {
  p = oStrings->trim(p);
  const bool band = FeldNr == 15 || FeldNr == 17 || FeldNr == 40;
  // A bare band number gets its unit: "20" becomes "20m". "70cm" already holds an M and stays, and
  // a single letter is taken for a finished band code.
  if (band && typ9 && !p.isEmpty() && !oStrings->AnsiUpperCase(p).contains(u'M') &&
      !singleNonNumber(p))
    p += u'm';
  if (FeldNr == 15 && !singleNonNumber(p)) p = QString(oBaender->BandName2Code(p));
  if (test == eStrDatumDate && isNumber(p))
    p = QString::number(oDates->DateStringToDate(oDates->VervollstaendigeDatum(p, false),
                                                 QStringLiteral("dd.mm.yyyy")));
  QString fragment;
  if (FeldNr == 18 || FeldNr == 41 || FeldNr == 68) {
    fragment = numberFragment(col, Op, p);
  } else {
    const bool date = FeldNr == 1 || (FeldNr >= 70 && FeldNr <= 72);
    const bool time = FeldNr == 28 || FeldNr == 37 || FeldNr == 44;
    if (typ9 && date) {
      const auto day = [&p](const char* picture) {
        return oDates->DateStringToDate(p, QString::fromLatin1(picture));
      };
      // The form yyyymmdd sorts like the calendar, so comparing texts gives day order:
      // "05.03.2001" is compared as "20010305". A value with neither "." nor "-" goes on
      // unchanged.
      if (comparesWhole(Op)) {
        if (p.contains(u'.') || p.contains(u'-'))
          p = oDates->DateToDateString(day("dd.mm.yyyy"), QStringLiteral("yyyymmdd"));
      } else if (p.size() == 10) {
        // Here the length tells how much of a date was typed: ten characters are a full date, six
        // as in "05.03." give "0305", three as in "05." give "05"; other lengths stay as typed.
        p = oDates->DateToDateString(day("dd.mm.yyyy"), QStringLiteral("yyyymmdd"));
      } else if (p.size() == 6) {
        p = oDates->DateToDateString(day("dd.mm."), QStringLiteral("mmdd"));
      } else if (p.size() == 3) {
        p = oDates->DateToDateString(day("dd."), QStringLiteral("dd"));
      }
      Op = swappedBeginEnd(Op);
    } else if (typ9 && time) {
      // The time is compared without its colon: "14:30" becomes "1430". Whole comparisons convert
      // at any colon, the others just a text of five characters.
      if (comparesWhole(Op) ? p.contains(u':') : p.size() == 5)
        p = oDates->TimeToTimeString(oDates->TimeStringToTime(p, QStringLiteral("hh:mm")),
                                     QStringLiteral("hhmm"));
      Op = swappedBeginEnd(Op);
    }
    // This range depends on the enum order. Equal and unequal lie outside it and compare the
    // single code in textFragment.
    if (FeldNr == 15 && typ9 && Op >= eMatchGroesserAls && Op <= eMatchNichtLeer) {
      if (Op == eMatchLeer) {
        // The brackets look unbalanced but close with the pair added at the return: (col='') OR
        // (col=' ').
        fragment = col + u'=' + Q(QString()) + QStringLiteral(") OR (") + col + u'=' +
                   Q(QStringLiteral(" "));
      } else if (Op == eMatchNichtLeer) {
        fragment = col + QStringLiteral("<>") + Q(QString()) + QStringLiteral(") AND (") + col +
                   QStringLiteral("<>") + Q(QStringLiteral(" "));
      } else {
        // An empty band column stands in no comparison.
        const QString codes = p.isEmpty() ? QString() : bandCodes(Op, p.front());
        if (!codes.isEmpty())
          fragment = QStringLiteral("instr(") + Q(codes) + u',' + col + QStringLiteral(")>0 AND ") +
                     col + QStringLiteral(" <> ") + Q(QString());
      }
    } else {
      fragment = textFragment(col, Op, p, querytable);
    }
  }
  return fragment.isEmpty() ? QString() : u'(' + fragment + u')';
}

// Both ErstelleSQL forms end here. With a project, the column name, the preparation of the
// condition and the type 9 conversions depend on it; without one, the caller's column is used, the
// condition is not prepared, and typ9 stays false, so dates, times and band order get no type 9
// treatment.
QString ToMatchQSO::ErstelleSQLPrim(int FeldNr, QString col, TdbProject* project,
                                    enumMatchOperator Op, QString Bedingungen, bool querytable,
                                    enumStrTest test) const {
  if (FeldNr == 20) FeldNr = 47;
  bool typ9 = false;
  if (project) {
    typ9 = project->getLL_().DateiTyp == 9;
    const auto name = [project](int n) {
      return project->GlobCNr2Feldname(n, true, {eProjectFeldSQL}, true, true).trimmed();
    };
    col = name(FeldNr);
    Bedingungen = NormalisiereBedingung(Bedingungen, FeldNr);
    if (FeldNr == 17 && typ9) {
      FeldNr = 15;
      col = name(15);
    }
  }
  // A call is compared in the form every call is stored in.
  if (test == eStrCall) Bedingungen = qy::storedCall(Bedingungen);
  if (FeldNr == 59) col = QStringLiteral("hrowID");
  // The name enters the SQL text unquoted, so this test has to stay behind every assignment to
  // col.
  if (col.isEmpty() || !qy::isSqlName(col)) return {};
  const ConditionParts split = splitCondition(Bedingungen);
  QStringList fragments;
  const auto add = [&](const QString& part) {
    const QString f = ErstelleSQLTeil(FeldNr, col, Op, part, typ9, querytable, test);
    if (!f.isEmpty()) fragments << f;
  };
  for (const QString& part : split.parts) add(part);
  // With "A,B" the remainder "B" is the last value. After "A," it is empty and skipped, otherwise
  // an empty text would be compared as well. An empty condition without separator is kept, and the
  // two emptiness operators need no value.
  if (!split.remainder.isEmpty() || Op == eMatchLeer || Op == eMatchNichtLeer || !split.separated)
    add(split.remainder);
  if (fragments.isEmpty()) return {};
  QString result = u'(' + fragments.join(joinText(Op)) + u')';
  if (Op == eMatchEnthaeltNicht)
    result = u'(' + result + QStringLiteral(" OR (") + col + QStringLiteral(" = ") + Q(QString()) +
             QStringLiteral("))");
  return result;
}

QString ToMatchQSO::ErstelleSQL(int FeldNr, enumMatchOperator Op, const QString& Bedingungen,
                                TdbProject* dbProjectFest, bool querytable,
                                enumStrTest test) const {
  if (!dbProjectFest) return {};
  return ErstelleSQLPrim(FeldNr, QString(), dbProjectFest, Op, Bedingungen, querytable, test);
}

QString ToMatchQSO::ErstelleSQL(int FeldNr, const QString& Feldname, enumMatchOperator Op,
                                const QString& Bedingungen, bool querytable,
                                enumStrTest test) const {
  return ErstelleSQLPrim(FeldNr, Feldname, nullptr, Op, Bedingungen, querytable, test);
}
