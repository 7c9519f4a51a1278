/*
 * Fills one image collection with a drawn picture for each given name and publishes the form
 * through a global pointer once the collection is complete.
 */
#include "controls/bildressourcen_contest.h"

#include "controls/pictures/contest_pictures.h"
#include "platform/widgets/virtual_image.h"

TFormBildressourcenContest *oFormBildressourcenContest = nullptr;

TFormBildressourcenContest::TFormBildressourcenContest(TComponent *AOwner, const QStringList &names) : TForm(AOwner) {
  SetName(QStringLiteral("FormBildressourcenContest"));
  ImageCollection1 = new TImageCollection(this);
  ImageCollection1->SetName(QStringLiteral("ImageCollection1"));
  for (const QString &name : names) ImageCollection1->Add(name, qy::contestPicture(name));
  oFormBildressourcenContest = this;
}

TFormBildressourcenContest::~TFormBildressourcenContest() {
  // Cleared only by the instance it names, so destroying another one leaves it valid.
  if (oFormBildressourcenContest == this) oFormBildressourcenContest = nullptr;
}
