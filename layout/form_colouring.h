#pragma once
// The classic colouring of a whole window from the layout settings: the
// background, label colours chosen by the labels' tags, panel and list
// colours, a decorative side picture and the colour of one extra control.
// The main window and the contest log window both use it.

#include <QString>

class TControl;
class TImage;
class TLabel;
class TvqForm;

// Any of image, label and control may be nullptr; what needs it is then
// left out.
void SetzeFormLayout(TvqForm* form, TImage* image, TLabel* label, TControl* control);

namespace qy {

// The copyright line a window shows, and its closing part, whose drawn
// width the label takes.
QString copyrightCaption();
QString copyrightClosing();

}  // namespace qy
