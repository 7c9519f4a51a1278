#include "foundation/foundation_layer.h"

#include "foundation/messages/vqmessage.h"
#include "foundation/program_hooks.h"
#include "foundation/strings/vqstrings.h"

namespace qy {
namespace {
void startFoundation() {
  oStrings = new ToStrings;
  oProgrammFkt = new TProgrammFkt;
  oMessages = new ToMessages;
}

void stopFoundation() {
  delete oMessages;
  oMessages = nullptr;
  delete oProgrammFkt;
  oProgrammFkt = nullptr;
  delete oStrings;
  oStrings = nullptr;
}
}  // namespace

const services::ServiceLayer foundationLayer{"foundation", &startFoundation, &stopFoundation};
}  // namespace qy
