#pragma once
// Panels and group boxes: containers for other controls.

#include "platform/widgets/custom_control.h"

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// A panel: a coloured area with optional bevels and a centred caption.
// Its aligned children share the inside of its border and bevels. The
// bevels are lit in the button highlight and shaded in the button shadow
// colour, unless a descendant gives colours of its own.
class TPanel : public TCustomControl {
 public:
  explicit TPanel(TComponent* AOwner);

  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut bevel);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut bevel);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int width);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width);
  // bsSingle: a one-pixel frame in the window frame colour around the
  // bevels.
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);
  bool ShowCaption() const { return showCaption_; }
  void SetShowCaption(bool show);
  // Off: the panel fills itself with its Color (it always does here).
  bool ParentBackground() const { return parentBackground_; }
  void SetParentBackground(bool on) { parentBackground_ = on; }

 protected:
  void Paint() override;
  QRect AlignClientRect() const override;
  virtual TColor BevelHighlight() const { return clBtnHighlight; }
  virtual TColor BevelShadow() const { return clBtnShadow; }

 private:
  void bordersChanged();

  TBevelCut bevelOuter_ = bvRaised;
  TBevelCut bevelInner_ = bvNone;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
  TBorderStyle borderStyle_ = bsNone;
  bool showCaption_ = true;
  bool parentBackground_ = true;
};

// A group box: a frame with a caption around its children.
class TGroupBox : public TCustomControl {
 public:
  explicit TGroupBox(TComponent* AOwner);

 protected:
  void Paint() override;
  QRect AlignClientRect() const override;
};
