#pragma once
// TFormBildressourcenContest (oFormBildressourcenContest): a form that is
// never shown and only holds the image collection ImageCollection1 of the
// contest pictures, each under its organiser's picture name, so that the
// contest list and the contest configuration show a contest's picture by
// that name. The pictures are drawn by the program itself
// (controls/pictures/contest_pictures).
//
// Whichever window needs it first creates the one instance, with the
// application as owner; it lives as long as its owner.

#include <QStringList>

#include "platform/widgets/form.h"

class TImageCollection;

class TFormBildressourcenContest : public TForm {
 public:
  // Fills the collection with a picture for each of names.
  TFormBildressourcenContest(TComponent *AOwner, const QStringList &names);
  ~TFormBildressourcenContest() override;

  TImageCollection *ImageCollection1 = nullptr;
};

// The contest picture store while it exists; nullptr otherwise.
extern TFormBildressourcenContest *oFormBildressourcenContest;
