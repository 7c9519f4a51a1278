#include "platform/widgets/frame_metrics.h"

#include "platform/widgets/form.h"

namespace qy {

int captionBarHeight(const TForm* form) { return mulDiv(23, form->PixelsPerInch(), 96); }

int frameBorderHeight(const TForm* form) {
  return mulDiv(form->Sizeable() ? 4 : 3, form->PixelsPerInch(), 96);
}

}  // namespace qy
