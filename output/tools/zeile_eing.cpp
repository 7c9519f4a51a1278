/*
 * Shows a modal window for typing one line and gives the line back on OK. Execute fills a record
 * from the controller's fields, the form spreads it over its controls, and after OK the line
 * returns by the same record into text. A choice list is loaded before the window shows and saved
 * only on OK. The mail button runs from the form through the controller to oToolsZeileEingFkt,
 * which therefore has to exist by the time it is pressed.
 */
#include "output/tools/zeile_eing.h"

#include <exception>

#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "controls/panels/vqpanel.h"
#include "controls/panels/vqwebbrow.h"
#include "foundation/forms/layout_access.h"
#include "foundation/forms/winskal.h"
#include "foundation/web_access.h"
#include "output/tools/tool_form_parts.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/label.h"
#include "platform/widgets/timer.h"
#include "settings/setups.h"

using namespace Qt::StringLiterals;

TToolsZeileEingFkt* oToolsZeileEingFkt = nullptr;

// The form keeps ctrl as a plain pointer and reads it in DatenInForm and from the mail button, so
// the controller has to outlive the form. Execute meets this by running the form modally inside
// its own call.
TToolsZeileEingForm::TToolsZeileEingForm(TComponent* aowner, TToolsZeileEingCtrl* ctrl) : TvqForm(aowner), Ctrl(ctrl) {
  using qy::build;
  SetName(u"ToolsZeileEingForm"_s);
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  Font()->SetName(u"Arial"_s);
  Font()->SetHeight(-12);
  SetClientWidth(419);
  SetClientHeight(107);

  const qy::ToolButtonBar bar = qy::toolButtonBar(this, this, u"paneluntenqy4"_s, 40, u"btnabbruch"_s, u"btnOK"_s);
  paneluntenqy4 = bar.bar;
  panelschalter = bar.schalter;
  btnabbruch = bar.abbruch;
  btnOK = bar.ok;
  btnOK->SetModalResult(mrOk);
  btnemail = build<TvqBitBtn>(this, u"btnemail"_s, paneluntenqy4, {8, 5, 150, 30}, u"E-Mail-Adressdatei"_s);
  btnemail->SetVisible(false);
  btnemail->OnClick = [this](TObject*) { Ctrl->EMailDatei(); };

  lcaption = build<TLabel>(this, u"lcaption"_s, this, {12, 8, 0, 0}, u"Eingabe Text:"_s);
  eZeile = build<TvqEdit>(this, u"eZeile"_s, this, {12, 26, 395, 21});
  lcaption->SetFocusControl(eZeile);
  // The prompt shows whole, also in the bolder and larger look it takes
  // while the line has the focus: a long one widens the window about its
  // centre.
  lcaption->OnResize = [this](TObject*) {
    // Left() counts twice to keep the same margin on both sides. With Left 12, a prompt 500 wide
    // needs 524; against a client width of 419 the window grows by 105 and moves 52 to the left.
    // It only ever widens here, and once the client width equals needed, a further resize event
    // returns at the test.
    const int needed = 2 * lcaption->Left() + lcaption->Width();
    if (needed <= ClientWidth()) return;
    const QRect prompt = lcaption->BoundsRect();
    const int wider = needed - ClientWidth();
    SetClientWidth(needed);
    SetLeft(Left() - wider / 2);
    // The window's new size realigns the prompt from where it stood
    // before this resize: it keeps its new size.
    lcaption->SetBoundsRect(prompt);
  };
  lUntereingabe = build<TLabel>(this, u"lUntereingabe"_s, this, {12, 50, 0, 0});

  // The web panel lies outside the window, disabled, with nothing shown.
  panelwebbrowparse = qy::toolPanel(this, u"panelwebbrowparse"_s, this, {-500, -500, 100, 100}, alNone);
  panelwebbrowparse->SetEnabled(false);
  vqWebbrowParse = new TvqWebbrow(this);
  vqWebbrowParse->SetName(u"vqWebbrowParse"_s);
  vqWebbrowParse->SetParent(panelwebbrowparse);
  vqWebbrowParse->SetAlign(alClient);
  vqWebbrowParse->SetShowButtons(false);
  vqWebbrowParse->SetShowTitel(false);
  vqWebbrowParse->SetShowBtnSchliessen(false);
  vqWebbrowParse->SetShowBtnEinstellungen(false);
  vqWebbrowParse->SetShowBtnFavoriten(false);
  vqWebbrowParse->SetShowBtnEdit(false);
  vqWebbrowParse->SetShowBtnReset(false);
  vqWebbrowParse->SetShowBtnVorwaerts(false);
  vqWebbrowParse->SetShowBtnzurueck(false);
  vqWebbrowParse->SetShoweWebbrowser(false);
  timerwebbrowparse = new TTimer(this);
  timerwebbrowparse->SetName(u"timerwebbrowparse"_s);
  timerwebbrowparse->SetEnabled(false);

  SetActiveControl(eZeile);
  OnKeyDown = [this](TObject* s, TKeyCode& k, TShiftState sh) { FormKeyDown(s, k, sh); };
  OnCreate = [this](TObject*) {
    if (oWinskal) SetScaled(oWinskal->Skal10(this, false));
    qy::Hook<qy::LayoutAccess>::get().FormQy4(this, false, true, false, nullptr);
  };
}

// No separator is put between folder and kennung, so DirDaten has to bring its own.
QString TToolsZeileEingForm::auswahlDatei(const QString& kennung) const {
  return oSetups->DirDaten() + kennung + u".txt"_s;
}

// SendeZeichenKeyer comes straight from the controller and not from the record, so it has to be
// set before Execute to have an effect on the hint below the line.
void TToolsZeileEingForm::DatenInForm(const TToolsZeileEingCtrlRec& R) {
  eZeile->SetText(R.ezeile_s);
  SetCaption(R.caption_s);
  lcaption->SetCaption(R.lcaption_s);
  btnemail->SetVisible(R.mitschalteremail_b);
  SetActiveControl(eZeile);
  lUntereingabe->SetCaption(Ctrl->SendeZeichenKeyer ? u"Betriebszeichen: - = Bindestrich | + = Ende"_s : QString());
  // A limit of 0 or less leaves the edit's own setting untouched.
  if (R.maxzeichen_i > 0) eZeile->SetMaxLength(R.maxzeichen_i);
  if (!R.auswahlkennung_s.isEmpty()) {
    eZeile->LeerErlaubt = true;
    eZeile->LoadAuswahl(auswahlDatei(R.auswahlkennung_s), 8, false);
    // The empty entry lets the user choose a blank line, which goes with LeerErlaubt. The proposed
    // line is set again afterwards, so that it is the last value given to the edit once its list
    // is complete.
    eZeile->AddAuswahl(QString());
    eZeile->SetValue(R.ezeile_s);
  }
}

// Runs only after OK, so a cancelled dialog leaves the choice list's file as it was. The typed
// line is made the edit's value before the list is saved.
void TToolsZeileEingForm::DatenAusForm(TToolsZeileEingCtrlRec& R) {
  R.ezeile_s = eZeile->Text();
  R.caption_s = Caption();
  R.lcaption_s = lcaption->Caption();
  if (!R.auswahlkennung_s.isEmpty()) {
    eZeile->SetValue(R.ezeile_s);
    eZeile->SaveAuswahl(auswahlDatei(R.auswahlkennung_s));
  }
}

// The form sees the key ahead of the focused control because the constructor turns KeyPreview on.
// Setting Key to 0 uses the key up, so the edit does not handle Escape as well.
void TToolsZeileEingForm::FormKeyDown(TObject*, TKeyCode& Key, TShiftState) {
  if (Key != VK_ESCAPE) return;
  Key = 0;
  SetModalResult(mrCancel);
}

TToolsZeileEingCtrl::TToolsZeileEingCtrl(TComponent* owner, const QString& caption_, const QString& aufforderung_,
                                         const QString& text_, const QString& SchalterEMailDatei_, int maxZeichen,
                                         const QString& AuswahlKennung)
    : aowner(owner),
      caption(caption_),
      aufforderung(aufforderung_),
      SchalterEMailDatei(SchalterEMailDatei_),
      maxzeichen(maxZeichen),
      auswahlkennung(AuswahlKennung),
      text(text_) {}

// Starts from a fresh record, so nothing of an earlier run stays in it. The defaults for an empty
// caption or prompt go into the record only; the controller's fields stay empty.
void TToolsZeileEingCtrl::RecVorbereiten(TToolsZeileEingCtrlRec& R) const {
  R = TToolsZeileEingCtrlRec();
  R.caption_s = caption.isEmpty() ? u"QUILLORY"_s : caption;
  R.lcaption_s = aufforderung.isEmpty() ? u"Eingabe Text:"_s : aufforderung;
  R.ezeile_s = text;
  R.mitschalteremail_b = !SchalterEMailDatei.isEmpty();
  R.maxzeichen_i = maxzeichen;
  R.auswahlkennung_s = auswahlkennung;
}

// Only the line is taken back; the caption and prompt that DatenAusForm also reads are dropped
// here.
void TToolsZeileEingCtrl::RecUebernehmen(const TToolsZeileEingCtrlRec& R) { text = R.ezeile_s; }

bool TToolsZeileEingCtrl::Execute() {
  bool ok = false;
  try {
    qy::runModal(qy::createForm<TToolsZeileEingForm>(aowner, this), [&](TToolsZeileEingForm& form) {
      TToolsZeileEingCtrlRec R;
      RecVorbereiten(R);
      form.DatenInForm(R);
      ok = form.ShowTransparentModal() == mrOk;
      if (ok) {
        form.DatenAusForm(R);
        RecUebernehmen(R);
      }
      return 0;
    });
  } catch (const std::exception&) {
    // ok can already be true when DatenAusForm throws, so it is reset. The caller then gets the
    // same false as on cancel, and text keeps its old value because RecUebernehmen was not
    // reached.
    ok = false;
  }
  return ok;
}

// The button is visible only when SchalterEMailDatei is not empty, so a click does not pass on an
// empty address.
void TToolsZeileEingCtrl::EMailDatei() { oToolsZeileEingFkt->SendeEMail(SchalterEMailDatei); }

void TToolsZeileEingFkt::SendeEMail(const QString& Adresse) {
  // A mail address opens the mail program, an address file the program
  // that shows it.
  qy::Hook<qy::WebAccess>::get().Go2Internet(Adresse);
}
