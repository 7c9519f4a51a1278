/*
 * Turns a message request into the modal dialog for its kind and returns the operator's answer.
 * Apart from the plain question, each kind runs a controller that lives only for this call.
 * Questions fill modalResult and hints fill checked; the remaining kinds return the answer as it
 * was constructed.
 */
#include "controls/message_forms/dialog_presenter.h"

#include "controls/message_forms/message_controllers.h"
#include "foundation/trace/language.h"
#include "platform/widgets/standard_dialogs.h"

namespace qy {

MessageAnswer DialogPresenter::present(const MessageRequest& r) {
  using Kind = MessageRequest::Kind;
  MessageAnswer answer;
  switch (r.kind) {
    case Kind::Question:
    case Kind::QuestionCancel: {
      TJaNeinFrageWinCtrl ctrl(r.caption, r.ueberschrift, r.text, r.vorgabe, r.kind == Kind::QuestionCancel);
      answer.modalResult = ctrl.Execute();
      break;
    }
    case Kind::Hint:
    case Kind::Continue: {
      THinweisWinCtrl ctrl(r.caption, r.ueberschrift, r.text, r.kind == Kind::Continue, r.check);
      // Run modally, so the return value is the state of the check box.
      answer.checked = ctrl.Execute(true, false);
      break;
    }
    // The results of this and the next two kinds are dropped, since those controllers return true
    // in every case.
    case Kind::Attention: TAchtungWinCtrl(r.ueberschrift, r.text).Execute(); break;
    case Kind::Error: TFehlerWinCtrl(r.text).Execute(); break;
    case Kind::ErrorInfo: TFehlerInfoWinCtrl(r.text, r.titelinfo, r.infoort).Execute(); break;
    case Kind::PlainQuestion:
      answer.modalResult =
          questionBoxAt(TextDeutschEnglisch(QStringLiteral("Bestätigen"), QStringLiteral("Confirm")), r.text,
                        QPoint(r.x, r.y), TextDeutschEnglisch(QStringLiteral("&Ja"), QStringLiteral("&Yes")),
                        TextDeutschEnglisch(QStringLiteral("&Nein"), QStringLiteral("&No")));
      break;
  }
  return answer;
}

}  // namespace qy
