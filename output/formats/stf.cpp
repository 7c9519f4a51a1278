// The STF1 log: the header block of keyword lines (each keyword padded to
// 13), "QsoList" with one line per contact, "EndQSOList". The engine
// writes STF lines in capitals.

#include "contest/notes/station_text_file.h"
#include "contest/records/contest_rec.h"
#include "contest/tables/db_contest.h"
#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "output/engine/alle_rout.h"
#include "output/engine/contest_types.h"
#include "output/engine/list_writer.h"
#include "output/engine/text_fields.h"
#include "output/formats/exchange_columns.h"
#include "settings/setups.h"

namespace {

// A keyword line: the keyword padded to 13, then the value.
QString keyword(const char* key, const QString& value) {
  // The longest keywords used here, such as "ClaimedMult2" and "ClaimedScore", have 12 characters,
  // so a width of 13 still leaves one blank before the value. A longer keyword would need a wider
  // column.
  return qy::madeWide(QString::fromLatin1(key), 13) + value;
}

// The lines of a station text file, each behind a blank.
QString stationLines(const QStringList& lines) {
  QString s;
  // The blank comes before each line, the first included: "A" and "B" give " A B", and an empty
  // list gives an empty text.
  for (const QString& l : lines) s += u' ' + l;
  return s;
}

// The column order, a later rule over an earlier one.
QString qsoOrder(std::uint8_t typ, std::uint8_t teilnahmeart) {
  namespace ct = qy::ctyp;
  // The first matching rule returns. These four contests are the ones that get zweiteilig in
  // Liste_GetZeile_STF; a contest added to one of the two lists belongs in the other as well, or
  // the named columns and the exchange no longer agree.
  if (typ == ct::hamburg || typ == ct::hessen || typ == ct::darc10m || typ == ct::bwa)
    return QStringLiteral("Date Time Band Mode Call SRst Sent Sent2 RRst Rcvd Rcvd2");
  if (typ == ct::weihnacht || typ == ct::ostern)
    return QStringLiteral("Date Time Band Mode Call SRst Sent RRst Rcvd Mult Mult2 Pts");
  // Has to stand before the general wag rule, which would otherwise catch Teilnahmeart 9 too.
  // Liste_GetZeile_STF tests in the same order.
  if (typ == ct::wag && teilnahmeart == 9)
    return QStringLiteral("Date Time Call RRst Rcvd Band Mode Call2 RRst2 Rcvd2 Pts Mult");
  if (typ == ct::wag) return QStringLiteral("Date Time Call SRst Sent RRst Rcvd Band Mode Pts Mult");
  if (typ == ct::nordsee) return QStringLiteral("Date Time Band Mode Call SRst Sent Name QTH RRst Rcvd Name QTH");
  return QStringLiteral("Date Time Band Mode Call SRst Sent RRst Rcvd");
}

// A text, "-" when it is empty, padded or cut to width.
QString orDash(const QString& s, int width) {
  // Only the test trims: a text of nothing but blanks becomes "-", while a text with leading
  // blanks keeps them. Without the dash an empty value would leave a gap, and a reader that splits
  // the row at blanks would count one column too few.
  return qy::madeWide(oStrings->trim(s).isEmpty() ? QStringLiteral("-") : s, width);
}

}  // namespace

// Writes everything from "STF1" to "QsoList". The claimed figures are read from totals_, so the
// contacts have to be summed before the head is written. A text in steilnahmeart takes precedence
// over the category stored in the head record.
void TAlleRout::Liste_DruckeKopf_STF(const QString& steilnahmeart, const TContestRec& contestRec,
                                     TdbContest* dbContestKopf, TdbContest* dbContestKopfZus) {
  const TContestKopf kopf = dbContestKopf->getRecKopf();
  const std::uint8_t typ = qy::contestType(dbContestKopf);
  const ToSetupEigDaten& eig = *oSetups->getEigDaten();
  const auto line = [this](const QString& s) { StrOut(s, true, true); };
  std::int32_t datum = 0, zeit = 0;
  oDates->CurrentDateAndTime(datum, zeit);

  line(QStringLiteral("STF1"));
  line(QStringLiteral("#Data written \"") + oDates->DateToDateString(datum, QStringLiteral("dd.mm.yyyy")) +
       QStringLiteral("  ") + oDates->TimeToTimeString(zeit, QStringLiteral("hh:mm")) + u'"');
  line(QStringLiteral("#STF-Export generated with Kelmar ") + contestRec.Progname + u' ' + qy::downloadPage());
  line(QStringLiteral("Header"));
  if (typ == qy::ctyp::weihnacht)
    line(keyword("Contest", QStringLiteral("DARC-XMAS")));
  else if (typ == qy::ctyp::ostern)
    line(keyword("Contest", QStringLiteral("Ostercontest")));
  else
    line(keyword("Contest", oStrings->trim(qy::shortText(kopf.Name))));
  // In SWLMode MyCall comes from the station's own data, while the Operators line below still
  // shows the call of the head record.
  line(keyword("MyCall", contestRec.SWLMode ? eig.SWLNr : qy::shortText(kopf.Call)));
  line(keyword("Operators", oStrings->trim(qy::shortText(kopf.Call))));
  QString kategorie = steilnahmeart;
  // The range test guards the index into Kategorien. With a Teilnahmeart of 0 or 21 the category
  // stays empty, and its line is written all the same.
  if (kategorie.isEmpty() && kopf.Teilnahmeart >= 1 && kopf.Teilnahmeart <= 20)
    kategorie = contestRec.Kategorien[kopf.Teilnahmeart].s;
  line(keyword("Category", kategorie));
  // The five address lines share one keyword, so only their order tells name, street, place and
  // country apart. Each is written even when its value is empty; leaving one out would shift those
  // after it.
  line(keyword("MailAddress", oStrings->trim(eig.Name_)));
  line(keyword("MailAddress", oStrings->trim(eig.VStrasse)));
  line(keyword("MailAddress", oStrings->trim(oStrings->strAb(eig.VOrt, QStringLiteral(" "), false))));
  line(keyword("MailAddress", oStrings->trim(oStrings->strBis(eig.VOrt, QStringLiteral(" "), false))));
  line(keyword("MailAddress", eig.VLand.isEmpty() ? QStringLiteral("Germany") : oStrings->trim(eig.VLand)));
  line(keyword("EMail", oStrings->trim(eig.VEMail)));
  line(keyword("ClaimedQSO", QString::number(totals_.qsoges)));
  line(keyword("ClaimedPts", QString::number(totals_.pktges)));
  // A contest without multipliers gets no such line at all. With them, the first count is written
  // even when it is 0, the second and third only when above 0.
  if (!contestRec.MultiSet.empty()) {
    line(keyword("ClaimedMult", QString::number(totals_.zcmultiges)));
    if (totals_.zcmulti2ges > 0) line(keyword("ClaimedMult2", QString::number(totals_.zcmulti2ges)));
    if (totals_.zcmulti3ges > 0) line(keyword("ClaimedMult3", QString::number(totals_.zcmulti3ges)));
  }
  if (typ != qy::ctyp::februar) {
    const qint64 score = qy::logScore(contestRec, scoreCounts(contestRec, dbContestKopf, dbContestKopfZus));
    line(keyword("ClaimedScore", QString::number(score)));
  }
  line(QStringLiteral("Club"));
  line(keyword("Specific", qy::shortText(kopf.DOK)));
  const QString prefix = qy::ctyp::stationFilePrefix(typ);
  // A contest without a prefix skips the whole block. The empty station text is tested first, so
  // an oqrp log without one gets a blank line and not the sentence chosen by ODX either.
  if (!prefix.isEmpty()) {
    const QStringList station = qy::readStationText(prefix, kopf.Nummer);
    if (station.isEmpty()) {
      line(QString());
    } else if (typ == qy::ctyp::oqrp) {
      // kopf.ODX changes its meaning with the contest: here 2 and 3 pick a sentence and other
      // values give none, while for wag further down it holds the date printed behind "Lic.Date:".
      const QString satz =
          kopf.ODX == 3 ? QStringLiteral("Im OQRPC habe ich auf dem 80/40/20m-Band mit einem individuellen Unikat teilgenommen.")
          : kopf.ODX == 2
              ? QStringLiteral("Im OQRPC habe ich auf dem 80/40/20m-Band mit einem von mir selbstgebauten Bausatz teilgenommen.")
              : QString();
      line(keyword("Equipment", satz + u' ' + stationLines(station)));
    } else if (typ == qy::ctyp::msSprint) {
      line(keyword("Equipment", stationLines(station)));
    } else {
      line(QStringLiteral("School and age   ") + stationLines(station));
    }
  }
  line(QStringLiteral("Power"));
  QString soapbox = QStringLiteral("Soapbox");
  if (typ == qy::ctyp::wag && kopf.ODX > 0)
    soapbox += QStringLiteral("      Lic.Date: ") + oDates->DateToDateString(kopf.ODX, QStringLiteral("dd.mm.yyyy"));
  line(soapbox);
  line(QStringLiteral("Soapbox"));
  line(keyword("QsoOrder", qsoOrder(typ, kopf.Teilnahmeart)));
  line(QStringLiteral("EndHeader"));
  line(QString());
  line(QStringLiteral("QsoList"));
}

// Builds the row for the contact on which dbContestQSO stands and returns it. It neither moves the
// table nor writes, so stepping and output stay with the caller.
QString TAlleRout::Liste_GetZeile_STF(const TContestRec& contestRec, TdbContest* dbContestKopf,
                                      TdbContest* dbContestQSO) {
  namespace ct = qy::ctyp;
  const TContestKopf kopf = dbContestKopf->getRecKopf();
  const std::uint8_t typ = qy::contestType(dbContestKopf);
  const TdbContest& q = *dbContestQSO;

  // The substitute for a missing date has 8 characters like yyyymmdd, so the columns behind it
  // stay in line.
  const QString datum = qy::dayText(q.clDatum(), QStringLiteral("yyyymmdd"), QStringLiteral("    -   "));
  const QString zeit = oDates->TimeToTimeString(q.clZeit(), QStringLiteral("hhmm"));
  const QString band = bandColumn(q.clBandcode());
  const QString mode = FS(oStrings->trim(q.clMode()).isEmpty() ? QStringLiteral(" - ") : q.clMode(), 6);
  // Kept apart from the padded call below, because stfExchange gets the call as it is stored.
  const QString rufzeichen = q.clCALL();
  const QString call = orDash(rufzeichen, widths_.MaxCall);

  qy::ExchangeRules rules;
  rules.typ = typ;
  rules.zweiteilig = typ == ct::hamburg || typ == ct::hessen || typ == ct::bwa || typ == ct::darc10m;
  // Each exchange is passed with the call of the station that gave it: the own call for the sent
  // one, the contact's call for the received one.
  QString gesendet = qy::stfExchange(q.clRSTs(), true, oSetups->GetGlobCall(false, false), rules);
  QString empfangen = qy::stfExchange(q.clRSTr(), false, rufzeichen, rules);
  if (typ == ct::nordsee) {
    // Own name and QTH from the preset third part, "name qth".
    const QString eigen = qy::shortText(contestRec.sDrittRSTs);
    const qsizetype blank = eigen.indexOf(u' ');
    // "Eva Bad Ems" splits at its first blank into the name "Eva" and the QTH "Bad Ems". A text
    // without a blank is all name with "-" as QTH, and an empty one gives "-" for both.
    const QString name = eigen.isEmpty() ? QStringLiteral("-") : blank < 0 ? eigen : eigen.left(blank);
    const QString qth = blank < 0 ? QStringLiteral("-") : eigen.mid(blank + 1);
    gesendet += u' ' + qy::madeWide(name, 25) + u' ' + qy::madeWide(qth, 25);
    empfangen += u' ' + orDash(q.clName(), 25) + u' ' + orDash(q.clQTH(), 25);
  }
  const QString call2 = FS(q.clCall2(), 9);
  const QString punkte = u' ' + oStrings->Str(qint64(q.clPkt()), 3) + QStringLiteral("  ");

  QStringList c;
  if (typ == ct::weihnacht || typ == ct::ostern)
    c << datum << zeit << band << mode << call << gesendet << empfangen << orDash(q.clMulti(), 9)
      << orDash(q.clmulti2(), 5) << punkte;
  else if (typ == ct::wag && kopf.Teilnahmeart == 9)
    c << datum << zeit << call << gesendet << band << mode << call2 << empfangen << punkte << orDash(q.clMulti(), 6);
  else if (typ == ct::wag)
    c << datum << zeit << call << gesendet << empfangen << band << mode << punkte << orDash(q.clMulti(), 6);
  else if (contestRec.SWLMode)
    c << datum << zeit << band << mode << call << empfangen << call2 << gesendet;
  else
    c << datum << zeit << band << mode << call << gesendet << empfangen;
  return oStrings->EntferneStrichNull(c.join(u' '));
}

// Closes the list that the "QsoList" line at the end of the head opened, so it has to come after
// the last contact.
void TAlleRout::Liste_DruckeEnde_STF() { StrOut(QStringLiteral("EndQSOList"), true, true); }

// The head is called with an empty category, which makes it look the category up by the
// Teilnahmeart of the head record.
const qy::ListWriter qy::stfListWriter{
    [](ListContext& c, QChar) { c.e.Liste_DruckeKopf_STF(QString(), c.rec, c.kopf, c.kopfZus); },
    [](ListContext& c) { return c.e.Liste_GetZeile_STF(c.rec, c.kopf, c.qso); },
    [](ListContext& c) { c.e.Liste_DruckeEnde_STF(); }};
