#pragma once
// The one queue every key and click of the program passes, in the order
// the program received them, and the rule that decides for each one where
// it goes. It knows nothing of the window system or the toolkit: an
// adapter hands it plain events and modal runs and delivers what it
// gives back, inside the program.
//
// While a modal run shows a form, the input typed for the form goes to
// it; the rest waits for the window beneath and goes on, in its order,
// once the run has ended:
//
// - input given before the form shows painted (and was not clicked into)
//   is the window beneath's: the operator could not have seen the form;
// - so are the characters typed over a notice, a form with nothing to
//   type into, and, for the first half second after it painted, the keys
//   that edit a field (characters, BackSpace, Delete, the arrows, Home
//   and End, and a Space typed on after them): the operator had not read
//   it yet;
// - over a notice the program raised on its own while the operator typed
//   in a field (a run void on edits), the keys that edit the field are
//   the field's at any moment: he edits on, and the first of them makes
//   the notice void; only Return, Escape, Space with no edit before it, a
//   command key and a click are the notice's;
// - Return over such a notice answers it, and goes on behind the keys the
//   notice holds as well;
// - input given once the form is answered is the window beneath's again;
//   a form that stays after all (its closing refused) takes it;
// - a click on another window while the form takes input is dropped, as
//   the toolkit drops it;
// - over a window that blocks the others while the program works on (a
//   run's progress window), Escape and the clicks on that window are its
//   own, every other key waits for the window beneath;
// - while the program takes no input at all (a wait), everything waits.
//
// Nothing passes an event that waits, except the input of the form shown
// over it. A release or a drag goes with its own press (the last of its
// key or button before it): behind it while it waits, where it went, or
// nowhere once the form it reached has closed or the press was dropped.
// Nothing waits for a run that has ended.
//
//   InputQueue queue;
//   RunId run = queue.begin({.kind = RunKind::form, .window = form, .beneath = main});
//   queue.arrive(key);                       // in the order received
//   while (auto step = queue.next()) ...     // deliver, or end a run unanswered
//   queue.takesInput(run, time);             // the form shows painted
//   RunOutcome how = queue.end(run);         // its held input goes on

#include <QHash>
#include <QList>
#include <functional>
#include <optional>

#include "platform/input/input_event.h"
#include "platform/input/run_watch.h"

namespace qy::input {

using RunId = quint32;

enum class RunKind : quint8 {
  form,      // a modal form or dialog
  blocking,  // a window that blocks the others while the program works on
  waiting,   // the program takes no input meanwhile
};

struct RunSetup {
  RunKind kind = RunKind::form;
  // The run's own window (known once it shows, shows()).
  WindowRef window = 0;
  // The window active when the run began: the keys held go to it.
  WindowRef beneath = 0;
  // Whether the form has a control that takes typed characters.
  std::function<bool()> takesText;
  // A window the form leaves usable beside it (the one that blocks the
  // others, which it shows over): clicks on it are its own.
  WindowRef usableBeside = 0;
  // The form was raised on its own while the operator typed in a field:
  // a key that edits that field, typed before he could have read the form
  // or, over a notice, at any moment, makes it void: it ends unanswered.
  bool voidWhenEdited = false;
  // Whether the form has its answer.
  std::function<bool()> answered;
};

// What to do next.
struct Step {
  enum class Kind : quint8 {
    deliver,        // the event to the window `to` (0: the active window)
    endUnanswered,  // the run is void
  };
  Kind kind = Kind::deliver;
  Event event;
  WindowRef to = 0;
  RunId run = 0;
};

class InputQueue {
 public:
  // How long after a notice painted an operator cannot have read it yet.
  static constexpr quint32 readingMs = 500;

  RunId begin(RunSetup setup);
  // The run's window is there (a form's window comes with its showing).
  void shows(RunId run, WindowRef window);
  // The run's window shows painted from the window system's time on: the
  // input received from now on is its own.
  void takesInput(RunId run, quint32 time);
  // The form stays after its answer: the input held since is its own.
  void stays(RunId run);
  // A key (Escape or another) or a button was pressed in the run's form,
  // however it reached it: a form answered so was answered by it.
  void pressed(RunId run, bool escape);
  // The run is over; the input it held goes on.
  RunOutcome end(RunId run);
  bool runs(RunId run) const;
  // Whether a form or a window that blocks the others runs.
  bool modal() const;

  // An event received; its serial is given here unless it has one
  // (taken earlier, where the place of the event was fixed before it
  // arrived).
  void arrive(Event e);
  // A serial for an event whose place is fixed before it arrives.
  quint32 takeSerial();
  std::optional<Step> next();
  // Whether any event waits or is still to be decided.
  bool isEmpty() const { return entries_.isEmpty(); }
  // Whether every event received has gone on, or waits while a form
  // waits for the operator's answer or a window that blocks the others
  // shows: nothing is on its way (a form answered or void is closing, and
  // what it holds goes on once it has gone).
  bool waitsForTheOperator() const;
  // Whether an entry of that serial is still in the queue.
  bool has(quint32 serial) const;

 private:
  struct Run {
    RunId id = 0;
    RunSetup setup;
    bool takesInput = false;
    quint32 tookInputSerial = 0;
    quint32 tookInputAt = 0;
    bool voided = false;
    // The last press that reached the form, and whether it was Escape.
    bool lastPressEscape = false;
    bool wasAnswered = false;
    bool escaped = false;
    // The last key pressed while it ran was held for the window beneath.
    bool lastKeyHeld = false;
    bool answered() const { return setup.answered && setup.answered(); }
    bool takesText() const { return setup.takesText && setup.takesText(); }
  };
  enum class State : quint8 { undecided, held, due, dropped };
  struct Entry {
    Event event;
    State state = State::undecided;
    // Held for the window beneath this run.
    RunId heldFor = 0;
    WindowRef to = 0;
    // The Return that answered a notice, going on behind the keys it held.
    bool copy = false;
    // Held as the form had its answer.
    bool afterAnswer = false;
  };
  // Where a press went once it left the queue, for its release: its own
  // press, the last one of its key or button before it, not merely the
  // last one of that code.
  struct PressFate {
    quint32 serial = 0;
    bool dropped = false;
    RunId run = 0;  // the form it reached (0: no run)
    WindowRef to = 0;
  };

  Run* find(RunId id);
  const Run* find(RunId id) const;
  Run* innermost() { return runs_.isEmpty() ? nullptr : &runs_.last(); }
  void decide(qsizetype at);
  // A release or a drag goes with its press: behind it while the press
  // waits, where it went, or nowhere once the form it went to has gone.
  void decideRelease(qsizetype at);
  // The fate of the press a release or a drag follows, among the presses
  // gone on; nothing when it never passed the queue.
  const PressFate* fateOf(const Event& e) const;
  void pressGone(const Entry& e, bool dropped);
  // Held for the window beneath the run; unread: typed before the
  // operator could have read its form, or into the field beneath a notice
  // raised on its own.
  void hold(Entry& e, Run& run, bool unread);
  void give(Entry& e, WindowRef to, RunId run);
  void drop(Entry& e);
  // Whether the run holds, before e, input that left the field typed in.
  bool movedOnBefore(const Run& run, const Entry& e) const;
  bool holdsKeys(const Run& run) const;
  // A key and a button of the same code pair apart.
  static int pairKey(const Event& e) { return e.isKey() ? e.code : -1 - e.code; }

  QList<Run> runs_;
  QList<Entry> entries_;
  // The presses gone on, by key or button, in the order of their serials:
  // a release takes its own and forgets those before it.
  QHash<int, QList<PressFate>> presses_;
  // A run made void by the last decision, to be ended.
  RunId pendingVoid_ = 0;
  RunId nextRun_ = 1;
  quint32 nextSerial_ = 1;
};

}  // namespace qy::input
