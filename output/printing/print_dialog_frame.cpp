/*
 * Builds the window that the print dialogs share and leaves the middle panel empty for the derived
 * form. The derived constructor fills that panel after this one has run, and calls frameCreated
 * once its own controls exist, so that scaling and layout reach them too.
 */
#include "output/printing/print_dialog_frame.h"

#include "controls/buttons/vqbitbtn.h"
#include "controls/panels/vqpanel.h"
#include "foundation/forms/layout_access.h"
#include "foundation/forms/winskal.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/label.h"

using namespace Qt::StringLiterals;

namespace qy {

PrintDialogForm::PrintDialogForm(TComponent* aowner, int width, int height, const QString& subName,
                                 const QString& sub, const QString& printName)
    : TvqForm(aowner) {
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetColor(clWhite);
  Font()->SetName(u"Arial"_s);
  Font()->SetHeight(-12);
  SetClientWidth(width);
  SetClientHeight(height);

  panelCaptions = plainPanel(u"panelCaptions"_s, this, {0, 0, 0, 58}, alTop);
  panelCaption = plainPanel(u"panelCaption"_s, panelCaptions, QRect(), alClient);
  panelCaption1 = plainPanel(u"panelCaption1"_s, panelCaption, {0, 0, 0, 30}, alTop);
  lCaption1 = build<TLabel>(this, u"lCaption1"_s, panelCaption1, {16, 8, 0, 0}, u"Druckeinstellungen"_s);
  lCaption1->Font()->SetHeight(-16);
  lCaption1->Font()->SetStyle(fsBold);
  // Starts at 30, the height of the band above, so the sub-heading follows directly under the
  // heading; both bands take 54 of the 58 pixels.
  panelCaption2 = plainPanel(u"panelCaption2"_s, panelCaption, {0, 30, 0, 24}, alTop);
  subHeading_ = build<TLabel>(this, subName, panelCaption2, {16, 2, 0, 0}, sub);

  panelbuttonsqy4 = plainPanel(u"panelbuttonsqy4"_s, this, {0, 0, 0, 50}, alBottom);
  // Wide enough for both buttons: the print button ends at 116 + 105 = 221 of 230.
  panelschalter = plainPanel(u"panelschalter"_s, panelbuttonsqy4, {0, 0, 230, 0}, alRight);
  btnabbruchqy4 = build<TvqBitBtn>(this, u"btnabbruchqy4"_s, panelschalter, {4, 8, 105, 32});
  btnabbruchqy4->SetvqKind(bkCancel);
  btnabbruchqy4->SetCancel(true);
  printButton_ = build<TvqBitBtn>(this, printName, panelschalter, {116, 8, 105, 32});
  printButton_->SetvqKind(bkDruck);
  printButton_->SetDefault(true);

  panelAllgemein = plainPanel(u"panelAllgemein"_s, this, QRect(), alClient);
  panelAllgemein->SetColor(clWhite);
}

TvqPanel* PrintDialogForm::plainPanel(const QString& name, TWinControl* parent, const QRect& bounds, TAlign align) {
  auto* panel = build<TvqPanel>(this, name, parent, bounds, align);
  panel->SetBevelOuter(bvNone);
  return panel;
}

TLabel* PrintDialogForm::groupBand(int top, const QString& panelName, TvqPanel*& panel, const QString& labelName,
                                   const QString& caption) {
  // Leaves 8 pixels free on either side, so a panel 380 wide gets a band of 364. The panel is
  // handed back through the reference, for the derived form's own field.
  panel = plainPanel(panelName, panelAllgemein, {8, top, panelAllgemein->ClientWidth() - 16, 22}, alNone);
  auto* label = build<TLabel>(this, labelName, panel, {8, 3, 0, 0}, caption);
  label->Font()->SetStyle(fsBold);
  return label;
}

void PrintDialogForm::frameCreated() {
  // Without the scaling object the form keeps its design size; the layout is applied in both
  // cases.
  if (oWinskal) SetScaled(oWinskal->Skal10(this, false));
  Hook<LayoutAccess>::get().FormLayout(this, true, true);
}

}  // namespace qy
