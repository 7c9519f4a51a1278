#pragma once
// TEingContStdCtrl, the controller of the dialog in which the operator sets
// up a new contest log or changes one: the log's name and period, the
// category, the own station's data, contest-specific extras and, for the
// VHF contest, band, operator count and scoring. It also shows the log's
// running evaluation.
//
// The controller owns the data flow and the form only shows and collects:
// the two records are filled from the current header (of the contest-module
// facade, ContestModuleAccess), the rule record and the settings; the form
// shows them modally; on confirmation they are read back and written to the
// header, its extras, the own-station and the contest settings (stored with
// the settings store), and the station text file of some contests.
//
// Each group of operations lives in a file named after it.

#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "dialogs/configuration/configuration_form.h"
#include "dialogs/configuration/configuration_records.h"

struct TContestKopf;
struct TContestKopfZus;
struct TContestRec;
class TdbContest;

namespace qy {
class ContestModuleAccess;
}

class TEingContStdCtrl {
 public:
  // The controller for contest type contesttyp (codes 2 to 122).
  explicit TEingContStdCtrl(QChar contesttyp);
  ~TEingContStdCtrl();
  TEingContStdCtrl(const TEingContStdCtrl&) = delete;
  TEingContStdCtrl& operator=(const TEingContStdCtrl&) = delete;

  // ---- The dialog (eing_cont_std_ctrl.cpp) ----

  // Runs the dialog for a new (wie 0) or changed log; beimEnde: shown while
  // the log window closes (no start button). True when the operator chose
  // to start the contest and everything was saved. A failed save is
  // reported once and answers false.
  bool execute(std::uint8_t wie, bool beimEnde);
  // The record reference of the facade header table's current record, the
  // header just saved.
  int getDBRef();
  // Stores what the form shows: both records read from it and saved, as
  // its confirmation saves them. False when the save failed.
  bool SpeichereFormular();
  // Runs run (an output job) with what the form shows in place of the
  // stored header, its extras, the own station and the rules, without
  // storing any of it; afterwards, however run ends, what is stored is in
  // place again. What run's own dialogs changed of the own station and
  // stored with the settings (the EDI station form's address) stays.
  void runWithFormShown(const std::function<void()>& run);
  // The early save of the form: SpeichereFormular, then both records
  // filled anew and shown again. Only for the new layout: false for the
  // other one, and when the save failed (the form then keeps what it
  // shows).
  bool SpeichernUndInit();
  // Empties the two string lists of R.
  static void DatenRecFreigeben(TEingContStdCtrlRec& R);
  // The region caption for a call, the contest rules for a category, the
  // web-query hint (once per controller).
  QString getDOKBezeichnung(const QString& call);
  void zeigecontestregeln(std::uint8_t teilnahmeart);
  void HinweisWebabfrage();

  // ---- Filling the main record (record_fill.cpp, evaluation.cpp) ----

  void InitDatenRec(TEingContStdCtrlRec& R);
  // The band slot shown in band column i (1 to 7); 0 when the column has
  // none and stays hidden.
  int BandSpalte(int i);

  // ---- Prefill from an imported log file (import_prefill.cpp) ----

  // Overlays R from the header of the Cabrillo, STF or EDI file the facade
  // names for import (an ADIF file fills nothing from the file) and sets
  // the dialog up for an import. Throws qy::ConversionError when the file
  // cannot be read.
  void InitDatenRecAusImportDatei(TEingContStdCtrlRec& R);
  // The value of a header item of the file's lines: the text after the
  // n-th line holding tag (upper case; the last one when fewer), or for the
  // QSO items "QSOLIST", "ENDQSOLIST", "QSO:", "END-OF-LOG:",
  // "[QSORECORDS" and "LASTQSO" the date (n 1, "dd.mm.yyyy") or time
  // (n 2, "hh:mm") of the contact beside it. Empty when the item is missing.
  static QString LeseKopfWert(const QStringList& lines, const QString& tag, int n);

  // ---- Saving the main record (header_store.cpp) ----

  // False when the header or its extras could not be stored (reported by
  // the table layer) or the settings not written (reported by the store).
  bool SpeichereKopf(const TEingContStdCtrlRec& R);
  // The header as R makes it; puts R's own call, own station and time
  // offset into the running program's settings, storing nothing.
  TContestKopf kopfAusFormular(const TEingContStdCtrlRec& R);

  // ---- Category choice (category_choice.cpp) ----

  // Adapts the texts to category i (0-based): hints of some contests, the
  // period of the category's scoring window (except values typed by hand)
  // and the region caption of type 7.
  void Anpassung_nach_AuswahlTeilnahmeArt(int i, QString& dok, QString& datumvon,
                                          QString& datumbis, QString& zeitvon, QString& zeitbis,
                                          bool teilnahmeclicksperre);

  // ---- Input checks (input_checks.cpp) ----

  // Empty the error list and run the main checks (vonDruck: before an
  // output; vonStart: before starting; BeimEnde: while the log window
  // closes), then the check of the contest's extra. Both answer true.
  bool CheckEingabe(const TEingContStdCtrlRec& R, const TEingContStdCtrlZusatzRec& RZ,
                    bool vonDruck, bool vonStart, bool BeimEnde);
  bool CheckEingabeZusatz(const TEingContStdCtrlRec& R, const TEingContStdCtrlZusatzRec& RZ);
  // Marks the listed controls and names them all in one message; true when
  // an entry blocks the action.
  bool ZeigeFehler();
  // The first value of R that would be stored wrong although the field is
  // filled: a period that ends before it starts, an own locator the locator
  // check refuses. c names the control, s the message; empty c when every
  // value is sound.
  TFehlerRec ungueltigerWert(const TEingContStdCtrlRec& R) const;

  // ---- Contest extras (contest_extras.cpp) ----

  void InitDatenRecZusatz(TEingContStdCtrlZusatzRec& RZ);
  // False when the header could not be stored (reported by the table
  // layer) or the station text file not written (reported here).
  bool SpeichereKopfZusatz(const TEingContStdCtrlZusatzRec& RZ);
  // The current header with the contest's extra from RZ, storing nothing.
  TContestKopf kopfMitZusatz(const TEingContStdCtrlZusatzRec& RZ);
  // What the number field of types 55, 102 and 119 shows after the call
  // edit was left, and in a new log from the start: the member number of
  // call from the call list while the field shows "0" and the header holds
  // no number; shown otherwise.
  QString memberNumberForCall(const QString& call, const QString& shown);

  // ---- Fields ----

  std::unique_ptr<qy::ConfigurationForm> Form;  // the open form, while execute runs
  std::vector<TFehlerRec> Fehler;                // error list of the checks
  std::uint8_t wie = 0;     // 0 a new log; 1 once the header has been saved
  bool webhinweis = false;  // the web-query hint has been shown
  bool beimEnde = false;
  QChar contesttyp;
  std::uint8_t StartMitLive = 0;  // log-keeping mode chosen, for the facade

 private:
  int typ() const { return contesttyp.unicode(); }
  qy::ContestModuleAccess& modul();
  TContestRec& rules();
  TdbContest& kopfTab();
  TdbContest& kopfZusTab();
  // Reloads the rule record from the header table (storing its header).
  void reloadRules();
  // A period of the definitions ("dd.mm.yyyy" texts), both days moved by
  // the same years into the year the contest's title names: the
  // definitions carry the dates of the year they were written for.
  void periodInTitleYear(QString& first, QString& last);
  void FehlerMerken(const QString& control, const QString& caption, bool blocking);

  // Steps of InitDatenRec.
  void fillRegion(TEingContStdCtrlRec& R, TContestKopf& kopf);
  void fillEvaluation(TEingContStdCtrlRec& R, const TContestKopf& kopf,
                      const TContestKopfZus& zus);
  void fillButtons(TEingContStdCtrlRec& R, const TContestKopf& kopf);
  // Steps of SpeichereKopf.
  void storeOwnStation(const TEingContStdCtrlRec& R, TContestKopf& kopf);
  TContestKopfZus zusAusFormular(const TEingContStdCtrlRec& R, const TContestKopf& kopf, TContestKopfZus zus);
  bool storeHeaderAndExtras(const TEingContStdCtrlRec& R, const TContestKopf& kopf);
  bool addNewLog(const TEingContStdCtrlRec& R, const TContestKopf& kopf);
};
