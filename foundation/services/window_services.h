#pragma once
// What the folders without windows use of the window layer: numbered
// messages posted or sent to every window, the system beep, whether the
// program is ending, the names of the interface fonts, the screen height,
// and the scaling service's switch that font sizes follow the system. The
// foundation's window library installs the real services when it starts;
// until then, and in tests of the lower folders, the defaults below answer:
// no windows, no sound, the fonts of a machine without the newer interface
// fonts, and a screen 1080 pixels high.

#include <QString>
#include <QtGlobal>

#include "platform/hook.h"

namespace qy {

class WindowServices {
 public:
  virtual ~WindowServices() = default;
  // Posts the message to every window, which handles it from the event
  // loop. Default: no windows, nothing happens.
  virtual void broadcast(unsigned /*msg*/, unsigned /*wParam*/, qintptr /*lParam*/,
                         const QString& /*text*/) const {}
  // Sends the message to every window, each of which has handled it when
  // the call returns. Default: no windows, nothing happens.
  virtual void sendToAll(unsigned /*msg*/, unsigned /*wParam*/, qintptr /*lParam*/,
                         const QString& /*text*/) const {}
  virtual void beep() const {}
  // The program has been asked to end.
  virtual bool terminating() const { return false; }
  // The interface fonts of the screen service: "Segoe UI Variable Text"
  // (else the plain interface font, else "Arial"), the semibold and the
  // light face (empty when not installed).
  virtual QString fontUI7() const { return QStringLiteral("Arial"); }
  virtual QString fontSemibold() const { return QString(); }
  virtual QString fontLight() const { return QString(); }
  // name is one of the interface fonts (exact comparison).
  virtual bool isFontUI(const QString& name) const { return name == QStringLiteral("Arial"); }
  // Height in pixels of the primary screen. Default: a common desktop
  // screen.
  virtual int screenHeight() const { return 1080; }
  // Whether font sizes follow the system's scaling (0 no, else yes): the
  // settings load and store it; nothing scales by it. Without windows the
  // value is kept here.
  virtual quint8 fontScaleFromSystem() const { return fontScaleFromSystem_; }
  virtual void setFontScaleFromSystem(quint8 value) { fontScaleFromSystem_ = value; }

 private:
  quint8 fontScaleFromSystem_ = 1;
};

}  // namespace qy
