#pragma once
// What the page-switch panel, the date field and the calendar use of the
// layout object and the layout settings: the layout's background colour,
// the general look of popup-menu items, the restyling of a button for the
// newer layout and the named pictures of a button. The layout folder sits
// above the controls and installs its implementation at start-up; until
// then, and in tests of the controls, the defaults below answer.

#include <QRect>
#include <QString>

#include "platform/hook.h"
#include "platform/widgets/colors.h"

class TCanvas;
class TControl;
class TObject;
class TvqBitBtn;
class TvqForm;

namespace qy {

class ControlLook {
 public:
  virtual ~ControlLook() = default;
  // The layout's background colour. Default: the settings' default blue.
  virtual TColor background() const { return 0xCF9F7F; }
  // Measures and draws an owner-drawn item (sender, a menu item) of a
  // control's popup menu for the scaling form f. Default: the size the
  // menu gave, and the caption on the menu's colour (the selected item in
  // the highlight colours).
  virtual void measureMenuItem(TObject* sender, TCanvas* canvas, int& width, int& height, TvqForm* f) const;
  virtual void drawMenuItem(TObject* sender, TCanvas* canvas, const QRect& rect, bool selected, TvqForm* f) const;
  // Gives a button the picture or symbol of its newer-layout kind for the
  // scaling form f. Default: nothing.
  virtual void restyleButton(TvqBitBtn* /*button*/, TvqForm* /*f*/) const {}
  // Gives a button the host's named pictures: name for its normal state,
  // at the size in design units. Default: nothing.
  virtual void setButtonImages(TControl* /*button*/, const QString& /*name*/, int /*size*/) const {}
};

}  // namespace qy
