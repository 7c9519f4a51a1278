#include "platform/widgets/typed_ahead.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>

namespace qy {

namespace {

bool isClick(QEvent::Type type) {
  return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
         type == QEvent::MouseButtonDblClick || type == QEvent::Wheel;
}

// Whether a control takes keys now: it is enabled and no other window's
// modal form blocks its window. Keys held over a form that closed may be
// delivered while the program shows the next one (a run of warnings
// during a long task): the window under it is busy and takes none.
bool takesKeys(const QWidget* target) {
  const QWidget* modal = QApplication::activeModalWidget();
  return target->isEnabled() && (!modal || modal == target->window());
}

int waiting = 0;

}  // namespace

TypedAhead::Waiting::Waiting() { ++waiting; }
TypedAhead::Waiting::~Waiting() { --waiting; }

TypedAhead::TypedAhead() {
  // Only the waiting input is taken in: other posted work (a zero-delay
  // call among them) belongs to the time the form shows.
  qApp->installEventFilter(this);
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease, QEvent::MouseButtonPress,
                            QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::Wheel})
    QCoreApplication::sendPostedEvents(nullptr, type);
  qApp->removeEventFilter(this);
}

TypedAhead::~TypedAhead() {
  qApp->removeEventFilter(this);
  if (lateWindow_) lateWindow_->removeEventFilter(this);
}

std::shared_ptr<TypedAhead::Held> TypedAhead::copy(const QKeyEvent* key, QWidget* target, bool late) {
  auto held = std::make_shared<Held>();
  held->target = target;
  held->event = std::make_unique<QKeyEvent>(key->type(), key->key(), key->modifiers(), key->text(),
                                            key->isAutoRepeat(), key->count());
  held->late = late;
  return held;
}

bool TypedAhead::eventFilter(QObject* watched, QEvent* event) {
  // Input reaches a window first, which hands it to its focused widget.
  auto* window = qobject_cast<QWindow*>(watched);
  if (!window) return false;
  const QEvent::Type type = event->type();
  if (window == lateWindow_) return (type == QEvent::KeyPress || type == QEvent::KeyRelease) &&
                                    holdLate(static_cast<QKeyEvent*>(event));
  if (isClick(type)) return true;
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  held_.append(copy(static_cast<QKeyEvent*>(event), QApplication::focusWidget(), false));
  return true;
}

bool TypedAhead::holdLate(const QKeyEvent* key) {
  if (!answered_()) return false;
  if (key->type() == QEvent::KeyPress)
    latePressed_.append(key->key());
  else if (!latePressed_.removeOne(key->key()))
    return false;
  late_.append(copy(key, nullptr, true));
  return true;
}

void TypedAhead::holdLateKeys(QWindow* window, std::function<bool()> answered) {
  if (!window) return;
  lateWindow_ = window;
  answered_ = std::move(answered);
  window->installEventFilter(this);
}

void TypedAhead::replayLateKeys() {
  if (late_.isEmpty()) return;
  deliver(std::move(late_));
  late_.clear();
  latePressed_.clear();
}

void TypedAhead::replay() {
  if (lateWindow_) lateWindow_->removeEventFilter(this);
  lateWindow_ = nullptr;
  held_.append(late_);
  late_.clear();
  latePressed_.clear();
  if (held_.isEmpty()) return;
  deliver(std::move(held_));
  held_.clear();
}

void TypedAhead::deliver(QList<std::shared_ptr<Held>> keys) {
  QTimer::singleShot(0, qApp, [keys = std::move(keys)] {
    if (waiting > 0) {
      deliver(keys);
      return;
    }
    QPointer<QWidget> target;
    for (const std::shared_ptr<Held>& h : keys) {
      if (h->late) target = QApplication::focusWidget();
      if (!target) target = h->target;
      if (!target || !takesKeys(target)) continue;
      QWidget* before = target->window()->focusWidget();
      QApplication::sendEvent(target, h->event.get());
      // A key that moved the focus takes the rest with it.
      if (target) {
        QWidget* now = target->window()->focusWidget();
        if (now && now != before) target = now;
      }
    }
  });
}

}  // namespace qy
