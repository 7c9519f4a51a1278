#pragma once
// Numbered window messages: a message number, a word parameter, a long
// parameter and, where a message carries one, a text. They reach a form in
// TForm::WndProc. A broadcast goes to every form of the application in the
// order the forms were created; forms still being created are left out.
// Posting returns at once and the forms handle the message from the event
// loop; sending has every form handle it before the call returns.

#include <QString>
#include <QtGlobal>

class TForm;

struct TMessage {
  unsigned Msg = 0;
  unsigned WParam = 0;
  qintptr LParam = 0;
  // A text that travels with the message (owned by it).
  QString Text;
  // The handler's answer to a sent message.
  qintptr Result = 0;
};

namespace qy {
void postMessage(TForm* form, unsigned msg, unsigned wParam, qintptr lParam,
                 const QString& text = QString());
void postMessageToAllForms(unsigned msg, unsigned wParam, qintptr lParam,
                           const QString& text = QString());
void sendMessageToAllForms(unsigned msg, unsigned wParam, qintptr lParam,
                           const QString& text = QString());
}  // namespace qy
