#pragma once
// The window of a form (for the layer's own .cpp files): it keeps the Qt
// side of the form's state and hands showing, closing, activation and
// posted messages to the form.

#include <QPointer>
#include <memory>

#include "platform/input/adapter/input_runs.h"
#include "platform/widgets/form.h"
#include "platform/widgets/widget_bridge.h"

namespace qy {

class ModalRun;

class FormWidget : public Bridge<QWidget> {
 public:
  FormWidget() : Bridge<QWidget>(PaintsOnCanvas) {}

  // nullptr until the form is constructed.
  TForm* form() const { return dynamic_cast<TForm*>(control()); }

  // The form's modal run while it shows modally.
  ModalRun* modalRun = nullptr;
  // Shown with ShowBlockingOthers, and the modal form shown over it, which
  // leaves it usable.
  bool blocksOthers = false;
  // The input while it blocks the others: the keys for the window
  // beneath.
  std::unique_ptr<InputRun> inputWhileBlocking;
  QPointer<QWidget> modalOver;
  // A window (a form or a dialog of the toolkit) shows modally over this
  // one while it blocks the others.
  void modalShowsOver(QWidget* window);
  // The active control set before the form shows.
  QPointer<QWidget> activeControl;
  // The control that got OnEnter last, and a count of focus changes that
  // lets a walk of OnExit / OnEnter see that a handler moved the focus.
  QPointer<QWidget> entered;
  int focusChanges = 0;
  // The control the last walk leads to. The focus coming to it again while
  // that walk still runs (its window activated anew from an OnExit that
  // showed a modal form) starts no second walk.
  QPointer<QWidget> focusing;

  void setVisible(bool visible) override;

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
};

}  // namespace qy
