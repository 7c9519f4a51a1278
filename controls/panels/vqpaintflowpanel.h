#pragma once
// TvqPaintFlowPanel: a flow panel with a pattern that measures what its
// controls need: the width of one row (getMaxWidth), the width of two rows
// (getHalbeBreite), the number of rows they take (AnzahlZeilen), and that
// shrinks to its content (SetWidthOrMargins for the right group of a
// page-switch panel). Borders and bevels are off; its height follows its
// rows (AutoSize).

#include <cstdint>

#include "controls/vqpainttype.h"
#include "platform/widgets/flow_panel.h"

class TvqPaintFlowPanel : public TFlowPanel {
 public:
  explicit TvqPaintFlowPanel(TComponent* AOwner);

  enumPaintPanelMuster Muster() const { return muster_; }
  // Stores the pattern, buffers the painting and repaints.
  void SetMuster(enumPaintPanelMuster muster);
  void SetThemaMusterID(enumThemaMusterID id) { themaMusterID_ = id; }
  enumThemaMusterID GetThemaMusterID() const { return themaMusterID_; }

  // Height 0: the auto size brings the panel back to its rows' height.
  void SetAutoHeight();
  // The width the visible controls need on one row: their widths, the
  // margins of those aligned with margins and an alignment, and, when
  // that is above 0, sicherheitsabstand.
  int getMaxWidth() const;
  // The number of rows the visible controls take (different tops), at
  // most 3; 0 when none is visible.
  int AnzahlZeilen() const;
  // The width in which the visible controls take at most two rows: the
  // wider of their two halves (as getMaxWidth counts) with
  // sicherheitsabstand; the one-row width for a single control, 0 for
  // none.
  int getHalbeBreite() const;
  // The width a row needs for the widest of its wichtig buttons alone,
  // shown or not (as getMaxWidth counts); 0 when it has none.
  int getWichtigBreite() const;
  // Fits the buttons to the panel; they need nothing here.
  void AnpassungBtns() {}
  // Paints at once, then OnZeichneNeu.
  void ZeichneNeu();
  // Width w; for the right group (pos 2) the panel then shrinks to its
  // controls' widths plus 10 when it is wider, keeping its right edge.
  void SetWidthOrMargins(int w, std::uint8_t pos);

  int sicherheitsabstand = 0;  // pixels added to a measured width
  TNotifyEvent OnZeichneNeu;

 private:
  // The width a visible control takes in a measured row.
  static int measuredWidth(const TControl* control);

  enumPaintPanelMuster muster_ = ePaintPNone;
  enumThemaMusterID themaMusterID_ = eThemaMusterIDNone;
};
