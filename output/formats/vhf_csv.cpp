// The CSV file of the generic VHF/UHF contest. A station in Switzerland
// gets a head line with its call and locator, exchanges in one field each
// and no locator column.

#include <QStringList>

#include "contest/tables/db_contest.h"
#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "output/engine/alle_rout.h"
#include "output/engine/list_writer.h"
#include "output/engine/text_fields.h"
#include "output/formats/csv_field.h"
#include "refdata/bands/baender.h"

namespace {

// The exchange as report and number (characters 4 to 7), two fields, or
// one with schweiz; a "/" at the end is dropped.
QString vhfExchangeFields(const QString& s, bool schweiz) {
  const QString report = s.left(3);
  QString nummer = s.mid(3, 4);
  if (schweiz) {
    QString both = report + nummer;
    if (both.endsWith(u'/')) both.chop(1);
    return qy::csvField(both);
  }
  if (nummer.endsWith(u'/')) nummer.chop(1);
  return qy::csvField(report) + u';' + qy::csvField(nummer);
}

}  // namespace

void TAlleRout::Liste_DruckeKopf_CSV_UKW(const TContestRec&, TdbContest* dbContestKopf, bool schweiz) {
  if (!schweiz) return;
  const TContestKopf kopf = dbContestKopf->getRecKopf();
  StrOut(qy::shortText(kopf.Call) + QStringLiteral("   ") + qy::shortText(kopf.ODXLoc), true, true);
}

QString TAlleRout::Liste_GetZeile_CSV_UKW(const TContestRec&, TdbContest*, TdbContest* dbContestQSO, bool schweiz) {
  const TdbContest& q = *dbContestQSO;
  // A contact without a date gets an empty date field rather than the
  // first day of the calendar.
  QStringList fields{
      qy::dayText(q.clDatum(), QStringLiteral("dd.mm.yyyy"), QString()),
      oDates->TimeToTimeString(q.clZeit(), QStringLiteral("hh:mm")),
      qy::csvField(oStrings->trim(q.clCALL())),
      qy::csvField(oBaender->BandCode2Freqname(q.clBandcode())),
      qy::csvField(q.clMode()),
      vhfExchangeFields(q.clRSTs(), schweiz),
      vhfExchangeFields(q.clRSTr(), schweiz),
  };
  if (!schweiz) fields << qy::csvField(q.clLOC());
  fields << QString::number(q.clkm()) << qy::csvField(q.clDOK());
  return oStrings->EntferneStrichNull(fields.join(u';'));
}

const qy::ListWriter qy::vhfCsvListWriter{
    [](ListContext& c, QChar) { c.e.Liste_DruckeKopf_CSV_UKW(c.rec, c.kopf, c.schweiz); },
    [](ListContext& c) { return c.e.Liste_GetZeile_CSV_UKW(c.rec, c.kopf, c.qso, c.schweiz); },
    nullptr,
    nullptr,
    false};
