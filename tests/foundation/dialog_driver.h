#pragma once
// Driving modal dialogs in tests: a callback runs on the dialog once it is
// on the screen, and presses keys, clicks buttons or closes the window
// there. The fixture installs the dialog presenter, so oMessages shows the
// real message forms.

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>
#include <functional>

#include "foundation/message_forms/dialog_presenter.h"
#include "foundation/message_forms/message_form.h"
#include "foundation/trace/language.h"
#include "tests/foundation/window_fixture.h"

namespace qy::test {

// Runs fn on the next modal window (a form, or a standard dialog) once it
// is on the screen.
inline void whenModalShows(std::function<void(QWidget*)> fn) {
  auto* timer = new QTimer;
  timer->setInterval(1);
  QObject::connect(timer, &QTimer::timeout, [timer, fn] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    fn(modal);
  });
  timer->start();
}

inline void whenDialogShows(std::function<void(MessageForm*)> fn) {
  whenModalShows([fn](QWidget* modal) {
    auto* form = dynamic_cast<MessageForm*>(controlOf(modal));
    ASSERT_NE(form, nullptr) << "no message form is shown";
    fn(form);
  });
}

// Presses and releases a key on the focused control of a window.
inline void pressKey(QWidget* window, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = window->focusWidget() ? window->focusWidget() : window;
  const QString text = qtKey == Qt::Key_Space ? QStringLiteral(" ") : QString();
  QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
  QApplication::sendEvent(target, &release);
}
inline void pressKey(TForm* form, int qtKey) { pressKey(form->qtWidget(), qtKey); }

// The window's close box.
inline void closeWindow(TForm* form) {
  QCloseEvent close;
  QApplication::sendEvent(form->qtWidget(), &close);
}

inline void click(TControl* button) { dynamic_cast<QAbstractButton*>(button->qtWidget())->click(); }

// The buttons of a message form by name.
inline TControl* button(MessageForm* form, const char* name) {
  return dynamic_cast<TControl*>(form->FindComponent(QString::fromLatin1(name)));
}

class DialogFixture : public WindowFixture {
 protected:
  DialogFixture() { Hook<MessagePresenter>::install(&presenter); }
  ~DialogFixture() override {
    Hook<MessagePresenter>::install(nullptr);
    Sprache = 1;
  }

  DialogPresenter presenter;
};

}  // namespace qy::test
