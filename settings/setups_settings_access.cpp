/*
 * Answers each settings question by asking oSetups at the moment of the call, so a changed setting
 * shows at once and nothing is kept here. oSetups has to exist before any of these methods runs,
 * as none of them checks it for null.
 */
#include "settings/setups_settings_access.h"

#include "settings/setups.h"

namespace qy {

bool SetupsSettingsAccess::mitNull() const { return oSetups->getWeitere()->MitNull; }

bool SetupsSettingsAccess::Blinde() const { return oSetups->getLayout()->Blinde; }

bool SetupsSettingsAccess::Kontrast() const { return oSetups->getLayout()->Kontrast; }

int SetupsSettingsAccess::setupid() const { return oSetups->getSetupAllg().setupid; }

int SetupsSettingsAccess::GetFontsize() const { return oSetups->GetFontsize(); }

QString SetupsSettingsAccess::GetFontName() const { return oSetups->GetFontName(); }

QString SetupsSettingsAccess::GetFontNameUI() const { return oSetups->GetFontNameUI(); }

QString SetupsSettingsAccess::GetFontNameSemiBold() const { return oSetups->GetFontNameSemiBold(); }

bool SetupsSettingsAccess::keinflackern() const { return oSetups->keinflackern; }

QString SetupsSettingsAccess::DirDaten() const { return oSetups->getDirs().DirDaten; }

QString SetupsSettingsAccess::DirLogbuch() const { return oSetups->getDirs().DirLogbuch; }

QString SetupsSettingsAccess::DirImport() const { return oSetups->getDirs().DirImport; }

QString SetupsSettingsAccess::DirContest() const { return oSetups->getDirs().DirContest; }

// Gives a set folder exactly one added "/" if it lacks one: "etc" becomes "etc/", "etc/" stays. An
// empty folder is left to the base class.
QString SetupsSettingsAccess::DirEtc() const {
  const QString dir = oSetups->getDirs().DirEtc;
  if (dir.isEmpty()) return SettingsAccess::DirEtc();
  return dir.endsWith(u'/') ? dir : dir + u'/';
}

void SetupsSettingsAccess::setOwnPosition(double longitude, double latitude) const {
  // Works on a copy and puts the whole record back, so the other own-station fields, the locator
  // among them, keep their values.
  ToSetupEigDaten daten = *oSetups->getEigDaten();
  daten.eigLaenge = longitude;
  daten.eigBreite = latitude;
  oSetups->setEigDaten(daten);
}

}  // namespace qy
