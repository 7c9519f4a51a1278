#pragma once
// Tool bars: a row of tool buttons from the left, in the order they were
// put on the bar, each ButtonWidth x ButtonHeight (separators 8 wide). A
// button shows its picture from the bar's Images and, with ShowCaptions,
// its caption below. A click fires OnClick; a tbsCheck button toggles Down
// first; a button with a DropdownMenu opens it below itself (a tbsDropDown
// button only from its arrow at the right).

#include "platform/widgets/custom_control.h"

class TImageList;
class TPopupMenu;
class TToolBar;

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

class TToolButton : public TGraphicControl {
 public:
  explicit TToolButton(TComponent* AOwner);

  TToolBar* ToolBar() const;
  TToolButtonStyle Style() const { return style_; }
  void SetStyle(TToolButtonStyle style);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);
  bool Down() const { return down_; }
  void SetDown(bool down);
  TPopupMenu* DropdownMenu() const { return dropdownMenu_; }
  void SetDropdownMenu(TPopupMenu* menu);

  void Click() override;
  void SetParent(TWinControl* parent) override;

 protected:
  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  void openMenu();

  TToolButtonStyle style_ = tbsButton;
  int imageIndex_ = -1;
  bool down_ = false;
  bool hot_ = false;
  bool pressed_ = false;
  bool arrowPressed_ = false;
  TPopupMenu* dropdownMenu_ = nullptr;
};

class TToolBar : public TCustomControl {
 public:
  explicit TToolBar(TComponent* AOwner);

  int ButtonWidth() const { return buttonWidth_; }
  void SetButtonWidth(int width);
  int ButtonHeight() const { return buttonHeight_; }
  void SetButtonHeight(int height);
  TImageList* Images() const { return images_; }
  void SetImages(TImageList* images);
  bool ShowCaptions() const { return showCaptions_; }
  void SetShowCaptions(bool show);

  // Places the buttons again (a button that was added or changed its style
  // asks for it).
  void ArrangeButtons();

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void AlignControls(TControl* AControl = nullptr) override;

 private:
  int buttonWidth_ = 23;
  int buttonHeight_ = 22;
  TImageList* images_ = nullptr;
  bool showCaptions_ = false;
};
