#pragma once
// TUpdateCtrl: one update run of a button press. It fills the update
// record from the settings, has the update service load the information
// and the marked files, and writes the dates of what was loaded back into
// the settings object (storing the settings is the caller's).

#include "mainwindow/update/update_records.h"
#include "mainwindow/update/zip_package.h"
#include "mainwindow/web/progress_views.h"

namespace qy {

// The zip message window of an update page: the file being unpacked, two
// status panels and two bars (the file's and all files'). The program
// opens none.
class ZipMessageWindow {
 public:
  virtual ~ZipMessageWindow() = default;
  virtual void setFileText(const QString& text) = 0;
  virtual void setStatus(int panel, const QString& text) = 0;
  virtual void setItemBar(int position) = 0;
  virtual void setTotalBar(int position) = 0;
  virtual void setBarMaxima(int max) = 0;
};

}  // namespace qy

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
  // marked entry could not be loaded. OnUpdateFortschritt, when given,
  // hears each package's steps; unpacking reports to ZipFortschritt and
  // ZipTick. autostart tells afterwards whether a program package came.
  bool LadeDateien(TUpdateCtrlRec& R, qy::ProgressText* lanzbyte, qy::ProgressBar* progress,
                   const PFortschrittUpdateForm& OnUpdateFortschritt = {});

  // The zip progress, shown in zipWindow when there is one: a new file
  // (order 0) its name, the per cents (1) on the bars, the end (3) clears
  // both, the number of files (4) and the size (5) in the status panels.
  void ZipFortschritt(const qy::ZipStep& step);
  // Every eighth tick shows the tick count (its low 7 bits) in status
  // panel 0 of zipWindow.
  void ZipTick();

  qy::ZipMessageWindow* zipWindow = nullptr;
  int FNewCount = 0;
  // A program package was loaded: it takes a new start of the program.
  bool autostart = false;
};
