#pragma once
// An input event as the toolkit gives it to a window, kept as plain values
// while it waits in the queue: the toolkit's own event objects share their
// points with the device, which later events move on.

#include <QEvent>
#include <QPointF>
#include <QString>
#include <memory>

class QInputEvent;
class QPointingDevice;
class QWindow;

namespace qy {

struct GivenInput {
  QEvent::Type type = QEvent::None;
  quint64 timestamp = 0;
  Qt::KeyboardModifiers modifiers;
  // A key.
  int key = 0;
  quint32 scanCode = 0, virtualKey = 0, nativeModifiers = 0;
  QString text;
  bool autoRepeat = false;
  ushort count = 1;
  // The pointer: a button, a drag or the wheel, where it was on the screen.
  QPointF global;
  Qt::MouseButton button = Qt::NoButton;
  Qt::MouseButtons buttons;
  const QPointingDevice* device = nullptr;
  QPoint pixelDelta, angleDelta;
  Qt::ScrollPhase phase = Qt::NoScrollPhase;
  bool inverted = false;

  static GivenInput of(const QInputEvent& event);
  bool isKey() const { return type == QEvent::KeyPress || type == QEvent::KeyRelease; }
  // The event for the window, where the pointer was in it.
  std::unique_ptr<QInputEvent> eventFor(const QWindow& window) const;
};

}  // namespace qy
