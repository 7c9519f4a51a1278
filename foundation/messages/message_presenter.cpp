#include "foundation/messages/message_presenter.h"

#include <cstdio>

namespace qy {

// Prints the message and answers the default button, so that nothing
// blocks without a display.
MessageAnswer MessagePresenter::present(const MessageRequest& r) {
  std::fprintf(stderr, "%s: %s %s\n", qPrintable(r.caption), qPrintable(r.ueberschrift),
               qPrintable(r.text));
  return defaultAnswer(r);
}

MessageAnswer MessagePresenter::defaultAnswer(const MessageRequest& r) {
  MessageAnswer a;
  if (r.isQuestion()) a.modalResult = r.vorgabe ? 6 : 7;
  return a;
}

}  // namespace qy
