#include "foundation/messages/message_presenter.h"

#include <cstdio>

namespace qy {
namespace {

// Used until a presenter is installed: prints the message and answers the
// default button, so that nothing blocks without a display.
class StderrPresenter : public MessagePresenter {
 public:
  MessageAnswer present(const MessageRequest& r) override {
    std::fprintf(stderr, "%s: %s %s\n", qPrintable(r.caption), qPrintable(r.ueberschrift),
                 qPrintable(r.text));
    MessageAnswer a;
    if (r.isQuestion()) a.modalResult = r.vorgabe ? 6 : 7;
    return a;
  }
};

StderrPresenter fallback;
MessagePresenter* installed = nullptr;

}  // namespace

MessagePresenter& messagePresenter() { return installed ? *installed : fallback; }

void installMessagePresenter(MessagePresenter* presenter) { installed = presenter; }

}  // namespace qy
