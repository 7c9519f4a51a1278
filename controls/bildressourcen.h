#pragma once
// TFormBildressourcen (oFormBildressourcen): a form that is never shown and
// holds the pictures of the suite's look as named image controls, so that
// code takes a picture by its name: the button pictures ("imgbtnok24", in
// grey and blue variants "imgbtnok24g", "imgbtnok24b") on the sheet
// "schalterpng", the status dots, media buttons and the title band picture
// on the sheet "bilder". Each image keeps a Tag for the layout object. The
// pictures are drawn by the program itself (controls/pictures).
//
// The main window creates the one instance as it starts; it lives as long
// as its owner.

#include <QString>

#include "platform/widgets/form.h"

class TImage;
class TPageControl;
class TTabSheet;
class TvqPanel;

class TFormBildressourcen : public TForm {
 public:
  explicit TFormBildressourcen(TComponent* AOwner);
  ~TFormBildressourcen() override;

  // The image control of that name (letter case ignored), or nullptr.
  TImage* Bild(const QString& name) const;

  TPageControl* container = nullptr;
  TTabSheet* tabbilder = nullptr;
  TTabSheet* tabschalterpng = nullptr;
  TvqPanel* panelschalterpng = nullptr;
};

// The picture store while it exists; nullptr otherwise.
extern TFormBildressourcen* oFormBildressourcen;
