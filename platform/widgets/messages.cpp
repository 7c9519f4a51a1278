/*
 * Delivers numbered messages to forms, either queued as a MessageEvent or by calling Perform
 * directly. Both broadcasts walk the list that receivingForms takes at the start, so a form that a
 * handler creates meanwhile does not get that message.
 */
#include "platform/widgets/messages.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include "platform/widgets/form.h"
#include "platform/widgets/guard.h"
#include "platform/widgets/message_event.h"
#include "platform/widgets/qt_access.h"
#include "platform/widgets/screen.h"

namespace qy {

QEvent::Type MessageEvent::type() {
  // Registered once, at the first call: a new number for each event would keep receivers from
  // recognising it.
  static const auto registered = static_cast<QEvent::Type>(QEvent::registerEventType());
  return registered;
}

namespace {
// The forms that take part in broadcasts, in creation order.
QList<QPointer<QWidget>> receivingForms() {
  QList<QPointer<QWidget>> result;
  if (!Screen) return result;
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (TForm* form = Screen->Forms(i); form->Created() && !form->Destroying())
      result.append(qtWidget(form));
  return result;
}
}  // namespace

void postMessage(TForm* form, unsigned msg, unsigned wParam, qintptr lParam, const QString& text) {
  if (!form) return;
  // The event queue takes ownership of the event and deletes it after delivery; the event holds
  // its own copy of the text.
  QCoreApplication::postEvent(qtWidget(form),
                              new MessageEvent(TMessage{msg, wParam, lParam, text, 0}));
}

void postMessageToAllForms(unsigned msg, unsigned wParam, qintptr lParam, const QString& text) {
  for (const QPointer<QWidget>& widget : receivingForms())
    postMessage(dynamic_cast<TForm*>(controlOf(widget.data())), msg, wParam, lParam, text);
}

void sendMessageToAllForms(unsigned msg, unsigned wParam, qintptr lParam, const QString& text) {
  // A handler may close or free forms: each form is checked before it is served.
  for (const QPointer<QWidget>& widget : receivingForms()) {
    if (!widget) continue;
    TForm* form = dynamic_cast<TForm*>(controlOf(widget.data()));
    if (!form || form->Destroying()) continue;
    guarded([&] { form->Perform(msg, wParam, lParam, text); });
  }
}

}  // namespace qy
