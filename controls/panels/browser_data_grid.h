#pragma once
// The grid of the list panel's data-grid view, as far as the list panel's
// look and its row painting reach it: a data grid (its line options, its
// colour and canvas) that tells whether the current record of its data set
// is among the marked ones. The record browser's data grid derives from it
// and answers from its data set.

#include "platform/widgets/db_grid.h"

class BrowserDataGrid : public TDBGrid {
 public:
  explicit BrowserDataGrid(TComponent* AOwner) : TDBGrid(AOwner) {}

  // True when the data set is open, rows are marked and the data set's
  // current record is a valid one among them. May throw when the data set
  // cannot tell; without a data set, false.
  virtual bool CurrentRecordMarked() const { return false; }
};
