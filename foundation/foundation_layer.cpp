#include "foundation/foundation_layer.h"

#include "foundation/strings/vqstrings.h"

namespace qy {
namespace {
void startFoundation() { oStrings = new ToStrings; }

void stopFoundation() {
  delete oStrings;
  oStrings = nullptr;
}
}  // namespace

const services::ServiceLayer foundationLayer{"foundation", &startFoundation, &stopFoundation};
}  // namespace qy
