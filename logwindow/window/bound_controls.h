#pragma once
// The controls of the log window whose state its model decides, found in
// the form by their names, and the showing of the model's state in them:
// texts, pictures, visibility, Tags, timers, menu checks and the tab order.

#include <QHash>
#include <QScopedValueRollback>
#include <QString>
#include <array>
#include <optional>

#include "logwindow/model/log_controls.h"

class TComponent;
class TEdit;
class TImage;
class TWinControl;

namespace qy {

class ContestLogModel;

class BoundControls {
 public:
  // Finds each control of the model in form; the model takes the design's
  // caption (or text) and Tag of the controls it has none for.
  void bind(const TComponent& form, ContestLogModel& model);

  // The control, or null when the form has none of that name.
  TComponent* operator[](Control k) const { return controls_[controlIndex(k)]; }

  // The text an edit hands the model: an entry edit its value, in which a
  // zero it shows slashed ("Ø") is the digit 0; the model's texts go back
  // into it the same way. Every call and report thus reaches the model,
  // and through it the log, with the digit.
  static QString handedOver(TEdit& edit);

  // Shows the model's state in the controls and puts them in its tab order.
  void show(ContestLogModel& model);

  // Marks the time the window shows the model while it lives, so that the
  // controls' change events meanwhile are not taken for typing.
  [[nodiscard]] QScopedValueRollback<bool> showingModel() { return QScopedValueRollback<bool>(showing_, true); }
  bool showing() const { return showing_; }

  // A control the model asked to focus; focused once the model is shown.
  void requestFocus(Control k) { focusRequest_ = k; }
  // The control asked for since the last call, or null.
  TWinControl* takeFocusRequest();

 private:
  std::array<TComponent*, controlCount> controls_{};
  bool showing_ = false;
  std::optional<Control> focusRequest_;
  // The picture each image shows, by its name in the picture store.
  QHash<TImage*, QString> pictures_;
};

}  // namespace qy
