#pragma once
// The range dialog of list printing ("Druckeinstellungen", heading
// "Druckbereich"): it shows the range of a list window (TZDVonBis), takes
// its bounds (dates or texts by the range's kind; none for the whole list
// or its marked rows), offers vertical lines and the print settings, and
// prints while it is open, showing each record as it goes. Cancel stops a
// running print after the record then being printed.

#include <QString>

#include "output/printing/liste_druck.h"
#include "output/printing/print_dialog_frame.h"
#include "platform/widgets/component_ref.h"

class TLabel;
class TvqBitBtn;
class TvqCheckBox;
class TvqDatum;
class TvqEdit;
class TvqPanel;
class TZDVonBis;
class TToolsListeDruckCtrl;

struct TToolsListeDruckCtrlRec {
  QString lDruckBereich_s;
  bool eVon_v = false;  // text bounds shown
  bool eBis_v = false;
  bool dVon_v = false;  // date bounds shown
  bool dBis_v = false;
  bool lVon_v = false;  // their labels
  bool lBis_v = false;
  QString eVon_s;
  QString eBis_s;
  QString dVon_s;
  QString dBis_s;
  bool lalle_v = false;  // the text shown instead of bounds
  QString lalle_s;
  bool eSenkrecht_b = false;  // vertical lines
};

class TToolsListeDruckForm : public qy::PrintDialogForm {
 public:
  TToolsListeDruckForm(TComponent* aowner, TToolsListeDruckCtrl* Ctrl);

  void DatenInForm(const TToolsListeDruckCtrlRec& R);
  void DatenAusForm(TToolsListeDruckCtrlRec& R);
  // The progress of a running print (PFortschrittListendruck).
  void ZeigeFortschritt(enumListendruckFortschritt mode, const QString& zeile, bool& abbruchangefordert);

  TToolsListeDruckCtrl* Ctrl;
  bool druckabbruchangefordert = false;
  TLabel* ldruckbereich = nullptr;
  TLabel* lvon = nullptr;
  TvqEdit* eVon = nullptr;
  TvqDatum* dvon = nullptr;
  TLabel* lbis = nullptr;
  TvqEdit* eBis = nullptr;
  TvqDatum* dbis = nullptr;
  TLabel* lalle = nullptr;
  TvqPanel* Panel3 = nullptr;
  TLabel* Label1 = nullptr;
  TvqCheckBox* eSenkrecht = nullptr;
  TvqBitBtn* btnEinstellungen = nullptr;
  TLabel* lmeldung = nullptr;
  TvqBitBtn* btnendeqy4 = nullptr;

 private:
  void FormCreate(TObject* Sender);
  void btnendeqy3Click(TObject* Sender);
  void btnabbruchqy3Click(TObject* Sender);
  void btnEinstellungenClick(TObject* Sender);
};

class TToolsListeDruckCtrl {
 public:
  // InitDirekt.
  TToolsListeDruckCtrl(int Nr, TZDVonBis* ZDVonBis);
  // Destroy: frees the form.
  ~TToolsListeDruckCtrl();
  TToolsListeDruckCtrl(const TToolsListeDruckCtrl&) = delete;
  TToolsListeDruckCtrl& operator=(const TToolsListeDruckCtrl&) = delete;

  void InitMitDaten(int Nr, TZDVonBis* ZDVonBis);
  // The modal run; true when the list was printed.
  bool Execute();
  // Takes the record over and prints the range.
  bool DruckeListe(const TToolsListeDruckCtrlRec& R, const PFortschrittListendruck& OnFortschritt);
  // The print settings dialog: all margins 10 mm, portrait, font size 9.
  bool DruckDialog();
  void RecVorbereiten(TToolsListeDruckCtrlRec& R);
  void RecUebernehmen(const TToolsListeDruckCtrlRec& R);
  void RecFreigeben(TToolsListeDruckCtrlRec& R);

  // The form while it exists.
  TToolsListeDruckForm* getForm() const { return Form.get(); }

  int Nr = 0;  // the calling list's, handed to the print settings dialog
  TZDVonBis* ZDVonBis = nullptr;
  bool InDruck = false;  // printing runs
  int setupID = 0;

 private:
  qy::ComponentRef<TToolsListeDruckForm> Form;
};
