#pragma once
// A label: text on the parent's background. With AutoSize (the default) it
// takes the size of its text; with WordWrap as well it keeps its width and
// takes the height of the wrapped text. "&" marks the next character as the
// accelerator and "&&" stands for "&" while ShowAccelChar is on. Line
// breaks may be CR LF, CR or LF. FocusControl names the control the label
// is the caption of.

#include <QSize>

#include "platform/widgets/component_ref.h"
#include "platform/widgets/panel.h"

enum TTextLayout { tlTop, tlCenter, tlBottom };

class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* AOwner);

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout layout);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool show);
  TWinControl* FocusControl() const { return focusControl_.get(); }
  void SetFocusControl(TWinControl* control) { focusControl_.reset(control); }

 protected:
  void Paint() override;
  void CaptionChanged() override;
  QSize AutoSizeExtent() const override;
  bool AutoSizesHeightOnly() const override { return wordWrap_; }

 private:
  int textFlags() const;
  QString displayText() const;
  void layoutChanged();

  TAlignment alignment_ = taLeftJustify;
  TTextLayout layout_ = tlTop;
  bool wordWrap_ = false;
  bool transparent_ = false;
  bool showAccelChar_ = true;
  qy::ComponentRef<TWinControl> focusControl_;
};
