#pragma once
// The adapter around the one queue (for the adapter's own files): it takes
// every input event the toolkit delivers to a window of the program, and on
// X what the connection brings ahead of the toolkit, into the queue, and
// delivers what the queue gives back inside the program: to the window
// it is for, as the toolkit delivers it. Runs of the window layer begin and
// end here (input_runs.h).

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "platform/input/adapter/given_input.h"
#include "platform/input/adapter/toolkit_modals.h"
#include "platform/input/input_queue.h"
#include "platform/input/slow_switch.h"

class QInputEvent;
class QWidget;
class QWindow;

namespace qy {

class XInput;

class InputAdapter final : public QObject {
 public:
  static InputAdapter& get();
  static void stop();
  static bool running();
  ~InputAdapter() override;

  input::InputQueue& queue() { return queue_; }

  input::RunId begin(input::RunSetup setup, QWidget* form, std::function<void()> endUnanswered);
  void formTakesInput(input::RunId run);
  void stays(input::RunId run);
  input::RunOutcome end(input::RunId run);

  // An event the connection brought ahead of the toolkit, and the event
  // the toolkit would have made of it.
  void arrive(const input::Event& e, const GivenInput& given);
  // The mark of a window came back from the window system at that time:
  // a run's form takes input from then on.
  void marked(QWindow* window, quint32 time);
  // A test asks, on the window, to be told once the program has taken
  // every event it received before the question.
  void probed(QWindow* window, quint32 question);
  // The round trip of a probe's answer is back.
  void settled();
  // Stalls now and then when the program is slow on purpose.
  void maybeStall();
  // The program's input clock, where the window system gives no time.
  quint32 now() const { return quint32(clock_.elapsed()) + 1; }

  static input::WindowRef ref(const QWindow* window) { return input::WindowRef(window); }
  // What a key does, as far as holding is concerned.
  static input::KeyRole roleOf(const GivenInput& key);
  // The window of a reference, if it is still there.
  static QWindow* windowOf(input::WindowRef ref);
  // A popup (a menu, a list dropped down): it belongs to the window that
  // opened it.
  static bool isPopup(const QWindow* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Run {
    input::RunId id = 0;
    QPointer<QWidget> form;
    std::function<void()> endUnanswered;
    bool waitsForExposure = false;
    // A modal form: it takes input once its mark comes back, which it asks
    // for once it shows painted (other windows carry the mark while they
    // show painted).
    bool asksMark = false;
    bool markAsked = false;
    // The queue knows the form's window (which comes with its showing).
    bool windowKnown = false;
  };
  struct Probe {
    QPointer<QWindow> window;
    quint32 question = 0;
  };

  InputAdapter();
  Run* run(input::RunId id);
  // Tells the queue the windows of the forms shown since their runs began.
  void knowWindows();
  // Goes through the queue's steps due now; once the program is back in
  // its event loop when later.
  void process();
  void processLater();
  void act(const input::Step& step);
  void deliver(const input::Step& step);
  // The click given to a popup beside it has closed it: it goes on to the
  // window where it was given.
  void goOnPastPopup(const GivenInput& click, const QPointer<QWidget>& popup);
  void send(QWindow* to, QEvent& event);
  // The event of the serial has gone on: what the toolkit made of it is
  // kept only while an entry of it (the copy of a Return) still waits.
  void delivered(quint32 serial);
  void exposureChanged(QWindow* window);
  // A key or button pressed into a control of the form in front, however
  // it got there: Escape that answers a form answers it as Escape.
  void pressedInto(QObject* receiver, const QEvent& event);
  // A top-level window shows or hides: one the toolkit runs modally on its
  // own is a run of its own.
  void shownOrHidden(QObject* watched, QEvent::Type type);
  // The probes are answered once nothing waits and every popup has
  // painted; a round trip through the window system first brings in what
  // the screen's changes caused (the repaint of a window a closed one
  // uncovered).
  void answerProbes();
  bool settledNow() const;

  input::InputQueue queue_;
  std::unique_ptr<XInput> x_;
  input::SlowSwitch slow_;
  QElapsedTimer clock_;
  QList<Run> runs_;
  // What the toolkit made of each event in the queue, by serial.
  QHash<quint32, GivenInput> events_;
  // The event being delivered by the adapter itself, which passes.
  const QEvent* delivering_ = nullptr;
  bool processPosted_ = false;
  QList<Probe> probes_;
  bool settling_ = false;
  quint32 settleRounds_ = 0;
  // Where the click that closed a popup went on, by button: its release
  // follows it there.
  QHash<int, QPointer<QWindow>> replayed_;
  // Last: its runs end while the adapter is still whole.
  ToolkitModals toolkitModals_;
};

}  // namespace qy
