/*
 * Connects two window buttons to the call and prefix updates, handing each update its button as an
 * UpdateButton.
 */
#include "mainwindow/windows/update_buttons_binding.h"

#include "mainwindow/update/update_buttons.h"
#include "platform/widgets/control.h"

namespace qy {
namespace {

// The update's button: a control of the window layer.
class LayerButton : public UpdateButton {
 public:
  explicit LayerButton(TControl* control) : control_(control) {}
  void setCaption(const QString& caption) override { control_->SetCaption(caption); }

 private:
  TControl* control_;
};

}  // namespace

// Both pointers are dereferenced at once, so neither may be null.
void bindUpdateButtons(TControl* callButton, TControl* prefixButton) {
  callButton->OnClick = [callButton](TObject*) {
    // Exists only during this click, so the update must not keep a reference.
    LayerButton button(callButton);
    runCallUpdate(button);
  };
  prefixButton->OnClick = [prefixButton](TObject*) {
    LayerButton button(prefixButton);
    runPrefixUpdate(button);
  };
}

}  // namespace qy
