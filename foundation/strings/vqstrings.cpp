#include "foundation/strings/vqstrings.h"

ToStrings* oStrings = nullptr;
