#include "foundation/foundation_layer.h"

#include "foundation/dates/vqdates.h"
#include "foundation/files/filebaseoop.h"
#include "foundation/forms/winskal.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/program_hooks.h"
#include "foundation/screen/screenoop.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/trace/protokoll.h"
#include "platform/widgets/window_layer.h"

namespace qy {
namespace {
void startFoundation() {
  startWindowLayer();
  oStrings = new ToStrings;
  resetDateGlobals();
  resetLanguageAndTrace();
  oDates = new ToDates;
  oProgrammFkt = new TProgrammFkt;
  oMessages = new ToMessages;
  oScreenSS = new TScreenSS;
  oWinskal = new ToWinskal;
  oFileBaseSS = new TFileBaseSS;
}

void stopFoundation() {
  delete oFileBaseSS;
  oFileBaseSS = nullptr;
  delete oWinskal;
  oWinskal = nullptr;
  delete oScreenSS;
  oScreenSS = nullptr;
  delete oMessages;
  oMessages = nullptr;
  delete oProgrammFkt;
  oProgrammFkt = nullptr;
  delete oDates;
  oDates = nullptr;
  delete oStrings;
  oStrings = nullptr;
  stopWindowLayer();
}
}  // namespace

const services::ServiceLayer foundationLayer{"foundation", &startFoundation, &stopFoundation};
}  // namespace qy
