/*
 * Copies a toolkit event into plain values and later builds a new event from them for a given
 * window. The reading side fills what the event's class offers and leaves the rest at its
 * defaults; the building side chooses the class by type alone. Only the screen position is kept,
 * so the input can go to another window than the one it first reached.
 */
#include "platform/input/adapter/given_input.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWheelEvent>
#include <QWindow>

namespace qy {

GivenInput GivenInput::of(const QInputEvent& event) {
  GivenInput g;
  g.type = event.type();
  g.timestamp = event.timestamp();
  g.modifiers = event.modifiers();
  // Outside the chain below, because mouse and wheel events are both pointer events.
  if (const auto* pointer = dynamic_cast<const QPointerEvent*>(&event)) g.device = pointer->pointingDevice();
  if (const auto* key = dynamic_cast<const QKeyEvent*>(&event)) {
    g.key = key->key();
    g.scanCode = key->nativeScanCode();
    g.virtualKey = key->nativeVirtualKey();
    g.nativeModifiers = key->nativeModifiers();
    g.text = key->text();
    g.autoRepeat = key->isAutoRepeat();
    g.count = ushort(key->count());
  } else if (const auto* mouse = dynamic_cast<const QMouseEvent*>(&event)) {
    g.global = mouse->globalPosition();
    g.button = mouse->button();
    g.buttons = mouse->buttons();
  } else if (const auto* wheel = dynamic_cast<const QWheelEvent*>(&event)) {
    g.global = wheel->globalPosition();
    g.buttons = wheel->buttons();
    g.pixelDelta = wheel->pixelDelta();
    g.angleDelta = wheel->angleDelta();
    g.phase = wheel->phase();
    g.inverted = wheel->inverted();
  }
  return g;
}

std::unique_ptr<QInputEvent> GivenInput::eventFor(const QWindow& window) const {
  const QPointingDevice* from = device ? device : QPointingDevice::primaryPointingDevice();
  std::unique_ptr<QInputEvent> event;
  if (isKey()) {
    event = std::make_unique<QKeyEvent>(type, key, modifiers, scanCode, virtualKey, nativeModifiers, text, autoRepeat,
                                        count);
  } else if (type == QEvent::Wheel) {
    // Worked out on delivery: global x 150 in a window starting at 100 gives 50.
    const QPointF at = window.mapFromGlobal(global);
    event = std::make_unique<QWheelEvent>(at, global, pixelDelta, angleDelta, buttons, modifiers, phase, inverted,
                                          Qt::MouseEventNotSynthesized, from);
  } else {
    const QPointF at = window.mapFromGlobal(global);
    event = std::make_unique<QMouseEvent>(type, at, at, global, button, buttons, modifiers, from);
  }
  // A newly built event has timestamp 0, so the original time is put back.
  event->setTimestamp(timestamp);
  return event;
}

}  // namespace qy
