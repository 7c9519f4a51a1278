/*
 * Answers font queries through the WindowServices hook, looked up anew at the call so that a
 * service installed later takes effect, and sends the five folder queries to dataFolder() alike.
 */
#include "foundation/settings_access.h"

#include "foundation/paths/data_folder.h"
#include "foundation/services/window_services.h"

namespace qy {

QString SettingsAccess::GetFontName() const {
  if (Kontrast()) return Hook<WindowServices>::get().fontSemibold();
  return QStringLiteral("Arial");
}

QString SettingsAccess::GetFontNameUI() const {
  return Hook<WindowServices>::get().fontUI7();
}

QString SettingsAccess::GetFontNameSemiBold() const {
  const QString semibold = Hook<WindowServices>::get().fontSemibold();
  // An empty name from the service would name no font, so Arial stands in.
  return semibold.isEmpty() ? QStringLiteral("Arial") : semibold;
}

QString SettingsAccess::DirDaten() const { return dataFolder(); }

QString SettingsAccess::DirLogbuch() const { return dataFolder(); }

QString SettingsAccess::DirImport() const { return dataFolder(); }

QString SettingsAccess::DirContest() const { return dataFolder(); }

QString SettingsAccess::DirEtc() const { return dataFolder(); }

}  // namespace qy
