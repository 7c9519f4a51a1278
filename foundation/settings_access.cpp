#include "foundation/settings_access.h"

#include "foundation/paths/data_folder.h"
#include "foundation/screen/screenoop.h"

namespace qy {

QString SettingsAccess::GetFontName() const {
  if (Kontrast()) return oScreenSS ? oScreenSS->FontSemibold : QString();
  return QStringLiteral("Arial");
}

QString SettingsAccess::GetFontNameUI() const {
  return oScreenSS ? oScreenSS->FontUI_7 : QStringLiteral("Arial");
}

QString SettingsAccess::DirDaten() const { return dataFolder(); }

QString SettingsAccess::DirLogbuch() const { return dataFolder(); }

QString SettingsAccess::DirImport() const { return dataFolder(); }

QString SettingsAccess::DirContest() const { return dataFolder(); }

namespace {
const SettingsAccess kDefaults;
const SettingsAccess* installed = nullptr;
}  // namespace

const SettingsAccess& settingsAccess() { return installed ? *installed : kDefaults; }

void installSettingsAccess(const SettingsAccess* access) { installed = access; }

bool settingsInstalled() { return installed != nullptr; }

}  // namespace qy
