// The columns, calculated fields, row and header texts of the lists of
// contacts, and the key range of the small call search.

#include "logwindow/model/log_list_rows.h"

#include "contest/log/cont_log_alle.h"
#include "contest/records/contest_rec.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "foundation/dates/vqdates.h"
#include "foundation/strings/stored_call.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/trace/language.h"
#include "refdata/bands/baender.h"
#include "refdata/prefix/call_analyser.h"
#include "settings/setups.h"
#include "storage/database/sql_conditions.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace {

namespace lk = listKind;

const QString separator = u"; "_s;

// The report, a blank and the rest of an exchange text.
QString splitAfterThree(const QString& s) { return s.left(3) + u' ' + s.mid(3); }

// A missing date becomes blanks as wide as the picture, ten for "dd.mm.yyyy", so that the cell
// keeps its width.
QString dateText(std::int32_t day, const QString& picture) {
  return day == BadDate || day <= 0 ? QString(picture.size(), u' ') : oDates->DateToDateString(day, picture);
}

// Only a negative time counts as missing; 0 is midnight and is shown.
QString timeText(std::int32_t zeit) {
  return zeit < 0 ? QString(5, u' ') : oDates->TimeToTimeString(zeit, u"hh:mm"_s);
}

// An n other than 1 or 2 gives the third name, so callers keep to 1 to 3. An empty name means that
// the contest lacks this multiplier; columns, row cells and header captions all depend on that
// test and so stay in step.
QString multiName(const TContestRec& rec, int n) {
  return n == 1 ? rec.cMultiName : n == 2 ? rec.cmulti2name : rec.cmulti3name;
}

}  // namespace

// A kind not listed adds nothing. A kind added here belongs in OptZeichenZuschlag too, or the
// preferred width of a column could fall below its minimum.
int MinZeichenZuschlag(int k) {
  switch (k) {
    case 1: case 2: case 3: case 4: case 7: case 8: case 9: case 14: case 16: case 21: case 22: return 3;
    case 5: case 19: case 99: return 4;
    case 6: return 5;
    case 10: case 20: case 24: return 6;
    case 11: case 13: case 12: case 15: case 17: return 2;
    case 18: return 1;
    default: return 0;
  }
}

// Lists the same kinds as MinZeichenZuschlag, none with a smaller value; 21 and 22 add three in
// both.
int OptZeichenZuschlag(int k) {
  switch (k) {
    case 1: case 2: case 3: case 4: case 5: case 9: case 14: case 16: return 5;
    case 6: case 7: case 8: case 19: case 99: return 7;
    case 10: return 14;
    case 11: case 13: case 17: return 4;
    case 12: case 15: case 21: case 22: return 3;
    case 18: return 2;
    case 20: return 15;
    case 24: return 10;
    default: return 0;
  }
}

// A kind without a case keeps zero widths and no flags. The rule record matters only for the two
// divided exchange columns, whose widths grow with the exchange parts.
LogListColumn logListKind(int kind, const TContestRec& rec) {
  LogListColumn c;
  c.kind = kind;
  const auto w = [&c](int mi, int opt) {
    c.minZeichen = mi;
    c.optzeichen = opt;
  };
  switch (kind) {
    case lk::nr: w(3, 4); c.rightAligned = true; break;
    // The date is never narrowed: a cut "15.01.202" reads as another date.
    case lk::datum: w(10, 10); break;
    case lk::zeit: w(5, 5); break;
    case lk::call: case lk::call2: w(8, 14); break;
    case lk::band: w(5, 6); break;
    case lk::mode: w(5, 8); break;
    case lk::rsts: case lk::rstr: w(7, 14); break;
    // Starts from the width of the report and adds a share for each further part. With kinds 1, 10
    // and an unlisted one the minimum is 5+3+6+0 = 14 and the preferred width 6+5+14+0 = 25.
    case lk::rstrGeteilt: case lk::rstsGeteilt: {
      int mi = 5, opt = 6;
      for (int teil : {rec.ZweitRSTr, rec.DrittRSTr, rec.ViertRSTr}) {
        mi += MinZeichenZuschlag(teil);
        opt += OptZeichenZuschlag(teil);
      }
      w(mi, opt);
      break;
    }
    case lk::multi1: w(4, 8); c.shortName = u"Multi"_s; break;
    case lk::multi2: w(4, 7); c.shortName = u"Multi2"_s; break;
    case lk::multi3: w(4, 7); c.shortName = u"Multi3"_s; break;
    case lk::qsls: case lk::qslr: w(2, 3); break;
    case lk::name: case lk::qth: w(11, 20); break;
    case lk::freq: w(6, 10); c.maxzeichen = 15; c.rightAligned = true; break;
    case lk::pkt: w(3, 6); c.shortName = u"Pkt"_s; c.mittig = true; break;
    case lk::km: w(4, 5); break;
    default: break;
  }
  if (c.optzeichen == 0) c.optzeichen = c.minZeichen;
  c.wholeText = kind == lk::nr || kind == lk::rsts || kind == lk::rstr || kind == lk::rstsGeteilt ||
                kind == lk::rstrGeteilt || kind == lk::multi1 || kind == lk::multi2 || kind == lk::multi3;
  return c;
}

// The order of the add() calls is the order on the screen. Each column carries its kind, by which
// logListCell finds the text, so a caption may differ from the calculated field's name ("Punkte"
// against "Pkt").
QList<LogListColumn> logListColumns(const TContestRec& rec, QChar typ) {
  QList<LogListColumn> spalten;
  const auto add = [&](const QString& name, int kind) {
    LogListColumn c = logListKind(kind, rec);
    c.name = name;
    spalten << c;
  };
  add(u"Nr"_s, lk::nr);
  add(u"Datum"_s, lk::datum);
  add(u"UTC"_s, lk::zeit);
  add(u"Call"_s, lk::call);
  add(u"Band"_s, lk::band);
  add(u"Mode"_s, lk::mode);
  if (rec.SWLMode) {
    add(u"RSTsent"_s, lk::rsts);
    add(u"Call2"_s, lk::call2);
    add(u"RSTsent2"_s, lk::rstr);
  } else {
    add(u"RSTsent"_s, lk::rstsGeteilt);
    add(u"RSTrcvd"_s, lk::rstrGeteilt);
  }
  // The kind is counted from multi1, so n = 3 gives 31+3-1 = 33, multi3. The three constants must
  // therefore stay consecutive.
  for (int n = 1; n <= 3; ++n)
    if (!multiName(rec, n).isEmpty()) add(u"Multi "_s + QString::number(n), lk::multi1 + n - 1);
  add(u"Punkte"_s, lk::pkt);
  if (!rec.SWLMode) {
    add(u"Name"_s, lk::name);
    add(u"QTH"_s, lk::qth);
  }
  if (typ == QChar(23)) add(u"km"_s, lk::km);
  return spalten;
}

// Compares the name with one field after another. An empty result means an unknown name or a
// multiplier the contest lacks, while a known field without a value mostly gives blanks;
// logListRow relies on that difference for the multipliers.
QString logListCalcField(const QString& name, const TdbContest& qso, const TContestRec& rec, QChar typ,
                         TdbContest* kopf) {
  if (name == u"RSTs"_s || name == u"RSTr"_s) {
    QString s = name == u"RSTs"_s ? qso.clRSTs() : qso.clRSTr();
    // "599123" becomes "599 123"; a bare "599" gets a trailing blank. In SWL mode the text stays
    // as stored.
    if (!rec.SWLMode) s = splitAfterThree(s);
    if (name == u"RSTr"_s && typ == QChar(122)) s.remove(u'/');
    return s;
  }
  if (name == u"Band"_s) return oBaender->Code2BandName(qso.clBandcode(), false);
  if (name == u"Pkt"_s) return QString::number(qso.clPkt());
  if (name == u"Call2"_s) return qso.clCall2();
  if (name == u"Nr"_s) return QString::number(qso.clNummer()).rightJustified(6);
  // A null character and a blank both count as not set, so that the callers need to test only for
  // an empty string.
  const auto flag = [](QChar c) { return c.isNull() || c == u' ' ? QString() : QString(c); };
  if (name == u"sQr"_s || name == u"QSLs"_s) {
    const QString s = flag(qso.clqsls());
    const QString r = flag(qso.clQSLr());
    // The cell is three characters wide whatever is set: the sent mark or a blank, then a blank
    // and the received mark or two blanks.
    return (s.isEmpty() ? u" "_s : s) + (r.isEmpty() ? u"  "_s : u' ' + r);
  }
  if (name == u"QSLr"_s) return flag(qso.clQSLr()).isEmpty() ? u" "_s : flag(qso.clQSLr());
  if (name == u"Name"_s) return qso.clName();
  if (name == u"QTH"_s) return qso.clQTH();
  if (name == u"Datum"_s) return dateText(qso.clDatum(), u"dd.mm.yyyy"_s);
  if (name == u"Freq"_s) return oStrings->Str(qso.clfreq(), 5, 3, u',');
  if (name == u"km"_s) return QString::number(qso.clkm());
  for (int n = 1; n <= 3; ++n) {
    if (name != u"Multi"_s + QString::number(n)) continue;
    if (multiName(rec, n).isEmpty()) return {};
    QString value = n == 1 ? qso.clMulti() : n == 2 ? qso.clmulti2() : qso.clMulti3();
    // For this type the third multiplier is the call itself, shown only if the rule check allows
    // it; the stored third value is not used.
    if (n == 3 && typ == QChar(107))
      value = TContLogAlle::CallMultiErlaubt(qso.clCALL(), const_cast<TContestRec*>(&rec), kopf) ? qso.clCALL()
                                                                                                 : QString();
    // A used multiplier without a value gives one blank, not an empty string, so that logListRow
    // keeps its cell and the later cells stay under their captions.
    return value.trimmed().isEmpty() ? u" "_s : value;
  }
  return {};
}

// Turns the column kind into the field name that logListCalcField knows. Divided and undivided
// exchange kinds share a field, since the rule record's SWL mode decides there whether the text is
// split.
QString logListCell(int kind, const TdbContest& qso, const TContestRec& rec, QChar typ, TdbContest* kopf) {
  const auto calc = [&](const QString& n) { return logListCalcField(n, qso, rec, typ, kopf); };
  switch (kind) {
    case lk::nr: return calc(u"Nr"_s);
    case lk::datum: return calc(u"Datum"_s);
    // Formatted here because logListCalcField has no field for the time.
    case lk::zeit: return timeText(qso.clZeit());
    case lk::call: return qso.clCALL();
    case lk::band: return calc(u"Band"_s);
    case lk::mode: return qso.clMode();
    case lk::rsts: case lk::rstsGeteilt: return calc(u"RSTs"_s);
    case lk::call2: return qso.clCall2();
    case lk::rstr: case lk::rstrGeteilt: return calc(u"RSTr"_s);
    case lk::multi1: return calc(u"Multi1"_s);
    case lk::multi2: return calc(u"Multi2"_s);
    case lk::multi3: return calc(u"Multi3"_s);
    case lk::qsls: return calc(u"QSLs"_s);
    case lk::qslr: return calc(u"QSLr"_s);
    case lk::name: return calc(u"Name"_s);
    case lk::qth: return calc(u"QTH"_s);
    case lk::freq: return calc(u"Freq"_s);
    case lk::pkt: return calc(u"Pkt"_s);
    case lk::km: return calc(u"km"_s);
    default: return {};
  }
}

// Builds the cells in the order logListHeader names them; the conditions for multipliers, distance
// and SWL mode must match there. Without multipliers and distance both give 13 cells, or 11 in SWL
// mode.
QString logListRow(const TdbContest& qso, const TContestRec& rec, QChar typ, TdbContest* kopf) {
  const auto calc = [&](const QString& n) { return logListCalcField(n, qso, rec, typ, kopf); };
  QStringList cells{calc(u"Nr"_s), dateText(qso.clDatum(), ShortDatePicture), timeText(qso.clZeit()), qso.clCALL(),
                calc(u"Band"_s), qso.clMode()};
  if (rec.SWLMode) {
    cells << qso.clRSTr() << qso.clCall2() << qso.clRSTs();
  } else {
    cells << splitAfterThree(qso.clRSTs());
    QString r = splitAfterThree(qso.clRSTr());
    if (typ == QChar(122)) r.remove(u'/');
    cells << r;
  }
  // Drops only the multipliers the contest lacks; one without a value in this contact comes as a
  // blank and keeps its place.
  for (const QString& m : {u"Multi1"_s, u"Multi2"_s, u"Multi3"_s})
    if (const QString value = calc(m); !value.isEmpty()) cells << value;
  if (typ == QChar(23)) cells << calc(u"km"_s);
  cells << calc(u"Pkt"_s) << calc(u"sQr"_s);
  QString line;
  if (rec.SWLMode) {
    line = cells.join(separator);
  } else {
    cells << qso.clName() << qso.clQTH() << calc(u"Freq"_s);
    // Upper case is applied to the joined line, so name and location change too; the SWL row above
    // keeps its spelling.
    line = oStrings->AnsiUpperCase(cells.join(separator));
  }
  // The mark stands before the first cell and is no cell of its own, so a reader of the row has to
  // take it off before using the number.
  return qso.clselektiert() == 1 ? QChar(1) + line : line;
}

// A cell added or moved here needs the same change in logListRow, as captions and values are
// matched by position alone.
QString logListHeader(const TContestRec& rec, QChar typ) {
  const auto de = [](const QString& d, const QString& e) { return TextDeutschEnglisch(d, e); };
  QStringList cells{de(u"Nr"_s, u"No"_s), de(u"Datum"_s, u"Date"_s).leftJustified(10), u"UTC"_s.leftJustified(5),
                u"Call"_s, u"Band"_s, u"Mode"_s, u"RSTsent"_s.leftJustified(14)};
  if (rec.SWLMode)
    cells << u"Call2"_s.leftJustified(14) << u"RSTsent2"_s.leftJustified(14);
  else
    cells << u"RSTrcvd"_s.leftJustified(14);
  for (int n = 1; n <= 3; ++n)
    if (!multiName(rec, n).isEmpty()) cells << multiName(rec, n).leftJustified(6);
  if (typ == QChar(23)) cells << u"km"_s;
  cells << u"Pkt"_s << u"sQr"_s;
  if (!rec.SWLMode) cells << u"Name"_s.leftJustified(10) << u"QTH"_s.leftJustified(10) << u"Freq."_s;
  // The captions are joined by ";" without the blank that follows it in the rows, so code that
  // splits both has to allow for either form.
  return cells.join(u';') + QString(200, u' ');
}

QString logListFieldMapping() {
  return u"UTC:ZeitS;"_s + TextDeutschEnglisch(u"Datum"_s, u"Date"_s) + u":DatumS;Mode.:Mode;Distrikt:District"_s;
}

// The steps build on each other: the stored form comes from the upper-case text, the base call
// from the stored form, and both keys from the base call. With base call Q0AB the range runs from
// Q0AB to Q0ABZZZZZZ, which takes in longer calls such as Q0AB/P, since "/" sorts before "Z".
CallSearchRange callSearchRange(const QString& typed) {
  CallSearchRange r;
  r.U = qy::storedCall(oStrings->AnsiUpperCase(typed.left(255)));
  r.B = oStrings->AnsiUpperCase(oPrefix->CallAusCall(r.U, false, nullptr));
  r.low = oStrings->Str2KeyStr(r.B);
  r.high = oStrings->Str2KeyStr(r.B + u"ZZZZZZ"_s);
  return r;
}

// The typed call is tried before its base call, so a contact with exactly that call wins even if
// the base call was logged earlier. Empty texts are skipped, as they would search for contacts
// without a call. The search moves the record handed in, so a caller that needs its former row
// must find it again.
int callSearchTarget(TdbContest& log, const CallSearchRange& r) {
  for (const QString& call : {r.U, r.B})
    if (!call.isEmpty() && log.Erste(keyCallDatumZeit, eDBLimit1, columnEquals(u"Call"_s, call)))
      return log.getWorkRefNr();
  return 0;
}

}  // namespace qy
