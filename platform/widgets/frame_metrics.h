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
}  // namespace qy
