// The EDI log (REG1TEST, version 1): the station data form, the head of
// "key=value" lines with the counts of the band's contacts, the remarks,
// and one ";"-separated line per contact, a duplicate marked "D". EDI has
// no quoting: a ";" inside a value is written as a blank, so that no field
// shifts.

#include <QDir>
#include <QSet>

#include "contest/notes/text_file_lines.h"
#include "contest/records/contest_rec.h"
#include "contest/tables/db_contest.h"
#include "controls/edits/vqedit.h"
#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "output/alle_rout.h"
#include "output/contest_types.h"
#include "output/formats/edi_station_form.h"
#include "output/qso_walk.h"
#include "output/text_fields.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/memo.h"
#include "refdata/bands/baender.h"
#include "settings/setup_load_store.h"
#include "settings/setups.h"

namespace {

// The station values kept between runs: club, DOK, e-mail, power, TRX,
// antenna.
QString ediTempFile() { return QDir(oSetups->DirTemp()).filePath(QStringLiteral("editemp.txt")); }

QString ediValue(const QString& s) { return QString(s).replace(u';', u' '); }

// What the head counts over the contacts of the band.
struct EdiCounts {
  int kontakte = 0;
  QSet<QString> dxccs, locs, doks;
  QString bester;  // call;locator;points or distance
};

EdiCounts countContacts(TdbContest* kopf, QChar band, std::int32_t& pktges) {
  const bool ukw = qy::contestType(kopf) == qy::ctyp::ukw;
  EdiCounts c;
  TdbContest qso(kopf->GetQSOTyp(), kopf->getRecKopf().Nummer);
  if (ukw) pktges = 0;
  qint64 bestWert = -1;
  qy::walkQsos(&qso, qy::keyDatumZeit, [&] {
    if (!band.isNull() && qso.clBandcode() != band) return;
    ++c.kontakte;
    c.dxccs.insert(qso.clDXCC().toLower());
    if (!oStrings->trim(qso.clLOC()).isEmpty()) c.locs.insert(qso.clLOC().left(4).toLower());
    if (!qso.clDOK().isEmpty()) c.doks.insert(qso.clDOK().toLower());
    const qint64 wert = ukw ? qint64(qso.clPkt()) : qint64(qso.clkm());
    // A duplicate scores nothing, as its line says.
    if (ukw && !qso.clistdoppelt()) pktges += qso.clPkt();
    if (wert > bestWert) {
      bestWert = wert;
      c.bester = ediValue(qso.clCALL()) + u';' + ediValue(qso.clLOC()) + u';' + QString::number(wert);
    }
  });
  return c;
}

// Whether text names the band of row b in one of its spellings ("2m", "2 m",
// "145 MHz", "144MHz", ...), not as part of a longer number or word.
bool namesBand(const QString& text, const TQy5Band& b) {
  QStringList spellings{b.sName, b.sNameADIF, b.sFreqName, QString(b.sFreqName).remove(u' ')};
  // The Cabrillo frequency of the VHF bands is the lower edge in MHz.
  bool mhz = false;
  b.sFreqCAB.toInt(&mhz);
  if (mhz) spellings << b.sFreqCAB + QStringLiteral(" MHz") << b.sFreqCAB + QStringLiteral("MHz");
  for (const QString& spelling : spellings) {
    if (spelling.isEmpty()) continue;
    for (qsizetype at = text.indexOf(spelling, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(spelling, at + 1, Qt::CaseInsensitive)) {
      const qsizetype end = at + spelling.size();
      const bool startsFree = at == 0 || !text[at - 1].isDigit();
      const bool endsFree = end == text.size() || !text[end].isLetterOrNumber();
      if (startsFree && endsFree) return true;
    }
  }
  return false;
}

// The item of the band list (frequency names) whose band the category
// names; of several the highest in frequency, as "2m, 70cm" means 70 cm;
// -1 when it names none.
int bandItemNamedBy(const QString& kategorie, const TStrings& items) {
  int item = -1;
  double freq = 0;
  for (int i = 0; i < items.Count(); ++i) {
    const int row = oBaender->BandCode2Index(oBaender->BandName2Code(oBaender->FreqName2BandName(items.Strings(i))));
    if (row < 0) continue;
    const TQy5Band& b = oBaender->arrBaender[std::size_t(row)];
    if (b.dFreqWert > freq && namesBand(kategorie, b)) {
      item = i;
      freq = b.dFreqWert;
    }
  }
  return item;
}

// The form's values before it shows; a later step overrides an earlier one.
void prefillForm(Tuhfteilnehmer& f, const TContestRec& rec, TdbContest* kopfTab, const QString& edoktext,
                 const QString& ebandtext, const QString& epwrtext, const QString& etrxtext, const QString& eanttext,
                 std::uint8_t eeinmannitemindex, QChar bandlogband) {
  const TContestKopf kopf = kopfTab->getRecKopf();
  const std::uint8_t typ = qy::contestType(kopfTab);
  const ToSetupEigDaten& eig = *oSetups->getEigDaten();
  if (typ == qy::ctyp::agcwUkw) {
    f.psect->Items()->Clear();
    f.psect->Items()->AddStrings({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
  }
  f.SetCaption(rec.Progname);
  f.pcall->SetText(qy::shortText(kopf.Call));
  f.ploc->SetText(qy::shortText(kopf.MLOC).isEmpty() ? eig.EigLoc : qy::shortText(kopf.MLOC));
  f.rname->SetText(eig.Name_);
  const qsizetype blank = eig.VOrt.indexOf(u' ');
  f.rpoco->SetText(blank < 0 ? QString() : eig.VOrt.left(blank));
  f.padr2->SetText(eig.VOrt);
  f.rcity->SetText(blank < 0 ? eig.VOrt : eig.VOrt.mid(blank + 1));
  f.padr1->SetText(eig.VStrasse);
  f.radr1->SetText(eig.VStrasse);
  f.rcoun->SetText(eig.VLand);
  f.pclub2->SetText(eig.VDOK);
  f.remail->SetText(eig.VEMail);
  if (kopf.Teilnahmeart >= 1 && kopf.Teilnahmeart <= 20) {
    const QString kategorie = rec.Kategorien[kopf.Teilnahmeart].s;
    if (!kategorie.isEmpty()) {
      f.psect->SetText(kategorie.left(1));
      if (const int item = bandItemNamedBy(kategorie, *f.pband->Items()); item >= 0) f.pband->SetItemIndex(item);
    }
  }
  QStringList gemerkt;
  if (qy::readTextFileLines(ediTempFile(), gemerkt) && gemerkt.size() == 6) {
    f.pclub1->SetText(gemerkt[0]);
    f.pclub2->SetText(gemerkt[1]);
    f.remail->SetText(gemerkt[2]);
    f.rpower->SetText(gemerkt[3]);
    f.rtrx->SetText(gemerkt[4]);
    f.rant->SetText(gemerkt[5]);
  }
  if (typ == qy::ctyp::nordContest) f.CheckBoxDOK->SetChecked(true);
  if (typ == qy::ctyp::ukw) {
    f.pclub2->SetText(edoktext);
    f.pband->SetText(bandlogband.isNull() ? ebandtext : oBaender->BandCode2Freqname(bandlogband));
    f.rpower->SetText(epwrtext);
    f.rtrx->SetText(etrxtext);
    f.rant->SetText(eanttext);
    f.psect->SetItemIndex(eeinmannitemindex);
  }
}

}  // namespace

void TAlleRout::Liste_DruckeKopf_EDI(const TContestRec& contestRec, TdbContest* dbContestKopf,
                                     const QString& edoktext, const QString& ebandtext, const QString& epwrtext,
                                     const QString& etrxtext, const QString& eanttext,
                                     std::uint8_t eeinmannitemindex, QChar bandlogband, bool& mitdok) {
  const TContestKopf kopf = dbContestKopf->getRecKopf();
  const std::uint8_t typ = qy::contestType(dbContestKopf);
  const bool ukw = typ == qy::ctyp::ukw;
  const EdiCounts c = countContacts(dbContestKopf, bandlogband, pktges);
  const auto line = [this](const QString& s) { StrOut(s, true, true); };

  qy::runModal(qy::createForm<Tuhfteilnehmer>(nullptr), [&](Tuhfteilnehmer& f) {
    prefillForm(f, contestRec, dbContestKopf, edoktext, ebandtext, epwrtext, etrxtext, eanttext, eeinmannitemindex,
                bandlogband);
    // Both check boxes are offered for every contest, so OK takes them for
    // every contest.
    if (f.ShowTransparentModal() == mrOk) {
      mitdok = f.CheckBoxDOK->Checked();
      if (f.cspeichern->Checked()) {
        ToSetupEigDaten eig = *oSetups->getEigDaten();
        eig.VStrasse = f.radr1->Text().left(50);
        eig.Name_ = f.rname->Text().left(50);
        eig.VEMail = f.remail->Text().left(50);
        eig.VOrt = (f.rpoco->Text() + u' ' + f.rcity->Text()).left(50);
        oSetups->setEigDaten(eig);
        SpeichereSetup(false);
      }
    }

    const QString datum = QStringLiteral("yyyymmdd");
    line(QStringLiteral("[REG1TEST;1]"));
    line(QStringLiteral("TName=") + (ukw ? qy::shortText(kopf.Name) : contestRec.Druckcaption));
    line(QStringLiteral("TDate=") + (kopf.DatumVon < 1 || kopf.DatumBis < 1
                                         ? QStringLiteral("0;0")
                                         : oDates->DateToDateString(kopf.DatumVon, datum) + u';' +
                                               oDates->DateToDateString(kopf.DatumBis, datum)));
    line(QStringLiteral("PCall=") + f.pcall->Text());
    line(QStringLiteral("PWWLo=") + f.ploc->Text());
    line(QStringLiteral("PExch="));
    line(QStringLiteral("PAdr1=") + f.padr1->Text());
    line(QStringLiteral("PAdr2=") + f.padr2->Text());
    line(QStringLiteral("PSect=") + f.psect->Text());
    line(QStringLiteral("PBand=") + f.pband->Text());
    line(QStringLiteral("PClub=") + (f.pclub2->Text().isEmpty() ? f.pclub1->Text() : f.pclub2->Text()));
    line(QStringLiteral("RName=") + f.rname->Text());
    QString rcall = qy::shortText(kopf.Call);
    if (const qsizetype slash = rcall.indexOf(u'/'); slash >= 3) rcall.truncate(slash);
    line(QStringLiteral("RCall=") + rcall);
    line(QStringLiteral("RAdr1=") + f.radr1->Text());
    line(QStringLiteral("RAdr2=") + f.radr2->Text());
    line(QStringLiteral("RPoCo=") + f.rpoco->Text());
    line(QStringLiteral("RCity=") + f.rcity->Text());
    line(QStringLiteral("RCoun=") + f.rcoun->Text());
    line(QStringLiteral("RPhon="));
    line(QStringLiteral("RHBBS=") + f.remail->Text());
    line(QStringLiteral("MOpe1=") + f.mope1->Text());
    line(QStringLiteral("MOpe2=") + f.mope2->Text());
    line(QStringLiteral("STXEq=") + qy::shortText(kopf.TRX));
    line(QStringLiteral("SPowe=") + f.rpower->Text());
    line(QStringLiteral("SRXEq=") + f.rtrx->Text());
    line(QStringLiteral("SAnte=") + f.rant->Text());
    line(QStringLiteral("SAntH=") + (ukw ? QString::number(kopf.HoeheGrund) + u';' + QString::number(kopf.HoeheNN)
                                         : QStringLiteral("0;0")));
    line(QStringLiteral("CQSOs=") +
         QString::number(ukw ? c.kontakte : TdbContest(dbContestKopf->GetQSOTyp(), kopf.Nummer).UsedRecs()) +
         QStringLiteral(";1"));
    line(QStringLiteral("CQSOP=") + QString::number(pktges));
    line(QStringLiteral("CWWLs=") + QString::number(c.locs.size()) + QStringLiteral(";0;1"));
    line(QStringLiteral("CWWLB=0"));
    line(QStringLiteral("CExcs=") + QString::number(c.doks.size()) + QStringLiteral(";0;1"));
    line(QStringLiteral("CExcB="));
    line(QStringLiteral("CDXCs=") + QString::number(c.dxccs.size()) + QStringLiteral(";0;1"));
    line(QStringLiteral("CDXCB=0"));
    line(QStringLiteral("CToSc=") + QString::number(ukw && kopf.stdBandauto_ukwlocmulti
                                                         ? qint64(pktges) * c.locs.size()
                                                         : qint64(pktges)));
    line(QStringLiteral("CODXC=") + c.bester);
    line(QStringLiteral("[Remarks]"));
    // The memo line by line, so that each ends with CR LF.
    const QStringList bemerkungen = f.rremarks->Text().split(u'\n');
    for (const QString& b : bemerkungen) line(QString(b).remove(u'\r'));
    // The contacts of the band that follow, not every record of the table.
    line(QStringLiteral("[QSORecords;") + QString::number(c.kontakte) + u']');

    qy::writeTextFileLines(ediTempFile(),
                           {f.pclub1->Text(), f.pclub2->Text(), f.remail->Text(), f.rpower->Text(), f.rtrx->Text(),
                            f.rant->Text()},
                           qy::textfile::Encoding::Ansi);
    return 0;
  });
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
  // Report and number of an exchange text, as two fields.
  const auto rapportNummer = [](const QString& text) {
    QString s = oStrings->trim(ediValue(text.left(3))) + u';' + oStrings->trim(ediValue(text.mid(3, 4)));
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
  // A duplicate is listed with no points and REG1TEST's duplicate mark in
  // the last field, so that the points of the lines add up to the head's.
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
      doppelt ? QStringLiteral("0")
              : QString::number(typ == qy::ctyp::nordContest ? qint64(q.clPkt()) : qint64(q.clkm())),
      QString(), QString(), QString(),
      doppelt ? QStringLiteral("D") : QString(),
  };
  return oStrings->EntferneStrichNull(felder.join(u';'));
}
