/*
 * Answers the column questions of a list from the panel's string grid, with 0 or an empty title
 * when there is none, and finds the window that sets the scale.
 */
#include "controls/panels/vqbrow.h"

#include "foundation/forms/vqform.h"
#include "platform/widgets/grid.h"

TvqForm* TvqBrow::GetSkalForm() const {
  if (TvqForm* given = skalForm_.get()) return given;
  return dynamic_cast<TvqForm*>(Owner());
}

int TvqBrow::GridColCount() { return BrowStringGrid ? BrowStringGrid->ColCount() : 0; }

// The index must not be negative: only its upper end is checked.
int TvqBrow::GridColWidths(int index, bool, bool) {
  return BrowStringGrid && index < BrowStringGrid->ColCount() ? BrowStringGrid->ColWidths(index) : 0;
}

QString TvqBrow::GridColTitle(int index) {
  return BrowStringGrid && index < BrowStringGrid->ColCount() ? BrowStringGrid->Cells(index, 0) : QString();
}

int TvqBrow::GridFontSize() { return BrowStringGrid ? BrowStringGrid->Font()->Size() : Font()->Size(); }
