#pragma once
// The dialog of the ADIF import: the operator chooses the file, sees its
// tags beside the log's fields, drags the tags that were not assigned by
// themselves onto fields (and an assigned field back onto the tags, to
// take its assignment back), chooses the mode/band and date/time checks,
// and starts the import. The controller runs the dialog and keeps the file's
// records and the confirmed choices; the log window imports them.
//
//   TContestAdifimportCtrl ctrl(Application, rec);
//   if (ctrl.Execute())
//     importAdif(model, *ctrl.tsadifdatei, ctrl.tsadiffelder, ctrl.modebandcheck, ctrl.datumzeitcheck);

#include <QStringList>
#include <functional>

#include "foundation/forms/vqform.h"
#include "logwindow/model/adif_import.h"
#include "logwindow/model/adif_import_reader.h"

class TLabel;
class TListBox;
class TPageControl;
class TTabSheet;
class TvqBitBtn;
class TvqCheckBox;

// What the controller and the form hand each other.
struct TContestAdifimportCtrlRec {
  bool modebandcheck_b = false;
  bool datumzeitcheck_b = false;
  // The fields added to the right list beyond the eight fixed ones.
  QStringList rechtszusatz_ts;
  // The right list as the operator left it.
  QStringList listerechts_ts;
  // Whether the file button is shown (no file was preset).
  bool btndatei_v = false;
};

class TContestAdifimportCtrl : public qy::AdifImportFile {
 public:
  TContestAdifimportCtrl(TComponent* aowner, const TContestRec& ContestRec);
  // Runs the dialog; true when the operator pressed "Start" and a file
  // was read.
  bool Execute();

  TComponent* aowner;
  // The right list as confirmed: "FIELD" or "FIELD (TAG)" each.
  QStringList tsadiffelder;
  bool modebandcheck = false;
  bool datumzeitcheck = false;

 private:
  void RecVorbereiten(TContestAdifimportCtrlRec& R) const;
  void RecUebernehmen(const TContestAdifimportCtrlRec& R);
  static void RecFreigeben(TContestAdifimportCtrlRec& R);
};

class TContestAdifimportForm : public TvqForm {
 public:
  TContestAdifimportForm(TComponent* aowner, TContestAdifimportCtrl* Ctrl);

  void DatenInForm(const TContestAdifimportCtrlRec& R);
  void DatenAusForm(TContestAdifimportCtrlRec& R) const;

  void FormCreate();
  void btndateiClick();
  // Every drag is welcome over the right list.
  static bool ListeRechtsLBDragOver() { return true; }
  // A tag dropped from the left list at the right list's client point.
  void ListeRechtsLBDragDrop(TObject* Source, int X, int Y);
  // The selected right entry dropped onto the left list: its assignment
  // is taken back, the field unassigned and its tag in the left list
  // again.
  void takeBack(TObject* Source);

  TContestAdifimportCtrl* Ctrl;
  TLabel* Label2 = nullptr;
  TvqBitBtn* btndatei = nullptr;
  TLabel* ldatei = nullptr;
  TPageControl* PageControl1 = nullptr;
  TTabSheet* TabSheet1 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TListBox* ListeLinks = nullptr;
  TListBox* ListeRechtsLB = nullptr;
  TvqCheckBox* checkkeincheckModeBand = nullptr;
  TvqCheckBox* checkkeincheckDatumZeit = nullptr;
  TvqBitBtn* btnimportstart = nullptr;
  TvqBitBtn* BitBtn1 = nullptr;

 private:
  // Shows the lists a file read returned.
  void showLists(const QStringList& links, const QStringList* rechts);
  // Widens both lists, and the form with them, where an entry is wider
  // than a list shows: every field and tag is read whole.
  void showEntriesWhole();
  // Names the file read beside its button.
  void showFile(const QString& file);
  // Lets the items of from be dragged onto onto, whose client point a
  // drop is told with.
  void letDrag(TListBox* from, TListBox* onto, const std::function<void(int X, int Y)>& drop);
  // The list a press took an item up from; null when none.
  TListBox* dragging_ = nullptr;
};
