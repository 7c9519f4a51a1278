#include "platform/widgets/keys_of_closed_windows.h"

#include <xcb/xcb.h>

#include <cstdint>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

namespace qy {

namespace {

// Whether the native window is one of the program's windows on the screen.
bool shownWindow(xcb_window_t id) {
  for (QWindow* w : QGuiApplication::allWindows())
    if (w->handle() && w->isVisible() && xcb_window_t(w->winId()) == id) return true;
  return false;
}

class KeysOfClosedWindows : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    const auto kind = std::uint8_t(event->response_type & 0x7f);
    if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
    // Press and release share their layout.
    auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
    if (shownWindow(key->event)) return false;
    QWidget* active = QApplication::activeWindow();
    if (!active || !active->isVisible() || !active->windowHandle() || !active->windowHandle()->handle()) return false;
    key->event = xcb_window_t(active->winId());
    return false;
  }
};

}  // namespace

void handKeyboardTo(QWidget* window) {
  auto* x = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x || !window || !window->isVisible() || !window->windowHandle() || !window->windowHandle()->handle()) return;
  // Straight to the server, ahead of the unmapping that follows on the same
  // connection: asking the window manager would leave the keyboard with no
  // window of the program until it answers.
  xcb_connection_t* connection = x->connection();
  // The offscreen platform answers for X without a connection.
  if (!connection) return;
  xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, xcb_window_t(window->winId()), XCB_CURRENT_TIME);
  xcb_flush(connection);
}

void keepKeysOfClosedWindows() {
  static KeysOfClosedWindows filter;
  static const bool installed = [] {
    qApp->installNativeEventFilter(&filter);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace qy
