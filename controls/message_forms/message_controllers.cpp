/*
 * Holds the controllers that copy their texts into a record, fill a form from it, show the form
 * and return the result. The question and hint controllers keep forms between calls and free them
 * in their destructors; the attention and error controllers make a new form for each Execute and
 * hand it to runModal. The forms get a pointer to their controller.
 */
#include "controls/message_forms/message_controllers.h"

#include "foundation/settings_access.h"

namespace {

// Asked anew each time, so a changed setting counts from the next check.
bool screenReader() { return qy::Hook<qy::SettingsAccess>::get().Blinde(); }

void freeKept(TForm* form) {
  if (form) form->Free();
}

}  // namespace

// ---- TJaNeinFrageWinCtrl

TJaNeinFrageWinCtrl::TJaNeinFrageWinCtrl(const QString& caption, const QString& ueberschrift,
                                         const QString& frage, bool vorgabe, bool MitCancel) {
  InitMitDaten(caption, ueberschrift, frage, vorgabe, MitCancel);
}

TJaNeinFrageWinCtrl::~TJaNeinFrageWinCtrl() { freeKept(Form); }

void TJaNeinFrageWinCtrl::InitMitDaten(const QString& caption, const QString& ueberschrift,
                                       const QString& frage, bool vorgabe, bool MitCancel) {
  // Only stores the values; texts and default answer reach the form at the next Execute.
  Caption = caption;
  Ueberschrift = ueberschrift;
  Frage = frage;
  this->vorgabe = vorgabe;
  mitcancel = MitCancel;
}

void TJaNeinFrageWinCtrl::DatenInRec(TJaNeinFrageWinRec& R) const {
  // Starts from a fresh record, so no value from an earlier use remains. mitcancel is not part of
  // it: the form reads that from the controller.
  R = TJaNeinFrageWinRec();
  R.caption_text = Caption;
  R.ueberschrift_text = Ueberschrift;
  R.frage_text = Frage;
  R.vorgabe = vorgabe;
}

int TJaNeinFrageWinCtrl::Execute() {
  TJaNeinFrageWinRec R;
  DatenInRec(R);
  if (screenReader()) {
    // The kept normal form is not needed while the screen reader runs.
    freeKept(Form);
    return qy::runModal(qy::createForm<TJaNeinFrageFormBlinde>(Application, this),
                        [&R](TJaNeinFrageFormBlinde& form) {
                          form.DatenInForm(R);
                          return form.ShowTransparentModal(nullptr);
                        });
  }
  if (!Form) Form = qy::createForm<TJaNeinFrageForm>(Application, this);
  // The cast relies on Form holding nothing but a TJaNeinFrageForm; the screen-reader form above
  // is never stored in it.
  auto* form = static_cast<TJaNeinFrageForm*>(Form.get());
  // Filled on each call, because a kept form still carries the last question.
  form->DatenInForm(R);
  return form->ShowTransparentModal(nullptr);
}

// ---- THinweisWinCtrl

THinweisWinCtrl::THinweisWinCtrl(const QString& caption, const QString& ueberschrift, const QString& hinweis,
                                 bool weiter, bool check) {
  InitMitDaten(caption, ueberschrift, hinweis, weiter, check);
}

THinweisWinCtrl::~THinweisWinCtrl() {
  // Modal and non-modal showing keep separate forms, so both may exist here.
  freeKept(FormModal);
  freeKept(FormNonModal);
}

void THinweisWinCtrl::InitMitDaten(const QString& caption, const QString& ueberschrift,
                                   const QString& hinweis, bool weiter, bool check) {
  this->caption = caption;
  this->ueberschrift = ueberschrift;
  this->hinweis = hinweis;
  this->weiter = weiter;
  this->check = check;
}

void THinweisWinCtrl::DatenInRec(THinweisWinRec& R) const {
  R = THinweisWinRec();
  R.caption_text = caption;
  R.ueberschrift_text = ueberschrift;
  R.hinweis_text = hinweis;
  R.weiter = weiter;
  // Only the box's visibility goes in; its state comes back through DatenAusForm.
  R.check_visible = check;
}

qy::HintForm* THinweisWinCtrl::createForm(bool nichtontop) {
  // Tested first, so a hint that is not to stay on top uses this form even with the screen reader
  // on.
  if (nichtontop) return qy::createForm<THinweisFormNichtOnTop>(Application, this);
  if (screenReader()) return qy::createForm<THinweisFormBlinde>(Application, this);
  return qy::createForm<THinweisForm>(Application, this);
}

bool THinweisWinCtrl::Execute(bool modal, bool nichtontop) {
  // A non-modal form made earlier is shown again as it stands, without refilling. The true
  // returned here tells this from a first showing, which returns false.
  if (!modal && FormNonModal) {
    FormNonModal->Show();
    if (nichtontop) FormNonModal->BringToFront();
    return true;
  }
  THinweisWinRec R;
  DatenInRec(R);
  if (modal) {
    // nichtontop and the screen-reader setting choose the form's type only at this point; later
    // modal calls reuse the form.
    if (!FormModal) FormModal = createForm(nichtontop);
    FormModal->DatenInForm(R);
    FormModal->ShowTransparentModal(nullptr);
    // Read after the dialog has ended, which works because closing only hides the form.
    FormModal->DatenAusForm(R);
    return R.check_checked;
  }
  FormNonModal = createForm(nichtontop);
  FormNonModal->DatenInForm(R);
  FormNonModal->Show();
  return false;
}

// ---- TAchtungWinCtrl

TAchtungWinCtrl::TAchtungWinCtrl(const QString& Ueberschrift, const QString& Hinweis)
    : Ueberschrift(Ueberschrift), Hinweis(Hinweis) {}

void TAchtungWinCtrl::DatenInRec(TAchtungWinRec& R) const {
  R = TAchtungWinRec();
  R.ueberschrift_text = Ueberschrift;
  R.hinweis_text = Hinweis;
}

bool TAchtungWinCtrl::Execute() {
  TAchtungWinRec R;
  DatenInRec(R);
  // The two forms are siblings, so one branch is cast to their common base to give the expression
  // a single type.
  auto* form = screenReader()
                   ? static_cast<qy::AttentionForm*>(qy::createForm<TAchtungFormBlinde>(Application, this))
                   : qy::createForm<TAchtungForm>(Application, this);
  // The modal result is dropped, as a form with one button leaves nothing to tell apart; the true
  // below does not depend on it.
  qy::runModal(form, [&R](qy::AttentionForm& f) {
    f.DatenInForm(R);
    return f.ShowTransparentModal(nullptr);
  });
  return true;
}

// ---- TFehlerWinCtrl

TFehlerWinCtrl::TFehlerWinCtrl(const QString& Fehler) : Fehler(Fehler) {}

void TFehlerWinCtrl::DatenInRec(TFehlerWinRec& R) const {
  R = TFehlerWinRec();
  R.hinweis_text = Fehler;
}

bool TFehlerWinCtrl::Execute() {
  TFehlerWinRec R;
  DatenInRec(R);
  // Chosen anew for each message, since no error form is kept.
  auto* form = screenReader()
                   ? static_cast<qy::ErrorForm*>(qy::createForm<TFehlerFormBlinde>(Application, this))
                   : qy::createForm<TFehlerForm>(Application, this);
  qy::runModal(form, [&R](qy::ErrorForm& f) {
    f.DatenInForm(R);
    return f.ShowTransparentModal(nullptr);
  });
  return true;
}

// ---- TFehlerInfoWinCtrl

TFehlerInfoWinCtrl::TFehlerInfoWinCtrl(const QString& Fehler, const QString& Infobtn, const QString& Infoziel)
    : Fehler(Fehler), Infobtn(Infobtn), Infoziel(Infoziel) {}

void TFehlerInfoWinCtrl::DatenInRec(TFehlerInfoWinRec& R) const {
  R = TFehlerInfoWinRec();
  R.hinweis_text = Fehler;
  R.btnInfo_text = Infobtn;
  R.Infoziel_text = Infoziel;
}

bool TFehlerInfoWinCtrl::Execute() {
  TFehlerInfoWinRec R;
  DatenInRec(R);
  // The screen-reader setting is not asked here: this message has one form for both cases.
  qy::runModal(qy::createForm<TFehlerInfoForm>(Application, this), [&R](TFehlerInfoForm& form) {
    form.DatenInForm(R);
    return form.ShowTransparentModal(nullptr);
  });
  return true;
}
