#include "foundation/settings_access.h"

namespace qy {
namespace {
const SettingsAccess kDefaults;
const SettingsAccess* installed = nullptr;
}  // namespace

const SettingsAccess& settingsAccess() { return installed ? *installed : kDefaults; }

void installSettingsAccess(const SettingsAccess* access) { installed = access; }

bool settingsInstalled() { return installed != nullptr; }

}  // namespace qy
