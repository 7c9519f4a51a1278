// The station of an EDI head as the form first shows it.

#include "output/formats/edi_station.h"

#include <QDir>

#include "contest/notes/text_file_lines.h"
#include "contest/records/contest_rec.h"
#include "contest/tables/db_contest.h"
#include "output/engine/contest_types.h"
#include "refdata/bands/baender.h"
#include "settings/setups.h"

namespace qy {
namespace {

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
int bandItemNamedBy(const QString& kategorie, const QStringList& items) {
  int item = -1;
  double freq = 0;
  for (int i = 0; i < items.size(); ++i) {
    const int row = oBaender->BandCode2Index(oBaender->BandName2Code(oBaender->FreqName2BandName(items[i])));
    if (row < 0) continue;
    const TQy5Band& b = oBaender->arrBaender[std::size_t(row)];
    if (b.dFreqWert > freq && namesBand(kategorie, b)) {
      item = i;
      freq = b.dFreqWert;
    }
  }
  return item;
}

// The item of the band list that is the contest's one band of 50 MHz and
// above; empty when it has none or several.
QString onlyBandItem(const TContestRec& rec, const QStringList& items) {
  QString only;
  for (QChar b : rec.BandArray) {
    const QString item = b.isNull() ? QString() : oBaender->BandCode2Freqname(b);
    if (!items.contains(item) || item == only) continue;
    if (!only.isEmpty()) return QString();
    only = item;
  }
  return only;
}

}  // namespace

// A later step overrides an earlier one.
EdiStation ediStationFor(const TContestRec& rec, TdbContest* kopfTab, const TEdiStationTexts& texts,
                         QChar bandlogband) {
  const TContestKopf kopf = kopfTab->getRecKopf();
  const std::uint8_t typ = contestType(kopfTab);
  const ToSetupEigDaten& eig = *oSetups->getEigDaten();
  EdiStation s;
  oBaender->getListeFreqnamen(s.pbandItems);
  if (typ == ctyp::agcwUkw) s.psectItems = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
  s.caption = rec.Progname;
  s.pcall = shortText(kopf.Call);
  s.ploc = shortText(kopf.MLOC).isEmpty() ? eig.EigLoc : shortText(kopf.MLOC);
  s.rname = eig.Name_;
  const qsizetype blank = eig.VOrt.indexOf(u' ');
  s.rpoco = blank < 0 ? QString() : eig.VOrt.left(blank);
  s.padr2 = eig.VOrt;
  s.rcity = blank < 0 ? eig.VOrt : eig.VOrt.mid(blank + 1);
  s.padr1 = eig.VStrasse;
  s.radr1 = eig.VStrasse;
  s.rcoun = eig.VLand;
  s.pclub2 = eig.VDOK;
  s.remail = eig.VEMail;
  if (kopf.Teilnahmeart >= 1 && kopf.Teilnahmeart <= 20) {
    const QString kategorie = rec.Kategorien[kopf.Teilnahmeart].s;
    if (!kategorie.isEmpty()) {
      s.psect = kategorie.left(1);
      if (const int item = bandItemNamedBy(kategorie, s.pbandItems); item >= 0) s.pband = s.pbandItems[item];
    }
  }
  // The band is the file's when it holds one band's contacts; without a
  // band named so far, the contest's only one.
  if (!bandlogband.isNull())
    s.pband = oBaender->BandCode2Freqname(bandlogband);
  else if (s.pband.isEmpty())
    s.pband = onlyBandItem(rec, s.pbandItems);
  QStringList gemerkt;
  if (readTextFileLines(ediStationFile(), gemerkt) && gemerkt.size() == 6) {
    s.pclub1 = gemerkt[0];
    s.pclub2 = gemerkt[1];
    s.remail = gemerkt[2];
    s.rpower = gemerkt[3];
    s.rtrx = gemerkt[4];
    s.rant = gemerkt[5];
  }
  if (typ == ctyp::nordContest) s.CheckBoxDOK = true;
  if (typ == ctyp::ukw) {
    s.pclub2 = texts.edoktext;
    s.pband = bandlogband.isNull() ? texts.ebandtext : oBaender->BandCode2Freqname(bandlogband);
    s.rpower = texts.epwrtext;
    s.rtrx = texts.etrxtext;
    s.rant = texts.eanttext;
    s.psect = s.psectItems.value(texts.eeinmannitemindex);
  }
  return s;
}

QString ediStationFile() { return QDir(oSetups->DirTemp()).filePath(QStringLiteral("editemp.txt")); }

bool EdiStationDialog::check(EdiStation&) const { return false; }

}  // namespace qy
