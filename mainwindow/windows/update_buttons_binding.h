#pragma once
// The main window's two update buttons on the window layer: a click runs
// the update of its kind on that button (its caption tells how far the
// update got).

class TControl;

namespace qy {

// Binds the buttons' OnClick: callButton runs the update of the call data,
// prefixButton the update of the prefix data.
void bindUpdateButtons(TControl* callButton, TControl* prefixButton);

}  // namespace qy
