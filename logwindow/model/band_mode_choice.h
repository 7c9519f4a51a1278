#pragma once
// The pop-up lists of the entry through which the operator picks band and
// mode: their items and selections, and the handlers of the buttons that
// open them, of a click, a double click and Escape in them. A taken item
// runs the model's band or mode change. The contest log model owns it and
// fills the items with each build of the entry form; the window reads the
// items and forwards the operator's clicks and keys.

#include "logwindow/model/band_mode_lists.h"
#include "logwindow/model/log_controls.h"

namespace qy {

class ContestLogModel;

class BandModeChoice {
 public:
  explicit BandModeChoice(ContestLogModel& m) : m_(m) {}
  BandModeChoice(const BandModeChoice&) = delete;
  BandModeChoice& operator=(const BandModeChoice&) = delete;

  // The items of the band and mode lists, and what is selected.
  const BandModeLists& lists() const { return lists_; }
  // The band list opened (its current band selected) or, when open, its
  // selection moved on; the mode list likewise.
  void btnBanda1Click();
  void btnModea1Click();
  // Takes the selected item of the list; the list closes.
  void listbandDblClick();
  void listmodeDblClick();
  // Escape in an open list: closed, the focus back where it was.
  void listSchliessen(Control liste);
  // An item of the band or mode list selected by click or keys (-1: none).
  void selectListItem(Control liste, int index);

 private:
  // The build of the entry form fills the items.
  friend class ContestLogModel;

  ContestLogModel& m_;
  BandModeLists lists_;
};

}  // namespace qy
