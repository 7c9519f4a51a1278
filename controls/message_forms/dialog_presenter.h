#pragma once
// The presenter the program installs at start-up: every message of
// oMessages runs its dialog controller, which shows the message form (or
// its screen-reader form) modally over the main window.

#include "foundation/messages/message_presenter.h"

namespace qy {

class DialogPresenter : public MessagePresenter {
 public:
  MessageAnswer present(const MessageRequest& request) override;
};

}  // namespace qy
