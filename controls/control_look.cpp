/*
 * Supplies the default look of menu items: measuring leaves width and height as they came in, and
 * drawing fills the rectangle before the caption goes over it.
 */
#include "controls/control_look.h"

#include "platform/widgets/graphics.h"
#include "platform/widgets/menus.h"

namespace qy {

void ControlLook::measureMenuItem(TObject*, TCanvas*, int&, int&, TvqForm*) const {}

void ControlLook::drawMenuItem(TObject* sender, TCanvas* canvas, const QRect& rect, bool selected, TvqForm*) const {
  auto* item = dynamic_cast<TMenuItem*>(sender);
  canvas->Brush()->SetColor(selected ? clHighlight : clMenu);
  canvas->Font()->SetColor(selected ? clHighlightText : clMenuText);
  canvas->FillRect(rect);
  // A sender of another type gets the background without a caption.
  if (item) canvas->TextOut(rect.left() + 8, rect.top() + 2, item->Caption());
}

}  // namespace qy
