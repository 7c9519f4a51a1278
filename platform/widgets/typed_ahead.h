#pragma once
// Keys typed over a modal form. The operator types on while the program
// decides that a dialog is needed, reads it once it shows and answers it,
// and types on at once after the answer. Each key goes where it was typed:
//
// - keys typed before the form shows on the screen belong to the window
//   beneath it, not to the form, which would take them (or, as the window
//   under it is blocked, drop them);
// - keys typed while the form shows, painted, are the form's, or from a
//   click into it on, painted or not (the operator sees it);
// - characters typed while a form shows that has nothing to type them
//   into (a notice of buttons) belong to the window beneath; Return,
//   Escape, Tab and Space still answer the form, and a Return typed on
//   after keys such a notice holds goes on behind them as well (the
//   operator has not read the notice);
// - keys typed after the form is answered belong to the window beneath
//   again;
// - keys typed while a window blocks the others as the program works on
//   (a run's progress window) belong to the window beneath it.
//
// Every key held so goes, in the order typed and after the form has
// closed, to the window beneath: to the control the program has focused
// there by then, however late the window system reports the focus. Keys
// typed meanwhile wait behind them. A form shown over the window before
// they have gone holds them further. A release goes where its press went;
// the release of a key that reached the form stays with the form.
//
//   qy::TypedAhead ahead(form, [&] { return answered; });  // before it shows
//   ... the form shows and paints ...
//   ahead.formTakesKeys();
//   ... modal loop ...
//   }  // closed: the held keys go on
//
// On X the keys are held as the X server sent them and handed back
// through it, so that the toolkit reads each one as the key that was
// typed; a key X sent to a window that the form blocks (the keyboard had
// not come to the form yet) goes to the form.
//
// Clicks are held together with the keys or not at all: while keys are
// held or on their way back, a click (its press, double click and
// release) on a window of the program waits in its place among them and
// goes on, as the toolkit had it, to the window it was for once the keys
// typed before it have arrived; a click into the innermost form before it
// is answered is the form's. With nothing held a click passes at once.

#include <functional>
#include <memory>

class QWidget;

namespace qy {

struct HeldRun;

class TypedAhead {
 public:
  // Holds the keys from now on: those typed for form until it takes keys
  // and after answered() says it is answered. Without a form (a window
  // shown beside the one the operator types in, while the program
  // handles no input) every key is held until the object goes.
  explicit TypedAhead(QWidget* form = nullptr, std::function<bool()> answered = {});
  // A window that blocks the others while the program handles events (a
  // run's progress window with its cancel button): every key typed is
  // held until the object goes; clicks on that window pass.
  struct BlockingOthers {};
  explicit TypedAhead(BlockingOthers);
  // The keys held go on to the window beneath.
  ~TypedAhead();
  TypedAhead(const TypedAhead&) = delete;
  TypedAhead& operator=(const TypedAhead&) = delete;

  // The form shows on the screen and takes the keys typed from now on;
  // one that does not show yet takes them once it has shown.
  void formTakesKeys();
  // The form stays after all (its closing was refused): the keys held
  // since the answer are its own.
  void lateKeysToForm();

 private:
  std::unique_ptr<HeldRun> run_;
};

// The window layer's start and stop: from the start on, every key the
// program gets passes here, and every window of the program carries the
// mark "_QUILLORY_TAKES_KEYS" on X while it shows painted and takes keys
// (a modal form once it takes keys).
void startHoldingKeys();
void stopHoldingKeys();

// Whether the form closed last held a Return typed for the window beneath
// before its answer (before the form showed): it goes on there behind the
// keys typed before it and moves on by itself. A window that moves on as
// if the answer were its Return leaves that to it.
bool returnTypedOnOverLastForm();

// Moves the keyboard straight to the window (a form that closes hands it
// to the window beneath it), without waiting for the window manager.
void handKeyboardTo(QWidget* window);

}  // namespace qy
