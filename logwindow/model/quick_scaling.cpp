#include "logwindow/model/quick_scaling.h"

#include <cmath>

#include "settings/setups.h"

namespace qy {

namespace {

// To the nearest integer, halves to the even neighbour.
int roundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

int getFSize(std::uint8_t vonwo, int fsize, const ProjectScale* project, bool edit) {
  int p = 100;
  if (vonwo == 0) {
    const ToSetupLayout& layout = *oSetups->getLayout();
    if (layout.ContScaleFelder) p = layout.ContScalei;
  } else if (vonwo == 1 && project && project->LEScaleFelder) {
    p = project->LEScaleI;
  }
  if (fsize == 0) fsize = edit ? 10 : 9;
  if (p <= 0) return fsize;
  return roundEven(fsize * p / 100.0);
}

double getAfaktor(int fsize) { return fsize <= 10 ? 0.0 : (fsize - 10) * 0.8 / 10; }

void stepQuickScale(ToSetupLayout& layout, bool larger) {
  if (!layout.ContScaleFelder && !layout.ContScaleListe && !layout.ContScaleAndere) {
    layout.ContScalei = 100;
    layout.ContScaleFelder = true;
  }
  if (layout.ContScalei == 0) layout.ContScalei = 100;
  layout.ContScalei = roundEven(larger ? layout.ContScalei * 1.2 : layout.ContScalei / 1.2);
}

double otherPartsScale(const ToSetupLayout& layout) {
  const int p = layout.ContScaleAndere && layout.ContScalei != 0 ? layout.ContScalei : 100;
  return p / 100.0;
}

double logListScale(const ToSetupLayout& layout) {
  // A percentage of 0 counts as 100 here too: a list scaled to nothing
  // could not be read.
  return layout.ContScaleListe && layout.ContScalei != 0 ? layout.ContScalei / 100.0 : 1.0;
}

}  // namespace qy
