#pragma once
// The settings object hands a list window the data control (grid or list)
// of its list panel. The list panel belongs to a later folder, which
// answers through this interface once it has started.

class TWinControl;

namespace qy {

class ListPanelControls {
 public:
  virtual ~ListPanelControls() = default;
  // The data control that the list panel brow shows; nullptr for anything
  // that is no list panel, and while nothing answers.
  virtual TWinControl* dataControl(TWinControl* brow) const {
    (void)brow;
    return nullptr;
  }
};

}  // namespace qy
