// Filling the main record from the current header, the rule record and the
// settings.

#include <QDate>
#include <QRegularExpression>

#include "contest/records/contest_kopf.h"
#include "contest/records/contest_kopf_zus.h"
#include "contest/records/contest_rec.h"
#include "contest/records/multi_typ.h"
#include "contest/score/distance_summary.h"
#include "contest/tables/db_contest.h"
#include "dialogs/configuration/eing_cont_std_ctrl.h"
#include "dialogs/configuration/own_call_country.h"
#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "refdata/bands/baender.h"
#include "settings/setups.h"

namespace {

// Only for showing times; InitDatenRec reads the rule's times with DefaultTimePicture.
const QString hourMinutePicture = QStringLiteral("hh:mm");

QString ownCall() { return oSetups->GetGlobCall(false, false); }

// Whether the own call is one of those that get the call-suffix edit.
bool suffixEditShown() {
  const QString own = ownCall();
  // Without this test a blank entry in the list would match an empty own call.
  if (own.isEmpty()) return false;
  for (const QString& call : oSetups->callsWithSuffixEdit)
    if (call.trimmed().compare(own, Qt::CaseInsensitive) == 0) return true;
  return false;
}

QString dayText(std::int32_t day) {
  // Day numbers below 1 stand for "no date".
  return day < 1 ? QString() : oDates->DateToDateString(day, DefaultDatePicture);
}

// below: times under it show as empty text.
QString timeText(std::int32_t time, std::int32_t below) {
  return time < below ? QString() : oDates->TimeToTimeString(time, hourMinutePicture);
}

// The caption of the region field: a later rule wins.
QString regionCaption(const TContestRec& rec, int typ) {
  namespace mt = qy::multiTyp;
  // With both area and ldk set the caption ends as "LDK", and type 7 would still turn it into
  // "ITU/HQ".
  QString caption = QStringLiteral("DOK");
  if (rec.MultiSet.contains(mt::area)) caption = QStringLiteral("Area");
  if (rec.MultiSet.contains(mt::ldk) || typ == 65) caption = QStringLiteral("LDK");
  if (typ == 7) caption = QStringLiteral("ITU/HQ");
  if (typ == 2) caption = QStringLiteral("CQ-Z.");
  if (typ == 4) caption = QStringLiteral("EUR");
  if (typ == 15) caption = QStringLiteral("State US,VE,XE");
  if (typ == 21) caption = QStringLiteral("IOTA");
  return caption;
}

QString withoutBlanks(QString s) { return s.remove(u' '); }

// The last year a title names ("Brisvale-Contest 2026"); 0 for none.
int yearNamed(const QString& title) {
  static const QRegularExpression year(QStringLiteral("\\b(19|20)\\d\\d\\b"));
  int named = 0;
  // Each match overwrites the one before, so "2025/2026" gives 2026.
  for (const QRegularExpressionMatch& m : year.globalMatch(title)) named = m.captured().toInt();
  return named;
}

// A day text moved by years; a text that is no date stays.
QString movedByYears(const QString& day, int years) {
  const std::int32_t d = oDates->DateStringToDate(day, DefaultDatePicture);
  if (d < 1 || years == 0) return day;
  std::int32_t dd = 0, mm = 0, yy = 0;
  oDates->DateToDMY(d, dd, mm, yy);
  // addYears turns 29 February into 28 February when the target year has no leap day.
  const QDate moved = QDate(yy, mm, dd).addYears(years);
  return dayText(oDates->DMYtoDate(moved.day(), moved.month(), moved.year()));
}

}  // namespace

// Moves both days by one common number of years, from the year of first to the year named in the
// title. A period over New Year keeps its length: 31.12.2024 to 01.01.2025 with 2026 in the title
// becomes 31.12.2026 to 01.01.2027. Without a year in the title, or with a first day that is no
// date, both texts stay.
void TEingContStdCtrl::periodInTitleYear(QString& first, QString& last) {
  const int named = yearNamed(rules().Druckcaption);
  const std::int32_t day = oDates->DateStringToDate(first, DefaultDatePicture);
  if (named == 0 || day < 1) return;
  std::int32_t dd = 0, mm = 0, yy = 0;
  oDates->DateToDMY(day, dd, mm, yy);
  first = movedByYears(first, named - yy);
  last = movedByYears(last, named - yy);
}

// Rebuilds R from nothing. The header comes first, with defaults for a new log and the rule's
// period where it has none, and the display fields follow from it. fillRegion may change the
// header again, so fillEvaluation and fillButtons run after it and get the changed record.
void TEingContStdCtrl::InitDatenRec(TEingContStdCtrlRec& R) {
  R = TEingContStdCtrlRec{};
  R.eCallSuffix_v = suffixEditShown();
  R.lCallSuffix_v = R.eCallSuffix_v;
  const TContestRec& rec = rules();
  const ToSetupEigDaten eig = *oSetups->getEigDaten();
  TdbContest& kopfT = kopfTab();

  TContestKopf kopf;
  // wie 0 is a new log: both tables are cleared and the header starts from the settings. Otherwise
  // the stored header is taken as it stands.
  if (wie == 0) {
    kopfT.Clear();
    kopfZusTab().Clear();
    kopf = kopfT.getRecKopf();
    qy::setShortText(kopf.MLOC, eig.EigLoc.left(6));
    qy::setShortText(kopf.Call, ownCall());
    kopf.EinMann.set(true);
    kopf.PunktepKm = 1;
    kopf.typ = char(typ());
    kopf.DatumAuto.set(true);
    kopf.ZeitAuto.set(true);
    kopf.Kategorie = 'D';
    kopf.stdInsideDL_ukwndlDOK.set(typ() != 48);
  } else {
    kopf = kopfT.getRecKopf();
  }
  QString von = rec.DatumVon, bis = rec.Datumbis;
  // Works on copies of the rule's days, so the rule record keeps its own; a header day that is
  // already set is not touched.
  periodInTitleYear(von, bis);
  if (kopf.DatumVon == 0) kopf.DatumVon = oDates->DateStringToDate(von, DefaultDatePicture);
  if (kopf.DatumBis == 0) kopf.DatumBis = oDates->DateStringToDate(bis, DefaultDatePicture);
  // An unset start is -1 because 0 is midnight, a valid start. A new log takes the rule's start
  // whatever the header holds. For the end, 0 means unset.
  if (kopf.ZeitVon == -1 || wie == 0)
    kopf.ZeitVon = oDates->TimeStringToTime(rec.zeitvon, DefaultTimePicture);
  if (kopf.ZeitBis == 0) kopf.ZeitBis = oDates->TimeStringToTime(rec.zeitbis, DefaultTimePicture);
  // kopf is a copy, so the defaults count for later readers of the table only once they are put
  // back.
  kopfT.setRec(kopf);

  R.eName_s = qy::shortText(kopf.Name);
  const QString call = qy::shortText(kopf.Call);
  // Only the first slash splits: "XX/P/M" gives the call "XX" and the suffix "P/M". Without the
  // suffix edit the call stays whole.
  if (R.eCallSuffix_v && call.contains(u'/')) {
    R.eCall_s = call.section(u'/', 0, 0);
    R.eCallsuffix_s = call.section(u'/', 1);
  } else {
    R.eCall_s = call;
  }
  R.eCall_e = true;

  // A new log has no clock choice: the operator must make it.
  if (wie != 0) {
    R.rZeitUTC_c = UTCVersatzStunden == 0;
    R.rZeitOrt_c = !R.rZeitUTC_c;
  }

  // A first value only; fillRegion below may replace it.
  R.edok_s = typ() == 65 || rec.MultiSet.contains(qy::multiTyp::ldk)
                 ? qy::shortText(kopf.LDK)
                 : withoutBlanks(qy::shortText(kopf.DOK));
  R.leDOK_s = regionCaption(rec, typ());

  R.eSWL_s = eig.SWLNr;
  R.edatumvon_s = dayText(kopf.DatumVon);
  R.edatumbis_s = dayText(kopf.DatumBis);
  R.ezeitvon_s = timeText(kopf.ZeitVon, 0);
  // The limit 1 leaves an end of 0 empty, as 0 means unset there, while a start of 0 is shown as
  // midnight.
  R.ezeitbis_s = timeText(kopf.ZeitBis, 1);

  R.ezeitauto_c = kopf.ZeitAuto;
  R.edatumauto_c = kopf.DatumAuto;
  R.eBandauto_c = rec.ZeitBandAuto && kopf.stdBandauto_ukwlocmulti;
  R.ebandauto_v = rec.ZeitBandAuto && !rec.BandBisZeit[1].band[1].isNull();

  // The header flag says that the report is preset, the box says that the current one is used,
  // hence the negation.
  R.eaktrstr_c = !kopf.RSTr_vorgeben;
  R.eaktrsts_c = !kopf.RSTs_vorgeben;
  R.cPrefixmenue_c = kopf.MitPrefixMenue;
  R.eqslw_s = qy::codeCharText(oStrings->vqAnsichar2Char(kopf.kqslw));
  R.eqslr_s = qy::codeCharText(oStrings->vqAnsichar2Char(kopf.kqslr));

  for (const TKategorie& kategorie : rec.Kategorien)
    if (!kategorie.s.isEmpty()) R.eTeilnahmeart_ts.append(kategorie.s);
  // Once the header names a category, the choice is locked.
  R.eTeilnahmeart_e = kopf.Teilnahmeart == 0;
  // The header counts categories from 1, the list from 0: category 3 selects row 2. With none
  // chosen, a single entry selects itself and several leave -1, no selection.
  if (kopf.Teilnahmeart > 0)
    R.eTeilnahmeart_i = kopf.Teilnahmeart - 1;
  else
    R.eTeilnahmeart_i = R.eTeilnahmeart_ts.size() == 1 ? 0 : -1;

  const bool optionsFree = !kopf.nurCall;
  R.eDatumauto_e = optionsFree;
  R.ezeitauto_e = optionsFree;
  R.ebandauto_e = optionsFree;
  R.eaktrsts_e = true;
  R.eaktrstr_e = true;
  R.clfdnummerauto_v = true;
  R.clfdnummerauto_c = true;

  if (typ() == 48) {
    oBaender->getListeFreqnamen(R.tsukwbaender);
    // Put in front after the band names have been filled in, so that it is the first entry.
    R.tsukwbaender.prepend(QStringLiteral("MIXED"));
    R.eband_s = kopfT.GetKopfBand(true);
    R.eeinmann_b = kopf.EinMann;
    R.lgrossfeldcaption_s = QStringLiteral("Gearbeitete Großfelder:");
    R.lgrossfeld_s = oStrings->Str(std::int32_t(kopf.GrossF), 6);
    R.llaender_s = oStrings->Str(std::int32_t(kopf.Laender), 6);
    R.lpunkteqso_s = oStrings->Str(std::int32_t(kopf.PunktepQSO), 6);
    R.lverbindungen_s = oStrings->Str(std::int32_t(kopf.Verbindg), 6);
    R.lodx_s = oStrings->Str(std::int32_t(kopf.ODX), 6);
    R.lgesamtentfernung_s = oStrings->Str(std::int32_t(kopf.GesKm), 8);
    if (kopf.stdBandauto_ukwlocmulti) R.lgrossfeldcaption_s = QStringLiteral("Gearbeitete Multi:");
    // Computed afresh from the header's distance counts, by the same calls as checklocmultiClick
    // in the window uses.
    R.lgesamtpunkte_s = oStrings->Str(qint64(qy::logScore(rec, qy::distanceScoreCounts(kopf))), 8);
    R.locmulti_b = kopf.stdBandauto_ukwlocmulti;
    R.checkdok_b = !kopf.stdInsideDL_ukwndlDOK;
  }

  // The own address; the town field holds the postcode, a blank and the town.
  R.ecname_s = eig.Name_;
  // Splits at the first blank only: "12345 Neustadt am See" gives "12345" and "Neustadt am See".
  // Without a blank the whole text is the town.
  const qsizetype blank = eig.VOrt.indexOf(u' ');
  R.eplz_s = blank < 0 ? QString() : eig.VOrt.left(blank);
  R.eort_s = blank < 0 ? eig.VOrt : eig.VOrt.mid(blank + 1);
  R.estrasse_s = eig.VStrasse;
  R.eLand_s = eig.VLand;
  R.eemail_s = eig.VEMail;

  const QString mloc = qy::shortText(kopf.MLOC);
  R.eLoc_s = mloc.isEmpty() ? eig.EigLoc : mloc;

  fillRegion(R, kopf);

  R.grouputc_e = true;
  R.rzeitort_e = true;
  R.rzeitutc_e = true;
  R.punktepkm_i = kopf.PunktepKm;
  R.nmeldungenunterdruecken_b = !oSetups->getContest()->MeldungenUnterdruecken;

  fillEvaluation(R, kopf, kopfZusTab().getRecKopfZus());
  fillButtons(R, kopf);
}

void TEingContStdCtrl::fillRegion(TEingContStdCtrlRec& R, TContestKopf& kopf) {
  const ToSetupEigDaten eig = *oSetups->getEigDaten();
  // typ is a char; without the cast a type above 127 could come out negative and match no case.
  const int t = std::uint8_t(kopf.typ);
  if (t == 52 || t == 65 || rules().MultiSet.contains(qy::multiTyp::ldk)) {
    R.edok_s = eig.VLDK;
  } else if (qy::headerCarriesOwnCountry(t)) {
    // Types 7 and 2 show the zone of the own call while the header names
    // no region; the others keep the region and take continent and entity.
    const bool zone = t == 7 || t == 2;
    // A region already in the header wins, and the early return also skips the lookup and the
    // header write.
    if (zone && !R.edok_s.isEmpty()) return;
    const qy::OwnCallCountry country = qy::putOwnCountry(kopf, ownCall());
    if (t == 7) R.edok_s = country.itu;
    if (t == 2) R.edok_s = country.waz;
    // kopf is the caller's record, so table and caller agree after this.
    kopfTab().setRec(kopf);
  } else if (t == 21) {
    R.edok_s = qy::beginsWithContinent(eig.VExCall4) ? eig.VExCall4 : QString();
  } else {
    R.edok_s = withoutBlanks(eig.VDOK);
  }
}

void TEingContStdCtrl::fillButtons(TEingContStdCtrlRec& R, const TContestKopf& kopf) {
  R.btnDruck_v = true;
  R.btnStart_v = true;
  R.btnstart_s = QStringLiteral("Contest starten");
  if (wie == 0) {
    R.btnDruck_v = false;
  } else {
    const std::int32_t nummer = kopf.Nummer;
    int qsos = 0;
    // A header without a number has no log to count; qsos stays 0 and the print button is hidden,
    // as for an empty log.
    if (nummer > 0) {
      // The header's QSOStruktur decides which of the two QSO tables holds the log.
      TdbContest log(kopf.QSOStruktur != 0 ? eContestQSOVar : eContestQSO, nummer);
      qsos = log.Zaehle({}, QStringLiteral("*"));
    }
    if (qsos == 0)
      R.btnDruck_v = false;
    else
      R.btnstart_s = QStringLiteral("QSOs eintragen / ansehen");
  }
  // Comes last so that it overrides the visibility set above.
  if (beimEnde) R.btnStart_v = false;
}
