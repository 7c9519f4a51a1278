#include "platform/widgets/application.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <stdexcept>

TApplication* Application = nullptr;

TApplication::TApplication() : TComponent(nullptr) {}

// The forms look at the application while they go.
TApplication::~TApplication() { DestroyComponents(); }

QString TApplication::Title() const { return QGuiApplication::applicationDisplayName(); }

void TApplication::SetTitle(const QString& title) { QGuiApplication::setApplicationDisplayName(title); }

void TApplication::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void TApplication::Terminate() {
  terminated_ = true;
  QCoreApplication::quit();
}

void TApplication::HandleException(std::exception_ptr error) {
  if (OnException) {
    try {
      OnException(this, error);
      return;
    } catch (...) {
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
