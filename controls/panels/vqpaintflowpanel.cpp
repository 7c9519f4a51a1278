/*
 * Measures the controls and fits the panel's width to them. The width measures add
 * sicherheitsabstand, so a caller sets it before asking. AnzahlZeilen reads the tops the controls
 * have now, so its answer is only as current as their last layout.
 */
#include "controls/panels/vqpaintflowpanel.h"

#include <QSet>
#include <algorithm>

#include "controls/buttons/vqbitbtn.h"

TvqPaintFlowPanel::TvqPaintFlowPanel(TComponent* AOwner) : TFlowPanel(AOwner) {
  SetBevelInner(bvNone);
  SetBevelOuter(bvNone);
  SetAutoSize(true);
}

void TvqPaintFlowPanel::SetMuster(enumPaintPanelMuster muster) {
  muster_ = muster;
  SetDoubleBuffered(true);
  Invalidate();
}

void TvqPaintFlowPanel::SetAutoHeight() { SetHeight(0); }

int TvqPaintFlowPanel::measuredWidth(const TControl* control) {
  int width = control->Width();
  // A control 80 wide with side margins of 3 counts 86, but 80 when it has no alignment.
  if (control->AlignWithMargins() && control->Align() != alNone)
    width += control->Margins().left() + control->Margins().right();
  return width;
}

int TvqPaintFlowPanel::getMaxWidth() const {
  int sum = 0;
  for (const TControl* control : controls())
    if (control->Visible()) sum += measuredWidth(control);
  // Nothing to show stays 0, so an empty group claims no extra room.
  return sum > 0 ? sum + sicherheitsabstand : sum;
}

int TvqPaintFlowPanel::AnzahlZeilen() const {
  QSet<int> tops;
  for (const TControl* control : controls())
    if (control->Visible()) tops.insert(control->Top());
  return std::min(3, static_cast<int>(tops.size()));
}

int TvqPaintFlowPanel::getHalbeBreite() const {
  QList<const TControl*> shown;
  for (const TControl* control : controls())
    if (control->Visible()) shown << control;
  if (shown.size() < 2) return getMaxWidth();
  int first = 0, second = 0;
  // The first half takes the odd control: widths 50, 60, 70, 80, 90 split into 180 and 170, so 180
  // counts.
  for (qsizetype i = 0; i < shown.size(); ++i) (2 * i < shown.size() ? first : second) += measuredWidth(shown[i]);
  return std::max(first, second) + sicherheitsabstand;
}

int TvqPaintFlowPanel::getWichtigBreite() const {
  int widest = 0;
  for (const TControl* control : controls())
    if (const auto* button = dynamic_cast<const TvqBitBtn*>(control); button && button->wichtig)
      widest = std::max(widest, measuredWidth(control));
  return widest > 0 ? widest + sicherheitsabstand : 0;
}

void TvqPaintFlowPanel::ZeichneNeu() {
  Repaint();
  if (OnZeichneNeu) OnZeichneNeu(this);
}

void TvqPaintFlowPanel::SetWidthOrMargins(int w, std::uint8_t pos) {
  SetWidth(std::max(0, w));
  if (pos != 2) return;
  int sum = 0;
  for (const TControl* control : controls()) {
    if (!control->Visible()) continue;
    sum += control->Width();
    // Margins count here for buttons alone, whatever their alignment, unlike in measuredWidth.
    if (dynamic_cast<const TvqBitBtn*>(control) && control->AlignWithMargins())
      sum += control->Margins().left() + control->Margins().right();
  }
  if (sum + 10 >= Width()) return;
  // With left 100, width 300 and a sum of 190, the panel becomes 200 wide at left 200; the right
  // edge stays at 400.
  const int narrower = sum + 10;
  SetBounds(Left() + Width() - narrower, Top(), narrower, Height());
  Realign();
}
