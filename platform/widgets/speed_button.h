#pragma once
// A speed button: a button without focus that clicks when the mouse is
// released over it. Flat buttons show their edge only while the pointer is
// over them or they are down. With a GroupIndex the button stays down when
// clicked and the other buttons of its group with that index (same parent)
// come up; AllowAllUp lets a click bring the down button of a group up.
// Transparent buttons leave the parent's background showing. A glyph is
// drawn in the middle of the face (left of a caption), its transparent
// colour (the lower-left pixel's) left out; greyed while disabled.

#include <QImage>

#include "platform/widgets/custom_control.h"
#include "platform/widgets/image_list.h"

class TSpeedButton : public TGraphicControl {
 public:
  explicit TSpeedButton(TComponent* AOwner);

  bool Flat() const { return flat_; }
  void SetFlat(bool flat);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  bool Down() const { return down_; }
  void SetDown(bool down);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int index) { groupIndex_ = index; }
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool allow) { allowAllUp_ = allow; }
  // The pointer is over the button.
  bool MouseInControl() const { return mouseInControl_; }
  // The image list of named pictures and the picture names of its states.
  TImageList* NamedImages() const { return namedImages_; }
  void SetNamedImages(TImageList* list) { namedImages_ = list; }
  const TImageNames& ImageNames() const { return imageNames_; }
  void SetImageNames(const TImageNames& names) { imageNames_ = names; }

  // The picture shown on the face; a null image shows none.
  const QImage& Glyph() const { return glyph_; }
  void SetGlyph(const QImage& picture);

  // Group buttons go down (or up, with AllowAllUp); then OnClick.
  void Click() override;

 protected:
  // The face: the edge (raised, or sunken while down; a flat button only
  // while the pointer is over it or it is down) and the centred caption.
  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void EnabledChanged() override { Invalidate(); }

 private:
  bool flat_ = false;
  bool transparent_ = false;
  bool down_ = false;
  bool allowAllUp_ = false;
  int groupIndex_ = 0;
  bool mouseInControl_ = false;
  TImageList* namedImages_ = nullptr;
  TImageNames imageNames_;
  QImage glyph_;
};
