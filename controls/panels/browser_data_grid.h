#pragma once
// The grid of the list panel's data-grid view, as far as the list panel's
// look and its row painting reach it: its line options, its colour and
// canvas, and whether the current record of its data set is among the
// marked ones. The record browser's data grid derives from it and answers
// from its data set.

#include "platform/widgets/custom_control.h"

// The lines a data grid draws between its cells.
enum TDBGridOption : unsigned { dgColLines = 1, dgRowLines = 2 };
using TDBGridOptions = unsigned;

class BrowserDataGrid : public TCustomControl {
 public:
  explicit BrowserDataGrid(TComponent* AOwner) : TCustomControl(AOwner) {}

  TDBGridOptions Options() const { return options_; }
  void SetOptions(TDBGridOptions options) {
    options_ = options;
    Invalidate();
  }

  // True when the data set is open, rows are marked and the data set's
  // current record is a valid one among them. May throw when the data set
  // cannot tell; without a data set, false.
  virtual bool CurrentRecordMarked() const { return false; }

 private:
  TDBGridOptions options_ = dgColLines | dgRowLines;
};
