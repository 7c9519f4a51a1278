// The frame of a window built around a list panel, and the conversion of a
// button panel into the page-switch bar with its three groups.

#include "layout/page_switch_layout.h"

#include "controls/buttons/vqbitbtn.h"
#include "controls/panels/vqbrow.h"
#include "controls/panels/vqgradient.h"
#include "controls/panels/vqpaintflowpanel.h"
#include "controls/panels/vqseitenschalterpanel.h"
#include "controls/vqgrafik.h"
#include "foundation/forms/vqform.h"
#include "layout/vqlayout.h"
#include "platform/widgets/bevel.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "settings/setups.h"

// Works from the outer panels inwards and keeps two colours apart: C, which an active style may
// replace, and bg, the plain background. The order matters in three places: panelunten gets its
// colour and height before the bevels and the button bar read them, the list's own colour replaces
// C on its head and footer panels, and FormLayoutQy5 comes last.
void PageSwitchLayout::AnpassungLayoutBrow(TvqForm* tf, TvqPaintPanel* pForm, TPanel* panelalle, TPanel* paneloben,
                                           TvqPaintPanel* panelunten, TvqBrow* brow, TvqGradient* gradientoben,
                                           TvqGradient* gradientunten, TBevel* bevelunten, TBevel* bevelunten2,
                                           TLabel* lcaption, TPanel* panelabstand, TvqPaintPanel* panelbuttonsqy4,
                                           int btnheight, TvqPaintPanel* btnRandrechts, TvqPaintPanel* btnRandlinks,
                                           TvqPaintPanel* browrandrechts, TvqPaintPanel* browrandlinks,
                                           bool /*mitlogo*/, bool mitMuster, bool hgcolor, int untenheight) const {
  // Lengths given as plain numbers pass through the form's scaling, so each literal below belongs
  // inside h(); btnheight is added as it comes.
  const auto h = [tf](int n) { return tf->Wert2ScreenX(n, eFontFaktorHeight); };
  const TColor bg = oSetups->HintergrundColor_gc(false);
  const auto contrast = [](TColor colour) { return oGrafik->GetColorSchwarzWeiss_gc(colour, 0); };
  // The style's panel background wins over either choice while a style is active; hgcolor decides
  // only without one, or when the style leaves the colour unchanged.
  const TColor C = layout_.ColorSwitch_gc(hgcolor ? oSetups->getLayout()->HGColorEingFenster_gc : bg,
                                          QStringLiteral("Panel"), QStringLiteral("Hintergrund"));
  if (panelalle) {
    panelalle->SetBevelOuter(bvNone);
    panelalle->SetColor(C);
  }
  if (panelunten) {
    panelunten->SetBevelOuter(bvNone);
    // A shade of the background on which its readable colour reads (white
    // is picked from 1.9:1 on).
    const TColor bottom = oGrafik->readableBackground(bg);
    panelunten->SetColor(bottom);
    panelunten->Font()->SetColor(contrast(bottom));
    // If h(6) gives 9 and btnheight is 30, the panel becomes 39 high. The lower bevel is placed
    // from this height further down.
    panelunten->SetHeight(h(6) + btnheight);
  }
  if (brow) {
    brow->freeohnespalten = true;
    brow->SetColor(C);
    brow->SetBevelOuter(bvNone);
    brow->GridSetBorderstyle(bsNone);
    if (brow->SortLabel) brow->SortLabel->Font()->SetColor(contrast(bg));
    if (brow->HeadPanel) {
      brow->HeadPanel->SetColor(C);
      brow->HeadPanel->SetHeight(h(20));
    }
    for (TvqPaintPanel* panel : {brow->CaptionPanel, brow->FooterPanel}) {
      if (!panel) continue;
      panel->SetColor(C);
      panel->SetBevelOuter(bvNone);
    }
  }
  if (panelunten) {
    if (bevelunten) {
      bevelunten->SetBounds(0, 0, panelunten->ClientWidth(), bevelunten->Height());
      bevelunten->SetVisible(true);
    }
    if (bevelunten2) {
      // Measured from the panel's new bottom edge: with a height of 39 and h(2) giving 3, the
      // bevel starts at 36. It keeps its own height.
      bevelunten2->SetBounds(0, panelunten->Height() - h(2), panelunten->ClientWidth(), bevelunten2->Height());
      bevelunten2->SetVisible(true);
    }
  }
  if (gradientoben) {
    // The two gradients mirror each other: this one ends in bg, the lower one starts with it.
    gradientoben->SetStartColor(oGrafik->GetColorProzent_gc(bg, 50));
    gradientoben->SetEndColor(bg);
  }
  if (gradientunten) {
    gradientunten->SetStartColor(bg);
    gradientunten->SetEndColor(oGrafik->GetColorProzent_gc(bg, 50));
  }
  if (paneloben) paneloben->SetColor(bg);
  if (lcaption) lcaption->Font()->SetColor(oSetups->getLayout()->UeberschriftColorKlassisch_gc);
  if (panelbuttonsqy4 && panelunten) {
    panelbuttonsqy4->SetBounds(0, h(5), panelunten->Width(), panelbuttonsqy4->Height());
    // Reads back the readable shade given to panelunten above, so bar and panel show no seam.
    // Moving this before that assignment would copy the old colour.
    panelbuttonsqy4->SetColor(panelunten->Color());
  }
  if (brow) {
    const TColor list = oSetups->globBrowColorqy5_gc;
    // The cast gives both entries one pointer type, which a braced list in a range loop needs.
    // CaptionPanel is left out and keeps C.
    for (TvqMousePanel* panel : {brow->HeadPanel, static_cast<TvqMousePanel*>(brow->FooterPanel)})
      if (panel) panel->SetColor(list);
    // The label colour has to follow the list colour now, not bg, or it could become unreadable on
    // the new background.
    if (brow->SortLabel) brow->SortLabel->Font()->SetColor(contrast(list));
    if (brow->CaptionPanel) {
      brow->CaptionPanel->SetAlign(alClient);
      brow->CaptionPanel->Muster = ePaintPSeiten;
    }
  }
  if (panelabstand) panelabstand->SetVisible(false);
  for (TvqPaintPanel* margin : {btnRandrechts, btnRandlinks}) {
    if (!margin) continue;
    margin->SetVisible(true);
    margin->Muster = ePaintPSeitenHell;
  }
  for (TvqPaintPanel* margin : {browrandrechts, browrandlinks}) {
    if (!margin) continue;
    margin->SetVisible(true);
    margin->Muster = ePaintPSeiten;
  }
  if (panelbuttonsqy4) {
    // Without a button bar neither this call nor Win10Schalterleiste runs. The bevels and panels
    // are handed on as they came, null included.
    layout_.windowFrame().FormLayoutQy5(bevelunten, bevelunten2, panelunten, panelbuttonsqy4, untenheight, pForm,
                                        paneloben, tf, false, mitMuster, false);
    layout_.Win10Schalterleiste(panelbuttonsqy4, 10, true);
    panelbuttonsqy4->SetVisible(true);
  }
}

namespace {

// The page-switch bars directly inside a panel.
QList<TvqSeitenschalterPanel*> pageSwitchBars(TPanel* panel) {
  // Looks at direct children only, so a bar nested deeper is not found. A null panel gives an
  // empty list, which spares the callers their own check.
  QList<TvqSeitenschalterPanel*> bars;
  if (!panel) return bars;
  for (TControl* control : panel->controls())
    if (auto* bar = dynamic_cast<TvqSeitenschalterPanel*>(control)) bars << bar;
  return bars;
}

// Buttons inside nested panels do not count. The panel must not be null.
int directButtons(const TWinControl* panel) {
  int count = 0;
  for (const TControl* control : panel->controls())
    if (dynamic_cast<const TButton*>(control)) ++count;
  return count;
}

}  // namespace

// Builds the bar, fills its three flow panels and only then has it lay itself out. A panel that
// already holds a bar is left as it is, so a second call neither adds a bar nor moves controls
// again.
void PageSwitchLayout::AnpassunglayoutSeitenschalterQY7(TvqForm* tf, TPanel* panelbuttonsqy4all, TControl* beveloben,
                                                        TControl* bevelunten, TControl* controlslinks1,
                                                        TControl* controlslinks2, TControl* controlslinks3,
                                                        TControl* controlsmitte1, TControl* controlsmitte2,
                                                        TControl* controlsmitte3, TControl* controlsrechts1,
                                                        TControl* controlsrechts2, TControl* controlsrechts3,
                                                        int ShowWeitereStufe, bool parentanpassen) const {
  if (!panelbuttonsqy4all || !pageSwitchBars(panelbuttonsqy4all).isEmpty()) return;
  auto* bar = new TvqSeitenschalterPanel(tf);
  bar->SetParent(panelbuttonsqy4all);
  bar->Init(tf, ShowWeitereStufe, parentanpassen, beveloben, bevelunten);

  // The tag, 1 to 3 from left to right, is what tells the three groups apart within the bar.
  const auto group = [tf, bar](int tag, TFlowStyle style) {
    auto* flow = new TvqPaintFlowPanel(tf);
    flow->SetParent(bar);
    flow->SetTag(tag);
    flow->SetFlowStyle(style);
    flow->SetParentColor(true);
    flow->SetMuster(ePaintPSeiten);
    flow->SetBorderStyle(bsNone);
    return flow;
  };
  TvqPaintFlowPanel* left = group(1, fsLeftRightTopBottom);
  TvqPaintFlowPanel* middle = group(2, fsLeftRightTopBottom);
  // This group fills from the right edge, which fits moveGroup taking the rightmost button first:
  // buttons at 10, 90 and 170 move as 170, 90, 10 and keep their order on screen.
  TvqPaintFlowPanel* right = group(3, fsRightLeftTopBottom);

  const auto moveInto = [bar, right](TControl* c, TvqPaintFlowPanel* flow) {
    // Runs before the button changes parent, and only for a TvqBitBtn bound for the right group.
    if (auto* button = dynamic_cast<TvqBitBtn*>(c); button && flow == right) bar->ErstelleBtnWeitere(button, right);
    // Taking the control out of its old panel is also what ends the loop in moveGroup, whose count
    // drops by one each round.
    c->SetParent(flow);
  };
  const auto moveGroup = [&moveInto](TControl* g, TvqPaintFlowPanel* flow) {
    if (!g) return;
    auto* panel = dynamic_cast<TPanel*>(g);
    // A single control, or a panel with at most one direct button, moves as a whole. From two
    // buttons on, all children of the panel move one by one, labels included.
    if (!panel || directButtons(panel) <= 1) {
      moveInto(g, flow);
      return;
    }
    // The rightmost first; of equal places the first in child order.
    while (panel->ControlCount() > 0) {
      // Searched afresh each round because the move has changed the child list.
      TControl* rightmost = panel->Controls(0);
      for (TControl* child : panel->controls())
        if (child->Left() > rightmost->Left()) rightmost = child;
      moveInto(rightmost, flow);
    }
    // Now empty, the panel would only leave a gap.
    panel->SetVisible(false);
  };
  for (TControl* g : {controlslinks1, controlslinks2, controlslinks3}) moveGroup(g, left);
  for (TControl* g : {controlsmitte1, controlsmitte2, controlsmitte3}) moveGroup(g, middle);
  for (TControl* g : {controlsrechts1, controlsrechts2, controlsrechts3}) moveGroup(g, right);
  // A group given no controls takes no place in the bar; shown, it would
  // lie over the left group and hide its buttons.
  for (TvqPaintFlowPanel* flow : {left, middle, right})
    if (flow->ControlCount() == 0) flow->SetVisible(false);

  // Has to follow the moves and the hiding of empty groups, since the layout depends on what each
  // group holds.
  bar->Update();
  panelbuttonsqy4all->SetAlign(alTop);
  panelbuttonsqy4all->SetAutoSize(true);
  // Only a parent docked at the bottom follows the bar's height; other parents keep their size.
  if (auto* parent = dynamic_cast<TPanel*>(panelbuttonsqy4all->Parent()); parent && parent->Align() == alBottom)
    parent->SetAutoSize(true);
  if (!layout_.layoutQy5() && beveloben && bevelunten) {
    // Both bevels are needed for this step; with one missing, neither is touched. The height of 2
    // is not scaled.
    for (TControl* bevel : {beveloben, bevelunten}) {
      bevel->SetAlign(alTop);
      bevel->SetHeight(2);
    }
  }
}

void PageSwitchLayout::UpdateSeitenschalterQY7(TPanel* panelbuttonsqy4all) const {
  for (TvqSeitenschalterPanel* bar : pageSwitchBars(panelbuttonsqy4all)) bar->Update();
}

int PageSwitchLayout::GetHeightSeitenschalterQY7(TPanel* panelbuttonsqy4all) const {
  const QList<TvqSeitenschalterPanel*> bars = pageSwitchBars(panelbuttonsqy4all);
  // The conversion above makes at most one bar per panel, so the last one is normally the only
  // one.
  return bars.isEmpty() ? 0 : bars.last()->getAutoheight();
}

int PageSwitchLayout::GetKleinsteBreiteSeitenschalterQY7(TPanel* panelbuttonsqy4all) const {
  const QList<TvqSeitenschalterPanel*> bars = pageSwitchBars(panelbuttonsqy4all);
  return bars.isEmpty() ? 0 : bars.last()->kleinsteBreite();
}
