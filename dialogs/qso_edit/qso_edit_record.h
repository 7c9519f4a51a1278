#pragma once
// The plain record through which the controller of "QSO ändern" and its
// form exchange every value of the contact. Field names end in _s (text),
// _v (visible or editable), _ts (string list), _i (list index), _c (mark).
// In a listener log the rows of the exchange are swapped: the upper row
// (eRSTs...) holds the received exchange, the lower one (eRSTr...) the
// sent one.

#include <QChar>
#include <QString>
#include <QStringList>
#include <tuple>

struct TContestEingabeStd2CtrlRec {
  QString eCall_s;
  QString eDatum_s;  // "dd.mm.yyyy"
  QString ezeit_s;   // "hh:mm"
  QString eRSTs1_s;  // sent report
  QString eRSTr1_s;  // received report
  QString eMulti_s;  // prefix or DXCC
  QString lemulti_s;  // "Präfix" or "DXCC"
  QString eRSTs2_s, eRSTr2_s;
  QString eName_s, eQTH_s;
  QString eCall2_s;
  QString eRSTs3_s, eRSTr3_s, eRSTs4_s, eRSTr4_s;
  QString emode_s;  // free mode text
  bool eRSTr2_v = false, eRSTr3_v = false, eRSTr4_v = false;
  bool eCall2_v = false, lcall2_v = false;
  QString lnummer_s;  // "Nummer:   " and the contact's number in the log list
  QString lerstr_s;   // "RSTr", or "RST2" in a listener log
  // MHz; held as a double so that an unchanged frequency is stored
  // exactly as it was read.
  double eFreq_si = 0;
  bool mitdigital = false;  // the free mode edit replaces the mode list
  QStringList mode_ts, band_ts;
  int mode_i = 0, band_i = 0;
  QString band_tss, mode_tss;  // the selected band name and mode
  QChar eQSLw_c, eqslr_c;

  // Whether the fields the operator can change hold the same values.
  bool sameEntries(const TContestEingabeStd2CtrlRec& o) const {
    const auto entries = [](const TContestEingabeStd2CtrlRec& r) {
      return std::tie(r.eCall_s, r.eCall2_s, r.eDatum_s, r.ezeit_s, r.eRSTs1_s, r.eRSTs2_s, r.eRSTs3_s, r.eRSTs4_s,
                      r.eRSTr1_s, r.eRSTr2_s, r.eRSTr3_s, r.eRSTr4_s, r.eMulti_s, r.eName_s, r.eQTH_s, r.emode_s,
                      r.eFreq_si, r.mode_tss, r.band_tss, r.eQSLw_c, r.eqslr_c);
    };
    return entries(*this) == entries(o);
  }
};
