#pragma once
// What the lower folders read of the suite's settings, and the little they
// write into them.
// The settings folder sits above them, so it installs its implementation
// (backed by oSetups) at start-up; until then, and in tests of the lower
// folders, the defaults below answer.

#include <QString>

#include "platform/hook.h"

namespace qy {

class SettingsAccess {
 public:
  virtual ~SettingsAccess() = default;
  // Further settings: show zeros of call signs with a slash.
  virtual bool mitNull() const { return false; }
  // Layout settings: screen-reader mode.
  virtual bool Blinde() const { return false; }
  // Layout settings: high contrast (bold texts, semibold interface font).
  virtual bool Kontrast() const { return false; }
  // General settings: the id of the setup.
  virtual int setupid() const { return 0; }
  // The layout's font size in points.
  virtual int GetFontsize() const { return 9; }
  // The layout's font: "Arial"; with Kontrast the semibold interface font
  // of the screen service instead.
  virtual QString GetFontName() const;
  // The interface font of the screen service.
  virtual QString GetFontNameUI() const;
  // The semibold interface font, else the layout's font ("Arial").
  virtual QString GetFontNameSemiBold() const;
  // The font scale factor of the settings: always 1.
  double getFontSkalFaktor() const { return 1.0; }
  // Forms appear only once painted (flicker suppression).
  virtual bool keinflackern() const { return false; }
  // Folders of the directory settings, each with a trailing "/": an empty
  // setting means the data folder. Reference data, log books, imports,
  // contests.
  virtual QString DirDaten() const;
  virtual QString DirLogbuch() const;
  virtual QString DirImport() const;
  virtual QString DirContest() const;
  // The folder of the program's help and information pages.
  virtual QString DirEtc() const;
  // Own-station data: the station's longitude (0 to 360 degrees east) and
  // latitude (degrees north), set from the own locator. Without settings
  // nothing is kept.
  virtual void setOwnPosition(double /*longitude*/, double /*latitude*/) const {}
};

}  // namespace qy
