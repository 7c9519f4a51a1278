#pragma once
// The classic colouring of a whole window from the layout settings: the
// background, label colours chosen by the labels' tags, panel and list
// colours, a decorative side picture and the colour of one extra control;
// and the hover look of the menu labels. The main window and the contest
// log window both use it.

#include <QString>

class TControl;
class TForm;
class TImage;
class TLabel;
class TObject;
class TvqForm;

// Any of image, label and control may be nullptr; what needs it is then
// left out.
void SetzeFormLayout(TvqForm* form, TImage* image, TLabel* label, TControl* control);

namespace qy {

// The copyright line a window shows, and its closing part, whose drawn
// width the label takes.
QString copyrightCaption();
QString copyrightClosing();

// The hover look of a window's menu labels (tags in hundreds): the label
// under the mouse turns opaque unless it is tagged 98, every other opaque
// menu label of OwnerForm turns transparent again.
void MenueBeendenMouseMove(TObject* sender, TForm* OwnerForm);

}  // namespace qy
