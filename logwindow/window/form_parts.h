#pragma once
// The plain parts the log window's design is built from: a panel that
// takes its parent's colour without bevel or shadow, and a button that the
// tab key passes by.

#include "controls/buttons/vqbitbtn.h"
#include "controls/panels/vqpanel.h"
#include "platform/widgets/builder.h"

namespace qy {

inline TvqPanel* formPanel(TComponent* owner, const QString& name, TWinControl* parent, const QRect& r,
                           TAlign align) {
  auto* p = build<TvqPanel>(owner, name, parent, r, align);
  p->SetBevelOuter(bvNone);
  p->SetParentColor(true);
  p->SetShadow(false);
  return p;
}

inline TvqBitBtn* formKnopf(TComponent* owner, const QString& name, TWinControl* parent, const QRect& r,
                            TAlign align, const QString& caption) {
  auto* b = build<TvqBitBtn>(owner, name, parent, r, align, caption);
  b->SetTabStop(false);
  return b;
}

}  // namespace qy
