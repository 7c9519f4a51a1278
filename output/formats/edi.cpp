// The EDI log (REG1TEST, version 1): the station data as the operator
// checked them, the head of "key=value" lines with the counts of the band's
// contacts, the remarks, and one ";"-separated line per contact, a
// duplicate marked "D". EDI has no quoting: a ";" inside a value is written
// as a blank, so that no field shifts.

#include <QSet>

#include "contest/notes/text_file_lines.h"
#include "contest/records/contest_rec.h"
#include "contest/score/distance_summary.h"
#include "contest/tables/db_contest.h"
#include "foundation/dates/vqdates.h"
#include "foundation/strings/ascii_chars.h"
#include "foundation/strings/vqstrings.h"
#include "output/engine/alle_rout.h"
#include "output/engine/contest_types.h"
#include "output/engine/list_writer.h"
#include "output/engine/qso_walk.h"
#include "output/engine/text_fields.h"
#include "output/formats/edi_station.h"
#include "settings/setup_load_store.h"
#include "settings/setups.h"

namespace {

QString ediValue(const QString& s) { return QString(s).replace(u';', u' '); }

// What the head counts over the contacts of the band: the contacts
// written, and the valid ones, locator fields, DOKs and countries claimed
// with the farthest contact. A log that scores the distance claims the
// summary of its valid contacts, as its header keeps it for the whole log;
// another log counts every contact and names its farthest.
struct EdiCounts {
  int kontakte = 0;
  qint64 gueltig = 0, locs = 0, doks = 0, dxccs = 0;
  QString bester;  // call;locator;distance
  // The summary of a log that scores the distance.
  qy::DistanceSummary distanz;
};

EdiCounts countContacts(TdbContest* kopf, QChar band) {
  EdiCounts c;
  TdbContest qso(kopf->GetQSOTyp(), kopf->getRecKopf().Nummer);
  QSet<QString> dxccs, locs, doks;
  qint64 bestWert = -1;
  qy::walkQsos(&qso, qy::keyDatumZeit, [&] {
    if (!band.isNull() && qso.clBandcode() != band) return;
    ++c.kontakte;
    dxccs.insert(qso.clDXCC().toLower());
    if (!oStrings->trim(qso.clLOC()).isEmpty()) locs.insert(qso.clLOC().left(4).toLower());
    if (!qso.clDOK().isEmpty()) doks.insert(qso.clDOK().toLower());
    if (qso.clkm() > bestWert) {
      bestWert = qso.clkm();
      c.bester = ediValue(qso.clCALL()) + u';' + ediValue(qso.clLOC()) + u';' + QString::number(bestWert);
    }
  });
  c.gueltig = c.kontakte;
  c.locs = locs.size();
  c.doks = doks.size();
  c.dxccs = dxccs.size();
  if (!qy::scoresDistance(qy::contestType(kopf))) return c;
  const qy::DistanceSummary& s = c.distanz = qy::distanceSummary(qso, band);
  c.gueltig = s.contacts;
  c.locs = s.squares;
  c.dxccs = s.countries;
  c.bester = s.odxCall.isEmpty() ? QString()
                                 : ediValue(s.odxCall) + u';' + ediValue(s.odxLocator) + u';' +
                                       QString::number(s.odxKm);
  return c;
}

}  // namespace

void TAlleRout::Liste_DruckeKopf_EDI(const TContestRec& contestRec, TdbContest* dbContestKopf,
                                     const QString& edoktext, const QString& ebandtext, const QString& epwrtext,
                                     const QString& etrxtext, const QString& eanttext,
                                     std::uint8_t eeinmannitemindex, QChar bandlogband, bool& mitdok) {
  qy::EdiStation station =
      qy::ediStationFor(contestRec, dbContestKopf,
                        {edoktext, ebandtext, epwrtext, etrxtext, eanttext, eeinmannitemindex}, bandlogband);
  // Both check boxes are offered for every contest, so OK takes them for
  // every contest.
  if (qy::Hook<qy::EdiStationDialog>::get().check(station)) {
    mitdok = station.CheckBoxDOK;
    if (station.cspeichern) {
      ToSetupEigDaten eig = *oSetups->getEigDaten();
      eig.VStrasse = station.radr1.left(50);
      eig.Name_ = station.rname.left(50);
      eig.VEMail = station.remail.left(50);
      eig.VOrt = (station.rpoco + u' ' + station.rcity).left(50);
      oSetups->setEigDaten(eig);
      SpeichereSetup(false);
    }
  }
  writeEdiHead(contestRec, dbContestKopf, station, bandlogband);
  qy::writeTextFileLines(qy::ediStationFile(),
                         {station.pclub1, station.pclub2, station.remail, station.rpower, station.rtrx, station.rant},
                         qy::textfile::Encoding::Ansi);
}

void TAlleRout::writeEdiHead(const TContestRec& contestRec, TdbContest* dbContestKopf, const qy::EdiStation& f,
                             QChar bandlogband) {
  const TContestKopf kopf = dbContestKopf->getRecKopf();
  const bool ukw = qy::scoresDistance(qy::contestType(dbContestKopf));
  const EdiCounts c = countContacts(dbContestKopf, bandlogband);
  // The file of the VHF contest holds one band, or the whole log, and
  // claims the score of its contacts; the file of any other contest holds
  // the whole log.
  TdbContest zus(eContestKopfZus, 0);
  const bool extras = zus.FindeNr(kopf.Nummer);
  const qy::ScoreCounts score = ukw ? qy::distanceScoreCounts(kopf, c.distanz)
                                    : scoreCounts(contestRec, dbContestKopf, extras ? &zus : nullptr);
  if (ukw) totals_.pktges = std::int32_t(score.points);
  const auto line = [this](const QString& s) { StrOut(s, true, true); };

  const QString datum = QStringLiteral("yyyymmdd");
  line(QStringLiteral("[REG1TEST;1]"));
  line(QStringLiteral("TName=") + (ukw ? qy::shortText(kopf.Name) : contestRec.Druckcaption));
  line(QStringLiteral("TDate=") + (kopf.DatumVon < 1 || kopf.DatumBis < 1
                                       ? QStringLiteral("0;0")
                                       : oDates->DateToDateString(kopf.DatumVon, datum) + u';' +
                                             oDates->DateToDateString(kopf.DatumBis, datum)));
  line(QStringLiteral("PCall=") + f.pcall);
  line(QStringLiteral("PWWLo=") + f.ploc);
  line(QStringLiteral("PExch="));
  line(QStringLiteral("PAdr1=") + f.padr1);
  line(QStringLiteral("PAdr2=") + f.padr2);
  line(QStringLiteral("PSect=") + f.psect);
  line(QStringLiteral("PBand=") + f.pband);
  line(QStringLiteral("PClub=") + (f.pclub2.isEmpty() ? f.pclub1 : f.pclub2));
  line(QStringLiteral("RName=") + f.rname);
  QString rcall = qy::shortText(kopf.Call);
  if (const qsizetype slash = rcall.indexOf(u'/'); slash >= 3) rcall.truncate(slash);
  line(QStringLiteral("RCall=") + rcall);
  line(QStringLiteral("RAdr1=") + f.radr1);
  line(QStringLiteral("RAdr2=") + f.radr2);
  line(QStringLiteral("RPoCo=") + f.rpoco);
  line(QStringLiteral("RCity=") + f.rcity);
  line(QStringLiteral("RCoun=") + f.rcoun);
  line(QStringLiteral("RPhon="));
  line(QStringLiteral("RHBBS=") + f.remail);
  line(QStringLiteral("MOpe1=") + f.mope1);
  line(QStringLiteral("MOpe2=") + f.mope2);
  line(QStringLiteral("STXEq=") + qy::shortText(kopf.TRX));
  line(QStringLiteral("SPowe=") + f.rpower);
  line(QStringLiteral("SRXEq=") + f.rtrx);
  line(QStringLiteral("SAnte=") + f.rant);
  line(QStringLiteral("SAntH=") + (ukw ? QString::number(kopf.HoeheGrund) + u';' + QString::number(kopf.HoeheNN)
                                       : QStringLiteral("0;0")));
  line(QStringLiteral("CQSOs=") +
       QString::number(ukw ? c.gueltig : TdbContest(dbContestKopf->GetQSOTyp(), kopf.Nummer).UsedRecs()) +
       QStringLiteral(";1"));
  line(QStringLiteral("CQSOP=") + QString::number(totals_.pktges));
  line(QStringLiteral("CWWLs=") + QString::number(c.locs) + QStringLiteral(";0;1"));
  line(QStringLiteral("CWWLB=0"));
  line(QStringLiteral("CExcs=") + QString::number(c.doks) + QStringLiteral(";0;1"));
  line(QStringLiteral("CExcB="));
  line(QStringLiteral("CDXCs=") + QString::number(c.dxccs) + QStringLiteral(";0;1"));
  line(QStringLiteral("CDXCB=0"));
  line(QStringLiteral("CToSc=") + QString::number(qy::logScore(contestRec, score)));
  line(QStringLiteral("CODXC=") + c.bester);
  line(QStringLiteral("[Remarks]"));
  // The remarks line by line, so that each ends with CR LF.
  for (const QString& b : f.rremarks.split(u'\n')) line(QString(b).remove(u'\r'));
  // The contacts of the band that follow, not every record of the table.
  line(QStringLiteral("[QSORecords;") + QString::number(c.kontakte) + u']');
}

QString TAlleRout::Liste_GetZeile_EDI(const TContestRec&, TdbContest* dbContestKopf, TdbContest* dbContestQSO,
                                      bool mitDOK) {
  const std::uint8_t typ = qy::contestType(dbContestKopf);
  const TdbContest& q = *dbContestQSO;
  static const QHash<QString, int> modeCodes{
      {QStringLiteral("SSB"), 1},     {QStringLiteral("CW"), 2},     {QStringLiteral("AM"), 5},
      {QStringLiteral("FM"), 6},      {QStringLiteral("RTTY"), 7},   {QStringLiteral("DIGITAL"), 7},
      {QStringLiteral("FT4"), 7},     {QStringLiteral("FT8"), 7},    {QStringLiteral("MGM"), 7},
      {QStringLiteral("FSK441"), 7},  {QStringLiteral("ISCAT"), 7},  {QStringLiteral("JT65"), 7},
      {QStringLiteral("PSK"), 7},     {QStringLiteral("SSTV"), 8},   {QStringLiteral("ATV"), 9},
  };
  // Report and number of an exchange text, as two fields: the report is
  // its first three characters, the number the four after them, or all
  // the digits up to the part after "/" from the 10,000th contact on
  // (REG1TEST gives the number three or four digits and has no room for
  // more; the field ends at ";", so a reader takes it whole).
  const auto rapportNummer = [](const QString& text) {
    const QString zahl = text.mid(3).section(u'/', 0, 0).trimmed();
    const QString nummer = zahl.size() > 4 && qy::allDigits(zahl) ? zahl : text.mid(3, 4);
    QString s = oStrings->trim(ediValue(text.left(3))) + u';' + oStrings->trim(ediValue(nummer));
    if (const qsizetype slash = s.indexOf(u'/'); slash >= 0) s.truncate(slash);
    return oStrings->trim(s);
  };
  const QString rstr = q.clRSTr();
  QString austausch;
  if (typ == qy::ctyp::nordContest) {
    austausch = oStrings->trim(qy::madeWide(q.clDOK(), 8));
  } else if (typ == qy::ctyp::agcwUkw) {
    austausch = oStrings->strAb(rstr, QStringLiteral("/"), false).section(u'/', 0, 0);
    if (!rstr.contains(u'/')) austausch.clear();
  } else if (mitDOK) {
    austausch = rstr.contains(u'/') ? oStrings->strAb(rstr, QStringLiteral("/"), false) : q.clDOK();
  }
  // Each line claims the points the log counts for its contact, so that
  // the lines add up to the head's; a duplicate is listed with none and
  // REG1TEST's duplicate mark in the last field.
  const bool doppelt = q.clistdoppelt();
  // A contact without a date gets an empty date field rather than the
  // first day of the calendar.
  const QStringList felder{
      qy::dayText(q.clDatum(), QStringLiteral("yymmdd"), QString()),
      oDates->TimeToTimeString(q.clZeit(), QStringLiteral("hhmm")),
      oStrings->trim(ediValue(q.clCALL())),
      QString::number(modeCodes.value(q.clMode(), 0)),
      rapportNummer(q.clRSTs()),
      rapportNummer(rstr),
      oStrings->trim(ediValue(austausch)),
      oStrings->trim(ediValue(qy::madeWide(q.clLOC(), 6))),
      QString::number(qy::contactPoints(dbContestKopf->getRecKopf(), q)),
      QString(), QString(), QString(),
      doppelt ? QStringLiteral("D") : QString(),
  };
  return oStrings->EntferneStrichNull(felder.join(u';'));
}

const qy::ListWriter qy::ediListWriter{
    [](ListContext& c, QChar band) {
      c.e.Liste_DruckeKopf_EDI(c.rec, c.kopf, c.edi.edoktext, c.edi.ebandtext, c.edi.epwrtext, c.edi.etrxtext,
                               c.edi.eanttext, c.edi.eeinmannitemindex, band, c.mitdok);
    },
    [](ListContext& c) { return c.e.Liste_GetZeile_EDI(c.rec, c.kopf, c.qso, c.mitdok); },
    nullptr,
    nullptr,
    false};
