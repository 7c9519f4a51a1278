#include "refdata/refdata_layer.h"

#include "refdata/bands/baender.h"
#include "refdata/callbook/call_tables.h"
#include "refdata/entities/reference_word_tests.h"
#include "refdata/locator/locator.h"
#include "refdata/modes/modi.h"
#include "refdata/prefix/call_analyser.h"
#include "refdata/prefix/dat_prefix.h"
#include "refdata/protocol/protss.h"

namespace qy {
namespace {
void startRefdata() {
  oDatPrefix = new ToDatPrefix;
  oPrefix = new ToPrefix;
  oDatCall = new ToDatCall;
  oBaender = new ToBaender;
  oModi = new ToModi;
  oProtSS = new TProtSS;
  oLocator = new ToLocator;
  Hook<ReferenceWordTests>::install(&refdataWordTests());
}

void stopRefdata() {
  Hook<ReferenceWordTests>::install(nullptr);
  delete oLocator;
  oLocator = nullptr;
  delete oProtSS;
  oProtSS = nullptr;
  delete oModi;
  oModi = nullptr;
  delete oBaender;
  oBaender = nullptr;
  delete oDatCall;
  oDatCall = nullptr;
  delete oPrefix;
  oPrefix = nullptr;
  delete oDatPrefix;
  oDatPrefix = nullptr;
}
}  // namespace

const services::ServiceLayer refdataLayer{"refdata", &startRefdata, &stopRefdata};
}  // namespace qy
