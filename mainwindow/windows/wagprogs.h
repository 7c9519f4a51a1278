#pragma once
// The windows about the maker's other amateur-radio programs, behind the
// main window's button "weitere AFU-Pogramme": Twagprogramme, a picture
// with links to the web pages of the program family and of two sibling
// products, the maker's address and an e-mail link; about a second after
// it shows, Twagprogramme2 with the family's picture opens over it. Every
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
  void FormShow(TObject* Sender);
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
