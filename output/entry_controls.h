#pragma once
// The entry controls of the output windows: a one-line edit and a check
// box. They are the window layer's plain controls until the suite's typed
// edit and check box are built; then these two names change, and nothing
// else.

#include "platform/widgets/check_box.h"
#include "platform/widgets/edit.h"

namespace qy {

using EntryEdit = TEdit;
using EntryCheckBox = TCheckBox;

}  // namespace qy
