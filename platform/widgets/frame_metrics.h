#pragma once
// The caption bar and frame heights that the program's dialogs were laid
// out with: the classic desktop metrics at 96 pixels per inch (caption bar
// 23, fixed frame 3, sizing frame 4), scaled to a form's pixels per inch.
// The window manager draws its own frame, whose size a program learns only
// after the window is on the screen; layouts that add caption and frame
// heights to a size take these figures so they come out the same
// everywhere.

class TForm;

namespace qy {
int captionBarHeight(const TForm* form);
// The sizing frame for sizeable border styles, the fixed one for others.
int frameBorderHeight(const TForm* form);
// The client width at which the window manager's title bar shows the
// form's caption whole, with the program's name the desktop puts behind
// it: the title in bold beside four squares of the caption bar (the
// window's icon and its three buttons, which a manager may draw whatever
// buttons the form asks for).
int captionBarWidth(const TForm* form);
}  // namespace qy
