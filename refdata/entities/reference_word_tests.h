#pragma once
// The word tests of the reference data for the string service: calls,
// prefixes and entities through oPrefix, bands through oBaender, modes
// through oModi, locators through oLocator. The reference-data layer
// installs them while its services exist.

#include "foundation/strings/reference_word_tests.h"

namespace qy {

ReferenceWordTests& refdataWordTests();

}  // namespace qy
