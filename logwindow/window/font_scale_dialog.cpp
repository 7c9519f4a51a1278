/*
 * Runs the quick scaling dialog and stores its result. The program-wide object keeps one
 * controller, which keeps one form; both are replaced when the setup number changes. Each run
 * copies the switches from the project or the layout settings into a record, the record into the
 * check boxes, and after a confirmation back again. Nothing is rescaled here: the caller does that
 * when the result is true.
 */
#include "logwindow/window/font_scale_dialog.h"

#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "foundation/forms/layout_access.h"
#include "foundation/forms/winskal.h"
#include "foundation/settings_access.h"
#include "platform/widgets/application.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/label.h"
#include "settings/setups.h"

using namespace Qt::StringLiterals;
using qy::build;

namespace {

int currentSetupId() { return qy::Hook<qy::SettingsAccess>::get().setupid(); }

}  // namespace

TLogFkt& oLogFkt() {
  static TLogFkt instance;
  return instance;
}

bool TLogFkt::ZeigeFontScaleEinstellung(std::uint8_t vonwo, const qy::ProjectScale* project,
                                        TvqForm* LEContestForm) {
  // Dropping the controller also frees its form through the destructor, so the new setup starts
  // with both built afresh.
  if (LEFontscaleCtrl && LEFontscaleCtrl->setupid != currentSetupId()) LEFontscaleCtrl.reset();
  if (LEFontscaleCtrl)
    LEFontscaleCtrl->InitMitDaten(vonwo == 1, project, LEContestForm);
  else if (vonwo <= 1)
    LEFontscaleCtrl = std::make_unique<TLEFontscaleCtrl>(vonwo == 1, LEContestForm, project);
  else
    return false;
  LEFontscaleCtrl->setupid = currentSetupId();
  return LEFontscaleCtrl->Execute();
}

TLEFontscaleCtrl::TLEFontscaleCtrl(bool LEContest_, TvqForm* LEContestForm_, const qy::ProjectScale* project)
    : LEContest(LEContest_), dbProject(project), LEContestForm(LEContestForm_) {}

TLEFontscaleCtrl::~TLEFontscaleCtrl() {
  if (Form) Form->Free();
}

// Needed before each further run of a held controller: the project pointer is not owned, and the
// one from the last run may no longer be valid.
void TLEFontscaleCtrl::InitMitDaten(bool LEContest_, const qy::ProjectScale* project, TvqForm* LEContestForm_) {
  LEContest = LEContest_;
  dbProject = project;
  LEContestForm = LEContestForm_;
}

bool TLEFontscaleCtrl::Execute() {
  // The form carries a setup number of its own, checked apart from the controller's. The next line
  // counts on Form being empty once the form is freed.
  if (Form && Form->SetupID != currentSetupId()) Form->Free();
  if (!Form) Form = new TLEFontscaleForm(Application, this);
  Form->Ctrl = this;
  TLEFontscaleCtrlRec R;
  if (LEContest) {
    const qy::ProjectScale p = dbProject ? *dbProject : qy::ProjectScale();
    // Filled by position, so the order of the fields in TLEFontscaleCtrlRec matters here and in
    // the branch below.
    R = {p.LEScaleFelder, p.LEScaleListe, p.LEScaleAndere, p.LEScaleSpeichern, true};
  } else {
    const ToSetupLayout& l = *oSetups->getLayout();
    R = {l.ContScaleFelder, l.ContScaleListe, l.ContScaleAndere, l.ContScaleSpeichern, false};
  }
  // A standard exception while filling, showing or storing ends like a cancel: the caller gets
  // false and does not rescale.
  try {
    Form->DatenInForm(R);
    const int result = Form->ShowTransparentModal();
    if (result != mrOk && result != mrYes) return false;
    Form->DatenAusForm(R);
    // A project's switches are shown here but never written.
    if (!LEContest) {
      // Fetched again after the dialog has closed, so that the layout's other fields go back with
      // their present values.
      ToSetupLayout l = *oSetups->getLayout();
      l.ContScaleFelder = R.cFelder_b;
      l.ContScaleListe = R.cListe_b;
      l.ContScaleAndere = R.cAndere_b;
      l.ContScaleSpeichern = R.cSpeichern_b;
      // "Skalierung entfernen" sets 100 percent and switches saving off, whatever the box says, so
      // this has to follow the copying above. The three switches for the parts are still stored as
      // ticked.
      if (result == mrYes) {
        l.ContScalei = 100;
        l.ContScaleSpeichern = false;
      }
      oSetups->setLayout(l);
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

TLEFontscaleForm::TLEFontscaleForm(TComponent* aowner, TLEFontscaleCtrl* Ctrl_) : TvqForm(aowner), Ctrl(Ctrl_) {
  SetName(u"LEFontscaleForm"_s);
  SetCaption(u"DXCluster"_s);
  SetPosition(poScreenCenter);
  SetBorderStyle(bsDialog);
  SetClientWidth(460);
  SetClientHeight(300);

  lUeberschrift = build<TLabel>(this, u"lUeberschrift"_s, this, {16, 12, 0, 0}, u"Schrifteinstellung"_s);
  lUeberschrift->Font()->SetSize(14);
  lUeberschrift->Font()->SetStyle(fsBold);
  lUnterueberschrift = build<TLabel>(this, u"lUnterueberschrift"_s, this, {16, 40, 0, 0}, u"Schnelle Skalierung"_s);
  lUnterueberschrift->Font()->SetStyle(fsBold);
  Label2 = build<TLabel>(this, u"Label2"_s, this, {16, 66, 428, 60},
                         u"Zusätzlich zur  Einstellung der Schriften im Optionenfenster kann über die beiden "
                         u"Schalter mit dem großen und kleinen A für die unten aufgeführte Elemente ein  "
                         u"schnelle Größenänderung eingestellt werden."_s);
  Label2->SetAutoSize(false);
  Label2->SetWordWrap(true);
  // Given again now that automatic sizing is off, so the text wraps within 428 by 60 whatever size
  // the label took while being built.
  Label2->SetBounds(16, 66, 428, 60);
  cFelder = build<TvqCheckBox>(this, u"cFelder"_s, this, {16, 132, 300, 22}, u"QSO-Eingabefelder"_s);
  cListe = build<TvqCheckBox>(this, u"cListe"_s, this, {16, 158, 300, 22}, u"QSO-Liste"_s);
  cAndere = build<TvqCheckBox>(this, u"cAndere"_s, this, {16, 184, 300, 22}, u"Statistik, DX-Alarm u.a."_s);
  cSpeichern = build<TvqCheckBox>(this, u"cSpeichern"_s, this, {16, 210, 300, 22}, u"Skalierung speichern"_s);
  Label1 = build<TLabel>(this, u"Label1"_s, this, {16, 236, 0, 0}, u"Weitere Schrift-Einstellmöglichkeiten"_s);
  Label3 = build<TLabel>(this, u"Label3"_s, this, {16, 252, 0, 0},
                         u"allgemeine Schriftgröße für gesamtes Programm"_s);
  Label4 = build<TLabel>(this, u"Label4"_s, this, {240, 132, 0, 0}, u"Spezielle Einstellung für QSO-Eingabefelder"_s);
  Label5 = build<TLabel>(this, u"Label5"_s, this, {240, 184, 0, 0}, u"Spezielle Einstellung für DX-Alarm-Listen"_s);
  Button1 = build<TvqBitBtn>(this, u"Button1"_s, this, {16, 256, 160, 30}, u"Skalierung entfernen"_s);
  Button1->SetModalResult(mrYes);
  btnEndeqy4 = build<TvqBitBtn>(this, u"btnEndeqy4"_s, this, {264, 256, 90, 30}, u"OK"_s);
  btnEndeqy4->SetDefault(true);
  btnEndeqy4->OnClick = [this](TObject*) { SetModalResult(mrOk); };
  btnabbruchqy4 = build<TvqBitBtn>(this, u"btnabbruchqy4"_s, this, {360, 256, 90, 30}, u"Abbrechen"_s);
  btnabbruchqy4->SetModalResult(mrCancel);
  btnabbruchqy4->SetCancel(true);

  // The controls above are placed in design coordinates; scaling and layout follow the last of
  // them, so a new control belongs before this line.
  if (oWinskal) SetScaled(oWinskal->Skal10(this, false));
  qy::Hook<qy::LayoutAccess>::get().FormLayout(this, true, true);
  // The hidden cAndere still takes part in both copies, which carries its stored setting through a
  // run unchanged. Label4 and Label5 can reappear in DatenInForm.
  for (TControl* c : {static_cast<TControl*>(Label1), static_cast<TControl*>(Label3), static_cast<TControl*>(Label4),
                      static_cast<TControl*>(Label5), static_cast<TControl*>(cAndere)})
    c->SetVisible(false);
}

// Has to run before each showing: the form is kept between runs and would otherwise still show the
// ticks of a cancelled one.
void TLEFontscaleForm::DatenInForm(const TLEFontscaleCtrlRec& R) {
  cFelder->SetChecked(R.cFelder_b);
  cListe->SetChecked(R.cListe_b);
  cAndere->SetChecked(R.cAndere_b);
  cSpeichern->SetChecked(R.cSpeichern_b);
  // The links to the special settings belong to a project's entry only.
  Label4->SetVisible(R.LEContest_v);
  Label5->SetVisible(R.LEContest_v);
}

// Leaves LEContest_v as it was; whether the switches are stored is decided by the controller's own
// LEContest.
void TLEFontscaleForm::DatenAusForm(TLEFontscaleCtrlRec& R) const {
  R.cFelder_b = cFelder->Checked();
  R.cListe_b = cListe->Checked();
  R.cAndere_b = cAndere->Checked();
  R.cSpeichern_b = cSpeichern->Checked();
}
