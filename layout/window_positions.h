#pragma once
// Where windows stand: a window's place stored as a registry value and
// read back, and the main window's place from the layout settings. A part
// of the layout object (ToLayoutBasis::windowPositions()).

#include <QString>

class TvqForm;

class WindowPositions {
 public:
  // Stores the window's place as "flag*left*top*width*height*" in design
  // units under the value Kuerzel; a maximised or minimised window keeps
  // the stored place of its normal window.
  void SpeicherFensterPosition(TvqForm* f, const QString& Kuerzel) const;
  // Places the window as stored; true when a stored place was applied. A
  // value that cannot be read leaves the window as it is (false).
  bool LeseFensterPosition(TvqForm* f, const QString& Kuerzel) const;
  // Places the main window from the layout settings (alt: in design
  // units).
  void InitFensterGroesseHauptwin(TvqForm* hwin, bool alt, bool komplett) const;
  // Fits a normal main window into the desktop.
  void ResetFensterGroesseHauptwin(TvqForm* hwin) const;
};
