#pragma once
// The lifecycle, mode and layout state of the log window: the start mode,
// whether the log is open for entry, whether the entry form was built,
// whether painting is suspended or resizes are ignored, and the caption. The contest log model owns it and
// changes it through its operations; the window reads it.

#include <QString>
#include <cstdint>

namespace qy {

struct WindowState {
  std::uint8_t StartMitLive = 0;
  // The log is open for entry: shown and not yet finished.
  bool aktiv = false;
  // The entry form was built once.
  bool InitContLogPrimok = false;
  // The judge opened the log when the window first showed: judged it where
  // its stored verdicts cannot be trusted, numbered and counted it.
  bool logOpened = false;
  // Painting of the client panel is suspended.
  bool allwindowlocked = false;
  // Resizes are ignored while the window is created.
  bool keinresize = false;
  // The window caption.
  QString Caption;
};

}  // namespace qy
