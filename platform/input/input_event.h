#pragma once
// One input event as the program received it, told apart from the window
// system and the toolkit: what the rule of holding needs to know of it.

#include <QtGlobal>

namespace qy::input {

// A window of the program as the adapter names it; 0 is none.
using WindowRef = quintptr;

// A drag is the pointer moved with a button held.
enum class Kind : quint8 { keyPress, keyRelease, buttonPress, buttonRelease, doubleClick, drag, wheel };

// What a key does, as far as holding is concerned.
enum class KeyRole : quint8 {
  other,      // a command key (Ctrl+A, F7, Home, a modifier alone, ...)
  character,  // a printable character typed without Ctrl, Alt or Meta
  edit,       // BackSpace or Delete: changes the text of a field
  caret,      // an arrow key, Home or End: moves the caret or the choice
  enter,      // Return or Enter
  escape,
  tab,        // Tab or Shift+Tab
  space,
};

struct Event {
  // Its place in the order the program received its input.
  quint32 serial = 0;
  Kind kind = Kind::keyPress;
  // Keys only.
  KeyRole role = KeyRole::other;
  // The key or the button: a release goes where the press of its code went.
  int code = 0;
  // When it was typed or clicked, in milliseconds of the window system's
  // clock (which wraps).
  quint32 time = 0;
  // The window it was given to.
  WindowRef window = 0;
  // That window is a popup (a menu, a list dropped down): it belongs to the
  // window that opened it.
  bool popup = false;

  bool isKey() const { return kind == Kind::keyPress || kind == Kind::keyRelease; }
  bool isRelease() const { return kind == Kind::keyRelease || kind == Kind::buttonRelease; }
  // A release or a drag: it goes where the press of its code went.
  bool followsPress() const { return isRelease() || kind == Kind::drag; }
  // A press of a key or a button (a double click is one).
  bool isPress() const { return kind == Kind::keyPress || kind == Kind::buttonPress || kind == Kind::doubleClick; }
};

// Comparison of serials and of the window system's times that survives
// their wrap.
inline bool before(quint32 a, quint32 b) { return qint32(a - b) < 0; }

}  // namespace qy::input
