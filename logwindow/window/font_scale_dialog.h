#pragma once
// The quick scaling dialog: the operator chooses to which parts of the
// contest log window the "A" buttons' percentage applies and whether it
// survives the next opening, or removes the scaling. The controller
// (TLEFontscaleCtrl) reads the switches into the form and writes them back
// to the layout settings; the program-wide entry object (oLogFkt) keeps
// one controller, and its form, from one run to the next until the
// settings' setup number changes.
//
//   if (oLogFkt().ZeigeFontScaleEinstellung(0, nullptr, logWindow))
//     logWindow->ScaleCont();

#include <cstdint>
#include <memory>

#include "foundation/forms/vqform.h"
#include "logwindow/model/quick_scaling.h"
#include "platform/widgets/component_ref.h"

class TLabel;
class TvqBitBtn;
class TvqCheckBox;
class TLEFontscaleForm;

// What the controller and the form hand each other.
struct TLEFontscaleCtrlRec {
  bool cFelder_b = false;
  bool cListe_b = false;
  bool cAndere_b = false;
  bool cSpeichern_b = false;
  // The switches are a project's log-book entry's.
  bool LEContest_v = false;
};

class TLEFontscaleCtrl {
 public:
  // LEContest: the switches are those of a project's log-book entry
  // (project), which this dialog shows but never writes.
  TLEFontscaleCtrl(bool LEContest, TvqForm* LEContestForm, const qy::ProjectScale* project);
  ~TLEFontscaleCtrl();
  // Prepares a held controller for the next run.
  void InitMitDaten(bool LEContest, const qy::ProjectScale* project, TvqForm* LEContestForm);
  // Shows the dialog; true when the operator confirmed it (OK or
  // "Skalierung entfernen"), which stores the switches.
  bool Execute();

  bool LEContest = false;
  const qy::ProjectScale* dbProject = nullptr;
  TvqForm* LEContestForm = nullptr;
  qy::ComponentRef<TLEFontscaleForm> Form;
  int setupid = 0;
};

class TLEFontscaleForm : public TvqForm {
 public:
  TLEFontscaleForm(TComponent* aowner, TLEFontscaleCtrl* Ctrl);
  void DatenInForm(const TLEFontscaleCtrlRec& R);
  void DatenAusForm(TLEFontscaleCtrlRec& R) const;

  TLEFontscaleCtrl* Ctrl;
  TLabel* lUeberschrift = nullptr;
  TLabel* lUnterueberschrift = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TLabel* Label5 = nullptr;
  TvqCheckBox* cFelder = nullptr;
  TvqCheckBox* cListe = nullptr;
  TvqCheckBox* cAndere = nullptr;
  TvqCheckBox* cSpeichern = nullptr;
  TvqBitBtn* btnEndeqy4 = nullptr;
  TvqBitBtn* btnabbruchqy4 = nullptr;
  TvqBitBtn* Button1 = nullptr;
};

class TLogFkt {
 public:
  // Shows the quick scaling dialog for the source vonwo (0 the contest log
  // window, 1 a project's log-book entry); true when confirmed.
  bool ZeigeFontScaleEinstellung(std::uint8_t vonwo, const qy::ProjectScale* project, TvqForm* LEContestForm);

  std::unique_ptr<TLEFontscaleCtrl> LEFontscaleCtrl;
};

// The program-wide entry object.
TLogFkt& oLogFkt();
