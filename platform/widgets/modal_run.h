#pragma once
// One modal run of a window that waits for the operator's answer: a form
// (TForm::ShowModal) or a dialog of the toolkit (execDialog, below). Both run
// alike:
//
// - while the session ends no run begins: the caller answers cancelled
//   without showing anything;
// - no write transaction stays open while the window waits (OperatorWait);
// - keys and clicks typed before the window shows painted, and those
//   typed after it is answered, belong to the window beneath it, in the
//   order given (InputRun); a step that watches the runs (input::RunWatch)
//   learns how it ended: void, by Escape, with a Return typed on;
// - the window shows over all others and takes the activation, and it
//   paints before it takes keys: the operator answers what the screen
//   shows;
// - over a window that blocks the others while the program works on (a
//   run's progress window), it blocks nothing itself: that window stays
//   usable beside it, and the others stay blocked by that window;
// - once it is over, the window active before it gets the activation
//   back, before the held keys go on.
//
//   if (!qy::ModalRun::mayBegin()) return cancelled;
//   qy::ModalRun run(window, [&] { return answered; }, [&] { cancel(); });
//   run.show([&] { window->show(); });
//   run.exec();  // until run.quit()
//   }  // over: the activation goes back, the held keys go on

#include <QEventLoop>
#include <QPointer>
#include <functional>
#include <optional>

#include "platform/input/adapter/input_runs.h"
#include "platform/operator_wait.h"

class QDialog;
class QWidget;

namespace qy {

class FormWidget;

class ModalRun {
 public:
  // Before the window shows; answered tells whether the operator has
  // answered it, endUnanswered ends it without an answer (it is void).
  ModalRun(QWidget* window, std::function<bool()> answered, std::function<void()> endUnanswered);
  // The activation goes back to the window active before, the input held
  // goes on to the window beneath, the watches learn how the run ended,
  // and the window blocks nothing any more.
  ~ModalRun();
  ModalRun(const ModalRun&) = delete;
  ModalRun& operator=(const ModalRun&) = delete;

  // Whether a run may begin: not while the session ends.
  static bool mayBegin();

  // Shows the window modally through showIt (the form's or the dialog's
  // own showing), activates it and, once the screen shows it painted,
  // hands it the keys.
  void show(const std::function<void()>& showIt);
  // Handles the events until quit().
  void exec();
  void quit() { loop_.quit(); }
  // The window stays after all (its closing was refused): the input
  // since the answer is its own.
  void stays();
  // The window active when the run began, unless that is the window
  // itself: it takes the keyboard when the window closes.
  QWidget* opener() const;

 private:
  void giveBack() const;

  QPointer<QWidget> window_;
  std::optional<InputRun> input_;
  const QPointer<QWidget> opener_;
  // The window that blocks the others, which this one shows over.
  QPointer<FormWidget> blocking_;
  std::optional<OperatorWait> wait_;
  QEventLoop loop_;
};

// Once the window is shown, comes back when the screen shows it painted
// (TForm::AwaitPainted), or after timeoutMs.
void awaitPainted(QWidget* window, int timeoutMs);

// Runs a dialog of the toolkit (a message box, a chooser, the print
// dialog) in a modal run, its lists of files telling their entries by
// name (file_listing.h); rejected at once, unseen, while the session
// ends.
int execDialog(QDialog& dialog);

}  // namespace qy
