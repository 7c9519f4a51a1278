#pragma once
// TContestEingabeStd2Ctrl, the controller of the dialog "QSO ändern" that
// changes one stored contact of the open contest log. The log window
// positions its QSO table object on the contact, creates the controller
// with that table, the log's rule object, its point function and whether
// its own received-exchange fields 2 to 4 are in use, gives it the way
// the change is stored (with the log judged again in the same
// transaction), and calls Execute:
//
//   TContestEingabeStd2Ctrl ctrl(dbQSO, r2, r3, r4, contLogAlle, punkte);
//   ctrl.store = [&](bool dosetze) { return store the change and judge the log };
//   if (ctrl.Execute()) { the window follows the judged log; refresh the list }
//
// The controller copies the contact into a plain record, the form shows it
// and, when the dialog closes after a change (every way of closing stores
// it), the controller checks the exchange, derives prefix, DXCC and points
// anew, writes every field back and stores the contact. A dialog closed
// without a change stores nothing: a look leaves the contact as it is.
// dosetze tells whether the change can alter multipliers, duplicates or
// serial numbers.
//
// The current contest (rule record and header table) comes from the
// contest-module facade (qy::ContestModuleAccess), which must be installed.

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "contest/points/berechne_punkte_func.h"
#include "dialogs/qso_edit/qso_edit_record.h"

class TContLogAlle;
class TdbContest;
struct TContestRec;

namespace qy {
class ContestModuleAccess;
}

class TContestEingabeStd2Ctrl {
 public:
  // dbQSO stands on the contact to change; eRSTr2..4: the received
  // exchange fields 2 to 4 of the log window are in use. All are the
  // caller's and must outlive the controller.
  TContestEingabeStd2Ctrl(TdbContest& dbQSO, bool eRSTr2, bool eRSTr3, bool eRSTr4,
                          TContLogAlle& ContLogAlle, TBerechnePunkteFunc fBerechnePunkte);

  // Runs the dialog. True when the changed contact was stored; false when
  // the dialog was not shown, closed without a change, or storing failed
  // (the failure is reported, the stored contact stays as it was). Read
  // dosetze afterwards.
  bool Execute();
  // Whether the form, read back into R, holds what it showed when it
  // opened.
  bool unchanged(const TContestEingabeStd2CtrlRec& R) const { return R.sameEntries(shown_); }

  // The record from the contact (contest_eingabe_std2_fill.cpp).
  void InitDatenRec(TContestEingabeStd2CtrlRec& R);
  // The multiplier field and its label after a change of the call in R.
  void CallChange(TContestEingabeStd2CtrlRec& R);
  // Checks the record, stores it into the contact and writes the contact;
  // sets dosetze. False when the contact could not be written
  // (contest_eingabe_std2_store.cpp).
  bool SpeichereDatenRec(TContestEingabeStd2CtrlRec& R);
  // Whether the date and time of R are real ones. When not: false, the
  // message naming the field, and the field ("eDatum" or "ezeit").
  bool DatumZeitGueltig(const TContestEingabeStd2CtrlRec& R, QString& meldung, QString& feld);
  // Empties the record's two string lists.
  static void FreigebenDatenRec(TContestEingabeStd2CtrlRec& R);

  // Result for the caller: the change needs a renumbering and full recount.
  bool dosetze = false;
  // How the changed contact is written: by default the contact alone; the
  // log window writes it with the log judged again in the same transaction
  // (the argument is dosetze). False when nothing was written.
  std::function<bool(bool dosetze)> store;

 private:
  qy::ContestModuleAccess& modul();
  TContestRec& rules();
  TdbContest& kopfTab();
  // The multiplier field shows the prefix (true) or the DXCC.
  bool zeigtPrefix();
  // The contact's prefix or DXCC, and its label, into R.
  void zeigeMulti(TContestEingabeStd2CtrlRec& R);
  // The contact's field values before the change.
  void merkeAlteWerte();
  // The received exchange parts 2 to 4 of R (in a listener log the upper
  // row of the form).
  std::array<QString, 3> receivedParts(const TContestEingabeStd2CtrlRec& R);
  // Whether every zone of R that differs from the one shown is a zone of
  // its list; else false and the message naming the field.
  bool zonesValid(const TContestEingabeStd2CtrlRec& R, QString& message);
  // Steps of SpeichereDatenRec.
  void speichereAustausch(const TContestEingabeStd2CtrlRec& R);
  void speichereEmpfangeneTeile(const TContestEingabeStd2CtrlRec& R);
  void berechneDosetze();

  // The stored time as the dialog shows it.
  static QString zeitText(std::int32_t zeit);

  TdbContest& dbQSO;
  TContLogAlle& ContLogAlle;
  TBerechnePunkteFunc fBerechnePunkte;
  bool eRSTr2, eRSTr3, eRSTr4;

  QString temp_call, temp_call2, temp_loc, temp_mode, temp_name, temp_qth, temp_prefix, temp_dxcc,
      temp_dok, temp_rsts, temp_rstr, temp_usstaat, temp_district;
  std::int32_t temp_datum = 0;
  std::int32_t temp_zeit = 0;
  double temp_freq = 0;
  QChar temp_bandcode;
  std::int32_t temp_lfdnummer = 0;
  QChar temp_qsls, temp_qslr;
  // What the form showed when it opened, read back as closing reads it.
  TContestEingabeStd2CtrlRec shown_;
};
