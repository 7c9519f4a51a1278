/*
 * Leaves its background unfilled, so what lies beneath stays visible.
 */
#include "controls/panels/vqtranspanel.h"

TvqTransPanel::TvqTransPanel(TComponent* AOwner) : TvqPanel(AOwner) { SetFillsBackground(false); }
