// The log window's controls bound to its model's control states.

#include "logwindow/window/bound_controls.h"

#include "controls/edits/vqedit.h"
#include "controls/pictures/pictures.h"
#include "logwindow/model/contest_log_model.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/image.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/timer.h"

namespace qy {

namespace {

// The model's text into an edit: an entry edit takes it as its value, so
// that it shows a zero slashed where it is set to.
void putIn(TEdit& edit, const QString& text) {
  // SetValue has to mirror the GetValue in handedOver; otherwise show would find a difference in
  // an edit it had just written.
  if (auto* entry = dynamic_cast<TvqEdit*>(&edit))
    entry->SetValue(text);
  else
    edit.SetText(text);
}

}  // namespace

QString BoundControls::handedOver(TEdit& edit) {
  QString value = edit.Text();
  if (auto* entry = dynamic_cast<TvqEdit*>(&edit)) entry->GetValue(value);
  return value;
}

// One index serves controlNames, controls_ and the Control enumeration, so their orders must
// agree. A name the form lacks leaves a null entry, which show passes over.
void BoundControls::bind(const TComponent& form, ContestLogModel& model) {
  for (std::size_t i = 0; i < controlCount; ++i) {
    TComponent* comp = form.FindComponent(controlNames[i].toString());
    if (!comp) continue;
    controls_[i] = comp;
    ControlState& s = model.c(static_cast<Control>(i));
    // A Tag of 0 in the model means it has none yet. This comes before the text check, whose
    // continue would skip it.
    if (s.tag == 0) s.tag = comp->Tag();
    if (!s.text.isEmpty()) continue;
    // Edits are tested first because they are TControls too and would otherwise hand over their
    // caption.
    if (auto* edit = dynamic_cast<TEdit*>(comp))
      s.text = handedOver(*edit);
    else if (auto* control = dynamic_cast<TControl*>(comp))
      s.text = control->Caption();
  }
}

void BoundControls::show(ContestLogModel& model) {
  for (std::size_t i = 0; i < controlCount; ++i) {
    TComponent* comp = controls_[i];
    if (!comp) continue;
    const ControlState& s = model.controls()[i];
    // Timers and menu items leave the loop early: of their state, only enabled or checked is
    // shown.
    if (auto* timer = dynamic_cast<TTimer*>(comp)) {
      if (timer->Enabled() != s.enabled) timer->SetEnabled(s.enabled);
      continue;
    }
    if (auto* item = dynamic_cast<TMenuItem*>(comp)) {
      item->SetChecked(s.checked);
      continue;
    }
    auto* control = dynamic_cast<TControl*>(comp);
    if (!control) continue;
    if (auto* edit = dynamic_cast<TEdit*>(control)) {
      // Compares the handed-over value, not the displayed text: an edit showing "DLØAB" hands over
      // "DL0AB", equals the model and is left alone.
      if (handedOver(*edit) != s.text) putIn(*edit, s.text);
    } else if (auto* image = dynamic_cast<TImage*>(control)) {
      // The name last shown is remembered per image, so a picture is fetched from the store only
      // when its name changes.
      if (pictures_.value(image) != s.text) {
        pictures_.insert(image, s.text);
        image->SetPicture(storePicture(s.text));
      }
    } else if (control->Caption() != s.text) {
      control->SetCaption(s.text);
    }
    if (control->Visible() != s.visible) control->SetVisible(s.visible);
    control->SetTag(s.tag);
  }
  const QList<Control>& order = model.focus().tabOrder();
  // A control that is missing or cannot take focus still uses up its position: if entry 2 is
  // missing, entry 3 keeps tab order 3.
  for (int i = 0; i < order.size(); ++i)
    if (auto* w = dynamic_cast<TWinControl*>((*this)[order[i]]); w && w->TabOrder() != i) w->SetTabOrder(i);
}

TWinControl* BoundControls::takeFocusRequest() {
  if (!focusRequest_) return nullptr;
  auto* target = dynamic_cast<TWinControl*>((*this)[*focusRequest_]);
  // The request is cleared even when its control was not found, so each request is answered at
  // most once.
  focusRequest_.reset();
  return target;
}

}  // namespace qy
