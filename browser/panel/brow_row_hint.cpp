// The SQL list's row hint: a panel with a label beside the row under the
// mouse, on the list's form, telling the text of the column there.

#include "browser/panel/brow_row_hint.h"

#include "browser/list/vqbrow_dbliste.h"
#include "browser/panel/vqbrow_panel.h"
#include "controls/vqgrafik.h"
#include "foundation/forms/winskal.h"
#include "foundation/program_hooks.h"
#include "layout/vqlayout.h"
#include "platform/widgets/label.h"
#include "storage/table/dbbase.h"

bool TBrowRowHint::ShowRowHint(bool vis) {
  TvqBrowDBListeCtrl* list = panel_.BrowDBListeCtrl();
  if (panel_.getBrowTyp() != eBrowTypDBliste || !list) return false;
  if (!vis) {
    const bool was = brHintPanel && brHintPanel->Visible();
    if (brHintPanel) brHintPanel->SetVisible(false);
    return was;
  }
  TvqForm* f = panel_.GetSkalForm();
  TWinControl* host = f ? static_cast<TWinControl*>(f) : &panel_;
  if (!brHintPanel) {
    brHintPanel = new TvqPaintPanel(host);
    brHintPanel->SetName(QStringLiteral("brHintPanel"));
    brHintPanel->SetParent(host);
    brHintPanel->SetAutoSize(true);
    brHintPanel->SetVisible(false);
    brHintLabel = new TLabel(brHintPanel);
    brHintLabel->SetParent(brHintPanel);
    brHintLabel->SetAutoSize(true);
    brHintLabel->SetWordWrap(true);
    brHintLabel->SetAlignWithMargins(true);
  }
  if (oLayout && f) oLayout->SetColorHintPanel(f, brHintPanel, 1, true);
  // The hint's text reads on what the panel paints.
  if (oGrafik) {
    brHintPanel->SetColor(oGrafik->readableBackground(brHintPanel->Color()));
    brHintLabel->Font()->SetColor(oGrafik->GetColorSchwarzWeiss_gc(brHintPanel->Color(), 0));
  }
  const bool wasVisible = brHintPanel->Visible();
  const int ref = list->hint().HintRef;
  if (!panel_.dbFeld || ref <= 0 || !panel_.dbFeld->FindByRef(ref)) {
    brHintLabel->SetCaption(QString());
    brHintPanel->SetVisible(false);
    return wasVisible;
  }
  const auto across = [f](int n) { return f ? f->Wert2ScreenX(n, eFontFaktorWidth) : n; };
  const auto down = [f](int n) { return f ? f->Wert2ScreenX(n, eFontFaktorHeight) : n; };
  const QMargins rand(across(10), down(4), across(10), down(4));
  brHintLabel->SetMargins(rand);
  // The label takes the width of its text, up to half the list, where it
  // wraps; the panel wraps the label within its margins.
  brHintLabel->SetWordWrap(false);
  brHintLabel->SetCaption(list->GetText(list->hint().lastMouseX, ref));
  if (const int half = list->DBControl ? list->DBControl->Width() / 2 : 0; half > 0 && brHintLabel->Width() > half) {
    brHintLabel->SetWordWrap(true);
    brHintLabel->SetWidth(half);
  }
  brHintLabel->SetLeft(rand.left());
  brHintLabel->SetTop(rand.top());
  brHintPanel->SetWidth(rand.left() + brHintLabel->Width() + rand.right());
  brHintPanel->SetHeight(rand.top() + brHintLabel->Height() + rand.bottom());
  const int eighth = list->DBControl ? list->DBControl->PanelHeight() / 8 : 0;
  const QPoint at = list->DBControl
                        ? list->DBControl->ClientToScreen(QPoint(list->hint().lastHintX, list->hint().lastHintY))
                        : QPoint();
  const QPoint local = host->ScreenToClient(at);
  const QPoint before = brHintPanel->BoundsRect().topLeft();
  brHintPanel->SetLeft(local.x() + eighth);
  brHintPanel->SetTop(local.y() + eighth - brHintPanel->Height());
  // Above the first row it would cover the list's heads: there it hangs
  // below the point instead.
  if (list->DBControl) {
    const int rowsTop = host->ScreenToClient(list->DBControl->ClientToScreen(QPoint(0, 0))).y();
    if (brHintPanel->Top() < rowsTop) brHintPanel->SetTop(local.y() + eighth);
  }
  brHintPanel->SetVisible(!brHintLabel->Caption().isEmpty());
  brHintPanel->BringToFront();
  qy::traceLine(QStringLiteral("brHintPanel ") + QString::number(brHintPanel->Width()) + u' ' +
                QString::number(brHintPanel->Height()));
  return before != brHintPanel->BoundsRect().topLeft() || wasVisible != brHintPanel->Visible();
}
