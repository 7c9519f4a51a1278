#include "platform/widgets/typed_ahead.h"

#include "platform/widgets/holding_rule.h"
#include "platform/widgets/input_order.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <type_traits>

#include <QAbstractItemView>
#include <QAbstractNativeEventFilter>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QByteArray>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

namespace qy {

namespace {

// The X connection, or none (another platform, or the offscreen one,
// which answers for X without a connection).
xcb_connection_t* xConnection() {
  auto* x = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x ? x->connection() : nullptr;
}

// A window of the program that the screen shows, by its native handle.
bool shownWindow(xcb_window_t id) {
  for (QWindow* w : QGuiApplication::allWindows())
    if (w->handle() && w->isVisible() && xcb_window_t(w->winId()) == id) return true;
  return false;
}

xcb_window_t nativeWindow(QWidget* window) {
  QWindow* handle = window ? window->windowHandle() : nullptr;
  return handle && handle->handle() ? xcb_window_t(handle->winId()) : XCB_NONE;
}

// Whether the window is one of the program's own that the modal form
// blocks: a window or dialog beside it, not its popups.
bool blockedBy(QWidget* form, xcb_window_t id) {
  if (form->windowModality() != Qt::ApplicationModal || nativeWindow(form) == XCB_NONE || nativeWindow(form) == id)
    return false;
  for (QWindow* w : QGuiApplication::allWindows())
    if (w->handle() && w->isVisible() && xcb_window_t(w->winId()) == id)
      return w->type() == Qt::Window || w->type() == Qt::Dialog;
  return false;
}

// Whether the form has a control that takes typed characters: a field,
// or a list or choice that searches by them. A notice of buttons does not.
bool takesText(const QWidget* form) {
  for (const QWidget* w : form->findChildren<QWidget*>()) {
    if (!w->isVisible() || !w->isEnabled()) continue;
    if (w->testAttribute(Qt::WA_InputMethodEnabled) || qobject_cast<const QAbstractItemView*>(w) ||
        qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w))
      return true;
  }
  return false;
}

// A typed character: no command key held, not a blank (Space presses the
// focused button).
bool isCharacter(const QKeyEvent& key) {
  const QString text = key.text();
  const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  return key.type() == QEvent::KeyPress && !(key.modifiers() & commands) && !text.isEmpty() && text.at(0).isPrint() &&
         !text.at(0).isSpace();
}

bool isEnter(const QKeyEvent& key) {
  return key.type() == QEvent::KeyPress && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter);
}

}  // namespace

// One key or click event as it reached the program, held for later.
struct HeldInput {
  // Its place among the key events the program got: held keys go on in
  // this order.
  quint32 serial = 0;
  bool press = true;
  // The X key code, or the toolkit's key, or a click's button negated: a
  // release goes where the press of the same code went.
  int code = 0;
  // When it was typed, in the X server's time (0 without X).
  quint32 time = 0;
  // As the X server sent it.
  std::array<std::uint8_t, 32> x{};
  // As the toolkit had it, without X.
  std::shared_ptr<const QKeyEvent> qt;
  // A click (press, double click or release) as the toolkit had it, and
  // the window it was for; none for a key.
  std::shared_ptr<const QMouseEvent> click;
  QPointer<QWindow> window;
  // Taken over by a form's run while the toolkit still had it to deliver.
  bool takenOver = false;
  // A character typed (no Ctrl, Alt or Meta; not a blank), as the toolkit
  // read it; false before the toolkit has read the key.
  bool character = false;
  // Return or Enter pressed: on X known by its key code, else as the
  // toolkit read it.
  bool enter = false;
  // The Return that answered the form, going on behind the keys it held.
  bool answeredForm = false;
};

// A modal run of a form (or a wait beside one) whose keys are held.
struct HeldRun {
  QPointer<QWidget> form;
  std::function<bool()> answered;
  // The window active when the run began: the keys go back to it.
  QPointer<QWidget> opener;
  // A window that blocks the others while the run handles events (a
  // progress window with its cancel button): the keys the toolkit has let
  // pass would reach a blocked window, which drops them.
  bool blocksOthers = false;
  bool takesKeys = false;
  bool waitsForExposure = false;
  // When the form took keys, in the X server's time.
  quint32 tookKeysAt = 0;
  // The first key held after the answer, 0 when none.
  quint32 lateFrom = 0;
  // In the order typed.
  QList<HeldInput> held;
  // Keys pressed into the form and not released yet.
  QSet<int> pressedIntoForm;

  bool isAnswered() const { return answered && answered(); }
};

namespace {

// Keys sent back through the X server are marked in the byte the key
// event leaves unused, with their serial in the child window.
constexpr std::uint8_t sentMark = 0xA7;

// A held key handed back without X.
class SentKey : public QKeyEvent {
 public:
  explicit SentKey(HeldInput k)
      : QKeyEvent(k.qt->type(), k.qt->key(), k.qt->modifiers(), k.qt->text(), k.qt->isAutoRepeat(),
                  ushort(k.qt->count())),
        key(std::move(k)) {}
  HeldInput key;
};

// A held click handed on.
class SentClick : public QMouseEvent {
 public:
  explicit SentClick(const QMouseEvent& e)
      : QMouseEvent(e.type(), e.position(), e.scenePosition(), e.globalPosition(), e.button(), e.buttons(),
                    e.modifiers(), e.pointingDevice()) {
    setTimestamp(e.timestamp());
  }
};

bool isClick(QEvent::Type type) {
  return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
         type == QEvent::MouseButtonRelease;
}

// Where every key event passes first: on X as the server sends it, then
// as the toolkit delivers it to a window. One rule decides for both.
class HeldKeys final : public QObject, public QAbstractNativeEventFilter {
 public:
  static HeldKeys& get() {
    if (!instance()) instance() = new HeldKeys(qApp);
    return *instance();
  }
  static QPointer<HeldKeys>& instance() {
    static QPointer<HeldKeys> keys;
    return keys;
  }

  explicit HeldKeys(QObject* parent) : QObject(parent), x_(xConnection()) {
    qApp->installEventFilter(this);
    if (!x_) return;
    qApp->installNativeEventFilter(this);
    static const char name[] = "_QUILLORY_TAKES_KEYS";
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(x_, xcb_intern_atom(x_, 0, sizeof name - 1, name), nullptr);
    if (reply) takesKeysAtom_ = reply->atom;
    free(reply);
    static const char input[] = "XInputExtension";
    xcb_query_extension_reply_t* extension =
        xcb_query_extension_reply(x_, xcb_query_extension(x_, sizeof input - 1, input), nullptr);
    if (extension && extension->present) inputExtension_ = extension->major_opcode;
    free(extension);
    readReturnCodes();
  }
  ~HeldKeys() override {
    if (x_) qApp->removeNativeEventFilter(this);
  }

  void begin(HeldRun* run) {
    run->opener = QApplication::activeWindow();
    runs_.append(run);
    // Keys on their way to the window beneath wait further: the form
    // covers it now.
    for (HeldInput& k : queue_.takeHeld()) hold(run, std::move(k));
    // Keys the toolkit has taken from X but not delivered yet would reach
    // a window the form blocks, which drops them. (Beside a window that
    // takes no keys the toolkit holds them itself.)
    if (!run->form && !run->blocksOthers) return;
    for (HeldInput& k : passed_)
      if (!k.takenOver) {
        k.takenOver = true;
        HeldInput copy = k;
        copy.takenOver = false;
        hold(run, std::move(copy));
      }
  }

  void end(HeldRun* run) {
    const qsizetype at = runs_.indexOf(run);
    if (at < 0) return;
    runs_.remove(at);
    for (int code : std::as_const(run->pressedIntoForm)) pressedIntoClosedForms_.insert(code);
    if (run->form) returnTypedOnOverLastForm_ = std::ranges::any_of(run->held, [run](const HeldInput& k) {
      return k.press && k.enter && !k.answeredForm && (!run->lateFrom || typedBefore(k.serial, run->lateFrom));
    });
    if (run->held.isEmpty()) return;
    if (HeldRun* below = runs_.isEmpty() ? nullptr : runs_.last(); below && holdsAll(below)) {
      for (HeldInput& k : run->held) hold(below, std::move(k));
      return;
    }
    target_ = beneath(run);
    for (HeldInput& k : run->held) queue_.hold(std::move(k));
    if (deliveryPosted_) return;
    // Once the step that showed the form is over: the program has
    // focused the control the keys go to.
    deliveryPosted_ = true;
    QTimer::singleShot(0, this, [this] {
      deliveryPosted_ = false;
      sendQueue();
    });
  }

  void takeKeys(HeldRun* run) {
    if (!runs_.contains(run) || !run->form) return;
    run->waitsForExposure = false;
    QWindow* window = run->form->windowHandle();
    if (!window) return;
    if (!window->isExposed()) {
      run->waitsForExposure = true;
      return;
    }
    // The keys typed from now on are the form's: the mark goes through the
    // X server behind every key typed before, and behind the keyboard
    // given to the form.
    if (x_) {
      handKeyboardTo(run->form);
      mark(window);
    } else {
      QCoreApplication::postEvent(window, new QEvent(takesKeysEvent()));
    }
  }

  bool returnTypedOnOverLastForm() const { return returnTypedOnOverLastForm_; }

  void lateKeysToForm(HeldRun* run) {
    if (!runs_.contains(run) || !run->lateFrom) return;
    QList<HeldInput> late;
    for (qsizetype i = run->held.size() - 1; i >= 0; --i)
      if (!typedBefore(run->held[i].serial, run->lateFrom)) late.prepend(run->held.takeAt(i));
    run->lateFrom = 0;
    target_ = run->form;
    for (HeldInput& k : late) queue_.hold(std::move(k));
    sendQueue();
  }

 protected:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    const auto kind = std::uint8_t(event->response_type & 0x7f);
    if (kind == XCB_PROPERTY_NOTIFY) return formTookKeys(reinterpret_cast<xcb_property_notify_event_t*>(event));
    if (kind == XCB_MAPPING_NOTIFY) {
      if (reinterpret_cast<const xcb_mapping_notify_event_t*>(event)->request == XCB_MAPPING_KEYBOARD)
        readReturnCodes();
      return false;
    }
    if (kind == XCB_BUTTON_PRESS || kind == XCB_BUTTON_RELEASE) {
      // Press and release share their layout.
      const auto* press = reinterpret_cast<const xcb_button_press_event_t*>(event);
      clicked(kind == XCB_BUTTON_PRESS, press->detail, press->event, press->time);
      return false;
    }
    if (kind == XCB_GE_GENERIC) {
      // The toolkit takes the mouse through the input extension: a
      // device's button press names its window and time where the
      // extension's events keep them.
      const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
      if (inputExtension_ && generic->extension == inputExtension_ &&
          (generic->event_type == xiButtonPress || generic->event_type == xiButtonRelease)) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(event);
        quint32 time = 0;
        quint32 button = 0;
        xcb_window_t window = XCB_NONE;
        std::memcpy(&time, bytes + 12, sizeof time);
        std::memcpy(&button, bytes + 16, sizeof button);
        std::memcpy(&window, bytes + 24, sizeof window);
        clicked(generic->event_type == xiButtonPress, button, window, time);
      }
      return false;
    }
    if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
    // Press and release share their layout.
    auto* e = reinterpret_cast<xcb_key_press_event_t*>(event);
    const bool sent = (event->response_type & 0x80) && e->pad0 == sentMark;
    HeldInput k;
    k.serial = sent ? e->child : nextSerial_++;
    k.press = kind == XCB_KEY_PRESS;
    k.code = e->detail;
    k.enter = k.press && returnCodes_.contains(e->detail);
    k.time = e->time;
    if (sent) {
      e->child = XCB_NONE;
      e->pad0 = 0;
    }
    std::memcpy(k.x.data(), e, k.x.size());
    if (takes(k, sent ? Origin::sent : Origin::typed)) return true;
    // A key typed for the form that X sent to a window the form blocks
    // (the keyboard had not come to the form yet) is the form's.
    if (QWidget* form = formTakingKeys(); form && blockedBy(form, e->event)) e->event = nativeWindow(form);
    // A key for a window that has closed since (X sent it before the
    // keyboard went to the window beneath) goes to the active window.
    if (!shownWindow(e->event))
      if (QWidget* active = QApplication::activeWindow(); nativeWindow(active) != XCB_NONE && active->isVisible())
        e->event = nativeWindow(active);
    passed_.append(std::move(k));
    return false;
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == takesKeysEvent()) {
      for (HeldRun* run : std::as_const(runs_))
        if (run->form && run->form->windowHandle() == watched) run->takesKeys = true;
      return true;
    }
    if (type == QEvent::Expose) {
      if (auto* window = qobject_cast<QWindow*>(watched)) exposureChanged(window);
      return false;
    }
    if (isClick(type)) {
      auto* window = qobject_cast<QWindow*>(watched);
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (!window || dynamic_cast<SentClick*>(mouse)) return false;
      if (type == QEvent::MouseButtonPress && !x_) clickedInto(window, 0);
      return holdsClick(window, *mouse);
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    // Input reaches a window first, which hands it to its focused widget.
    if (!qobject_cast<QWindow*>(watched)) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (auto* sent = dynamic_cast<SentKey*>(key)) return takes(sent->key, Origin::sent);
    if (x_) {
      std::optional<HeldInput> k = takePassed(*key);
      if (!k) return false;
      if (k->takenOver) return true;
      k->character = isCharacter(*key);
      k->enter = isEnter(*key);
      return takes(*k, Origin::passedOnX);
    }
    HeldInput k;
    k.serial = nextSerial_++;
    k.press = type == QEvent::KeyPress;
    k.character = isCharacter(*key);
    k.enter = isEnter(*key);
    k.code = key->key();
    k.qt = std::make_shared<QKeyEvent>(type, key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                                       ushort(key->count()));
    return takes(k, Origin::typed);
  }

 private:
  // A key typed, one handed back after it was held, or one that X let
  // pass and the toolkit delivers now.
  enum class Origin { typed, sent, passedOnX };

  static QEvent::Type takesKeysEvent() {
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
  }

  // The innermost run when it holds the key.
  HeldRun* holding(const HeldInput& k) const {
    if (runs_.isEmpty()) return nullptr;
    HeldRun* run = runs_.last();
    return runHoldsKey(state(run, k.character), k.time, k.character) ? run : nullptr;
  }
  static bool holdsAll(const HeldRun* run) { return runHoldsKey(state(run, false), 0, false); }

  // The run's state as the rule reads it; whether its form takes text
  // only when asked for a character.
  static InnermostRun state(const HeldRun* run, bool forCharacter) {
    const auto keyPress = [](const HeldInput& k) { return k.press && !k.click; };
    return {.form = bool(run->form),
            .takesKeys = run->takesKeys,
            .answered = run->isAnswered(),
            .takesText = forCharacter && run->form && takesText(run->form),
            .tookKeysAt = run->tookKeysAt,
            .holdsKeys = std::ranges::any_of(run->held, keyPress)};
  }

  // The run that holds the press of the key, unreleased: its release
  // joins it.
  HeldRun* holdingPressOf(int code) const {
    for (qsizetype i = runs_.size() - 1; i >= 0; --i) {
      const QList<HeldInput>& held = runs_[i]->held;
      for (qsizetype j = held.size() - 1; j >= 0; --j)
        if (held[j].code == code) return held[j].press ? runs_[i] : nullptr;
    }
    return nullptr;
  }

  // Whether a click is held: while keys are held or on their way, a click
  // on the program's windows waits in its place among them (its release
  // and double click with it), unless it is for the innermost run's own
  // window, not answered yet. Else it passes at once.
  bool holdsClick(QWindow* window, const QMouseEvent& mouse) {
    HeldInput c;
    c.serial = clickSerial(mouse);
    c.press = mouse.type() == QEvent::MouseButtonPress;
    c.code = -int(mouse.button());
    c.click.reset(static_cast<QMouseEvent*>(mouse.clone()));
    c.window = window;
    if (!c.press) {
      if (!heldPresses_.contains(c.code)) return false;
      if (HeldRun* run = holdingPressOf(c.code)) {
        insertInOrder(run->held, std::move(c));
      } else {
        queue_.hold(std::move(c));
        sendQueue();
      }
      return true;
    }
    if (!runs_.isEmpty()) {
      HeldRun* run = runs_.last();
      const auto holdsInput = [](const HeldRun* r) { return !r->held.isEmpty(); };
      // The run's own window: its form, else the window that blocks the others.
      const bool itsWindow = run->form ? run->form->windowHandle() == window : window == QGuiApplication::modalWindow();
      if (runHoldsClick(state(run, false), std::ranges::any_of(runs_, holdsInput), itsWindow)) {
        hold(run, std::move(c));
        return true;
      }
    }
    if (!queue_.waitsBehind(c.serial)) return false;
    notePress(c);
    queue_.hold(std::move(c));
    sendQueue();
    return true;
  }

  // A click's place among the keys: on X where the server sent it.
  quint32 clickSerial(const QMouseEvent& mouse) {
    const bool press = mouse.type() != QEvent::MouseButtonRelease;
    for (qsizetype i = 0; i < clicks_.size(); ++i)
      if (clicks_[i].press == press && clicks_[i].time == quint32(mouse.timestamp())) {
        const quint32 serial = clicks_[i].serial;
        clicks_.remove(0, i + 1);
        return serial;
      }
    return nextSerial_++;
  }

  // X sends a button's press or release: it takes its place among the
  // keys. (The wheel's buttons are no clicks.)
  void clicked(bool press, quint32 button, xcb_window_t window, quint32 time) {
    if (press) clickedInto(window, time);
    if (button >= 4 && button <= 7) return;
    if (clicks_.size() >= 64) clicks_.removeFirst();
    clicks_.append({nextSerial_++, time, press});
  }

  // Whether the key is taken from the toolkit: held, or dropped; else it
  // passes on to the window it is for.
  bool takes(HeldInput& k, Origin origin) {
    // The keys come back in the order handed back: those handed back
    // before this one that did not come back never will (their window
    // went meanwhile).
    if (origin == Origin::sent) {
      queue_.arrived(k.serial);
      // A click held behind the keys handed back goes once they are in,
      // after this one.
      if (x_ && queue_.clickDue())
        QMetaObject::invokeMethod(this, [this] { sendQueue(); }, Qt::QueuedConnection);
    }
    // A release goes where its press went.
    if (!k.press && !heldPresses_.contains(k.code)) {
      if (origin != Origin::sent && pressedIntoClosedForms_.remove(k.code)) return true;
      if (!runs_.isEmpty()) runs_.last()->pressedIntoForm.remove(k.code);
      return false;
    }
    if (HeldRun* run = holding(k)) {
      hold(run, std::move(k));
      return true;
    }
    if (HeldRun* run = k.press ? nullptr : holdingPressOf(k.code)) {
      hold(run, std::move(k));
      return true;
    }
    // Return answers the form; typed on after keys held over a notice, it
    // goes on behind them as well. Decided as the toolkit delivers it, once
    // the keys before it are read: X sends it ahead of their answer.
    const bool delivered = !x_ || origin == Origin::passedOnX;
    if (HeldRun* run = k.enter && delivered && !runs_.isEmpty() ? runs_.last() : nullptr;
        run && runHandsOnReturn(state(run, true))) {
      HeldInput copy = k;
      copy.answeredForm = true;
      hold(run, std::move(copy));
      return false;
    }
    // Behind the keys typed before it that are held or on their way, in
    // their turn: one that X let pass too, as the toolkit delivers it
    // before the keys handed back.
    if (queue_.waitsBehind(k.serial)) {
      notePress(k);
      queue_.hold(std::move(k));
      sendQueue();
      return true;
    }
    heldPresses_.remove(k.code);
    if (k.press) {
      // A press that reaches a window anew: its release goes with it.
      pressedIntoClosedForms_.remove(k.code);
      if (!runs_.isEmpty() && runs_.last()->form) runs_.last()->pressedIntoForm.insert(k.code);
    }
    return false;
  }

  // A held press: its release is held with it, and no form got it.
  void notePress(const HeldInput& k) {
    if (!k.press) return;
    heldPresses_.insert(k.code);
    for (HeldRun* run : std::as_const(runs_)) run->pressedIntoForm.remove(k.code);
  }

  void hold(HeldRun* run, HeldInput k) {
    notePress(k);
    if (run->form && run->takesKeys && run->isAnswered() && !run->lateFrom) run->lateFrom = k.serial;
    insertInOrder(run->held, std::move(k));
  }

  // The window the keys of a closed form go to: the one it was opened
  // over, else the form still shown beneath it, else the active window.
  QWidget* beneath(const HeldRun* run) const {
    if (run->opener && run->opener->isVisible()) return run->opener;
    if (!runs_.isEmpty() && runs_.last()->form && runs_.last()->form->isVisible()) return runs_.last()->form;
    return QApplication::activeWindow();
  }

  void sendQueue() {
    if (queue_.isEmpty() || deliveryPosted_ || sending_) return;
    sending_ = true;
    while (!queue_.isEmpty()) {
      if (queue_.clickDue()) {
        const HeldInput c = queue_.next().takeFirst();
        if (c.press) heldPresses_.remove(c.code);
        if (c.window && c.window->isVisible()) {
          SentClick click(*c.click);
          QCoreApplication::sendEvent(c.window, &click);
        }
        continue;
      }
      QWidget* target = target_ && target_->isVisible() ? target_.data() : QApplication::activeWindow();
      if (!target || !target->windowHandle()) {
        // Nothing of the program takes keys.
        queue_.drop();
        break;
      }
      if (x_) {
        sendThroughX(target, queue_.next());
        break;
      }
      // Without X in turn, each as the toolkit hands on a key typed: one
      // may show a form, which holds the rest.
      const QList<HeldInput> key = queue_.next(1);
      if (key.isEmpty()) break;  // a click waits for keys handed back
      SentKey sent(key.first());
      QCoreApplication::sendEvent(target->windowHandle(), &sent);
    }
    sending_ = false;
  }

  // Hands the keys back through the X server, which puts them behind the
  // keys typed before them, so that the toolkit reads each as the key
  // typed, and delivers them to the window that has the keyboard.
  void sendThroughX(QWidget* target, const QList<HeldInput>& keys) {
    handKeyboardTo(target);
    for (const HeldInput& k : keys) {
      std::array<std::uint8_t, 32> bytes = k.x;
      auto* e = reinterpret_cast<xcb_key_press_event_t*>(bytes.data());
      e->response_type = k.press ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
      e->event = nativeWindow(target);
      e->child = k.serial;
      e->pad0 = sentMark;
      e->same_screen = 1;
      xcb_send_event(x_, 0, e->event, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(bytes.data()));
    }
    xcb_flush(x_);
  }

  // The toolkit delivers a key that X let pass: the one it was, taken
  // from those passed; the ones before it never reached a window.
  std::optional<HeldInput> takePassed(const QKeyEvent& key) {
    const bool press = key.type() == QEvent::KeyPress;
    for (qsizetype i = 0; i < passed_.size(); ++i) {
      const HeldInput& k = passed_[i];
      if (k.press != press || k.code != int(key.nativeScanCode()) || k.time != quint32(key.timestamp())) continue;
      HeldInput found = passed_[i];
      passed_.remove(0, i + 1);
      return found;
    }
    return std::nullopt;
  }

  // The operator clicks into a form that has not shown painted yet: he
  // sees it, and the keys typed from the click on are the form's. Those
  // typed before stay the window beneath's.
  template <typename Window>
  void clickedInto(Window window, quint32 time) {
    if (runs_.isEmpty()) return;
    HeldRun* run = runs_.last();
    if (!run->form || run->takesKeys || run->isAnswered()) return;
    if constexpr (std::is_same_v<Window, QWindow*>) {
      if (run->form->windowHandle() != window) return;
    } else {
      if (nativeWindow(run->form) != window) return;
    }
    run->takesKeys = true;
    run->tookKeysAt = time;
    handKeyboardTo(run->form);
  }

  // The key codes that type Return or Enter: a key held as X sent it is
  // known by its code alone until the toolkit reads it.
  void readReturnCodes() {
    returnCodes_.clear();
    const xcb_setup_t* setup = xcb_get_setup(x_);
    const auto count = std::uint8_t(setup->max_keycode - setup->min_keycode + 1);
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        x_, xcb_get_keyboard_mapping(x_, setup->min_keycode, count), nullptr);
    if (!mapping) return;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping);
    const int length = xcb_get_keyboard_mapping_keysyms_length(mapping);
    constexpr xcb_keysym_t returnSymbol = 0xff0d, enterSymbol = 0xff8d;
    for (int i = 0; mapping->keysyms_per_keycode && i < length; ++i)
      if (symbols[i] == returnSymbol || symbols[i] == enterSymbol)
        returnCodes_.insert(setup->min_keycode + i / mapping->keysyms_per_keycode);
    free(mapping);
  }

  // The innermost form while it takes keys, before its answer.
  QWidget* formTakingKeys() const {
    if (runs_.isEmpty()) return nullptr;
    const HeldRun* run = runs_.last();
    return run->form && run->takesKeys && !run->isAnswered() && run->form->isVisible() ? run->form.data() : nullptr;
  }

  bool formTookKeys(const xcb_property_notify_event_t* e) {
    if (e->atom != takesKeysAtom_ || takesKeysAtom_ == XCB_NONE) return false;
    for (HeldRun* run : std::as_const(runs_))
      if (run->form && !run->takesKeys && nativeWindow(run->form) == e->window) {
        run->takesKeys = true;
        run->tookKeysAt = e->time;
      }
    return true;
  }

  // Once an exposure is handled, the window has painted: a form that
  // waits for it takes keys now; another window carries the mark (on X)
  // while it shows. A run's form carries it once it takes keys.
  void exposureChanged(QWindow* window) {
    QTimer::singleShot(0, this, [this, window = QPointer<QWindow>(window)] {
      if (!window) return;
      for (HeldRun* run : std::as_const(runs_))
        if (run->form && run->form->windowHandle() == window) {
          if (run->waitsForExposure) takeKeys(run);
          if (!run->takesKeys) return;
        }
      if (!x_) return;
      const auto id = xcb_window_t(window->winId());
      if (!window->isExposed()) {
        if (marked_.remove(id)) {
          xcb_delete_property(x_, id, takesKeysAtom_);
          xcb_flush(x_);
        }
      } else if (!marked_.contains(id)) {
        mark(window);
      }
    });
  }

  // The window shows painted and takes keys; on X its mark comes back to
  // the program behind the keys typed before.
  void mark(QWindow* window) {
    if (takesKeysAtom_ == XCB_NONE) return;
    const auto id = xcb_window_t(window->winId());
    marked_.insert(id);
    xcb_change_property(x_, XCB_PROP_MODE_APPEND, id, takesKeysAtom_, XCB_ATOM_CARDINAL, 32, 0, nullptr);
    xcb_flush(x_);
  }

  xcb_connection_t* x_ = nullptr;
  xcb_atom_t takesKeysAtom_ = XCB_NONE;
  // The input extension, through which the toolkit takes the mouse.
  std::uint8_t inputExtension_ = 0;
  static constexpr std::uint16_t xiButtonPress = 4;
  static constexpr std::uint16_t xiButtonRelease = 5;
  // On X: the button presses and releases sent, by their serial, until
  // the toolkit delivers them.
  struct ClickSent {
    quint32 serial = 0;
    quint32 time = 0;
    bool press = true;
  };
  QList<ClickSent> clicks_;
  // The windows that carry the mark.
  QSet<xcb_window_t> marked_;
  QSet<int> returnCodes_;
  // Innermost last.
  QList<HeldRun*> runs_;
  // Keys and clicks on their way to target_, in the order given.
  InputOrder<HeldInput> queue_;
  QPointer<QWidget> target_;
  bool deliveryPosted_ = false;
  bool sending_ = false;
  quint32 nextSerial_ = 1;
  // On X: the keys let pass that the toolkit has not delivered yet.
  QList<HeldInput> passed_;
  QSet<int> heldPresses_;
  QSet<int> pressedIntoClosedForms_;
  // The form closed last held a Return typed before its answer.
  bool returnTypedOnOverLastForm_ = false;
};

}  // namespace

TypedAhead::TypedAhead(QWidget* form, std::function<bool()> answered) : run_(std::make_unique<HeldRun>()) {
  run_->form = form;
  run_->answered = std::move(answered);
  HeldKeys::get().begin(run_.get());
}

TypedAhead::TypedAhead(BlockingOthers) : run_(std::make_unique<HeldRun>()) {
  run_->blocksOthers = true;
  HeldKeys::get().begin(run_.get());
}

TypedAhead::~TypedAhead() { HeldKeys::get().end(run_.get()); }

void TypedAhead::formTakesKeys() { HeldKeys::get().takeKeys(run_.get()); }

void TypedAhead::lateKeysToForm() { HeldKeys::get().lateKeysToForm(run_.get()); }

void startHoldingKeys() { HeldKeys::get(); }

bool returnTypedOnOverLastForm() { return HeldKeys::get().returnTypedOnOverLastForm(); }

void stopHoldingKeys() { delete HeldKeys::instance().data(); }

void handKeyboardTo(QWidget* window) {
  xcb_connection_t* connection = xConnection();
  if (!connection || !window || !window->isVisible() || nativeWindow(window) == XCB_NONE) return;
  // Straight to the server, ahead of what follows on the same connection:
  // asking the window manager would leave the keyboard with no window of
  // the program until it answers.
  xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, nativeWindow(window), XCB_CURRENT_TIME);
  xcb_flush(connection);
}

}  // namespace qy
