#include "layout/layout_layer.h"

#include "controls/control_look.h"
#include "controls/panels/vqbrow.h"
#include "layout/vqlayout.h"
#include "settings/list_panel_controls.h"
#include "settings/setups.h"

namespace qy {
namespace {

// The layout object's answers to the controls that ask for the layout's
// colour, menu look, button restyling and button pictures.
class LayoutControlLook : public ControlLook {
 public:
  TColor background() const override { return oSetups->HintergrundColor_gc(false); }
  void measureMenuItem(TObject* sender, TCanvas* canvas, int& width, int& height, TvqForm* f) const override {
    oLayout->menuItems().GlobPopupMeasureItemallg(sender, canvas, width, height, f);
  }
  void drawMenuItem(TObject* sender, TCanvas* canvas, const QRect& rect, bool selected, TvqForm* f) const override {
    oLayout->menuItems().GlobPopupDrawItemallg(sender, canvas, rect, selected, f, false);
  }
  void restyleButton(TvqBitBtn* button, TvqForm* f) const override { oLayout->AnpassungEinButtonQy5(button, false, f); }
  void setButtonImages(TControl* button, const QString& name, int size) const override {
    oLayout->titlePictures().SetBtnImagesUndName(button, name, size, QString(), QString(), QString(), QString());
  }
};

LayoutControlLook controlLook;

// The data control of a list panel, for the settings object.
class PanelDataControls : public ListPanelControls {
 public:
  TWinControl* dataControl(TWinControl* brow) const override {
    auto* panel = dynamic_cast<TvqBrow*>(brow);
    return panel ? panel->GetDBControl() : nullptr;
  }
};

PanelDataControls panelDataControls;

}  // namespace

using namespace services;

const ServiceLayer layoutLayer{"layout",
                               {owned<ToLayout>(oLayout), hookedOwned<LayoutAccess>(oLayout),
                                hooked<ControlLook>(&controlLook), hooked<ListPanelControls>(&panelDataControls)}};
}  // namespace qy
