#pragma once
// The window about the maker's other amateur-radio programs, behind the
// main window's button "weitere AFU-Programme": Twagprogramme, a picture
// naming the program family and two sibling products, with links to their
// web pages, the maker's address and an e-mail link. Every link goes to
// the desktop through the web access. (It opens no second window over
// itself: that one showed the family's link and address again, on a
// picture of its own, and came back each time the first was returned to.)
//
// ProgramsWindows is installed as the contest folder's programs window.

#include <QString>

#include "contest/hints/programs_window.h"
#include "foundation/forms/vqform.h"

class TImage;
class TLabel;
class TSpeedButton;

class Twagprogramme : public TvqForm {
 public:
  explicit Twagprogramme(TComponent* AOwner);

  TImage* Image1 = nullptr;
  TSpeedButton* SpeedButton1 = nullptr;
  TSpeedButton* SpeedButton2 = nullptr;
  TSpeedButton* SpeedButton3 = nullptr;
  TLabel* Label1 = nullptr;
  TSpeedButton* SpeedButton4 = nullptr;

 private:
  bool formskaliert = false;
};

namespace qy {

class ProgramsWindows : public ProgramsWindow {
 public:
  void showPrograms() const override;
};

}  // namespace qy
