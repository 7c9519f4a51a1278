#pragma once
// The print settings dialog "Druckabfrage" that a tool asks before it
// prints: the chosen printer (another one through the print dialog), the
// four page margins in whole millimetres and the print font (another one
// through the layout object's font dialog). The caller proposes margins
// and font; a margin proposed at 0 or below keeps its default and cannot
// be edited, a font size above 0 lets the font be changed. The results
// live in oPrintSS and the printer object; nothing is stored.
//
// The controller and its form are kept by the tools facade (tools_fkt.h)
// between calls and made anew when the general settings change identity.

#include <QString>
#include <functional>

#include "output/printing/print_dialog_frame.h"
#include "platform/widgets/component_ref.h"
#include "platform/widgets/graphics.h"

class TLabel;
class TvqBitBtn;
class TvqEdit;
class TvqPanel;
class TZevBtn;
class TZevLinie;
class TToolsDruckDialogCtrl;

struct TToolsDruckDialogCtrlRec {
  int elinks_i = 0;
  int eoben_i = 0;
  int eunten_i = 0;
  int erechts_i = 0;
  bool elinks_en = false;
  bool eoben_en = false;
  bool eunten_en = false;
  bool erechts_en = false;
  bool schrift_en = false;
  QString ldrucker_s;  // the printer shown
  QString lschrift_s;  // the font shown
};

class TToolsDruckDialogForm : public qy::PrintDialogForm {
 public:
  TToolsDruckDialogForm(TComponent* aowner, TToolsDruckDialogCtrl* Ctrl);

  void DatenInForm(const TToolsDruckDialogCtrlRec& R);
  void DatenAusForm(TToolsDruckDialogCtrlRec& R);

  TToolsDruckDialogCtrl* Ctrl;
  TLabel* lCaption2 = nullptr;
  TLabel* ldrucker = nullptr;
  TZevBtn* ZevBtn1 = nullptr;
  TvqPanel* Panel1 = nullptr;
  TLabel* Label5 = nullptr;
  TLabel* llinks = nullptr;
  TLabel* lrechts = nullptr;
  TLabel* loben = nullptr;
  TLabel* lunten = nullptr;
  TvqEdit* elinks = nullptr;
  TvqEdit* erechts = nullptr;
  TvqEdit* eoben = nullptr;
  TvqEdit* eunten = nullptr;
  TZevLinie* ZevLinie1 = nullptr;
  TZevLinie* ZevLinie2 = nullptr;
  TZevLinie* ZevLinie3 = nullptr;
  TZevLinie* ZevLinie4 = nullptr;
  TvqPanel* Panel2 = nullptr;
  TLabel* Label7 = nullptr;
  TLabel* lschrift = nullptr;
  TZevBtn* btnschrift = nullptr;
  TvqBitBtn* btnEndeqy4 = nullptr;

 private:
  void FormCreate(TObject* Sender);
  void btnEndeqy3Click(TObject* Sender);
  void ZevBtn1Click(TObject* Sender);
  void btnschriftClick(TObject* Sender);
  // Runs a sub-dialog on the form's record with the buttons at rest; a
  // failing one changes nothing.
  void subDialog(const std::function<void(TToolsDruckDialogCtrlRec&)>& dialog);
  // A margin: its label, edit and the line between them.
  TvqEdit* margin(const QString& name, const QString& caption, int left, int top, TLabel*& label, TZevLinie*& line,
                  const QString& lineName);
};

class TToolsDruckDialogCtrl {
 public:
  // InitDirekt.
  TToolsDruckDialogCtrl(int Nr, int linksr, int rechtsr, int obrand, int untrand, bool oquer, const QString& afname,
                        int afsize, TColor afcolor, TFontStyles afstyle);
  // Destroy: frees the form.
  ~TToolsDruckDialogCtrl();
  TToolsDruckDialogCtrl(const TToolsDruckDialogCtrl&) = delete;
  TToolsDruckDialogCtrl& operator=(const TToolsDruckDialogCtrl&) = delete;

  void InitMitDaten(int Nr, int linksr, int rechtsr, int obrand, int untrand, bool oquer, const QString& afname,
                    int afsize, TColor afcolor, TFontStyles afstyle);
  // The modal run; true when confirmed.
  bool Execute();
  // The print dialog; on OK the orientation and the printer's name.
  bool DruckerDialog(TToolsDruckDialogCtrlRec& R);
  // The layout object's font dialog over the print font; on OK the font
  // goes to oPrintSS at once.
  bool SchriftDialog(TToolsDruckDialogCtrlRec& R);
  void RecVorbereiten(TToolsDruckDialogCtrlRec& R);
  void RecUebernehmen(const TToolsDruckDialogCtrlRec& R);
  void RecFreigeben(TToolsDruckDialogCtrlRec& R);

  // The form while it exists.
  TToolsDruckDialogForm* getForm() const { return Form.get(); }

  int Nr = 0;
  int linksr = 0;
  int rechtsr = 0;
  int obrand = 0;
  int untrand = 0;
  bool oquer = false;
  QString afname;
  int afsize = 0;
  TColor afcolor = 0;
  TFontStyles afstyle = 0;
  int setupid = 0;

 private:
  // The print font as shown: name, two blanks, size and "pt", " fett",
  // " kursiv".
  static QString schriftText();

  qy::ComponentRef<TToolsDruckDialogForm> Form;
};
