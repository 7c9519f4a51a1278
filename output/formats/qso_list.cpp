// The fixed-column QSO list on paper, as E-Log text list and as CSV file:
// title and column head, one line per contact, and the total lines.
//
// Every column is followed by the separator: a blank, ";" in the CSV file,
// where a field holding ";" or a double quote is quoted. In a listening log
// the head follows its lines: the running number in front on paper and in
// E-Log lists, and each exchange caption as wide as the column below it.

#include <QStringList>

#include "contest/records/contest_rec.h"
#include "contest/tables/db_contest.h"
#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "output/engine/alle_rout.h"
#include "output/engine/contest_types.h"
#include "output/engine/list_writer.h"
#include "output/engine/text_fields.h"
#include "output/formats/csv_field.h"
#include "refdata/bands/baender.h"
#include "settings/setups.h"

namespace {

// A line of columns, each followed by the separator.
class ListLine {
 public:
  // Room for a whole line from the start: it grows column by column.
  explicit ListLine(bool csv) : csv_(csv) { text_.reserve(160); }
  // A column and its separator.
  void column(const QString& s) {
    field(s);
    text_ += separator();
  }
  // A field without separator.
  void field(const QString& s) { text_ += csv_ ? qy::csvField(s) : s; }
  void text(const QString& s) { text_ += s; }
  QChar separator() const { return csv_ ? u';' : u' '; }
  const QString& result() const { return text_; }

 private:
  bool csv_;
  QString text_;
};

// The sent or received column: the report in three characters, a blank,
// and the rest of the exchange to the column's width.
QString exchangeColumn(const QString& s, std::int32_t width) {
  QString column;
  column.reserve(std::max(width, 4));
  qy::appendWide(column, QStringView(s).left(3), 3);
  column += u' ';
  qy::appendWide(column, QStringView(s).mid(3, 17), width - 4);
  return column;
}

// The third multiplier column of the QCWA party: the call, when its part
// before any "/" is one of the listed calls (or the list is empty).
bool countsAsCallMulti(const TContestRec& rec, const QString& call) {
  if (rec.CallMultiErlaubtArray[1].isEmpty()) return true;
  const QString base = call.section(u'/', 0, 0);
  for (int i = 1; i <= 100; ++i)
    if (!rec.CallMultiErlaubtArray[i].isEmpty() && rec.CallMultiErlaubtArray[i] == base) return true;
  return false;
}

}  // namespace

QString TAlleRout::bandColumn(QChar bandcode) {
  QString band = oBaender->Code2BandName(bandcode, false);
  band.chop(1);
  band = FS(band, 4);
  // STF writes the 6 cm band as "5".
  if (target_.Drucker == ePrinterContest_STF && band == QStringLiteral("6 c ")) return QStringLiteral("5   ");
  if (const qsizetype c = band.indexOf(u'c'); c >= 0) band.remove(c, 1).append(u' ');
  return band;
}

void TAlleRout::Liste_DruckeKopf_Papier(const TContestRec& contestRec, TdbContest* dbContestKopf, QChar bandlogband) {
  const TContestKopf kopf = dbContestKopf->getRecKopf();
  const std::uint8_t typ = qy::contestType(dbContestKopf);
  const bool csv = target_.Drucker == ePrinterContest_CSV;
  const bool swl = contestRec.SWLMode;

  if (!csv) {
    QString title = contestRec.Druckcaption + QStringLiteral("  -  ");
    title += bandlogband.isNull() ? QStringLiteral("QSO-Liste")
                                  : QStringLiteral("Band-Log ") + oBaender->Code2BandName(bandlogband, false);
    title += swl ? QStringLiteral("     SWL : ") + oSetups->getEigDaten()->SWLNr
                 : QStringLiteral("     CALL: ") + qy::shortText(kopf.Call);
    title = qy::madeWide(title, 77);
    title += pageMark();
    setBold();
    StrOut(title, true, true);
    setNormal();
    StrOut(QStringLiteral(" "), true, true);
  }

  ListLine head(csv);
  if (!csv) head.column(QStringLiteral("Nr   "));
  head.column(QStringLiteral("DATE  "));
  head.column(QStringLiteral("UTC "));
  head.column(qy::madeWide(QStringLiteral("CALL "), widths_.MaxCall));
  head.column(QStringLiteral("BAND"));
  head.column(QStringLiteral("MODE  "));
  if (swl) {
    head.column(qy::madeWide(QStringLiteral("SENT  "), widths_.MaxRSTr));
    head.column(QStringLiteral("CALL2    "));
    head.column(qy::madeWide(QStringLiteral("SENT2 "), widths_.MaxRSTs));
  } else {
    head.column(qy::madeWide(QStringLiteral("SENT  "), widths_.MaxRSTs));
    head.column(qy::madeWide(QStringLiteral("RCVD  "), widths_.MaxRSTr));
  }
  if (!contestRec.cMultiName.isEmpty()) head.column(qy::madeWide(contestRec.cMultiName, widths_.MaxCMulti));
  if (!contestRec.cmulti2name.isEmpty()) head.column(qy::madeWide(contestRec.cmulti2name, widths_.MaxCMulti2));
  if (!contestRec.cmulti3name.isEmpty()) head.column(qy::madeWide(contestRec.cmulti3name, widths_.MaxCMulti3));
  if (typ == qy::ctyp::dnStart) head.column(QStringLiteral("   km "));
  head.field((widths_.MaxPkt < 3 ? QStringLiteral("P") : QStringLiteral("Pkt")).rightJustified(widths_.MaxPkt));
  if (typ == qy::ctyp::kwNordsee || typ == qy::ctyp::nordsee) head.text(QStringLiteral(" Name/QTH"));
  if (typ == qy::ctyp::ukw) head.text(QStringLiteral(" Loc"));
  StrOut(head.result(), true, true);
}

QString TAlleRout::Liste_GetZeile_Papier_ELog_CSV(int lfdnr, const TContestRec& contestRec, TdbContest* dbContestKopf,
                                                  TdbContest* dbContestQSO) {
  const std::uint8_t typ = qy::contestType(dbContestKopf);
  const bool csv = target_.Drucker == ePrinterContest_CSV;
  TdbContest& q = *dbContestQSO;

  QString datum =
      qy::dayText(q.clDatum(), csv ? QStringLiteral("dd.mm.yyyy") : QStringLiteral("ddmmyy"), QString(6, u' '));
  if (!csv) datum = oStrings->Str(lfdnr, 5) + u' ' + FS(datum, 6);
  const QString zeit = oDates->TimeToTimeString(q.clZeit(), csv ? QStringLiteral("hh:mm") : QStringLiteral("hhmm"));
  const QString band = bandColumn(q.clBandcode());

  ListLine line(csv);
  line.column(datum);
  line.column(zeit);
  line.column(qy::madeWide(q.clCALL(), widths_.MaxCall));
  line.column(band);
  line.column(FS(q.clMode(), 6));
  const QString sent = exchangeColumn(q.clRSTs(), widths_.MaxRSTs);
  const QString rcvd = exchangeColumn(q.clRSTr(), widths_.MaxRSTr);
  if (contestRec.SWLMode) {
    line.column(rcvd);
    line.column(FS(q.clCall2(), 9));
    line.column(sent);
  } else {
    line.column(sent);
    line.column(rcvd);
  }
  if (!contestRec.cMultiName.isEmpty()) line.column(qy::madeWide(q.clMulti(), widths_.MaxCMulti));
  if (!contestRec.cmulti2name.isEmpty()) line.column(qy::madeWide(q.clmulti2(), widths_.MaxCMulti2));
  if (!contestRec.cmulti3name.isEmpty()) {
    if (typ != qy::ctyp::qcwa)
      line.column(qy::madeWide(q.clMulti3(), widths_.MaxCMulti3));
    else if (countsAsCallMulti(contestRec, q.clCALL()))
      line.column(qy::madeWide(q.clCALL(), widths_.MaxCMulti3));
    else
      line.column(QString(std::max(widths_.MaxCMulti3, 0), u' '));
  }
  if (typ == qy::ctyp::dnStart) line.column(oStrings->Str(qint64(q.clkm()), 5) + u' ');
  line.field(oStrings->Str(qint64(q.clPkt()), widths_.MaxPkt));
  if (typ == qy::ctyp::kwNordsee || typ == qy::ctyp::nordsee) {
    const QString name = q.clName();
    if (!name.isEmpty()) {
      line.text(line.separator());
      const QString qth = q.clQTH();
      line.field(qth.isEmpty() ? name : name + u'/' + qth);
    }
  }
  if (typ == qy::ctyp::ukw) {
    line.text(line.separator());
    line.field(q.clLOC());
  }
  return oStrings->EntferneStrichNull(line.result());
}

void TAlleRout::Liste_DruckeEnde_Papier_ELog(int MaxZeilenlaenge, const TContestRec& contestRec,
                                             TdbContest* dbContestKopf, TdbContest* dbContestKopfZus) {
  const auto total = [&](const QString& s) { StrOut(s.rightJustified(MaxZeilenlaenge), true, true); };
  const auto punkte = [](qint64 value) { return oStrings->Str(value, 7) + QStringLiteral(" Punkte"); };
  total(QStringLiteral(" "));
  const qy::ScoreCounts counts = scoreCounts(contestRec, dbContestKopf, dbContestKopfZus);
  const qint64 summe = qy::logScore(contestRec, counts);
  if (contestRec.MultiSet.empty() || contestRec.nMultiMal || contestRec.MultiMalPunkteProBand ||
      contestRec.MultiSindPunkte) {
    total(punkte(summe));
  } else {
    // The formula gives the numbers that make the total: the totals of the
    // multiplier columns where they add up to the multipliers applied (the
    // one of points before the first multiplier is left out), else the
    // multipliers applied, which the columns do not show as they count
    // (weighed by band, as in the WAE contest, or kinds without a column).
    const qint64 m = qy::appliedMultipliers(counts);
    QStringList multis;
    qint64 spalten = 0;
    for (const std::int32_t n : {totals_.zcmultiges, totals_.zcmulti2ges, totals_.zcmulti3ges})
      if (n > 0) {
        multis << oStrings->Str(qint64(n), 5);
        spalten += n;
      }
    if (spalten != m && !(spalten == 0 && m == 1)) multis = QStringList{oStrings->Str(m, 5)};
    QString formel = QStringLiteral(" ");
    if (!multis.isEmpty()) formel += u'(' + multis.join(QStringLiteral(" + ")) + u')';
    total(formel + QStringLiteral(" x ") + oStrings->Str(qint64(totals_.pktges), 7));
    StrOut(QStringLiteral(" "), true, true);
    total(punkte(summe));
  }
  if (qy::contestType(dbContestKopf) == qy::ctyp::funkertag)
    total(oStrings->Str(qint64(totals_.multges), 7) + QStringLiteral(" PLZ-Bereiche"));
}

const qy::ListWriter qy::textListWriter{
    [](ListContext& c, QChar band) { c.e.Liste_DruckeKopf_Papier(c.rec, c.kopf, band); },
    // A list's "Nr" numbers its lines 1, 2, 3 ... (a serial number sent
    // stands in the sent column); the CSV file has none.
    [](ListContext& c) {
      const bool numbered = c.e.target().Drucker != ePrinterContest_CSV;
      return c.e.Liste_GetZeile_Papier_ELog_CSV(numbered ? c.lfdnr : 0, c.rec, c.kopf, c.qso);
    }};
