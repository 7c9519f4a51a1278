#pragma once
// The windows about the maker's other amateur-radio programs, behind the
// buttons for further programs of the main window and the log window.
// Twagprogramme: a picture naming the program family and two sibling
// products, with links to their web pages, the maker's address and an
// e-mail link. A second after it becomes the active window its timer opens
// Twagprogramme2 over it: a picture of the whole family with the family's
// link, address and e-mail link. Closed, the second comes again a second
// after the first is active once more, until the first is closed. Every
// link goes to the desktop through the web access.
//
// ProgramsWindows is installed as the contest folder's programs window.

#include <QString>

#include "contest/hints/programs_window.h"
#include "foundation/forms/vqform.h"

class TImage;
class TLabel;
class TSpeedButton;
class TTimer;

class Twagprogramme : public TvqForm {
 public:
  explicit Twagprogramme(TComponent* AOwner);

  TImage* Image1 = nullptr;
  TSpeedButton* SpeedButton1 = nullptr;
  TSpeedButton* SpeedButton2 = nullptr;
  TSpeedButton* SpeedButton3 = nullptr;
  TLabel* Label1 = nullptr;
  TSpeedButton* SpeedButton4 = nullptr;
  TTimer* Timer = nullptr;

 private:
  void FormActivate(TObject* Sender);
  void TimerTimer(TObject* Sender);
  bool formskaliert = false;
};

class Twagprogramme2 : public TvqForm {
 public:
  explicit Twagprogramme2(TComponent* AOwner);

  TSpeedButton* SpeedButton1 = nullptr;
  TLabel* Label1 = nullptr;
  TSpeedButton* SpeedButton4 = nullptr;
  TImage* Image1 = nullptr;
  TLabel* Label4 = nullptr;

 private:
  bool formskaliert = false;
};

namespace qy {

class ProgramsWindows : public ProgramsWindow {
 public:
  void showPrograms() const override;
};

}  // namespace qy
