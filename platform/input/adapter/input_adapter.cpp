#include "platform/input/adapter/input_adapter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "platform/input/adapter/input_runs.h"
#include "platform/input/adapter/x_input.h"

namespace qy {

namespace {

QPointer<InputAdapter>& adapterInstance() {
  static QPointer<InputAdapter> adapter;
  return adapter;
}

// The offscreen platform's mark: posted to the form's window behind the
// input posted before it.
QEvent::Type takesInputEvent() {
  static const auto type = QEvent::Type(QEvent::registerEventType());
  return type;
}

bool isInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel: return true;
    default: return false;
  }
}

// The events before which a program slow on purpose stalls now and then.
bool stallsBefore(QEvent::Type type) {
  return isInput(type) || type == QEvent::Expose || type == QEvent::Timer || type == QEvent::MetaCall ||
         type == QEvent::FocusIn || type == QEvent::WindowActivate;
}

}  // namespace

input::KeyRole InputAdapter::roleOf(const GivenInput& key) {
  using input::KeyRole;
  const bool command = key.modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  switch (key.key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyRole::enter;
    case Qt::Key_Escape: return KeyRole::escape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return KeyRole::tab;
    case Qt::Key_Backspace:
    case Qt::Key_Delete: return command ? KeyRole::other : KeyRole::edit;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End: return command ? KeyRole::other : KeyRole::caret;
    case Qt::Key_Space: return command ? KeyRole::other : KeyRole::space;
    default: break;
  }
  const QString& text = key.text;
  return !command && !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace() ? KeyRole::character
                                                                                     : KeyRole::other;
}

namespace {

// Whether the form has a control that takes typed characters: a field, or
// a list or choice that searches by them. A notice of buttons does not.
bool takesText(const QWidget* form) {
  for (const QWidget* w : form->findChildren<QWidget*>()) {
    if (!w->isVisible() || !w->isEnabled()) continue;
    if (w->testAttribute(Qt::WA_InputMethodEnabled) || w->inherits("QAbstractItemView") ||
        w->inherits("QComboBox") || w->inherits("QAbstractSpinBox"))
      return true;
  }
  return false;
}

QWindow* handleOf(QWidget* widget) { return widget ? widget->windowHandle() : nullptr; }

}  // namespace

InputAdapter& InputAdapter::get() {
  if (!adapterInstance()) adapterInstance() = new InputAdapter;
  return *adapterInstance();
}

void InputAdapter::stop() { delete adapterInstance().data(); }

bool InputAdapter::running() { return adapterInstance(); }

InputAdapter::InputAdapter()
    : QObject(qApp), slow_(input::SlowSwitch::seedFromEnvironment()) {
  clock_.start();
  qApp->installEventFilter(this);
  x_ = XInput::connect(*this);
}

InputAdapter::~InputAdapter() = default;

InputAdapter::Run* InputAdapter::run(input::RunId id) {
  for (Run& r : runs_)
    if (r.id == id) return &r;
  return nullptr;
}

QWindow* InputAdapter::windowOf(input::WindowRef ref) {
  if (!ref) return nullptr;
  for (QWindow* w : QGuiApplication::allWindows())
    if (ref == InputAdapter::ref(w)) return w;
  return nullptr;
}

bool InputAdapter::isPopup(const QWindow* window) {
  return window && (window->type() == Qt::Popup || window->type() == Qt::ToolTip);
}

input::RunId InputAdapter::begin(input::RunSetup setup, QWidget* form, std::function<void()> endUnanswered) {
  QWidget* active = QApplication::activeWindow();
  setup.beneath = ref(handleOf(active != form ? active : nullptr));
  if (form) {
    setup.window = ref(handleOf(form));
    setup.takesText = [form = QPointer<QWidget>(form)] { return form && takesText(form); };
  }
  const bool modal = setup.kind != input::RunKind::waiting;
  const bool modalForm = form && setup.kind == input::RunKind::form;
  const input::RunId id = queue_.begin(std::move(setup));
  Run r;
  r.id = id;
  r.form = form;
  r.endUnanswered = std::move(endUnanswered);
  r.windowKnown = handleOf(form) != nullptr;
  r.asksMark = modalForm;
  runs_.append(std::move(r));
  // The window system's events the toolkit has read and not delivered
  // yet would reach a window the run blocks, which drops them.
  if (modal && x_) x_->takeOver();
  return id;
}

void InputAdapter::formTakesInput(input::RunId id) {
  knowWindows();
  // What waits is decided before the form's loop begins: a form made void
  // by the keys typed before it showed never runs it.
  process();
  Run* r = run(id);
  if (!r || !r->asksMark || !r->form || r->markAsked) return;
  r->waitsForExposure = false;
  QWindow* window = r->form->windowHandle();
  if (!window) return;
  if (!window->isExposed()) {
    r->waitsForExposure = true;
    return;
  }
  // The input received from now on is the form's: the mark goes through
  // the window system behind every event given before.
  r->markAsked = true;
  if (x_) {
    handKeyboardTo(r->form);
    x_->mark(window);
  } else {
    QCoreApplication::postEvent(window, new QEvent(takesInputEvent()));
  }
}

void InputAdapter::marked(QWindow* window, quint32 time) {
  for (const Run& r : std::as_const(runs_))
    if (r.markAsked && handleOf(r.form) == window) queue_.takesInput(r.id, time);
  processLater();
}

void InputAdapter::stays(input::RunId id) {
  queue_.stays(id);
  processLater();
}

input::RunOutcome InputAdapter::end(input::RunId id) {
  runs_.removeIf([id](const Run& r) { return r.id == id; });
  const input::RunOutcome outcome = queue_.end(id);
  // Once the step that ended the run is over, the program has focused
  // the control the input held goes to.
  processLater();
  return outcome;
}

void InputAdapter::arrive(const input::Event& e, const GivenInput& given) {
  knowWindows();
  events_.insert(e.serial, given);
  queue_.arrive(e);
  processLater();
}

void InputAdapter::processLater() {
  if (processPosted_) return;
  processPosted_ = true;
  QMetaObject::invokeMethod(this, [this] { process(); }, Qt::QueuedConnection);
}

void InputAdapter::knowWindows() {
  for (Run& r : runs_)
    if (!r.windowKnown && r.form && r.form->windowHandle()) {
      r.windowKnown = true;
      queue_.shows(r.id, ref(r.form->windowHandle()));
    }
}

void InputAdapter::process() {
  processPosted_ = false;
  knowWindows();
  while (const std::optional<input::Step> step = queue_.next()) act(*step);
  if (!probes_.isEmpty()) answerProbes();
}

void InputAdapter::act(const input::Step& step) {
  if (step.kind == input::Step::Kind::endUnanswered) {
    if (Run* r = run(step.run); r && r->endUnanswered) r->endUnanswered();
    return;
  }
  deliver(step);
}

void InputAdapter::deliver(const input::Step& step) {
  const auto given = events_.constFind(step.event.serial);
  if (given == events_.cend()) return;
  const GivenInput source = *given;
  delivered(step.event.serial);
  QWindow* to = windowOf(step.to);
  // Keys go to the window's focused control; without the window, to the
  // active one's. A click goes to its window, where it was given; a window
  // gone takes none.
  if (source.isKey() && (!to || !to->isVisible())) to = handleOf(QApplication::activeWindow());
  // The release of a click that closed a popup goes where the click went on.
  if (source.type == QEvent::MouseButtonRelease) {
    const QPointer<QWindow> past = replayed_.take(source.button);
    if (!to || !to->isVisible()) to = past;
  }
  if (!to || !to->isVisible()) return;
  const std::unique_ptr<QInputEvent> event = source.eventFor(*to);
  // A popup takes every click while it shows, also one given to a window
  // before it showed, which goes on once the popup has closed.
  const QPointer<QWidget> popup = QApplication::activePopupWidget();
  const bool besidePopup = popup && !popup->geometry().contains(source.global.toPoint()) &&
                           (source.type == QEvent::MouseButtonPress || source.type == QEvent::MouseButtonDblClick);
  send(to, *event);
  if (besidePopup) goOnPastPopup(source, popup);
}

void InputAdapter::goOnPastPopup(const GivenInput& click, const QPointer<QWidget>& popup) {
  // A click beside a popup closes it and goes on to where it was given,
  // as on the platform the program comes from; not when the popup still
  // shows, nor when it asks not to (a click on the button that opened it
  // only closes it).
  if ((popup && popup->isVisible()) || (popup && popup->testAttribute(Qt::WA_NoMouseReplay))) return;
  QWindow* under = QGuiApplication::topLevelAt(click.global.toPoint());
  if (!under || !under->isVisible() || isPopup(under)) return;
  replayed_.insert(click.button, under);
  const std::unique_ptr<QInputEvent> again = click.eventFor(*under);
  send(under, *again);
}

void InputAdapter::send(QWindow* to, QEvent& event) {
  const QEvent* before = std::exchange(delivering_, &event);
  QCoreApplication::sendEvent(to, &event);
  delivering_ = before;
}

void InputAdapter::delivered(quint32 serial) {
  if (!queue_.has(serial)) events_.remove(serial);
}

void InputAdapter::maybeStall() {
  if (const int ms = slow_.stallMs(clock_.elapsed())) QThread::msleep(ulong(ms));
}

bool InputAdapter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (slow_.isOn() && stallsBefore(type) && event != delivering_) maybeStall();
  auto* window = qobject_cast<QWindow*>(watched);
  if (!window) {
    if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) pressedInto(watched, *event);
    if (type == QEvent::Show || type == QEvent::Hide) shownOrHidden(watched, type);
    // The toolkit asks first whether a key is a shortcut: it has the key.
    if (type == QEvent::ShortcutOverride && x_) x_->reached(static_cast<const QKeyEvent&>(*event));
    return false;
  }
  if (event == delivering_) return false;
  if (type == takesInputEvent()) {
    marked(window, now());
    return true;
  }
  if (type == QEvent::Expose) {
    exposureChanged(window);
    return false;
  }
  if (!isInput(type)) return false;
  const XInput::Place place = x_ ? x_->placeOf(static_cast<const QInputEvent&>(*event)) : XInput::Place{};
  if (place.takenOver) return true;
  knowWindows();
  const GivenInput given = GivenInput::of(static_cast<const QInputEvent&>(*event));
  input::Event e;
  e.serial = place.serial ? place.serial : queue_.takeSerial();
  e.window = ref(window);
  e.popup = isPopup(window);
  e.time = given.timestamp ? quint32(given.timestamp) : now();
  if (given.isKey()) {
    e.kind = type == QEvent::KeyPress ? input::Kind::keyPress : input::Kind::keyRelease;
    e.code = given.scanCode ? int(given.scanCode) : given.key;
    e.role = roleOf(given);
  } else if (type == QEvent::Wheel) {
    e.kind = input::Kind::wheel;
  } else {
    e.kind = type == QEvent::MouseButtonPress     ? input::Kind::buttonPress
             : type == QEvent::MouseButtonRelease ? input::Kind::buttonRelease
                                                  : input::Kind::doubleClick;
    e.code = int(given.button);
  }
  events_.insert(e.serial, given);
  queue_.arrive(e);
  // What is due before it goes first. Due itself for this window, it goes
  // on as the toolkit delivers it, but while a popup shows (deliver()).
  while (const std::optional<input::Step> step = queue_.next()) {
    if (step->kind == input::Step::Kind::deliver && step->event.serial == e.serial && windowOf(step->to) == window &&
        !QApplication::activePopupWidget()) {
      delivered(e.serial);
      return false;
    }
    act(*step);
  }
  return true;
}

void InputAdapter::pressedInto(QObject* receiver, const QEvent& event) {
  auto* widget = qobject_cast<QWidget*>(receiver);
  if (!widget || runs_.isEmpty() || runs_.last().form != widget->window()) return;
  const bool escape =
      event.type() == QEvent::KeyPress && static_cast<const QKeyEvent&>(event).key() == Qt::Key_Escape;
  queue_.pressed(runs_.last().id, escape);
}

void InputAdapter::shownOrHidden(QObject* watched, QEvent::Type type) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || !widget->isWindow()) return;
  if (type == QEvent::Hide) {
    toolkitModals_.hidden(widget);
    return;
  }
  const bool ownRun = std::ranges::any_of(runs_, [widget](const Run& r) { return r.form == widget; });
  toolkitModals_.shown(widget, ownRun);
}

void InputAdapter::exposureChanged(QWindow* window) {
  // Once the exposure is handled, the window has painted.
  QTimer::singleShot(0, this, [this, window = QPointer<QWindow>(window)] {
    if (!window) return;
    for (const Run& r : std::as_const(runs_)) {
      if (!r.asksMark || !r.form || r.form->windowHandle() != window) continue;
      if (r.waitsForExposure) formTakesInput(r.id);
      // A modal form carries the mark once it takes input.
      if (!r.markAsked) return;
    }
    if (x_) x_->markWhileExposed(window);
    if (!probes_.isEmpty()) answerProbes();
  });
}

void InputAdapter::probed(QWindow* window, quint32 question) {
  probes_.append({window, question});
  answerProbes();
}

bool InputAdapter::settledNow() const {
  // Every event received is delivered, dropped, or held for a window
  // beneath a form that waits for the operator; none behind a form that
  // closes.
  if (processPosted_ || !queue_.waitsForTheOperator()) return false;
  for (const Run& r : runs_)
    if (r.waitsForExposure) return false;
  for (QWindow* w : QGuiApplication::allWindows())
    if (w->isVisible() && w->type() == Qt::Popup && !w->isExposed()) return false;
  return true;
}

void InputAdapter::answerProbes() {
  if (settling_ || probes_.isEmpty() || !x_) return;
  if (!settledNow()) {
    // Looked at again once the program has handled what is on its way.
    QTimer::singleShot(20, this, [this] { answerProbes(); });
    return;
  }
  settling_ = true;
  const quint32 round = ++settleRounds_;
  x_->settle(probes_.first().window);
  // A window gone meanwhile brings no answer back: asked again.
  QTimer::singleShot(500, this, [this, round] {
    if (!settling_ || round != settleRounds_) return;
    settling_ = false;
    answerProbes();
  });
}

void InputAdapter::settled() {
  settling_ = false;
  if (!settledNow()) {
    answerProbes();
    return;
  }
  for (const Probe& p : std::exchange(probes_, {}))
    if (p.window) x_->answer(p.window, p.question);
}

// ---- The runs of the window layer

InputRun::InputRun(Form form) {
  input::RunSetup setup;
  setup.usableBeside = InputAdapter::ref(handleOf(form.usableBeside));
  setup.voidWhenEdited = form.voidWhenEdited;
  setup.answered = std::move(form.answered);
  id_ = InputAdapter::get().begin(std::move(setup), form.window, std::move(form.endUnanswered));
}

namespace {
input::RunSetup setupOf(input::RunKind kind) {
  input::RunSetup setup;
  setup.kind = kind;
  return setup;
}
}  // namespace

InputRun::InputRun(BlockingOthers blocking) {
  id_ = InputAdapter::get().begin(setupOf(input::RunKind::blocking), blocking.window, {});
}

InputRun::InputRun() { id_ = InputAdapter::get().begin(setupOf(input::RunKind::waiting), nullptr, {}); }

InputRun::~InputRun() {
  if (InputAdapter::running()) end();
}

void InputRun::formTakesInput() { InputAdapter::get().formTakesInput(id_); }

void InputRun::stays() { InputAdapter::get().stays(id_); }

input::RunOutcome InputRun::end() {
  const input::RunId id = std::exchange(id_, 0);
  return id ? InputAdapter::get().end(id) : input::RunOutcome{};
}

void startInput() { InputAdapter::get(); }

void stopInput() { InputAdapter::stop(); }

}  // namespace qy
