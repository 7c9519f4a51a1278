/*
 * Runs the print settings dialog and carries its values between the form and oPrintSS. Execute
 * lets RecVorbereiten put the caller's proposals into oPrintSS and fill a record, shows that
 * record in the form and, on OK, writes the margins back. The printer and font buttons go through
 * subDialog to the controller, which changes oPrintSS at once. Cancelling the main dialog
 * therefore drops only the typed margins; the proposals and any printer or font already chosen
 * stay.
 */
#include "output/tools/druck_dialog.h"

#include <QDir>
#include <QScopeGuard>
#include <cmath>
#include <exception>

#include "controls/buttons/vqbitbtn.h"
#include "controls/buttons/zevbtn.h"
#include "controls/edits/vqedit.h"
#include "foundation/forms/zevlinie.h"
#include "layout/vqlayout.h"
#include "output/printing/print_ss.h"
#include "platform/widgets/application.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/label.h"

using namespace Qt::StringLiterals;

// ---- The form

TToolsDruckDialogForm::TToolsDruckDialogForm(TComponent* aowner, TToolsDruckDialogCtrl* ctrl)
    : PrintDialogForm(aowner, 400, 330, u"lCaption2"_s, u"Drucker und Druckoptionen"_s, u"btnEndeqy4"_s),
      Ctrl(ctrl) {
  using qy::build;
  SetName(u"ToolsDruckDialogForm"_s);
  SetCaption(u"Druckabfrage"_s);
  // These two pointers give the heading and the button of the base class the names this form uses;
  // no new controls are made.
  lCaption2 = subHeading_;
  btnEndeqy4 = printButton_;
  btnEndeqy4->OnClick = [this](TObject* Sender) { btnEndeqy3Click(Sender); };

  ldrucker = build<TLabel>(this, u"ldrucker"_s, panelAllgemein, {24, 14, 0, 0});
  ZevBtn1 = build<TZevBtn>(this, u"ZevBtn1"_s, panelAllgemein, {300, 10, 80, 22}, u"ändern..."_s);
  ZevBtn1->OnClick = [this](TObject* Sender) { ZevBtn1Click(Sender); };

  Label5 = groupBand(44, u"Panel1"_s, Panel1, u"Label5"_s, u"Seitenränder (mm)"_s);
  elinks = margin(u"elinks"_s, u"links"_s, 24, 76, llinks, ZevLinie1, u"ZevLinie1"_s);
  elinks->SetMaxLength(8);
  erechts = margin(u"erechts"_s, u"rechts"_s, 212, 76, lrechts, ZevLinie2, u"ZevLinie2"_s);
  eoben = margin(u"eoben"_s, u"oben"_s, 24, 106, loben, ZevLinie3, u"ZevLinie3"_s);
  eunten = margin(u"eunten"_s, u"unten"_s, 212, 106, lunten, ZevLinie4, u"ZevLinie4"_s);

  Label7 = groupBand(146, u"Panel2"_s, Panel2, u"Label7"_s, u"Schrift"_s);
  lschrift = build<TLabel>(this, u"lschrift"_s, panelAllgemein, {24, 184, 0, 0});
  btnschrift = build<TZevBtn>(this, u"btnschrift"_s, panelAllgemein, {300, 180, 80, 22}, u"ändern..."_s);
  btnschrift->OnClick = [this](TObject* Sender) { btnschriftClick(Sender); };

  SetActiveControl(elinks);
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

TvqEdit* TToolsDruckDialogForm::margin(const QString& name, const QString& caption, int left, int top,
                                       TLabel*& label, TZevLinie*& line, const QString& lineName) {
  // The label's name comes from the edit's: "elinks" without its first letter and with "l" in
  // front gives "llinks". Label and line are returned through the reference parameters.
  label = qy::build<TLabel>(this, u"l"_s + name.mid(1), panelAllgemein, {left, top + 3, 0, 0}, caption);
  auto* edit = qy::build<TvqEdit>(this, name, panelAllgemein, {left + 80, top, 70, 21});
  edit->SetDataType(dtInteger);
  line = qy::build<TZevLinie>(this, lineName, panelAllgemein);
  line->SetOwnerLeft(label);
  line->SetOwnerRight(edit);
  // The line runs between label and edit, so it is updated only after both neighbours are set.
  line->Update();
  return edit;
}

void TToolsDruckDialogForm::FormCreate(TObject*) { frameCreated(); }

void TToolsDruckDialogForm::DatenInForm(const TToolsDruckDialogCtrlRec& R) {
  const struct {
    TvqEdit* edit;
    TLabel* label;
    int value;
    bool en;
  } margins[] = {{elinks, llinks, R.elinks_i, R.elinks_en},
                 {eoben, loben, R.eoben_i, R.eoben_en},
                 {eunten, lunten, R.eunten_i, R.eunten_en},
                 {erechts, lrechts, R.erechts_i, R.erechts_en}};
  // A disabled margin still shows its value, and DatenAusForm reads it back like the others.
  for (const auto& m : margins) {
    m.edit->SetEnabled(m.en);
    m.label->SetEnabled(m.en);
    m.edit->SetValue(std::int32_t(m.value));
  }
  lschrift->SetEnabled(R.schrift_en);
  btnschrift->SetEnabled(R.schrift_en);
  ldrucker->SetCaption(R.ldrucker_s);
  lschrift->SetCaption(R.lschrift_s);
}

void TToolsDruckDialogForm::DatenAusForm(TToolsDruckDialogCtrlRec& R) {
  // Read without a check: a text that is no number gives 0.
  elinks->GetValueX(R.elinks_i);
  eoben->GetValueX(R.eoben_i);
  eunten->GetValueX(R.eunten_i);
  erechts->GetValueX(R.erechts_i);
  // The enabled states and captions are read back too, so that a record taken from the form and
  // shown again by subDialog leaves them as they were.
  R.elinks_en = elinks->Enabled();
  R.eoben_en = eoben->Enabled();
  R.eunten_en = eunten->Enabled();
  R.erechts_en = erechts->Enabled();
  R.schrift_en = btnschrift->Enabled();
  R.ldrucker_s = ldrucker->Caption();
  R.lschrift_s = lschrift->Caption();
}

// Only the modal result is set here; Execute reads the fields after the window has returned mrOk.
void TToolsDruckDialogForm::btnEndeqy3Click(TObject*) { SetModalResult(mrOk); }

void TToolsDruckDialogForm::ZevBtn1Click(TObject*) {
  subDialog([this](TToolsDruckDialogCtrlRec& R) { Ctrl->DruckerDialog(R); });
}

void TToolsDruckDialogForm::btnschriftClick(TObject*) {
  subDialog([this](TToolsDruckDialogCtrlRec& R) { Ctrl->SchriftDialog(R); });
}

void TToolsDruckDialogForm::subDialog(const std::function<void(TToolsDruckDialogCtrlRec&)>& dialog) {
  // The buttons rest while the sub-dialog is open, also when it fails.
  oLayout->AusForm(panelbuttonsqy4, nullptr);
  const auto zurueck = qScopeGuard([this] { oLayout->InForm(panelbuttonsqy4, nullptr); });
  TToolsDruckDialogCtrlRec R;
  // The record starts from the form's present state. With an empty one, DatenInForm would
  // overwrite typed margins with 0 and disable the fields.
  DatenAusForm(R);
  // When the sub-dialog throws, DatenInForm is not reached and the form keeps what it shows. A
  // cancelled one passes through normally, and its return value is not needed here.
  try {
    dialog(R);
    DatenInForm(R);
  } catch (const std::exception&) {
  }
}

// ---- The controller

TToolsDruckDialogCtrl::TToolsDruckDialogCtrl(int nr, int links, int rechts, int oben, int unten, bool quer,
                                             const QString& fname, int fsize, TColor fcolor, TFontStyles fstyle) {
  // The constructor only stores the proposals through InitMitDaten, so a kept controller can be
  // given new ones the same way before its next Execute.
  InitMitDaten(nr, links, rechts, oben, unten, quer, fname, fsize, fcolor, fstyle);
}

TToolsDruckDialogCtrl::~TToolsDruckDialogCtrl() {
  // Form is empty until the first Execute has made it.
  if (Form) Form->Free();
}

void TToolsDruckDialogCtrl::InitMitDaten(int nr, int links, int rechts, int oben, int unten, bool quer,
                                         const QString& fname, int fsize, TColor fcolor, TFontStyles fstyle) {
  Nr = nr;
  linksr = links;
  rechtsr = rechts;
  obrand = oben;
  untrand = unten;
  oquer = quer;
  afname = fname;
  afsize = fsize;
  afcolor = fcolor;
  afstyle = fstyle;
}

QString TToolsDruckDialogCtrl::schriftText() {
  // Built from the current setup, for example "Arial  10pt fett kursiv" for a bold italic font of
  // size 10.
  QString s = oPrintSS->setup().DruckFName + u"  "_s + QString::number(oPrintSS->setup().DruckFSize) + u"pt"_s;
  if (oPrintSS->setup().DruckFStyle & fsBold) s += u" fett"_s;
  if (oPrintSS->setup().DruckFStyle & fsItalic) s += u" kursiv"_s;
  return s;
}

void TToolsDruckDialogCtrl::RecVorbereiten(TToolsDruckDialogCtrlRec& R) {
  R = TToolsDruckDialogCtrlRec();
  TPrintSS& p = *oPrintSS;
  // Each row ties a proposal to the setup value and the flag it controls. The references make the
  // loop below write straight into oPrintSS and R, although the table itself is const.
  const struct {
    int vorschlag;
    double& rand;
    bool& en;
  } margins[] = {{linksr, p.setup().DruckLRandmm, R.elinks_en},
                 {rechtsr, p.setup().DruckRRandmm, R.erechts_en},
                 {obrand, p.setup().DruckORandmm, R.eoben_en},
                 {untrand, p.setup().DruckURandmm, R.eunten_en}};
  for (const auto& m : margins)
    if (m.vorschlag > 0) {
      // A proposal of 15 sets the margin to 15 and opens its field; one of 0 keeps the margin in
      // oPrintSS and the field stays disabled.
      m.rand = m.vorschlag;
      m.en = true;
    }
  p.setup().DruckQuer = oquer;
  if (!afname.isEmpty()) p.setup().DruckFName = afname;
  // The size alone decides whether the font can be changed; a proposed name without a size is used
  // but leaves the button disabled.
  if (afsize > 0) {
    p.setup().DruckFSize = afsize;
    R.schrift_en = true;
  }
  if (afcolor != 0) p.setup().DruckFColor = afcolor;
  // Name, size and colour have a value that means no proposal, the style has none: an afstyle of 0
  // clears bold and italic.
  p.setup().DruckFStyle = afstyle;
  R.ldrucker_s = p.printerChoice().getAktPrinterName();
  // The form knows whole millimetres only, so 12.7 is shown as 13. On OK RecUebernehmen writes the
  // rounded number back, for disabled fields as well.
  R.elinks_i = int(std::nearbyint(p.setup().DruckLRandmm));
  R.erechts_i = int(std::nearbyint(p.setup().DruckRRandmm));
  R.eoben_i = int(std::nearbyint(p.setup().DruckORandmm));
  R.eunten_i = int(std::nearbyint(p.setup().DruckURandmm));
  // The font text is read from oPrintSS and so has to follow the assignments above.
  R.lschrift_s = schriftText();
}

void TToolsDruckDialogCtrl::RecUebernehmen(const TToolsDruckDialogCtrlRec& R) {
  // Only the margins are missing in oPrintSS at this point; printer and font were put there by
  // their own dialogs.
  oPrintSS->setup().DruckLRandmm = R.elinks_i;
  oPrintSS->setup().DruckRRandmm = R.erechts_i;
  oPrintSS->setup().DruckORandmm = R.eoben_i;
  oPrintSS->setup().DruckURandmm = R.eunten_i;
}

void TToolsDruckDialogCtrl::RecFreigeben(TToolsDruckDialogCtrlRec&) {}

bool TToolsDruckDialogCtrl::DruckerDialog(TToolsDruckDialogCtrlRec& R) {
  const bool ok = oPrintSS->printerChoice().DoPrintDialog();
  if (ok) {
    // The printer's flag has the opposite sense of DruckQuer, hence the negation.
    oPrintSS->setup().DruckQuer = !oPrintSS->printerChoice().getAktPrinterHochQuer();
    R.ldrucker_s = oPrintSS->printerChoice().getAktPrinterName();
  }
  R.lschrift_s = schriftText();
  return ok;
}

bool TToolsDruckDialogCtrl::SchriftDialog(TToolsDruckDialogCtrlRec& R) {
  TPrintSS& p = *oPrintSS;
  // The font dialog works on copies, so a cancel leaves the setup untouched.
  QString name = p.setup().DruckFName;
  int size = p.setup().DruckFSize;
  TFontStyles style = p.setup().DruckFStyle;
  TColor color = p.setup().DruckFColor;
  const bool ok = oLayout->SchriftDialog(name, size, style, color, Form, true);
  if (ok) {
    p.setup().DruckFName = name;
    p.setup().DruckFSize = size;
    p.setup().DruckFStyle = style;
    p.setup().DruckFColor = color;
  }
  R.lschrift_s = schriftText();
  return ok;
}

bool TToolsDruckDialogCtrl::Execute() {
  const QString verzeichnis = QDir::currentPath();
  bool ok = false;
  try {
    // The form is made once and kept for later calls; the fresh record below replaces what it
    // showed before.
    if (!Form) Form = qy::createForm<TToolsDruckDialogForm>(Application, this);
    TToolsDruckDialogCtrlRec R;
    RecVorbereiten(R);
    Form->DatenInForm(R);
    if (Form->ShowTransparentModal() == mrOk) {
      Form->DatenAusForm(R);
      RecUebernehmen(R);
      ok = true;
    }
    RecFreigeben(R);
  } catch (const std::exception&) {
    // The caller sees a failure as a cancel. Changes that had already reached oPrintSS are not
    // taken back.
    ok = false;
  }
  // Reached after success, cancel and exception alike, so a dialog that changes the working
  // directory does not affect the caller.
  QDir::setCurrent(verzeichnis);
  return ok;
}
