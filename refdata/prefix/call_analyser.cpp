#include "refdata/prefix/call_analyser.h"

ToPrefix* oPrefix = nullptr;
