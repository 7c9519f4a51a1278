#pragma once
// How the window layer's input reaches a control. Every key and click the
// program receives (press and release, double click, wheel) passes the one
// queue of platform/input/input_queue.h, in the order the window system
// delivered it; what waits there goes on inside the program, in that
// order, each to the window it belongs to, never back through the window
// system. The adapter takes the events from the toolkit and, on X, from the
// connection before the toolkit blocks them for a modal window, so that
// nothing is lost to a window the form covers.
//
// A modal run of the layer, a window that blocks the others while the
// program works on, and a wait in which the program takes no input are
// each an InputRun while they last:
//
//   qy::InputRun run(qy::InputRun::Form{.window = form, .answered = [&] { return answered; }});
//   ... the form shows and paints ...
//   run.formTakesInput();
//   ... modal loop ...
//   }  // over: what it held goes on
//
// On X every window of the program carries the property
// "_QUILLORY_TAKES_KEYS" while it shows painted and takes input (a modal
// form once it takes input), and answers a probe of what a test has typed
// (x_input.h).

#include <QPointer>
#include <functional>

#include "platform/input/input_queue.h"

class QWidget;

namespace qy {

class InputRun {
 public:
  struct Form {
    QWidget* window = nullptr;
    // Whether the form has its answer.
    std::function<bool()> answered;
    // The window that blocks the others, left usable beside the form.
    QWidget* usableBeside = nullptr;
    // Keys typed into the field the operator was in, before he could have
    // read the form, make it void: endUnanswered ends it.
    bool voidWhenEdited = false;
    std::function<void()> endUnanswered;
  };
  explicit InputRun(Form form);
  // A window that blocks the others while the program works on: Escape
  // and the clicks on it are its own, every other key waits.
  struct BlockingOthers {
    QWidget* window = nullptr;
  };
  explicit InputRun(BlockingOthers blocking);
  // A wait: everything waits while it lasts.
  InputRun();
  ~InputRun();
  InputRun(const InputRun&) = delete;
  InputRun& operator=(const InputRun&) = delete;

  // The form shows on the screen: it takes the input received from now
  // on; one not painted yet takes it once it has painted.
  void formTakesInput();
  // The form stays after its answer: the input since is its own.
  void stays();
  // Over now: what it held goes on. How it ended.
  input::RunOutcome end();

 private:
  input::RunId id_ = 0;
};

// From the start of the window layer on, every input event passes the
// queue; at its end the queue goes.
void startInput();
void stopInput();

// Moves the keyboard straight to the window (a form that closes hands it
// to the window beneath it), without waiting for the window manager.
void handKeyboardTo(QWidget* window);

}  // namespace qy
