#pragma once
// The built program as an operator runs it: its own data folder and home,
// its clock set through the clock file (so the session stands at a
// contest's hour and the test moves it on by minutes), on a display of its
// own, driven only by X events. Each step's picture of the X screen goes to
// <build>/screens/desktop/<session>.<nn>_<step>.png.

#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <optional>

#include "tests/fixtures/desktop/screen_wait.h"
#include "tests/fixtures/desktop/x_display.h"

namespace qy::test::desktop {

class ProgramSession {
 public:
  // How long a step of the program may take on a busy machine: a window to
  // come or go, a contact to be stored, the screen to change.
  static constexpr int patienceMs = desktop::patienceMs;

  // With sharesDataWith, the program works in that session's data folder
  // beside the other program, with its own home and display.
  ProgramSession(const QString& name, const QDateTime& clockStart, const ProgramSession* sharesDataWith = nullptr);
  ~ProgramSession();

  // The scratch data folder (with its trailing "/"), ready for seeding
  // before start().
  QString dataFolder() const { return dataHome_ + QStringLiteral("/quillory/"); }
  // A folder for the files the session writes and reads.
  QString filesFolder() const { return home_.path() + QStringLiteral("/files/"); }

  // The program started from now on is slow on purpose
  // (ORVOCONT_SLOW_EVENTS): it stalls its event handling now and then at
  // points the seed gives, so that a race of the order of input shows.
  void slowOnPurpose(std::optional<quint32> seed) { slowSeed_ = seed; }
  // Starts the display (unless it runs from an earlier start of the
  // session) and the program, without waiting for a window; false with
  // error().
  bool launch();
  // Launches the program and waits for the first window whose title
  // matches; false with error(). A session may start the program again
  // once it has ended, in the same data folder and on the same display.
  bool start(const QRegularExpression& firstWindow, int timeoutMs = 60000);
  XDisplay& x() { return *display_; }
  const QString& error() const { return error_; }

  // ---- the clock of the program
  // The program's clock as it runs on from the moment last written to its
  // clock file: on a busy machine minutes may pass between two steps.
  QDateTime clock() const;
  // Moves the program's clock on by minutes from where it stands now.
  void moveClock(int minutes);

  // ---- windows
  // The property the program gives a window of its own while it shows
  // painted and takes the keys typed.
  static constexpr const char* takesKeysMark = "_QUILLORY_TAKES_KEYS";

  // Waits for a window whose title matches, other than those given, until
  // it shows painted, and then for it to take the keyboard focus, as a
  // window the operator works in does (a window that asks not to take it
  // is taken as it is); 0 with error() when none comes or it does not
  // show or take the focus.
  WindowId waitFor(const QString& titlePattern, int timeoutMs = patienceMs, const QList<WindowId>& besides = {});
  // Waits until no window's title matches and the focus has gone over to
  // another window; false with error() when one stays.
  bool waitGone(const QString& titlePattern, int timeoutMs = patienceMs);
  QRect area(WindowId window) const { return display_->geometry(window); }
  // A click at a point given relative to the window's inner area.
  void clickIn(WindowId window, QPoint offset);
  void doubleClickIn(WindowId window, QPoint offset);

  // Saves the X screen as the session's next step picture; returns its file.
  QString picture(const QString& step, const QRect& area = QRect());

  // Waits until the program has ended by itself; its exit code, or -1.
  int waitForEnd(int timeoutMs);
  // The program's process.
  pid_t pid() const { return program_.pid(); }
  // What the program wrote to its standard output and error.
  QString programLog() const { return program_.logTail(40); }

 private:
  void writeClock(const QDateTime& moment);

  QString name_;
  QTemporaryDir home_;
  QString dataHome_;  // $XDG_DATA_HOME
  std::unique_ptr<XDisplay> display_;
  ChildProcess program_;
  QDateTime clock_;  // the moment last written
  QElapsedTimer sinceWritten_;
  QString error_;
  int step_ = 0;
  std::optional<quint32> slowSeed_;
};

}  // namespace qy::test::desktop
