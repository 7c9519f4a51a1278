/*
 * Sees the program's X events before the toolkit does, through a native event filter, and settles
 * who handles each one. A key or click gets a serial and a description in the toolkit's terms.
 * While the queue has a modal run, it goes to the adapter and is kept from the toolkit; otherwise
 * it waits in passed_ until placeOf matches it with the toolkit's delivery. When a modal run
 * begins, takeOver hands on what still waits, under the serials already given. Marks, probes and
 * settling use property changes on the same connection, so they come back in order with the input.
 */
#include "platform/input/adapter/x_input.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>

#include "platform/input/adapter/input_adapter.h"
#include "platform/input/adapter/input_runs.h"

namespace qy {

namespace {

// Null before the application object exists or when the platform is not X11; connect then gives no
// XInput and handKeyboardTo does nothing.
xcb_connection_t* xConnection() {
  auto* x = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x ? x->connection() : nullptr;
}

// The handle is tested first because winId() would create a native window for a QWindow that has
// none yet.
xcb_window_t nativeWindow(const QWindow* window) {
  return window && window->handle() ? xcb_window_t(window->winId()) : XCB_NONE;
}

// Searches the windows afresh for each event, so no table of ids has to follow them as they come
// and go. Null when the id is none of theirs.
QWindow* windowOfId(xcb_window_t id) {
  for (QWindow* w : QGuiApplication::allWindows())
    if (w->handle() && xcb_window_t(w->winId()) == id) return w;
  return nullptr;
}

// The buttons held in a state of the keyboard and the buttons.
Qt::MouseButtons buttonsOf(quint16 state) {
  // X counts the middle button as 2 and the right as 3, so a state of 0x400 is the right button
  // alone.
  Qt::MouseButtons b;
  if (state & XCB_BUTTON_MASK_1) b |= Qt::LeftButton;
  if (state & XCB_BUTTON_MASK_2) b |= Qt::MiddleButton;
  if (state & XCB_BUTTON_MASK_3) b |= Qt::RightButton;
  return b;
}

// Buttons 4 to 7, which X uses for the wheel, fall to the default; pointer() takes NoButton as the
// sign to leave the event to the toolkit.
Qt::MouseButton buttonOf(int button) {
  switch (button) {
    case 1: return Qt::LeftButton;
    case 2: return Qt::MiddleButton;
    case 3: return Qt::RightButton;
    case 8: return Qt::BackButton;
    case 9: return Qt::ForwardButton;
    default: return Qt::NoButton;
  }
}

template <typename T>
T read(const void* at, int offset) {
  // Copying the bytes, where a cast would do for some offsets only, needs no alignment. The caller
  // keeps offset plus size within the event.
  T value;
  std::memcpy(&value, static_cast<const char*>(at) + offset, sizeof value);
  return value;
}

// The input extension's device events, as far as the adapter reads them.
constexpr quint16 xiButtonPress = 4, xiButtonRelease = 5, xiMotion = 6;

}  // namespace

// A device event of the input extension. Its fields after the first 32
// bytes follow the sequence number the connection library puts there, or,
// once the toolkit has moved them back, come at once.
XInput::Pointer XInput::deviceEvent(const void* e) {
  Pointer d;
  d.type = read<quint16>(e, 8);
  d.time = read<quint32>(e, 12);
  d.detail = read<quint32>(e, 16);
  d.window = read<quint32>(e, 24);
  const int rest = quint16(read<quint32>(e, 32)) == read<quint16>(e, 2) ? 36 : 32;
  // A master device's event names the device it came from; a device's own
  // names itself.
  d.fromMaster = read<quint16>(e, 10) != read<quint16>(e, rest + 20);
  // Root coordinates are 16.16 fixed point: 0x00640000 becomes 100, and the fraction of a pixel is
  // dropped.
  d.root = QPoint(read<qint32>(e, rest) >> 16, read<qint32>(e, rest + 4) >> 16);
  const quint32 effectiveMods = read<quint32>(e, rest + 40);
  // The buttons held, from the mask after the fixed part.
  const quint16 maskLength = read<quint16>(e, rest + 16);
  // A mask length of 0 means no mask follows the fixed part, so nothing may be read there.
  const quint32 buttons = maskLength ? read<quint32>(e, rest + 48) : 0;
  // Builds a state as the core protocol has it, so that buttonsOf and modifiersOf serve both kinds
  // of event. Bit n of the mask is button n: with the right button (3) held the mask is 8, shifted
  // down 4, and moved up 0x400, which is XCB_BUTTON_MASK_3.
  d.state = quint16((effectiveMods & 0xff) | ((buttons >> 1 & 0x1f) << 8));
  return d;
}

std::unique_ptr<XInput> XInput::connect(InputAdapter& adapter) {
  xcb_connection_t* x = xConnection();
  if (!x) return nullptr;
  // The constructor is private, out of reach of make_unique, hence the plain new.
  return std::unique_ptr<XInput>(new XInput(adapter, x));
}

// The atoms, the extension's opcode and the key mapping are each fetched with a wait for the
// server's reply. The filter goes in last, so that no event meets a half-filled object.
XInput::XInput(InputAdapter& adapter, xcb_connection_t* connection) : adapter_(adapter), x_(connection) {
  takesKeys_ = atom("_QUILLORY_TAKES_KEYS");
  probe_ = atom("_QUILLORY_INPUT_PROBE");
  taken_ = atom("_QUILLORY_INPUT_TAKEN");
  settle_ = atom("_QUILLORY_INPUT_SETTLE");
  static const char extension[] = "XInputExtension";
  xcb_query_extension_reply_t* reply =
      xcb_query_extension_reply(x_, xcb_query_extension(x_, sizeof extension - 1, extension), nullptr);
  // Generic events carry this opcode to name their extension. It stays 0 when the server has no
  // input extension.
  if (reply && reply->present) inputExtension_ = reply->major_opcode;
  free(reply);
  keys_.read(x_);
  qApp->installNativeEventFilter(this);
}

XInput::~XInput() {
  // The application object may be gone before this one, and there is then nothing to remove the
  // filter from.
  if (qApp) qApp->removeNativeEventFilter(this);
}

// The 0 asks the server to create the name if it is new. A failed request gives XCB_NONE, which
// propertyChanged ignores, so a missing atom is not mistaken for a match.
quint32 XInput::atom(const char* name) const {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(x_, xcb_intern_atom(x_, 0, quint16(std::strlen(name)), name), nullptr);
  const quint32 a = reply ? reply->atom : XCB_NONE;
  free(reply);
  return a;
}

// Returning true keeps the event from the toolkit. Property and mapping changes are acted on here
// and still passed on.
bool XInput::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t") return false;
  auto* event = static_cast<xcb_generic_event_t*>(message);
  // The top bit only tells that a client sent the event with SendEvent; such events are handled
  // like the server's own.
  const quint8 kind = event->response_type & 0x7f;
  switch (kind) {
    case XCB_PROPERTY_NOTIFY: {
      const auto* e = reinterpret_cast<const xcb_property_notify_event_t*>(event);
      // A deletion, such as markWhileExposed causes, is passed over. An append of nothing still
      // counts as a new value, which mark and settle rely on.
      if (e->state == XCB_PROPERTY_NEW_VALUE) {
        adapter_.maybeStall();
        propertyChanged(e->window, e->atom, e->time);
      }
      return false;
    }
    case XCB_MAPPING_NOTIFY: {
      const auto* e = reinterpret_cast<const xcb_mapping_notify_event_t*>(event);
      if (e->request == XCB_MAPPING_KEYBOARD) keys_.read(x_, e->first_keycode, e->count);
      return false;
    }
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE: {
      // Press and release share their layout.
      const auto* e = reinterpret_cast<const xcb_key_press_event_t*>(event);
      adapter_.maybeStall();
      const bool press = kind == XCB_KEY_PRESS;
      const GivenInput given = keyOf(press, e->detail, e->state, e->time);
      input::Event plain;
      plain.kind = press ? input::Kind::keyPress : input::Kind::keyRelease;
      plain.code = e->detail;
      plain.role = InputAdapter::roleOf(given);
      plain.time = e->time;
      plain.window = InputAdapter::ref(windowOfId(e->event));
      return received(plain, given);
    }
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE: {
      const auto* e = reinterpret_cast<const xcb_button_press_event_t*>(event);
      // Core events take the shape of the extension's, so that pointer() serves both.
      Pointer d;
      d.type = kind == XCB_BUTTON_PRESS ? xiButtonPress : xiButtonRelease;
      d.time = e->time;
      d.detail = e->detail;
      d.window = e->event;
      d.root = QPoint(e->root_x, e->root_y);
      d.state = e->state;
      return pointer(d);
    }
    case XCB_MOTION_NOTIFY: {
      const auto* e = reinterpret_cast<const xcb_motion_notify_event_t*>(event);
      return pointer({xiMotion, e->time, 0, e->event, QPoint(e->root_x, e->root_y), e->state});
    }
    case XCB_GE_GENERIC: {
      // The toolkit takes the mouse through the input extension.
      const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
      // With no extension found, every generic event is left to the toolkit.
      if (!inputExtension_ || generic->extension != inputExtension_) return false;
      const Pointer d = deviceEvent(event);
      // A device's events come from the master pointer and, where the
      // toolkit asks for them, from the device itself as well: the
      // master's are the ones that count.
      if (!d.fromMaster || (d.type != xiButtonPress && d.type != xiButtonRelease && d.type != xiMotion)) return false;
      return pointer(d);
    }
    default: return false;
  }
}

// Returns whether the adapter took the event. Motion gets a serial only when it is taken, and
// wheel buttons get none; presses and releases of the other buttons go through received().
bool XInput::pointer(const Pointer& d) {
  QWindow* window = windowOfId(d.window);
  if (d.type == xiMotion) {
    // Only a drag with a button taken into the queue goes there too.
    if (!buttonsDown_ || !adapter_.queue().modal()) return false;
    input::Event plain;
    plain.kind = input::Kind::drag;
    plain.code = firstDown();
    plain.time = d.time;
    plain.window = InputAdapter::ref(window);
    adapter_.arrive(withSerial(plain), pointerOf(QEvent::MouseMove, Qt::NoButton, buttonsOf(d.state), d));
    return true;
  }
  // The wheel's buttons are no clicks.
  const Qt::MouseButton button = buttonOf(int(d.detail));
  if (button == Qt::NoButton) return false;
  adapter_.maybeStall();
  const bool press = d.type == xiButtonPress;
  // X reports the buttons as they were before the event, so this one is added or removed by hand:
  // a left press arrives with state 0 and gives left held, its release arrives with 0x100 and
  // gives none.
  Qt::MouseButtons held = buttonsOf(d.state);
  if (press)
    held |= button;
  else
    held &= ~button;
  input::Event plain;
  plain.kind = press ? input::Kind::buttonPress : input::Kind::buttonRelease;
  plain.code = int(button);
  plain.time = d.time;
  plain.window = InputAdapter::ref(window);
  plain.popup = InputAdapter::isPopup(window);
  // Asked for each press, taken or not, because the call also records the press for the next
  // comparison.
  const bool doubleClick = press && doubleClickOf(int(button), d.time, d.root);
  const bool taken =
      received(plain, pointerOf(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, button, held, d));
  if (!press)
    buttonsDown_ &= ~int(button);
  else if (taken)
    buttonsDown_ |= int(button);
  if (!taken) return false;
  if (doubleClick) {
    // The toolkit follows the second press of a double click with a double
    // click of its own.
    plain.kind = input::Kind::doubleClick;
    // The double click takes a serial of its own, after its press. For a press that was not taken,
    // the toolkit makes the double click itself.
    adapter_.arrive(withSerial(plain), pointerOf(QEvent::MouseButtonDblClick, button, held, d));
  }
  return true;
}

// A press that completed a double click cannot begin another: of three quick presses the second is
// double and the third starts anew. The unsigned difference of times stays right when the server's
// clock wraps. Each call replaces lastPress_, so call it once per press.
bool XInput::doubleClickOf(int button, quint32 time, QPoint at) {
  const QStyleHints* hints = QGuiApplication::styleHints();
  const bool twice = !lastPress_.wasDouble && lastPress_.button == button &&
                     time - lastPress_.time < quint32(hints->mouseDoubleClickInterval()) &&
                     (at - lastPress_.at).manhattanLength() <= hints->mouseDoubleClickDistance();
  lastPress_ = {button, time, at, twice};
  return twice;
}

// Gives a drag the code of one button, so that it can follow that button's press; left comes
// before right, and right before middle.
int XInput::firstDown() const {
  for (const int b : {int(Qt::LeftButton), int(Qt::RightButton), int(Qt::MiddleButton)})
    if (buttonsDown_ & b) return b;
  return 0;
}

// Each call uses up a serial, so it must run once per event and in order of arrival.
input::Event XInput::withSerial(input::Event e) {
  e.serial = adapter_.queue().takeSerial();
  return e;
}

// The serial is taken before the choice of path, so events queued here and events passed to the
// toolkit share one order. The list of passed ones drops its oldest beyond 256, since some are
// never delivered.
bool XInput::received(input::Event e, const GivenInput& given) {
  e = withSerial(e);
  // While a modal run shows, the toolkit would drop what is for a window
  // the run blocks: the adapter takes it.
  if (adapter_.queue().modal()) {
    adapter_.arrive(e, given);
    return true;
  }
  passed_.append({e, given});
  if (passed_.size() > 256) passed_.removeFirst();
  return false;
}

// Matches on kind, code and time, the toolkit's timestamp cut to the 32 bits of X's clock. With
// serials 5, 6 and 7 waiting, a match on 6 removes 5 and 6 and leaves 7. No match gives serial 0.
XInput::Place XInput::placeOf(const QInputEvent& event) {
  input::Kind kind;
  int code = 0;
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      kind = event.type() == QEvent::KeyPress ? input::Kind::keyPress : input::Kind::keyRelease;
      code = int(static_cast<const QKeyEvent&>(event).nativeScanCode());
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
      kind = event.type() == QEvent::MouseButtonPress ? input::Kind::buttonPress : input::Kind::buttonRelease;
      code = int(static_cast<const QMouseEvent&>(event).button());
      break;
    default: return {};  // made by the toolkit itself
  }
  for (qsizetype i = 0; i < passed_.size(); ++i) {
    const Passed& p = passed_[i];
    if (p.plain.kind != kind || p.plain.code != code || p.plain.time != quint32(event.timestamp())) continue;
    // Copied out first, because the removal below destroys what p refers to.
    const Place place{p.plain.serial, p.takenOver};
    // Those before it never reached a window.
    passed_.remove(0, i + 1);
    return place;
  }
  return {};
}

// The key is flagged and stays in the list: takeOver must skip it, yet placeOf still has to find
// it on delivery.
void XInput::reached(const QKeyEvent& key) {
  for (Passed& p : passed_)
    if (p.plain.kind == input::Kind::keyPress && p.plain.code == int(key.nativeScanCode()) &&
        p.plain.time == quint32(key.timestamp()))
      p.reached = true;
}

void XInput::takeOver() {
  for (Passed& p : passed_)
    if (!p.takenOver && !p.reached) {
      // The entry stays listed with this flag, so that placeOf can report it when the toolkit
      // delivers its own copy, and a second takeOver does not send it again.
      p.takenOver = true;
      if (p.plain.kind == input::Kind::buttonPress) buttonsDown_ |= p.plain.code;
      adapter_.arrive(p.plain, p.given);
    }
}

GivenInput XInput::keyOf(bool press, quint8 keycode, quint16 state, quint32 time) const {
  const XKey k = keys_.translate(keycode, state);
  GivenInput g;
  g.type = press ? QEvent::KeyPress : QEvent::KeyRelease;
  g.timestamp = time;
  // Taken from the translation and not straight from the state, because translate adds the keypad
  // modifier.
  g.modifiers = k.modifiers;
  g.key = k.key;
  g.scanCode = keycode;
  g.virtualKey = k.keysym;
  g.nativeModifiers = state;
  g.text = k.text;
  return g;
}

// The held buttons come separately, since p.state holds those from before the event.
GivenInput XInput::pointerOf(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, const Pointer& p) {
  GivenInput g;
  g.type = type;
  g.timestamp = p.time;
  g.modifiers = XKeys::modifiersOf(p.state);
  g.global = p.root;
  g.button = button;
  g.buttons = held;
  return g;
}

void XInput::propertyChanged(quint32 window, quint32 atom, quint32 time) {
  if (atom == XCB_NONE) return;
  if (atom == takesKeys_) {
    if (QWindow* w = windowOfId(window)) adapter_.marked(w, time);
  } else if (atom == probe_) {
    // Reads one 32-bit number and leaves the property in place. If it is gone or of another type,
    // the value is shorter than 4 bytes and the probe is ignored.
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(x_, xcb_get_property(x_, 0, window, probe_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    if (reply && xcb_get_property_value_length(reply) >= 4)
      if (QWindow* w = windowOfId(window)) adapter_.probed(w, read<quint32>(xcb_get_property_value(reply), 0));
    free(reply);
  } else if (atom == settle_) {
    adapter_.settled();
  }
}

// Appending no items leaves the value as it is but still makes the server send a property change,
// and that is what propertyChanged waits for. The window must have its native window by now.
void XInput::mark(QWindow* window) {
  if (takesKeys_ == XCB_NONE) return;
  const xcb_window_t id = nativeWindow(window);
  marked_.insert(id);
  xcb_change_property(x_, XCB_PROP_MODE_APPEND, id, takesKeys_, XCB_ATOM_CARDINAL, 32, 0, nullptr);
  xcb_flush(x_);
}

void XInput::markWhileExposed(QWindow* window) {
  const xcb_window_t id = nativeWindow(window);
  if (id == XCB_NONE) return;
  if (!window->isExposed()) {
    // The removal succeeds only for a window that carried the mark, so the property is deleted
    // once and not at each call.
    if (marked_.remove(id)) {
      xcb_delete_property(x_, id, takesKeys_);
      xcb_flush(x_);
    }
  } else if (!marked_.contains(id)) {
    mark(window);
  }
}

void XInput::settle(QWindow* window) {
  const xcb_window_t id = nativeWindow(window);
  if (id == XCB_NONE || settle_ == XCB_NONE) {
    // With no window or atom to make the round trip, the adapter is told at once, or it would get
    // no word. Otherwise propertyChanged tells it when the change comes back.
    adapter_.settled();
    return;
  }
  xcb_change_property(x_, XCB_PROP_MODE_APPEND, id, settle_, XCB_ATOM_CARDINAL, 32, 0, nullptr);
  xcb_flush(x_);
}

void XInput::answer(QWindow* window, quint32 question) {
  const xcb_window_t id = nativeWindow(window);
  if (id == XCB_NONE) return;
  // Replaces the value, so the property holds the latest answer alone.
  xcb_change_property(x_, XCB_PROP_MODE_REPLACE, id, taken_, XCB_ATOM_CARDINAL, 32, 1, &question);
  xcb_flush(x_);
}

void handKeyboardTo(QWidget* window) {
  xcb_connection_t* x = xConnection();
  // The server refuses the focus to a window that is not viewable, so a hidden or missing one is
  // left out here.
  const xcb_window_t id = window && window->isVisible() ? nativeWindow(window->windowHandle()) : XCB_NONE;
  if (!x || id == XCB_NONE) return;
  // Straight to the server, ahead of what follows on the same connection:
  // asking the window manager would leave the keyboard with no window of
  // the program until it answers.
  xcb_set_input_focus(x, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
  xcb_flush(x);
}

}  // namespace qy
