#pragma once
// How the message entry talks to the operator. The program installs the
// dialog presenter (the message forms); tests install a recording presenter
// that answers as scripted. Folders below the windows report only through
// oMessages and so stay testable without a display.

#include <QString>

#include "platform/hook.h"

namespace qy {

struct MessageRequest {
  enum class Kind {
    Question,        // yes / no
    QuestionCancel,  // yes / no / cancel
    Hint,            // close button, optional "do not show again" box
    Continue,        // hint whose close button reads "&Weiter"
    Attention,
    Error,
    ErrorInfo,       // error with a second button that opens an address
    PlainQuestion,   // yes / no in the platform's standard message box at x, y
  };
  Kind kind = Kind::Hint;
  QString caption;       // window title
  QString ueberschrift;  // bold heading above the text
  QString text;          // body text, may hold line breaks
  bool vorgabe = false;  // questions: true makes Yes the default button
  bool check = false;    // hints: show the box "Meldung nicht mehr anzeigen"
  QString titelinfo;     // error with info: caption of the second button
  QString infoort;       // error with info: address that button opens
  int x = 0;             // plain question: screen position of the top left corner
  int y = 0;

  // The yes / no kinds, whose answer is a modal result.
  bool isQuestion() const {
    return kind == Kind::Question || kind == Kind::QuestionCancel || kind == Kind::PlainQuestion;
  }
};

struct MessageAnswer {
  int modalResult = 0;   // 6 Yes, 7 No, 2 Cancel, as the dialogs answer
  bool checked = false;  // state of the "do not show again" box
};

class MessagePresenter {
 public:
  virtual ~MessagePresenter() = default;
  // Without an installed presenter the message goes to the standard error
  // stream and a question gets its default answer.
  virtual MessageAnswer present(const MessageRequest& request);
  // Whether a message shown waits for the operator's answer (a presenter
  // that answers at once, as a benchmark's, does not): while one waits, no
  // write transaction of the program stays open.
  virtual bool waitsForOperator() const { return true; }

  // The answer given without a window: the default button of a question.
  static MessageAnswer defaultAnswer(const MessageRequest& request) {
    MessageAnswer a;
    if (request.isQuestion()) a.modalResult = request.vorgabe ? 6 : 7;
    return a;
  }
};

}  // namespace qy
