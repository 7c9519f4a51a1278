/*
 * Runs the main event loop on a local QEventLoop and ends it on request. Terminate and EndSession
 * set flags that Run checks first, so a request made before Run keeps the loop from starting.
 * mainLoop_ is set only while Run is executing, which tells both whether there is a loop to quit.
 */
#include "platform/widgets/application.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QScopeGuard>
#include <stdexcept>

#include "platform/widgets/form.h"

TApplication* Application = nullptr;

TApplication::TApplication() : TComponent(nullptr) {}

// The forms look at the application while they go.
TApplication::~TApplication() { DestroyComponents(); }

QString TApplication::Title() const { return QApplication::applicationDisplayName(); }

void TApplication::SetTitle(const QString& title) { QApplication::setApplicationDisplayName(title); }

void TApplication::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void TApplication::Run() {
  if (terminated_ || sessionEnding_) return;
  QEventLoop loop;
  mainLoop_ = &loop;
  // Clears the pointer on an exception too, because the loop it points to dies with this call.
  const auto over = qScopeGuard([this] { mainLoop_ = nullptr; });
  loop.exec();
}

void TApplication::Terminate() {
  terminated_ = true;
  if (mainLoop_)
    mainLoop_->quit();
  else
    QCoreApplication::quit();
}

void TApplication::EndSession() {
  if (sessionEnding_) return;
  // Set before any window closes, so that a close handler calling EndSession again returns at
  // once.
  sessionEnding_ = true;
  // The loops end from the innermost out as the code of each window
  // returns to the loop below; the main loop last.
  for (int i = Screen ? Screen->FormCount() - 1 : -1; i >= 0; --i)
    if (TForm* form = Screen->Forms(i); form->Modal()) form->SetModalResult(mrCancel);
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible()) dialog->reject();
  if (mainLoop_) mainLoop_->quit();
}

void TApplication::HandleException(std::exception_ptr error) {
  if (OnException) {
    try {
      OnException(this, error);
      return;
    } catch (...) {
      // An exception thrown by OnException replaces the one it was given, and only the new one is
      // logged.
      error = std::current_exception();
    }
  }
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    qWarning("Exception in an event handler: %s", e.what());
  } catch (...) {
    qWarning("Exception in an event handler");
  }
}
