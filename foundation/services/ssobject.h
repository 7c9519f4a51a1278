#pragma once
// The base of the program's service objects (files, screen, protocol,
// internet, web, print): a hook for protocol lines, a numbered broadcast to
// every window, and a wait that keeps the windows responsive.

#include <QString>
#include <cstdint>

class Tssobject {
 public:
  Tssobject() = default;
  virtual ~Tssobject() = default;
  Tssobject(const Tssobject&) = delete;
  Tssobject& operator=(const Tssobject&) = delete;

  // Not used by the program; kept as public fields of every service object.
  bool sstest = false;
  std::uint8_t commerror = 0;

  // One protocol line; erzwingen forces it. The base writes nothing.
  virtual void ssProt(const QString& s, bool erzwingen);

  // Posts the message to every created form, in the order the forms were
  // created; the forms handle it from the event loop (TForm::WndProc). A
  // non-empty s travels with the message as its text (the message owns a
  // copy); lp is the long parameter. Nothing happens without forms.
  void ssMeldunganAlle(std::uint32_t Meldung, std::uint32_t wp, std::int32_t lp, const QString& s);

  // Runs the event loop for Milliseconds; 0 or less returns at once.
  void waitms(std::int32_t Milliseconds);
};
