// The record of "QSO ändern" from the contact, and the multiplier field
// after a change of the call.

#include "contest/log/cont_log_alle.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "dialogs/qso_edit/contest_eingabe_std2_ctrl.h"
#include "dialogs/qso_edit/qso_edit_record.h"
#include "foundation/dates/vqdates.h"
#include "foundation/strings/stored_call.h"
#include "foundation/strings/vqstrings.h"
#include "refdata/bands/baender.h"

using namespace Qt::StringLiterals;
namespace mt = qy::multiTyp;

bool TContestEingabeStd2Ctrl::zeigtPrefix() {
  const TContestRec& rec = rules();
  return rec.MultiSet.contains(mt::prefix) || rec.MultiSet.contains(mt::germanPrefix);
}

void TContestEingabeStd2Ctrl::zeigeMulti(TContestEingabeStd2CtrlRec& R) {
  const bool prefix = zeigtPrefix();
  R.eMulti_s = prefix ? dbQSO.clPrefix() : dbQSO.clDXCC();
  R.lemulti_s = prefix ? u"Präfix"_s : u"DXCC"_s;
}

void TContestEingabeStd2Ctrl::merkeAlteWerte() {
  temp_call = dbQSO.clCALL();
  temp_call2 = dbQSO.clCall2();
  temp_loc = dbQSO.clLOC();
  temp_mode = dbQSO.clMode();
  temp_district = qy::codeCharText(dbQSO.clDistrikt());
  temp_name = dbQSO.clName();
  temp_qth = dbQSO.clQTH();
  temp_datum = dbQSO.clDatum();
  temp_zeit = dbQSO.clZeit();
  temp_freq = dbQSO.clfreq();
  temp_bandcode = dbQSO.clBandcode();
  temp_lfdnummer = dbQSO.cllfdNummer();
  temp_prefix = dbQSO.clPrefix();
  temp_dxcc = dbQSO.clDXCC();
  temp_qsls = dbQSO.clqsls();
  temp_qslr = dbQSO.clQSLr();
  temp_usstaat = dbQSO.clUSStaat();
  temp_dok = dbQSO.clDOK();
  temp_rsts = dbQSO.clRSTs();
  temp_rstr = dbQSO.clRSTr();
}

void TContestEingabeStd2Ctrl::InitDatenRec(TContestEingabeStd2CtrlRec& R) {
  const TContestRec& rec = rules();
  merkeAlteWerte();
  R = TContestEingabeStd2CtrlRec();
  R.mitdigital = std::find(rec.ModeArray.begin(), rec.ModeArray.end(), u"DIGITAL"_s) != rec.ModeArray.end();
  R.emode_s = dbQSO.clMode();
  R.eRSTr2_v = eRSTr2;
  R.eRSTr3_v = eRSTr3;
  R.eRSTr4_v = eRSTr4;
  // The contact's number as the log list shows it: its row, which a log
  // without serial numbers numbers anew in time order on closing, while
  // the running number it was typed with stays.
  R.lnummer_s = u"Nummer"_s + u":   "_s + QString::number(dbQSO.clNummer());
  R.eCall_s = dbQSO.clCALL();
  R.eCall2_s = dbQSO.clCall2();
  R.eCall2_v = rec.SWLMode;
  R.lcall2_v = rec.SWLMode;

  QString* oben[] = {&R.eRSTs1_s, &R.eRSTs2_s, &R.eRSTs3_s, &R.eRSTs4_s};
  QString* unten[] = {&R.eRSTr1_s, &R.eRSTr2_s, &R.eRSTr3_s, &R.eRSTr4_s};
  // A listener log shows the sent exchange in the lower row.
  QString** gesendet = rec.SWLMode ? unten : oben;
  QString** empfangen = rec.SWLMode ? oben : unten;
  TContLogAlle::ZerlegeRST(dbQSO.clRSTs(), *gesendet[0], *gesendet[1], *gesendet[2], *gesendet[3]);
  TContLogAlle::ZerlegeRST(dbQSO.clRSTr(), *empfangen[0], *empfangen[1], *empfangen[2], *empfangen[3]);
  R.lerstr_s = rec.SWLMode ? u"RST2"_s : u"RSTr"_s;
  // Some contests keep a received part in the second call field.
  if (!rec.SWLMode) {
    const char16_t typ = char16_t(qy::contestType(&kopfTab()));
    if (QStringView(u"7pikv").contains(QChar(typ)))
      R.eRSTr2_s = dbQSO.clCall2();
    else if (typ == u'n' && dbQSO.clCall2() == u"IBFD")
      R.eRSTr2_s = dbQSO.clCALL();
    else if (typ == u'f')
      R.eRSTr3_s = dbQSO.clCall2();
    else if (typ == u'w')
      R.eRSTr4_s = dbQSO.clCall2();
  }

  R.eFreq_si = dbQSO.clfreq();
  for (const QString& m : rec.ModeArray)
    if (!m.isEmpty()) R.mode_ts.append(m);
  for (QChar b : rec.BandArray)
    if (!b.isNull()) R.band_ts.append(oBaender->Code2BandName(b, false));
  // A contact on a band or in a mode the contest does not list (an
  // imported one) keeps it: its entry joins the list, so that closing the
  // dialog does not move the contact to the first entry.
  const auto index = [](QStringList& list, const QString& wert) {
    if (!wert.isEmpty() && !list.contains(wert)) list.append(wert);
    return int(std::max<qsizetype>(0, list.lastIndexOf(wert)));
  };
  R.mode_i = index(R.mode_ts, dbQSO.clMode());
  R.band_i = dbQSO.clBandcode().isNull() ? 0 : index(R.band_ts, oBaender->Code2BandName(dbQSO.clBandcode(), false));

  // A contact without a date or a time (an imported one) shows the field
  // empty.
  R.eDatum_s = dbQSO.clDatum() < 1 ? QString() : oDates->DateToDateString(dbQSO.clDatum(), DefaultDatePicture);
  R.ezeit_s = zeitText(dbQSO.clZeit());
  R.eQSLw_c = dbQSO.clqsls();
  R.eqslr_c = dbQSO.clQSLr();
  zeigeMulti(R);
  R.eName_s = dbQSO.clName();
  R.eQTH_s = dbQSO.clQTH();
}

QString TContestEingabeStd2Ctrl::zeitText(std::int32_t zeit) {
  if (zeit < 0) return QString();
  // A time past the day's end shows its hours and minutes as they are.
  if (zeit >= 86400) return oStrings->NullStr(zeit / 3600, 2) + u':' + oStrings->NullStr(zeit / 60 % 60, 2);
  return oDates->TimeToTimeString(zeit, u"hh:mm"_s);
}

void TContestEingabeStd2Ctrl::CallChange(TContestEingabeStd2CtrlRec& R) {
  dbQSO.setclCALL(qy::storedCall(R.eCall_s));
  ContLogAlle.GetWerteStd(&dbQSO, &kopfTab(), rules(), fBerechnePunkte);
  zeigeMulti(R);
}
