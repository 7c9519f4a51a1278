#include "platform/input/adapter/toolkit_modals.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include "platform/input/adapter/input_runs.h"

namespace qy {

struct ToolkitModals::Modal {
  // The window, and the object it was, to tell it once it is gone.
  QPointer<QWidget> window;
  const QObject* object = nullptr;
  // The window active when it showed: it takes the keyboard back.
  QPointer<QWidget> opener;
  bool answered = false;
  std::unique_ptr<InputRun> run;
  QMetaObject::Connection finished, destroyed;
};

ToolkitModals::ToolkitModals() = default;

ToolkitModals::~ToolkitModals() {
  while (!modals_.empty()) end(modals_.begin());
}

void ToolkitModals::shown(QWidget* window, bool ownRun) {
  if (ownRun || !window->isModal()) return;
  for (const Modal& m : modals_)
    if (m.object == window) return;
  Modal& m = modals_.emplace_back();
  m.window = window;
  m.object = window;
  QWidget* active = QApplication::activeWindow();
  m.opener = active != window ? active : nullptr;
  // Answered once the toolkit has its answer: the input after it belongs
  // to the window beneath.
  bool* answered = &m.answered;
  auto* dialog = qobject_cast<QDialog*>(window);
  if (dialog) m.finished = QObject::connect(dialog, &QDialog::finished, [answered] { *answered = true; });
  m.run = std::make_unique<InputRun>(InputRun::Form{
      .window = window,
      .answered = [answered] { return *answered; },
      .endUnanswered = [dialog = QPointer<QDialog>(dialog)] {
        if (dialog) dialog->reject();
      }});
  m.destroyed = QObject::connect(window, &QObject::destroyed, [this, window] {
    for (auto it = modals_.begin(); it != modals_.end(); ++it)
      if (it->object == window) return end(it);
  });
  // It takes the input from the moment it shows painted, once the
  // toolkit's showing is over.
  QTimer::singleShot(0, window, [this, window] {
    for (Modal& shownOne : modals_)
      if (shownOne.object == window && window->isVisible()) shownOne.run->formTakesInput();
  });
}

void ToolkitModals::hidden(QWidget* window) {
  for (auto it = modals_.begin(); it != modals_.end(); ++it)
    if (it->object == window) return end(it);
}

void ToolkitModals::end(std::list<Modal>::iterator modal) {
  QObject::disconnect(modal->finished);
  QObject::disconnect(modal->destroyed);
  const QPointer<QWidget> opener = modal->opener;
  modals_.erase(modal);
  // The window that opened it takes the keyboard at once, so that the
  // keys typed next reach the program.
  handKeyboardTo(opener);
}

}  // namespace qy
