#pragma once
// The compact builder of forms: one call makes a control with its owner and
// sets name, parent, bounds, caption and alignment, in the order the
// toolkit's form loader sets them (parent before bounds, so that anchors
// and alignment see the parent; caption after, so that an auto-sized
// control fits the parent's font; alignment last).
//
//   auto* ok = qy::build<TButton>(this, "btnOk", Panel2, {10, 25, 75, 25}, "OK");
//   auto* top = qy::build<TPanel>(this, "panelTop", this, {0, 0, 0, 40}, alTop);
//   auto* call = qy::build<TEdit>(this, "eCall", top, {80, 8, 120, 0});
//
// Bounds are left, top, width, height; a width or height of 0 keeps the
// control's default. An edit's caption is its text.

#include <QRect>
#include <QString>

#include "platform/widgets/control.h"

namespace qy {

void placeControl(TControl* control, const QString& name, TWinControl* parent, const QRect& bounds,
                  TAlign align, const QString& caption);

template <class C>
C* build(TComponent* owner, const QString& name, TWinControl* parent, const QRect& bounds = QRect(),
         const QString& caption = QString()) {
  auto* control = new C(owner);
  placeControl(control, name, parent, bounds, alNone, caption);
  return control;
}

template <class C>
C* build(TComponent* owner, const QString& name, TWinControl* parent, const QRect& bounds, TAlign align,
         const QString& caption = QString()) {
  auto* control = new C(owner);
  placeControl(control, name, parent, bounds, align, caption);
  return control;
}

}  // namespace qy
