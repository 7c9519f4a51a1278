#pragma once
// TvqPaintScrollBox: a scroll box with a pattern that tells its handlers
// when it scrolled (OnScrollVert, OnScrollHorz, with the box as sender).
// The wheel only repaints it; it scrolls as any scroll box does.

#include "controls/vqpainttype.h"
#include "platform/widgets/scroll_box.h"

class TvqPaintScrollBox : public TScrollBox {
 public:
  explicit TvqPaintScrollBox(TComponent* AOwner) : TScrollBox(AOwner) {}

  enumPaintPanelMuster Muster() const { return muster_; }
  // Stores the pattern, buffers the painting and repaints.
  void SetMuster(enumPaintPanelMuster muster);
  void SetThemaMusterID(enumThemaMusterID id) { themaMusterID_ = id; }
  enumThemaMusterID GetThemaMusterID() const { return themaMusterID_; }

  TNotifyEvent OnScrollVert;
  TNotifyEvent OnScrollHorz;

 protected:
  void Scrolled(TScrollBarKind kind) override;
  bool MouseWheel(TShiftState shift, int delta, QPoint mousePos) override;

 private:
  enumPaintPanelMuster muster_ = ePaintPNone;
  enumThemaMusterID themaMusterID_ = eThemaMusterIDNone;
};
