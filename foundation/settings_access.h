#pragma once
// What the lower folders read of the suite's settings, and the little they
// write into them.
// The settings folder sits above them, so it installs its implementation
// (backed by oSetups) at start-up; until then, and in tests of the lower
// folders, the defaults below answer.

namespace qy {

class SettingsAccess {
 public:
  virtual ~SettingsAccess() = default;
  // Further settings: show zeros of call signs with a slash.
  virtual bool mitNull() const { return false; }
  // Own-station data: the station's longitude (0 to 360 degrees east) and
  // latitude (degrees north), set from the own locator. Without settings
  // nothing is kept.
  virtual void setOwnPosition(double /*longitude*/, double /*latitude*/) const {}
};

// The installed settings source, or the defaults when none is installed.
const SettingsAccess& settingsAccess();

// Installs a settings source (not owned); nullptr restores the defaults.
void installSettingsAccess(const SettingsAccess* access);

}  // namespace qy
