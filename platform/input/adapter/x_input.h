#pragma once
// The X side of the input adapter. The toolkit sends a key or a click to a
// window that a modal window blocks nowhere: it drops it. Every key and
// button event the connection brings therefore takes its place in the
// order here, before the toolkit reads it; while a modal form or a window
// that blocks the others shows, the adapter takes it from the connection
// itself into the one queue, read as the toolkit reads it (x_keys.h), and
// when such a run begins it takes over those the toolkit has read but not
// delivered yet.
//
// The marks: a window of the program carries "_QUILLORY_TAKES_KEYS" while
// it shows painted and takes input; the mark comes back through the server
// behind the input typed before it, which tells when a form began to take
// input. A test that sets "_QUILLORY_INPUT_PROBE" on such a window to a
// number finds the number in "_QUILLORY_INPUT_TAKEN" there once the
// program has taken every input event it received before the question and
// the screen shows what came of it.

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QPoint>
#include <QSet>
#include <memory>

#include "platform/input/adapter/given_input.h"
#include "platform/input/adapter/x_keys.h"
#include "platform/input/input_event.h"

struct xcb_connection_t;
class QInputEvent;
class QKeyEvent;
class QWidget;
class QWindow;

namespace qy {

class InputAdapter;

class XInput final : public QAbstractNativeEventFilter {
 public:
  // None without an X connection (another platform, or the offscreen one).
  static std::unique_ptr<XInput> connect(InputAdapter& adapter);
  ~XInput() override;

  // The place in the order the connection gave an event the toolkit
  // delivers now (0: none given), and whether the adapter took it over.
  struct Place {
    quint32 serial = 0;
    bool takenOver = false;
  };
  Place placeOf(const QInputEvent& event);
  // The toolkit has the key in hand (it asks whether it is a shortcut,
  // which may begin a modal run).
  void reached(const QKeyEvent& key);
  // A modal run begins: the events the toolkit has read and not taken in
  // hand yet go to the queue (their windows may be blocked by now).
  void takeOver();

  void mark(QWindow* window);
  // The mark follows whether the window shows painted.
  void markWhileExposed(QWindow* window);
  // The round trip that brings in what the screen's changes caused.
  void settle(QWindow* window);
  void answer(QWindow* window, quint32 question);

 protected:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  // A button or the pointer, from the core protocol or the input extension.
  struct Pointer {
    quint16 type = 0;  // the input extension's press, release or motion
    quint32 time = 0;
    quint32 detail = 0;
    quint32 window = 0;
    QPoint root;
    quint16 state = 0;
    bool fromMaster = true;
  };

  XInput(InputAdapter& adapter, xcb_connection_t* connection);
  static GivenInput pointerOf(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, const Pointer& p);
  quint32 atom(const char* name) const;
  static Pointer deviceEvent(const void* event);
  bool pointer(const Pointer& p);
  // Whether a press makes a double click with the one before.
  bool doubleClickOf(int button, quint32 time, QPoint at);
  int firstDown() const;
  input::Event withSerial(input::Event e);
  // A key or button event of the connection: its place, and taken into
  // the queue while a modal run shows.
  bool received(input::Event e, const GivenInput& given);
  // What the toolkit makes of a key or of the pointer.
  GivenInput keyOf(bool press, quint8 keycode, quint16 state, quint32 time) const;
  void propertyChanged(quint32 window, quint32 atom, quint32 time);

  struct Passed {
    input::Event plain;
    GivenInput given;
    bool takenOver = false;
    bool reached = false;
  };

  InputAdapter& adapter_;
  xcb_connection_t* x_;
  quint32 takesKeys_ = 0, probe_ = 0, taken_ = 0, settle_ = 0;
  // The input extension, through which the toolkit takes the mouse.
  quint8 inputExtension_ = 0;
  XKeys keys_;
  // The events the toolkit reads itself, until it delivers them.
  QList<Passed> passed_;
  // The windows that carry the mark.
  QSet<quint32> marked_;
  // The buttons pressed into the queue and not released yet: a drag with
  // them goes there too.
  int buttonsDown_ = 0;
  // The last button press, for a double click.
  struct LastPress {
    int button = 0;
    quint32 time = 0;
    QPoint at;
    bool wasDouble = false;
  } lastPress_;
};

}  // namespace qy
