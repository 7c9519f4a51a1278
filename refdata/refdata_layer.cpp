/*
 * Binds the reference-data service classes to their global pointers as one layer, which is started
 * and stopped as a unit.
 */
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
using namespace services;

// The word tests come last because they reach into the services before them, which must exist by
// then.
const ServiceLayer refdataLayer{"refdata",
                                {owned<ToDatPrefix>(oDatPrefix), owned<ToPrefix>(oPrefix), owned<ToDatCall>(oDatCall),
                                 owned<ToBaender>(oBaender), owned<ToModi>(oModi), owned<TProtSS>(oProtSS),
                                 owned<ToLocator>(oLocator), hooked<ReferenceWordTests>(&refdataWordTests())}};
}  // namespace qy
