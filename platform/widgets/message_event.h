#pragma once
// The Qt event that carries a posted numbered message to a form.

#include <QEvent>

#include "platform/widgets/messages.h"

namespace qy {

class MessageEvent : public QEvent {
 public:
  explicit MessageEvent(const TMessage& m) : QEvent(type()), message(m) {}
  static QEvent::Type type();
  TMessage message;
};

}  // namespace qy
