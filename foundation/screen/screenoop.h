#pragma once
// The screen service (oScreenSS): sizes of the monitors and of the virtual
// desktop, the interface fonts, redraw locks for windows whose controls are
// being moved, and the rule that keeps stored window bounds on the desktop.
//
// Redraw locks suspend a window's painting; they nest, so a window paints
// again once every lock on it has been released. One lock, taken by LockForm
// or LockHauptWin, can stand for the whole program at a time; while it does,
// Lockwindow takes no further locks.

#include <QString>
#include <cstdint>

#include "foundation/services/ssobject.h"
#include "platform/widgets/component_ref.h"
#include "platform/widgets/form.h"

struct TCBounds {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

class TScreenSS : public Tssobject {
 public:
  TScreenSS();

  QString FontLight;     // "Segoe UI Semilight" when installed, else empty
  QString FontSemibold;  // "Segoe UI Semibold" when installed, else empty
  QString FontUI_6;      // "Segoe UI" when installed, else "Arial"
  QString FontUI_7;      // "Segoe UI Variable Text" when installed, else FontUI_6

  // fname is one of the two interface fonts (exact comparison).
  bool IstFontUI(const QString& fname) const;

  // The virtual desktop spanning all monitors.
  int alldesktopleft() const;
  int alldesktoptop() const;
  int alldesktopwidth() const;
  int alldesktopheight() const;
  // Size of the monitor nearest to the form; of the primary one without.
  int currentwidth(const TForm* win) const;
  int currentheight(const TForm* win) const;
  int pixelsperinch() const;
  // s is an installed font family (case does not matter).
  bool fontexists(const QString& s) const;

  // wo names the caller for the trace.
  bool Lockwindow(TWinControl* handle, const QString& wo);
  void Unlockwindow(TWinControl* handle, const QString& wo);
  bool LockForm(TWinControl* handle, const QString& wo);
  bool LockHauptWin(const QString& wo);
  void UnlockHauptwin(const QString& wo);

  // Restores a minimised window and brings it to the front; asks the
  // desktop for attention where it will not be activated.
  bool ForceForegroundWindow(TForm* hwnd);
  void SetMouseToControl(TControl* Control);
  void InitCBounds(TControl* Control, TCBounds& Bounds) const;
  void SetCBounds(TControl* Control, const TCBounds& Bounds, bool schnell);
  void KorrekturFensterKoordinaten(const TForm* f, TCBounds& abounds) const;
  // Windows 11 only; never on this platform.
  bool abWin11() const { return false; }

 private:
  void lockWholeWindow(TWinControl* window);

  bool hauptwinlocked = false;
  qy::ComponentRef<TWinControl> lockedWindow_;
};

extern TScreenSS* oScreenSS;
