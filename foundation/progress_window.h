#pragma once
// The progress window of long runs (a recount over a whole log, a table
// conversion): a caption, a text line, a bar from 0 to its maximum and,
// when asked, a cancel button. The control library sits above the
// foundation and installs the real window at start-up; until then, and in
// tests of the lower folders, a window that shows nothing answers.

#include <QString>
#include <memory>

#include "platform/hook.h"

namespace qy {

// What a progress window starts with.
struct ProgressSetup {
  QString Caption;
  QString Zeile;  // the first text line
  int Progressmax = 0;
  bool MitAbbruch = false;  // with a cancel button
  bool modal = false;
  bool mitgrafik = false;  // with a graph of the rate
};

class ProgressWindow {
 public:
  virtual ~ProgressWindow() = default;
  // Shows the window, modally when the setup asks for it, else without
  // blocking. Answers true.
  virtual bool Execute() { return true; }
  // A Neuprogressmax above 0 becomes the new maximum; then the window shows
  // zeile and moves the bar to Progresspos. Abbruch is set when the cancel
  // button was pressed and left alone otherwise.
  virtual void UpdateAnzeige(const QString& zeile, int Progresspos, bool& Abbruch,
                             int Neuprogressmax);
  // Notes the line and the position of the run's step in hand without
  // showing them, cheap enough for every step: the next update shows its
  // own, but a notice of the run that opens beside the window first finds
  // them shown, with the rate on the way to them.
  virtual void noteProgress(const QString& zeile, int Progresspos);
  // Whether the cancel button was pressed: what the next UpdateAnzeige
  // hands back, asked without showing anything or handling events, so
  // that a run can ask after every step of its own.
  virtual bool cancelAsked() const { return false; }
};

class ProgressWindows {
 public:
  virtual ~ProgressWindows() = default;
  // A new progress window with the setup, not shown yet; the caller owns
  // it. Default: a window that shows nothing.
  virtual std::unique_ptr<ProgressWindow> Init(const ProgressSetup& setup) const;
};

}  // namespace qy
