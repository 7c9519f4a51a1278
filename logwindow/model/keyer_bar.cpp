// The CW keyer bar in the least form the entry needs until it is built:
// closing it hides it.

#include "logwindow/model/contest_log_model.h"

namespace qy {

using namespace Qt::StringLiterals;

void ContestLogModel::btnkeyingbClick() { c(Control::panelButtonsC).visible = false; }

}  // namespace qy
