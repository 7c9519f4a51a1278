/*
 * Turns the look of the current state into the settings the pattern painter reads, anew at each
 * painting with a pattern. Paint picks the look, takeLook writes it into the inherited settings,
 * and the inherited Paint then runs with them. The mouse methods and the handlers hung on child
 * controls meet in pressed and released, which ask ChangeZustand for a state.
 */
#include "controls/panels/vqpaintbtnpanel.h"

#include "platform/widgets/label.h"
#include "platform/widgets/static_text.h"

namespace {
// The marker of a fill colour that leaves the inside unfilled.
constexpr TColor kNoFill = 0x123456;

// Relies on the order of the enum: values 13 to 16 form one run, and ePaintBtnVirtZeileRechts (19)
// stands apart behind two text patterns.
bool virtualPattern(enumPaintBtnPanelMuster muster) {
  return (muster >= ePaintBtnVirtGruppe0Rechts && muster <= ePaintBtnVirtKapitelRechtsAuf) ||
         muster == ePaintBtnVirtZeileRechts;
}
}  // namespace

TvqPaintBtnPanel::TvqPaintBtnPanel(TComponent* AOwner) : TvqPaintPanel(AOwner) {
  SetBevelInner(bvNone);
  SetBevelOuter(bvNone);
}

void TvqPaintBtnPanel::SetBtnMuster(enumPaintBtnPanelMuster muster) {
  btnMuster_ = muster;
  SetDoubleBuffered(true);
  Invalidate();
}

void TvqPaintBtnPanel::takeLook(const TPaintBtnPanelLook& look) {
  SpezialRahmenfarbeNutzen = look.FuellFarbe != 0 || look.RahmenFarbe != 0 || look.Rahmenbreite != 0;
  // A look without a frame gives -1 whatever its width; a frame of width 0 stays 0.
  SpezialRahmenBreite = look.Rahmen ? look.Rahmenbreite : -1;
  SpezialRahmenfarbe = look.RahmenFarbe;
  SpezialUntergrundfarbe = look.SelfFarbe;
  SpezialFuellfarbe = look.Fuellung ? look.FuellFarbe : kNoFill;
  if (zustand_ == ePaintBtnNormal) RundungOhneRahmen = !Rundung;
  if (zustand_ == ePaintBtnHot && (btnMuster_ == ePaintBtnKapitelRechtsZu || btnMuster_ == ePaintBtnKapitelRechtsAuf))
    RundungOhneRahmen = false;

  if (!look.Style) SetStyleElements(StyleElements() & ~TStyleElements(seClient));
  // Anything below 1 counts as no colour of its own, so the parent's fill colour or else its plain
  // colour is taken.
  if (look.SelfFarbe < 1) {
    auto* parent = dynamic_cast<TvqPaintPanel*>(Parent());
    if (parent && parent->SpezialFuellfarbe > 0) {
      SetColor(parent->SpezialFuellfarbe);
      const bool rounded = look.Muster == ePaintPSeitenAbgerundet || look.Muster == ePaintPSeitenHellHellAbgerundet ||
                           (zustand_ == ePaintBtnNormal && look.Muster == ePaintPSeitenAbgerundetHellHell);
      // With a rounded pattern the background setting stays 0 instead of taking the parent's fill.
      if (SpezialUntergrundfarbe == 0 && !rounded) SpezialUntergrundfarbe = parent->SpezialFuellfarbe;
    } else if (Parent()) {
      SetColor(Parent()->Color());
    }
  } else {
    SetColor(look.SelfFarbe);
  }
  if (look.Style) SetStyleElements(StyleElements() | seClient);

  OhneFontcolor = true;
  if (!(StyleElements() & seFont) && virtualPattern(btnMuster_)) Font()->SetStyle(Font()->Style() | fsBold);
}

void TvqPaintBtnPanel::Paint() {
  if (btnMuster_ == ePaintBtnNone) {
    TvqPaintPanel::Paint();
    return;
  }
  // The disabled state and the rounding hold for this painting alone, so both are put back
  // afterwards; the other settings takeLook writes stay.
  const enumPaintBtnPanelZustand remembered = zustand_;
  const bool rundungOhneRahmen = RundungOhneRahmen;
  if (!Enabled()) zustand_ = ePaintBtnDisabled;
  takeLook(Looks[zustand_]);
  TvqPaintPanel::Paint();
  RundungOhneRahmen = rundungOhneRahmen;
  zustand_ = remembered;
}

// ---- Mouse

void TvqPaintBtnPanel::pressed() { ChangeZustand(ePaintBtnPressed, false); }

void TvqPaintBtnPanel::released(const TControl* source, int x, int y) {
  // Inside the panel's rectangle, edges included.
  const QPoint at = ScreenToClient(source->ClientToScreen(QPoint(x, y)));
  // With a width of 80, x = 80 still counts as inside.
  const bool inside = at.x() >= 0 && at.y() >= 0 && at.x() <= Width() && at.y() <= Height();
  ChangeZustand(inside ? ePaintBtnHot : ePaintBtnNormal, false);
}

void TvqPaintBtnPanel::MouseEnter() {
  ChangeZustand(ePaintBtnHot, false);
  TvqPaintPanel::MouseEnter();
}

void TvqPaintBtnPanel::MouseLeave() {
  ChangeZustand(ePaintBtnNormal, false);
  TvqPaintPanel::MouseLeave();
}

void TvqPaintBtnPanel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  pressed();
  TvqPaintPanel::MouseDown(button, shift, x, y);
}

void TvqPaintBtnPanel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  released(this, x, y);
  TvqPaintPanel::MouseUp(button, shift, x, y);
}

void TvqPaintBtnPanel::SetElementMouseFktGleichMouseFkt() {
  for (TControl* child : controls()) {
    if (!dynamic_cast<TPanel*>(child) && !dynamic_cast<TLabel*>(child) && !dynamic_cast<TStaticText*>(child)) continue;
    // Replaces the child's own handlers, and reaches just the children present at this call.
    child->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { pressed(); };
    child->OnMouseUp = [this, child](TObject*, TMouseButton, TShiftState, int x, int y) { released(child, x, y); };
  }
}
