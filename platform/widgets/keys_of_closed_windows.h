#pragma once
// Keys the X server sent to a window that has closed since. The operator
// types on while the program closes a notice (Escape, then the next call at
// a keyer's pace): the keys that left before the keyboard went back to the
// window beneath still name the notice's window, which is hidden or already
// destroyed by the time they are read, and would be dropped. They go to the
// active window instead, whose focused control has the keyboard now.
//
// Installed once, by the first modal form; nothing on platforms other than
// X.
//
// A form that closes hands the keyboard to the window beneath before it
// goes (handKeyboardTo): keys typed in between would otherwise reach no
// window of the program at all.

class QWidget;

namespace qy {

void keepKeysOfClosedWindows();
void handKeyboardTo(QWidget* window);

}  // namespace qy
