#include "foundation/foundation_layer.h"

#include "foundation/dates/vqdates.h"
#include "foundation/messages/handoff_message.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/program_hooks.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/trace/protokoll.h"

namespace qy {
namespace {
HandOffMessage handOffMessage;

void startFoundation() {
  oStrings = new ToStrings;
  resetDateGlobals();
  resetLanguageAndTrace();
  oDates = new ToDates;
  oProgrammFkt = new TProgrammFkt;
  oMessages = new ToMessages;
  Hook<DesktopFailureReport>::install(&handOffMessage);
}

void stopFoundation() {
  Hook<DesktopFailureReport>::install(nullptr);
  delete oMessages;
  oMessages = nullptr;
  delete oProgrammFkt;
  oProgrammFkt = nullptr;
  delete oDates;
  oDates = nullptr;
  delete oStrings;
  oStrings = nullptr;
}
}  // namespace

const services::ServiceLayer foundationLayer{"foundation", &startFoundation, &stopFoundation};
}  // namespace qy
