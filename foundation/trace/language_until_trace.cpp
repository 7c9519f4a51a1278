/*
 * Defines the language switch, which stands at German from the start.
 */
#include "foundation/trace/language.h"

std::uint8_t Sprache = 1;
