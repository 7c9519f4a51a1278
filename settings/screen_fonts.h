#pragma once
// The interface font names that the settings' font choice needs of the
// screen service. The screen service belongs to the window layer, which the
// settings folder does not link, so the program installs an adapter at
// start-up. Until then, and in tests, the defaults answer as the screen
// service does on a machine without the newer interface fonts: both
// interface fonts are "Arial", the semibold and the light font are missing.

#include <QString>

namespace qy {

class ScreenFontNames {
 public:
  virtual ~ScreenFontNames() = default;
  // The older and the newer interface font.
  virtual QString fontUI6() const { return QStringLiteral("Arial"); }
  virtual QString fontUI7() const { return fontUI6(); }
  // The semibold and the light interface font; empty when not installed.
  virtual QString fontSemibold() const { return QString(); }
  virtual QString fontLight() const { return QString(); }

  // True when the name is one of the two interface fonts (exact comparison).
  bool istFontUI(const QString& name) const { return name == fontUI7() || name == fontUI6(); }
};

// The installed font names, or the defaults when none are installed.
const ScreenFontNames& screenFontNames();

// Installs a source of font names (not owned); nullptr restores the defaults.
void installScreenFontNames(const ScreenFontNames* names);

}  // namespace qy
