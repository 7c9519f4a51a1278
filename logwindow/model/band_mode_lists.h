#pragma once
// The pop-up lists of the entry through which the operator changes band
// and mode: their items, the selected item of each, and the entry field
// that had the focus when a list was opened. The lists' handlers
// (band_mode_choice.h) own it and change it; the window reads it.

#include <QStringList>
#include <optional>

#include "logwindow/model/log_controls.h"

namespace qy {

struct BandModeLists {
  // The band names of the contest's band list, and its modes.
  QStringList listband;
  QStringList listmode;
  // The selected item of each list (-1: none).
  int listbandIndex = -1;
  int listmodeIndex = -1;
  // The field that had the focus when a list was opened.
  std::optional<Control> vorband;
};

}  // namespace qy
