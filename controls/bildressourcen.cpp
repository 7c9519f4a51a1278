/*
 * Builds a form with two sheets and puts one image control on them for each picture name in the
 * store. The controls carry the picture names, so Bild finds them through the form's own component
 * search. The global pointer is set once all pictures are in place and cleared by the destructor.
 */
#include "controls/bildressourcen.h"

#include "controls/panels/vqpanel.h"
#include "controls/pictures/pictures.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/image.h"
#include "platform/widgets/page_control.h"

TFormBildressourcen* oFormBildressourcen = nullptr;

TFormBildressourcen::TFormBildressourcen(TComponent* AOwner) : TForm(AOwner) {
  SetName(QStringLiteral("FormBildressourcen"));
  container = qy::build<TPageControl>(this, QStringLiteral("container"), this, QRect(), alClient);
  tabbilder = qy::build<TTabSheet>(this, QStringLiteral("tabbilder"), nullptr, QRect(), QStringLiteral("bilder"));
  tabbilder->SetPageControl(container);
  tabschalterpng =
      qy::build<TTabSheet>(this, QStringLiteral("tabschalterpng"), nullptr, QRect(), QStringLiteral("schalterpng"));
  tabschalterpng->SetPageControl(container);
  panelschalterpng = qy::build<TvqPanel>(this, QStringLiteral("panelschalterpng"), tabschalterpng, QRect(), alClient);
  for (const QString& name : qy::storePictureNames()) {
    // "imgbtnok24" goes to the button panel, a name without this prefix straight to the sheet
    // tabbilder.
    const bool button = name.startsWith(QLatin1StringView("imgbtn"));
    auto* image = qy::build<TImage>(this, name, button ? static_cast<TWinControl*>(panelschalterpng) : tabbilder);
    image->SetAutoSize(true);
    image->SetPicture(qy::storePicture(name));
  }
  oFormBildressourcen = this;
}

TFormBildressourcen::~TFormBildressourcen() {
  // The pointer is left alone when it already names another instance.
  if (oFormBildressourcen == this) oFormBildressourcen = nullptr;
}

// The cast gives nullptr also for a component that is no image, such as "container".
TImage* TFormBildressourcen::Bild(const QString& name) const { return dynamic_cast<TImage*>(FindComponent(name)); }
