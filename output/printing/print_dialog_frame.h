#pragma once
// The base of the print dialogs' forms: a white dialog window centred on
// the screen with the caption bands (the heading "Druckeinstellungen" and a
// sub-heading), the button bar with the cancel and the print button, the
// white panel "panelAllgemein" between them that holds the dialog's own
// controls, and grey bands that head its groups.

#include <QString>

#include "foundation/forms/vqform.h"

class TLabel;
class TvqBitBtn;
class TvqPanel;

namespace qy {

class PrintDialogForm : public TvqForm {
 public:
  TvqPanel* panelCaptions = nullptr;
  TvqPanel* panelCaption = nullptr;
  TvqPanel* panelCaption1 = nullptr;
  TLabel* lCaption1 = nullptr;
  TvqPanel* panelCaption2 = nullptr;
  TvqPanel* panelbuttonsqy4 = nullptr;
  TvqPanel* panelschalter = nullptr;
  TvqBitBtn* btnabbruchqy4 = nullptr;
  TvqPanel* panelAllgemein = nullptr;

 protected:
  // A client area of width x height; the sub-heading is the label subName
  // showing sub, the print button (the default one) is named printName.
  PrintDialogForm(TComponent* aowner, int width, int height, const QString& subName, const QString& sub,
                  const QString& printName);

  // A grey band across panelAllgemein at top, named panelName, with the
  // bold label labelName showing caption; the label.
  TLabel* groupBand(int top, const QString& panelName, TvqPanel*& panel, const QString& labelName,
                    const QString& caption);
  // Scaling and the suite's look, when the form is created.
  void frameCreated();

  TLabel* subHeading_ = nullptr;
  TvqBitBtn* printButton_ = nullptr;

 private:
  TvqPanel* plainPanel(const QString& name, TWinControl* parent, const QRect& bounds, TAlign align);
};

}  // namespace qy
