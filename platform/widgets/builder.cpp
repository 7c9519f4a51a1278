/*
 * Names, parents, sizes, captions and aligns a control in one call, skipping an empty name or
 * caption, a null parent and alNone.
 */
#include "platform/widgets/builder.h"

namespace qy {

void placeControl(TControl* control, const QString& name, TWinControl* parent, const QRect& bounds,
                  TAlign align, const QString& caption) {
  if (!name.isEmpty()) control->SetName(name);
  if (parent) control->SetParent(parent);
  // A width or height of 0 or less keeps the control's current one.
  control->SetBounds(bounds.left(), bounds.top(), bounds.width() > 0 ? bounds.width() : control->Width(),
                     bounds.height() > 0 ? bounds.height() : control->Height());
  if (!caption.isEmpty()) control->SetCaption(caption);
  if (align != alNone) control->SetAlign(align);
}

}  // namespace qy
