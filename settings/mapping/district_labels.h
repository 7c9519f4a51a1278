#pragma once
// The labels of the two district fields follow the own call's DXCC entity:
// "DOK" and "LDK" in Germany, "ADL" in Austria, "Kanton" in Switzerland,
// neutral names elsewhere.

#include "settings/setup_parts.h"

namespace qy {

// Looks up the own call's entity at today's date in the prefix table (no
// choice dialog can open meanwhile) into oSetups->_GlobDOKDXCC, which keeps
// its value when the call is not found, and sets the labels in weitere.
void setDistrictLabels(ToSetupWeitere& weitere);

}  // namespace qy
