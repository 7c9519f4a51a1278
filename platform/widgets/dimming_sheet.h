#pragma once
// A dark, half-transparent sheet laid over part of a form while a dialog
// runs over it: black at alpha 160. It lies above the form's controls, keeps
// its place when the form changes its size (the area is asked again) and
// goes when the object goes.

#include <QRect>
#include <functional>
#include <memory>

class TForm;

namespace qy {

class DimmingSheet {
 public:
  // area: the covered part of the form's client area.
  DimmingSheet(TForm* over, std::function<QRect()> area);
  ~DimmingSheet();
  DimmingSheet(const DimmingSheet&) = delete;
  DimmingSheet& operator=(const DimmingSheet&) = delete;

 private:
  struct Sheet;
  std::unique_ptr<Sheet> sheet_;
};

}  // namespace qy
