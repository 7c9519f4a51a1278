/*
 * Chooses between an unowned installed object and static defaults; the installed one must outlive
 * its use here.
 */
#include "settings/screen_fonts.h"

namespace qy {
namespace {
const ScreenFontNames kDefaults;
const ScreenFontNames* installed = nullptr;
}  // namespace

const ScreenFontNames& screenFontNames() { return installed ? *installed : kDefaults; }

void installScreenFontNames(const ScreenFontNames* names) { installed = names; }

}  // namespace qy
