#include "platform/widgets/modal_run.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QThread>
#include <QWindow>

#include "platform/widgets/application.h"
#include "platform/widgets/file_listing.h"
#include "platform/widgets/form_widget.h"

namespace qy {

namespace {
// How long a modal window waits at most for the screen to show it before
// its loop begins; one shown later takes keys once it has painted.
constexpr int modalPaintMs = 2000;
}  // namespace

bool ModalRun::mayBegin() { return !Application || !Application->SessionEnding(); }

ModalRun::ModalRun(QWidget* window, std::function<bool()> answered, std::function<void()> endUnanswered)
    : window_(window),
      opener_(QApplication::activeWindow()),
      blocking_(dynamic_cast<FormWidget*>(QApplication::activeModalWidget())) {
  if (blocking_ && !blocking_->blocksOthers) blocking_ = nullptr;
  if (blocking_) blocking_->modalShowsOver(window);
  input_.emplace(InputRun::Form{.window = window,
                                .answered = std::move(answered),
                                .usableBeside = blocking_,
                                .voidWhenEdited = input::RunWatch::asksVoidWhenEdited(),
                                .endUnanswered = std::move(endUnanswered)});
  wait_.emplace();
}

ModalRun::~ModalRun() {
  giveBack();
  input::RunWatch::ended(input_->end());
  if (blocking_ && blocking_->modalOver == window_) blocking_->modalOver = nullptr;
  if (window_) window_->setWindowModality(Qt::NonModal);
  wait_.reset();
}

void ModalRun::show(const std::function<void()>& showIt) {
  window_->setWindowModality(blocking_ ? Qt::WindowModal : Qt::ApplicationModal);
  showIt();
  // The modal window takes the keyboard: its active control, or the first
  // control in tab order, has the focus.
  window_->activateWindow();
  awaitPainted(window_, modalPaintMs);
  input_->formTakesInput();
}

void ModalRun::exec() { loop_.exec(QEventLoop::DialogExec); }

void ModalRun::stays() { input_->stays(); }

QWidget* ModalRun::opener() const { return opener_ != window_ ? opener_.data() : nullptr; }

// A window left inactive gets no focus events, so its controls would move
// the focus without OnExit and OnEnter.
void ModalRun::giveBack() const {
  if (!opener_ || opener_ == window_ || !opener_->isVisible() || opener_->isActiveWindow()) return;
  opener_->activateWindow();
  QApplication::setActiveWindow(opener_);
}

void awaitPainted(QWidget* window, int timeoutMs) {
  QWindow* handle = window->windowHandle();
  // Exposed, the window has painted: the exposure paints it.
  if (!window->isVisible() || !handle || handle->isExposed()) return;
  // Input the window system holds stays there; input already on its way,
  // and what a form that closed held, goes on afterwards.
  const InputRun wait;
  const QEventLoop::ProcessEventsFlags flags =
      QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers;
  const QDeadlineTimer deadline(timeoutMs);
  for (;;) {
    QCoreApplication::processEvents(flags);
    if (handle->isExposed() || deadline.hasExpired()) break;
    QThread::msleep(2);
  }
}

int execDialog(QDialog& dialog) {
  if (!ModalRun::mayBegin()) return QDialog::Rejected;
  listFilesByNames(dialog);
  bool answered = false;
  dialog.setResult(0);
  ModalRun run(&dialog, [&answered] { return answered; }, [&dialog] { dialog.reject(); });
  // The toolkit hides the dialog as it is answered: the keyboard goes
  // straight back to the window beneath.
  const QMetaObject::Connection over = QObject::connect(&dialog, &QDialog::finished, [&] {
    answered = true;
    handKeyboardTo(run.opener());
  });
  run.show([&dialog] { dialog.show(); });
  // The dialog's own loop, which a kind of dialog may extend.
  const int result = answered ? dialog.result() : dialog.exec();
  QObject::disconnect(over);
  return result;
}

}  // namespace qy
