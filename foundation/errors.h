#pragma once
// The one exception type of the program: a conversion or operation that
// "raises" (a text that is not a number, ...) throws it. Event handlers
// catch it; nothing lets it escape into the event loop.

#include <QString>
#include <stdexcept>

namespace qy {

class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& message() const { return message_; }

 private:
  QString message_;
};

}  // namespace qy
