/*
 * Puts the settings object behind the SettingsAccess interface, so that code knowing just this
 * interface can read the current settings and set the own position.
 */
#pragma once
// The settings source of the lower folders, answered from oSetups.

#include "foundation/settings_access.h"

namespace qy {

class SetupsSettingsAccess : public SettingsAccess {
 public:
  bool mitNull() const override;
  bool Blinde() const override;
  bool Kontrast() const override;
  int setupid() const override;
  int GetFontsize() const override;
  QString GetFontName() const override;
  QString GetFontNameUI() const override;
  QString GetFontNameSemiBold() const override;
  bool keinflackern() const override;
  QString DirDaten() const override;
  QString DirLogbuch() const override;
  QString DirImport() const override;
  QString DirContest() const override;
  QString DirEtc() const override;
  // Can be const because the position is written to oSetups; this object has no fields of its own.
  // Longitude comes before latitude.
  void setOwnPosition(double longitude, double latitude) const override;
};

}  // namespace qy
