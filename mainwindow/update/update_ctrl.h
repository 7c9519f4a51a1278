#pragma once
// TUpdateCtrl: one update run of a button press. It fills the update
// record from the settings, has the update service load the information
// and the marked files, and writes the dates of what was loaded back into
// the settings object (storing the settings is the caller's).

#include "mainwindow/update/update_records.h"
#include "mainwindow/web/progress_views.h"

class TUpdateCtrl {
 public:
  // Fills the cleared record R: each entry's last update date (when above
  // 0), names, addresses and folders; only the prefix package and the call
  // data are ever compared with the server's information.
  void InitUpdateRec(TUpdateCtrlRec& R) const;
  // Copies the entries' dates (and the newest change date of the call
  // data, when one was imported) into the further settings of oSetups.
  void SpeichereUpdateDaten(const TUpdateCtrlRec& R) const;
  // Clears and fills R, then loads the update information into it; false
  // (after an error message) when it could not be loaded.
  bool InfoLaden(TUpdateCtrlRec& R, qy::ProgressText* lanzbyte, qy::ProgressBar* progress) const;
  // Loads everything R marks, then writes the dates back; false when a
  // marked entry could not be loaded.
  bool LadeDateien(TUpdateCtrlRec& R, qy::ProgressText* lanzbyte, qy::ProgressBar* progress) const;
};
