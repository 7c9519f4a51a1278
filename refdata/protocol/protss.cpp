/*
 * Defines the global pointer to the protocol service, initially null.
 */
#include "refdata/protocol/protss.h"

TProtSS* oProtSS = nullptr;
