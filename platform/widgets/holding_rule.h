#pragma once
// Whether the innermost modal run holds a key or click the operator gave,
// apart from the window system: the delivery reads the run's state and
// hands on or holds as the rule says.
//
// A run holds every key while it has no form to take them (a wait beside
// a window, a window that blocks the others as the program works on),
// while its form has not shown painted and was not clicked into, and once
// the form is answered; a key typed before the form took keys, however
// late the window system delivers it; and a character typed while the
// form has nothing to type it into (a notice of buttons). A click is held
// while any run holds input, unless it is for the run's own window, not
// answered yet.

#include <QtGlobal>

namespace qy {

struct InnermostRun {
  // A form's run (else a wait or a blocking window).
  bool form = false;
  // The form shows painted, or was clicked into.
  bool takesKeys = false;
  bool answered = false;
  // The form has a control that takes typed characters.
  bool takesText = false;
  // When the form took keys, in the window system's time; 0 unknown.
  quint32 tookKeysAt = 0;
  // The run holds keys typed for the window beneath: before its form
  // showed, or characters over a notice of buttons.
  bool holdsKeys = false;
};

// A key typed at the time (0 unknown); a character is a press of a
// printable key without a command key.
bool runHoldsKey(const InnermostRun& run, quint32 time, bool character);

// Return typed over a form: it answers the form, and when it follows keys
// a notice of buttons holds for the window beneath (the operator typed on
// without reading it), it goes on behind them as well.
bool runHandsOnReturn(const InnermostRun& run);

// A click while the runs hold input or not, on the run's own window or
// another.
bool runHoldsClick(const InnermostRun& run, bool inputHeld, bool onItsWindow);

}  // namespace qy
