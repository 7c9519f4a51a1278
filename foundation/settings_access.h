#pragma once
// What the foundation and storage folders read of the suite's settings.
// The settings folder sits above them, so it installs its implementation
// (backed by oSetups) at start-up; until then, and in tests of the lower
// folders, the defaults below answer.

namespace qy {

class SettingsAccess {
 public:
  virtual ~SettingsAccess() = default;
  // Further settings: show zeros of call signs with a slash.
  virtual bool mitNull() const { return false; }
};

// The installed settings source, or the defaults when none is installed.
const SettingsAccess& settingsAccess();

// Installs a settings source (not owned); nullptr restores the defaults.
void installSettingsAccess(const SettingsAccess* access);

// Whether the settings are there (a source is installed): the trace starts
// only then.
bool settingsInstalled();

}  // namespace qy
