// Saving the main record: the header and its extras, the own call and the
// own-station data, the contest settings and the settings store.

#include "contest/records/contest_kopf.h"
#include "contest/records/contest_kopf_zus.h"
#include "contest/records/contest_rec.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "dialogs/configuration/eing_cont_std_ctrl.h"
#include "dialogs/configuration/own_call_country.h"
#include "foundation/dates/vqdates.h"
#include "foundation/strings/stored_call.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/trace/language.h"
#include "settings/setup_load_store.h"
#include "settings/setups.h"
#include "storage/database/error_report.h"
#include "storage/table/table_transaction.h"

namespace {

QString notStored() {
  return TextDeutschEnglisch(QStringLiteral("Contest-Log nicht gespeichert"),
                             QStringLiteral("Contest log not stored"));
}

// A VHF log over several bands: its serial numbers count per band.
bool mixedBandLog(const TContestKopf& kopf) {
  return kopf.typ == 48 && qy::shortText(kopf.BandS) == u"MIXED";
}

}  // namespace

bool TEingContStdCtrl::SpeichereKopf(const TEingContStdCtrlRec& R) {
  const TContestKopf kopf = kopfAusFormular(R);
  kopfTab().setRec(kopf);

  if (!storeHeaderAndExtras(R, kopf)) return false;

  ToSetupContest contest = *oSetups->getContest();
  contest.NaechsteLfdNr = R.clfdnummerauto_c ? 0 : qy::leadingNumber(R.elfdnummer_s);
  if (contest.NaechsteLfdNr < 0 || contest.NaechsteLfdNr > 9999) contest.NaechsteLfdNr = 0;
  contest.ModusLive = R.moduslive;
  contest.MeldungenUnterdruecken = !R.nmeldungenunterdruecken_b;
  oSetups->setContest(contest);
  if (!SpeichereSetup(false)) return false;

  wie = 1;
  reloadRules();
  StartMitLive = R.moduslive;
  return true;
}

TContestKopf TEingContStdCtrl::kopfAusFormular(const TEingContStdCtrlRec& R) {
  const TContestRec& rec = rules();
  TContestKopf kopf = kopfTab().getRecKopf();
  const int t = std::uint8_t(kopf.typ);
  const bool ldk = rec.MultiSet.contains(qy::multiTyp::ldk);

  QString name = R.eName_s.left(25);
  if (!name.isEmpty() && name[0] >= u'a' && name[0] <= u'z') name[0] = name[0].toUpper();
  qy::setShortText(kopf.Name, name);

  QString call = R.eCall_s;
  if (R.eCallSuffix_v && !R.eCallsuffix_s.isEmpty()) call += u'/' + R.eCallsuffix_s;
  call = qy::storedCall(call).left(12);
  qy::setShortText(kopf.Call, call);
  oSetups->GlobCall_ = call.left(17);

  if (t == 65)
    qy::setShortText(kopf.LDK, R.edok_s);
  else if (t == 21)
    qy::setShortText(kopf.ANT, QString(R.edok_s).remove(u'-'));
  else if (ldk)
    qy::setShortText(kopf.LDK, R.edok_s);
  else
    qy::setShortText(kopf.DOK, QString(R.edok_s).remove(u' '));
  // The log keeps the locator it was made from, whatever its contest: the
  // EDI file and the contests that send the own locator read it from the
  // header, and the configuration shows it again from there. A new log's
  // header holds only the preset of the own station, which a first start
  // does not have yet.
  qy::setShortText(kopf.MLOC, R.eLoc_s);

  storeOwnStation(R, kopf);

  kopf.DatumVon = oDates->DateStringToDate(R.edatumvon_s, DefaultDatePicture);
  kopf.DatumBis = oDates->DateStringToDate(R.edatumbis_s, DefaultDatePicture);
  kopf.ZeitVon = oDates->TimeStringToTime(R.ezeitvon_s, QStringLiteral("hh:mm"));
  kopf.ZeitBis = oDates->TimeStringToTime(R.ezeitbis_s, QStringLiteral("hh:mm"));
  kopf.Kategorie = 'D';
  kopf.ZeitAuto.set(R.ezeitauto_c);
  kopf.DatumAuto.set(R.edatumauto_c);
  if (t != 48) kopf.stdBandauto_ukwlocmulti.set(R.eBandauto_c);
  kopf.RSTr_vorgeben.set(!R.eaktrstr_c);
  kopf.RSTs_vorgeben.set(!R.eaktrsts_c);
  kopf.MitPrefixMenue.set(R.cPrefixmenue_c);
  kopf.kqslw = oStrings->str2vqansichar(R.eqslw_s);
  kopf.kqslr = oStrings->str2vqansichar(R.eqslr_s);
  kopf.Teilnahmeart = std::uint8_t(R.eTeilnahmeart_i + 1);

  UTCVersatzStunden = R.rZeitUTC_c ? 0 : rec.UTCVersatz;

  if (t == 48) {
    kopf.PunktepKm = std::uint8_t(R.punktepkm_i);
    TdbContest::SetKopfBand(kopf, R.eband_s);
    kopf.EinMann.set(R.eeinmann_b);
    kopf.stdBandauto_ukwlocmulti.set(R.locmulti_b);
    kopf.stdInsideDL_ukwndlDOK.set(!R.checkdok_b);
  }
  qy::putOwnCountry(kopf, call);

  kopf.doppelqso = R.cdoppelqso_c ? 1 : 2;
  if (t == 48 || !kopf.NutzeZus) kopf.stdeigenbau_ukwrstsnichtsperren.set(R.crstsnichtsperren_c);
  if (mixedBandLog(kopf)) kopf.FreqAnzeigen = 1;
  return kopf;
}

void TEingContStdCtrl::storeOwnStation(const TEingContStdCtrlRec& R, TContestKopf& kopf) {
  const int t = std::uint8_t(kopf.typ);
  ToSetupEigDaten eig = *oSetups->getEigDaten();
  eig.EigLoc = R.eLoc_s;
  eig.SWLNr = R.eSWL_s;
  eig.Name_ = R.ecname_s;
  eig.VOrt = (R.eplz_s + u' ' + R.eort_s).left(50);
  eig.VStrasse = R.estrasse_s.left(50);
  eig.VLand = R.eLand_s.left(50);
  if (t != 48) qy::setShortText(kopf.stdPLZ_ukwmodevorgabe, eig.VOrt.section(u' ', 0, 0));
  if (t == 52 || t == 65 || rules().MultiSet.contains(qy::multiTyp::ldk)) {
    eig.VLDK = R.edok_s.left(3);
  } else if (t == 21) {
    if (qy::beginsWithContinent(R.edok_s)) eig.VExCall4 = QString(R.edok_s).remove(u'-').left(14);
  } else if (t != 7 && t != 2 && t != 4) {
    eig.VDOK = QString(R.edok_s).remove(u' ').left(10);
  }
  eig.VEMail = R.eemail_s.left(50);
  oSetups->setEigDaten(eig);
}

bool TEingContStdCtrl::storeHeaderAndExtras(const TEingContStdCtrlRec& R, const TContestKopf& kopf) {
  if (wie == 0) return addNewLog(R, kopf);
  TdbContest& kopfT = kopfTab();
  TdbContest& zusT = kopfZusTab();
  if (kopf.Nummer > 0) {
    if (!kopfT.Change(eDBChangeStd)) return false;
  } else {
    kopfT.Clear();
  }
  const TContestKopfZus zus = zusAusFormular(R, kopf, zusT.getRecKopfZus());
  zusT.setRec(zus);
  if (zus.Nummer > 0) return zusT.Change(eDBChangeStd);
  zusT.Clear();
  return true;
}

TContestKopfZus TEingContStdCtrl::zusAusFormular(const TEingContStdCtrlRec& R, const TContestKopf& kopf,
                                                TContestKopfZus zus) {
  zus.stdshowRSTs.set(R.crstsnichtsperren_c);
  if (mixedBandLog(kopf)) zus.ukwmitbandnr.set(true);
  return zus;
}

bool TEingContStdCtrl::addNewLog(const TEingContStdCtrlRec& R, const TContestKopf& kopf) {
  TdbContest& kopfT = kopfTab();
  TdbContest& zusT = kopfZusTab();
  const TContestKopf kopfBefore = kopfT.getRecKopf();
  const TContestKopfZus zusBefore = zusT.getRecKopfZus();
  // Header and extras of a new log are stored together or not at all. The
  // table layer reports a failed write; a transaction that cannot begin or
  // end is reported here.
  qy::TableTransaction transaction({&kopfT, &zusT});
  const auto reportNotStored = [&transaction] {
    const QString why = transaction.lastError();
    qy::reportDatabaseError(why.isEmpty() ? notStored() : notStored() + QStringLiteral(": ") + why);
  };
  if (transaction.failed()) {
    reportNotStored();
    return false;
  }
  bool stored = true;
  if (kopf.Nummer == 0) stored = kopfT.Add(eDBAddStd);
  if (stored && zusBefore.Nummer == 0) {
    TContestKopfZus zus = zusAusFormular(R, kopf, zusBefore);
    zus.Nummer = kopfT.getRecKopf().Nummer;
    zusT.setRec(zus);
    stored = zusT.Add(eDBAddStd);
  }
  if (stored && !transaction.commit()) {
    reportNotStored();
    stored = false;
  }
  if (!stored) {
    // Nothing of the log was stored (the transaction rolls back as it
    // ends): the table objects hold it unnumbered again, so that the next
    // save adds it.
    kopfT.setRec(kopfBefore);
    zusT.setRec(zusBefore);
  }
  return stored;
}
