#pragma once
// Keys typed ahead of a modal form. The operator types on while the
// program decides that a dialog is needed; the keys already on their way
// belong to the control that had the focus when they were typed, not to
// the dialog, which would take them (or, as the window under it is
// blocked, drop them).
//
//   qy::TypedAhead ahead;   // before the modal form shows: keys held
//   ... modal loop ...
//   ahead.replay();         // after it closed: the keys go on
//
// The keys reach the control that had the focus; once one of them moves
// the focus (Tab, Enter moving on), the rest follow the focus. A key whose
// control is disabled, or whose window another modal form blocks by the
// time it is delivered, is dropped. Mouse
// clicks made before the form showed are dropped, as they would be on a
// blocked window.
//
// Keys typed just after the operator answered the form are held as well:
// the window system sent them to the form's window, which still shows
// until the form is closed, and the form would drop them.
//
//   ahead.holdLateKeys(window, [&] { return answered; });
//
// From then on, while the form is answered, a key that reaches its window
// is held and goes, after the keys typed ahead, to the control that has
// the focus when it is delivered; a release whose press reached the form
// before the answer stays with the form.

#include <QKeyEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>

namespace qy {

class TypedAhead : public QObject {
 public:
  // Takes in the input that is waiting to be delivered.
  TypedAhead();
  ~TypedAhead() override;
  TypedAhead(const TypedAhead&) = delete;
  TypedAhead& operator=(const TypedAhead&) = delete;

  // Holds the keys that reach the window while answered() says the form
  // has been answered; once for a form.
  void holdLateKeys(QWindow* window, std::function<bool()> answered);
  // The form stays after all (its closing was refused): the late keys
  // held so far go on to the focus now, that is, to the form.
  void replayLateKeys();

  // Delivers the held keys, those typed ahead and then the late ones, once
  // control is back in the event loop, and no Waiting lives.
  void replay();

  // While one lives, keys held for replay wait in their turn: events
  // handled then (a window's first paint in the middle of a run) deliver
  // none of them to the windows that the run is working for.
  class Waiting {
   public:
    Waiting();
    ~Waiting();
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
  };

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Held {
    QPointer<QWidget> target;
    std::unique_ptr<QKeyEvent> event;
    // A late key goes to the focus as it is delivered.
    bool late = false;
  };
  static std::shared_ptr<Held> copy(const QKeyEvent* key, QWidget* target, bool late);
  bool holdLate(const QKeyEvent* key);
  // Delivers the keys, or puts them off while a Waiting lives.
  static void deliver(QList<std::shared_ptr<Held>> keys);

  QList<std::shared_ptr<Held>> held_;
  QPointer<QWindow> lateWindow_;
  std::function<bool()> answered_;
  QList<std::shared_ptr<Held>> late_;
  // The keys whose press was held late, for their releases.
  QList<int> latePressed_;
};

}  // namespace qy
