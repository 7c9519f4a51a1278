/*
 * Runs the range dialog of list printing, from the list window's range to the printed pages.
 * Execute fills a record from the range, the form shows it, and the print button reads the fields
 * back into a new record that the controller writes into the range before it prints. The print
 * runs inside the button's click handler while the dialog stays open; its progress callback
 * handles waiting messages, so a click on Cancel can arrive meanwhile. Two flags link the sides:
 * the form's stop request and the controller's InDruck. The dialog ends with mrOk when a print
 * succeeds.
 */
#include "output/printing/liste_druck_dialog.h"

#include <QScopeGuard>
#include <exception>

#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqdatum.h"
#include "controls/edits/vqedit.h"
#include "controls/panels/vqpanel.h"
#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/trace/language.h"
#include "output/printing/zd_von_bis.h"
#include "output/tools/tools_fkt.h"
#include "platform/widgets/application.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/label.h"

using namespace Qt::StringLiterals;

// ---- The form

TToolsListeDruckForm::TToolsListeDruckForm(TComponent* aowner, TToolsListeDruckCtrl* ctrl)
    : PrintDialogForm(aowner, 380, 300, u"ldruckbereich"_s, u"Druckbereich"_s, u"btnendeqy4"_s),
      Ctrl(ctrl) {
  using qy::build;
  SetName(u"ToolsListeDruckForm"_s);
  SetCaption(u"Druckeinstellungen"_s);
  // The base class builds the sub-heading and the print button; these aliases give them this
  // form's own names, and DatenInForm replaces the heading's text by the range's.
  ldruckbereich = subHeading_;
  // Cancel closes the dialog only when no print is running.
  btnabbruchqy4->SetModalResult(mrNone);
  btnabbruchqy4->OnClick = [this](TObject* Sender) { btnabbruchqy3Click(Sender); };
  btnendeqy4 = printButton_;
  btnendeqy4->OnClick = [this](TObject* Sender) { btnendeqy3Click(Sender); };

  lvon = build<TLabel>(this, u"lvon"_s, panelAllgemein, {24, 19, 0, 0}, u"von"_s);
  eVon = build<TvqEdit>(this, u"eVon"_s, panelAllgemein, {80, 16, 200, 21});
  eVon->SetCharCase(ecUpperCase);
  // Lies on the same corner as eVon, as dbis does on eBis and lalle on lvon. RecVorbereiten shows
  // one kind at a time, so they do not cover each other.
  dvon = build<TvqDatum>(this, u"dvon"_s, panelAllgemein, {80, 16, 130, 23});
  lbis = build<TLabel>(this, u"lbis"_s, panelAllgemein, {24, 49, 0, 0}, u"bis"_s);
  eBis = build<TvqEdit>(this, u"eBis"_s, panelAllgemein, {80, 46, 200, 21});
  eBis->SetCharCase(ecUpperCase);
  dbis = build<TvqDatum>(this, u"dbis"_s, panelAllgemein, {80, 46, 130, 23});
  lalle = build<TLabel>(this, u"lalle"_s, panelAllgemein, {24, 19, 0, 0});

  Label1 = groupBand(82, u"Panel3"_s, Panel3, u"Label1"_s, u"weitere"_s);
  eSenkrecht = build<TvqCheckBox>(this, u"eSenkrecht"_s, panelAllgemein, {24, 114, 200, 19}, u"senkrechte Linien"_s);
  btnEinstellungen = build<TvqBitBtn>(this, u"btnEinstellungen"_s, panelAllgemein, {24, 142, 140, 30});
  btnEinstellungen->SetvqKind(bkOption);
  btnEinstellungen->SetCaption(u"Einstellungen"_s);
  btnEinstellungen->OnClick = [this](TObject* Sender) { btnEinstellungenClick(Sender); };
  lmeldung = build<TLabel>(this, u"lmeldung"_s, panelAllgemein, {24, 184, 0, 0}, u"wird gedruckt..."_s);
  lmeldung->SetVisible(false);

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TToolsListeDruckForm::FormCreate(TObject*) {
  frameCreated();
  if (btnendeqy4->CanFocus()) SetActiveControl(btnendeqy4);
}

void TToolsListeDruckForm::DatenInForm(const TToolsListeDruckCtrlRec& R) {
  ldruckbereich->SetCaption(R.lDruckBereich_s);
  eVon->SetVisible(R.eVon_v);
  eBis->SetVisible(R.eBis_v);
  dvon->SetVisible(R.dVon_v);
  dbis->SetVisible(R.dBis_v);
  lvon->SetVisible(R.lVon_v);
  lbis->SetVisible(R.lBis_v);
  eVon->SetText(R.eVon_s);
  eBis->SetText(R.eBis_s);
  dvon->SetText(R.dVon_s);
  dbis->SetText(R.dBis_s);
  lalle->SetVisible(R.lalle_v);
  lalle->SetCaption(R.lalle_s);
  eSenkrecht->SetChecked(R.eSenkrecht_b);
  // The label leads to the field that is visible; without date bounds that is the text field.
  lvon->SetFocusControl(R.dVon_v ? dvon : eVon);
  lbis->SetFocusControl(R.dBis_v ? dbis : eBis);
}

// The visibility flags are read back as well as the texts, because RecUebernehmen decides by them
// which text belongs to the range.
void TToolsListeDruckForm::DatenAusForm(TToolsListeDruckCtrlRec& R) {
  R.lDruckBereich_s = ldruckbereich->Caption();
  R.eVon_v = eVon->Visible();
  R.eBis_v = eBis->Visible();
  R.dVon_v = dvon->Visible();
  R.dBis_v = dbis->Visible();
  R.lVon_v = lvon->Visible();
  R.lBis_v = lbis->Visible();
  R.eVon_s = eVon->Text();
  R.eBis_s = eBis->Text();
  R.dVon_s = dvon->Text();
  R.dBis_s = dbis->Text();
  R.lalle_v = lalle->Visible();
  R.lalle_s = lalle->Caption();
  R.eSenkrecht_b = eSenkrecht->Checked();
}

void TToolsListeDruckForm::ZeigeFortschritt(enumListendruckFortschritt mode, const QString& zeile,
                                            bool& abbruchangefordert) {
  // Passes on a Cancel click that was handled during an earlier call.
  if (druckabbruchangefordert) abbruchangefordert = true;
  switch (mode) {
    case eListendruckFInit:
      // Messages are handled during the print, so an enabled button could start a second print
      // inside the running one.
      btnendeqy4->SetEnabled(false);
      lmeldung->SetCaption(QString());
      lmeldung->SetVisible(true);
      break;
    case eListendruckFProgress1:
    case eListendruckFProgress2:
      lmeldung->Font()->SetColor(mode == eListendruckFProgress1 ? clBlue : clRed);
      lmeldung->SetCaption(zeile);
      break;
    case eListendruckFEnd:
      lmeldung->SetVisible(false);
      btnendeqy4->SetEnabled(true);
      break;
  }
  // Without this the click on Cancel would wait until the print is over. A click handled here
  // comes after the test above, so the print learns of it with the next call.
  Application->ProcessMessages();
}

void TToolsListeDruckForm::btnendeqy3Click(TObject*) {
  // The dialog stays open unless the print reports success.
  SetModalResult(mrNone);
  // A stop request left from an earlier run would otherwise end the new print at its first
  // callback.
  druckabbruchangefordert = false;
  TToolsListeDruckCtrlRec R;
  DatenAusForm(R);
  try {
    if (Ctrl->DruckeListe(R, [this](enumListendruckFortschritt mode, const QString& zeile, bool& abbruch) {
          ZeigeFortschritt(mode, zeile, abbruch);
        }))
      SetModalResult(mrOk);
  } catch (const std::exception&) {
  }
}

// During a print the click leaves only the request, and the window stays because the print still
// calls into this form. With no print running it closes the dialog at once.
void TToolsListeDruckForm::btnabbruchqy3Click(TObject*) {
  druckabbruchangefordert = true;
  if (!Ctrl->InDruck) SetModalResult(mrCancel);
}

void TToolsListeDruckForm::btnEinstellungenClick(TObject*) {
  try {
    Ctrl->DruckDialog();
  } catch (const std::exception&) {
  }
}

// ---- The controller

TToolsListeDruckCtrl::TToolsListeDruckCtrl(int nr, TZDVonBis* range) { InitMitDaten(nr, range); }

TToolsListeDruckCtrl::~TToolsListeDruckCtrl() {
  if (Form) Form->Free();
}

// The range is neither copied nor owned: it must be valid before Execute and outlive its use here,
// since the dialog's results are written straight into it.
void TToolsListeDruckCtrl::InitMitDaten(int nr, TZDVonBis* range) {
  Nr = nr;
  ZDVonBis = range;
}

// Starts from an empty record, so the vertical lines are off at each Execute. Marked rows win over
// the kind of range: a date range with MitSelect shows the text of lalle and no date fields.
void TToolsListeDruckCtrl::RecVorbereiten(TToolsListeDruckCtrlRec& R) {
  R = TToolsListeDruckCtrlRec();
  TZDVonBis& z = *ZDVonBis;
  // The prefix once, however often the same range is printed.
  const QString prefix = TextDeutschEnglisch(u"Auswahlbereich"_s + u" : "_s, u"range : "_s);
  if (!z.FrageName.startsWith(prefix)) z.FrageName = prefix + z.FrageName;
  // Ten is the length of a date written as dd.mm.yyyy, the form RecUebernehmen reads.
  if (z.VBTyp == eVonBisDate) z.Laenge = 10;
  R.lDruckBereich_s = z.FrageName;
  if (z.VBTyp == eVonBisNone || z.MitSelect) {
    z.VonSprung = false;
    z.BisAbbruch = false;
    R.lalle_s = z.MitSelect ? u"Druck der selektierten Einträge"_s : u"Druck der angezeigten Liste"_s;
    R.lalle_v = true;
  } else if (z.VBTyp == eVonBisDate) {
    R.dVon_v = R.dBis_v = R.lVon_v = R.lBis_v = true;
    R.dVon_s = z.VStr;
    R.dBis_s = z.BStr;
  } else {
    R.eVon_v = R.eBis_v = R.lVon_v = R.lBis_v = true;
    R.eVon_s = z.VStr;
    R.eBis_s = z.BStr;
  }
}

// Takes texts only from fields flagged as visible; for the whole list or marked rows no flag is
// set and VStr and BStr keep their values. The typed bounds are then derived from these texts, so
// the texts have to be set first.
void TToolsListeDruckCtrl::RecUebernehmen(const TToolsListeDruckCtrlRec& R) {
  TZDVonBis& z = *ZDVonBis;
  if (R.dVon_v) z.VStr = R.dVon_s;
  if (R.eVon_v) z.VStr = R.eVon_s;
  if (R.dBis_v) z.BStr = R.dBis_s;
  if (R.eBis_v) z.BStr = R.eBis_s;
  if (z.VBTyp == eVonBisDate) {
    z.VDate = oDates->DateStringToDate(z.VStr, u"dd.mm.yyyy"_s);
    z.BDate = oDates->DateStringToDate(z.BStr, u"dd.mm.yyyy"_s);
  } else if (z.VBTyp == eVonBisLong) {
    // A text that is no number sets no bound.
    const QString von = oStrings->trim(z.VStr), bis = oStrings->trim(z.BStr);
    if (!von.isEmpty()) z.Vlong = von.toInt();
    if (!bis.isEmpty()) z.BLong = bis.toInt();
  }
}

void TToolsListeDruckCtrl::RecFreigeben(TToolsListeDruckCtrlRec&) {}

bool TToolsListeDruckCtrl::DruckeListe(const TToolsListeDruckCtrlRec& R, const PFortschrittListendruck& OnFortschritt) {
  RecUebernehmen(R);
  InDruck = true;
  // Resets the flag on a normal return and on an exception alike; if it stayed set, Cancel could
  // no longer close the dialog.
  const auto fertig = qScopeGuard([this] { InDruck = false; });
  return oToolsListeDruckFkt->DruckeListe(ZDVonBis, OnFortschritt, R.eSenkrecht_b);
}

bool TToolsListeDruckCtrl::DruckDialog() {
  return oToolsFkt->DoDruckDialog(Nr, 10, 10, 10, 10, false, QString(), 9, 0, 0);
}

bool TToolsListeDruckCtrl::Execute() {
  // The form is built on the first run and reused by later ones until the destructor frees it.
  if (!Form) Form = qy::createForm<TToolsListeDruckForm>(Application, this);
  TToolsListeDruckCtrlRec R;
  RecVorbereiten(R);
  Form->DatenInForm(R);
  const bool ok = Form->ShowTransparentModal() == mrOk;
  // A cancelled dialog takes nothing over here, but a print tried before the cancel has already
  // written its bounds into the range.
  if (ok) {
    Form->DatenAusForm(R);
    RecUebernehmen(R);
  }
  RecFreigeben(R);
  return ok;
}
