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


}  // namespace qy
