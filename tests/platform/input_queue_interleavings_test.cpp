// The one queue of input under random interleavings of keys, clicks and
// runs that begin, paint, are answered, are made void and end, in any
// order: at the end nothing waits, every key reached a window once (the
// Return that answered a notice once more, behind the keys it held), each
// window took its input in the order it was given, and a release went
// where its press went or nowhere.

#include <gtest/gtest.h>

#include <QHash>
#include <QList>
#include <QString>
#include <random>

#include "platform/input/input_queue.h"

namespace {

using namespace qy::input;

// The main window, a window beside the runs' and the runs' own windows
// from 'A' on; a popup of a window w is w + popupOffset.
constexpr WindowRef mainWindow = 'M', besideWindow = 'Z', popupOffset = 1000;

struct Key {
  int code;
  KeyRole role;
};
constexpr Key keys[] = {{'A', KeyRole::character}, {'B', KeyRole::character}, {0x0d, KeyRole::enter},
                        {0x1b, KeyRole::escape},   {0x08, KeyRole::edit},      {0x25, KeyRole::caret},
                        {0x20, KeyRole::space},    {0x09, KeyRole::tab},       {0x70, KeyRole::other}};

class Interleaving {
 public:
  explicit Interleaving(unsigned seed) : random_(seed) {}

  // Plays steps random steps, then the operator lets go of every key and
  // button and the program ends its runs; what went wrong, with the steps
  // played, or nothing.
  QString play(int steps) {
    for (int i = 0; i < steps; ++i) {
      step();
      if (going_) deliver();
    }
    going_ = true;
    for (const int code : down_) arrive(Kind::keyRelease, code, roleOf(code), front());
    down_.clear();
    if (buttonDown_) arrive(Kind::buttonRelease, 1, KeyRole::other, front());
    deliver();
    while (!runs_.isEmpty()) {
      endRun(runs_.size() - 1);
      deliver();
    }
    const QString wrong = verdict();
    return wrong.isEmpty() ? wrong : wrong + QStringLiteral("\n") + trace_.join(u' ');
  }

 private:
  struct Run {
    RunId id = 0;
    WindowRef window = 0;
    RunKind kind = RunKind::form;
    bool text = false;
    bool answered = false;
  };
  // Input for a window that has gone goes nowhere (to == 0).
  struct Delivery {
    Event event;
    WindowRef to = 0;
  };

  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  WindowRef front() const { return runs_.isEmpty() ? mainWindow : runs_.last().window; }
  static KeyRole roleOf(int code) {
    for (const Key& k : keys)
      if (k.code == code) return k.role;
    return KeyRole::other;
  }

  void arrive(Kind kind, int code, KeyRole role, WindowRef window, bool popup = false) {
    Event e;
    e.kind = kind;
    e.code = code;
    e.role = role;
    e.window = window;
    e.popup = popup;
    e.time = clock_;
    e.serial = queue_.takeSerial();
    static const char* const kinds[] = {"press", "release", "click", "up", "double", "drag", "wheel"};
    trace_ << QStringLiteral("%1#%2:%3@%4").arg(QLatin1String(kinds[int(kind)])).arg(e.serial).arg(code).arg(window);
    arrived_[e.serial] = e;
    queue_.arrive(e);
  }

  void step() {
    const quint32 pause = below(3) == 0 ? below(900) : 10;
    clock_ += pause;
    if (pause > 10) trace_ << QStringLiteral("+%1").arg(pause);
    switch (below(14)) {
      case 0:
      case 1:
      case 2: {
        // A key pressed again before its release repeats.
        const Key k = keys[below(int(std::size(keys)))];
        if (!down_.contains(k.code)) down_.append(k.code);
        arrive(Kind::keyPress, k.code, k.role, front());
        break;
      }
      case 3:
      case 4:
        if (!down_.isEmpty()) {
          const int code = down_.takeAt(below(int(down_.size())));
          arrive(Kind::keyRelease, code, roleOf(code), front());
        }
        break;
      case 5: {
        // On the main window, the window in front, beside, or a popup of
        // the window in front while it stays, which the program takes at
        // once (a run that begins closes it).
        const WindowRef windows[] = {mainWindow, front(), besideWindow, front() + popupOffset};
        const bool popup = going_ && (runs_.isEmpty() || !runs_.last().answered);
        const int which = below(popup ? 4 : 3);
        if (buttonDown_ && below(3) == 0) {
          arrive(Kind::drag, 1, KeyRole::other, windows[which], which == 3);
        } else if (buttonDown_) {
          arrive(Kind::buttonRelease, 1, KeyRole::other, windows[which], which == 3);
          buttonDown_ = false;
        } else {
          arrive(below(5) == 0 ? Kind::doubleClick : Kind::buttonPress, 1, KeyRole::other, windows[which], which == 3);
          buttonDown_ = true;
        }
        break;
      }
      case 6: arrive(Kind::wheel, 0, KeyRole::other, front()); break;
      case 7: beginRun(); break;
      case 8:
        if (!runs_.isEmpty()) {
          const RunId id = runs_[below(int(runs_.size()))].id;
          trace_ << QStringLiteral("paint%1").arg(id);
          queue_.takesInput(id, clock_);
        }
        break;
      case 9:
      case 10:
        // Runs are nested: the one in front ends, mostly once answered.
        if (!runs_.isEmpty() && (runs_.last().answered || below(3) == 0)) endRun(runs_.size() - 1);
        break;
      case 11:
        if (!runs_.isEmpty() && runs_.last().answered && below(2) == 0) {
          runs_.last().answered = false;
          trace_ << QStringLiteral("stays%1").arg(runs_.last().id);
          queue_.stays(runs_.last().id);
        }
        break;
      case 12:
        going_ = !going_;
        trace_ << (going_ ? QStringLiteral(".") : QStringLiteral("|"));
        break;
      default: break;
    }
  }

  void beginRun() {
    if (runs_.size() >= 4) return;
    Run run;
    run.window = nextWindow_++;
    RunSetup setup;
    setup.window = run.window;
    setup.beneath = front();
    switch (below(5)) {
      case 0: run.text = true; break;
      case 1: break;
      case 2: setup.voidWhenEdited = true; break;
      case 3: run.kind = RunKind::blocking; break;
      default: run.kind = RunKind::waiting; break;
    }
    setup.kind = run.kind;
    const bool text = run.text;
    setup.takesText = [text] { return text; };
    const RunId id = nextId_;
    setup.answered = [this, id] {
      for (const Run& r : runs_)
        if (r.id == id) return r.answered;
      return false;
    };
    // A form over a window that blocks the others leaves it usable.
    if (run.kind == RunKind::form && !runs_.isEmpty() && runs_.last().kind == RunKind::blocking)
      setup.usableBeside = runs_.last().window;
    run.id = queue_.begin(setup);
    nextId_ = run.id + 1;
    static const char* const kinds[] = {"form", "blocking", "wait"};
    trace_ << QStringLiteral("[%1%2:%3%4%5%6").arg(run.id).arg(QLatin1String(kinds[int(run.kind)])).arg(run.window)
                  .arg(run.text ? QStringLiteral("*") : QString()).arg(setup.voidWhenEdited ? QStringLiteral("v") : QString())
                  .arg(setup.usableBeside ? QStringLiteral("/%1").arg(setup.usableBeside) : QString());
    runs_.append(run);
  }

  void endRun(qsizetype at) {
    const Run run = runs_.takeAt(at);
    const RunId id = run.id;
    gone_ << run.window;
    trace_ << QStringLiteral("]%1").arg(id);
    queue_.end(id);
  }

  void deliver() {
    while (const std::optional<Step> step = queue_.next()) {
      if (step->kind == Step::Kind::endUnanswered) {
        // The form is closed unanswered; its run ends a moment later.
        for (Run& r : runs_)
          if (r.id == step->run) r.answered = true;
        trace_ << QStringLiteral("void%1").arg(step->run);
        continue;
      }
      const WindowRef to = step->to >= popupOffset ? step->to - popupOffset : step->to;
      delivered_.append({step->event, gone_.contains(to) ? 0 : to});
      trace_ << QStringLiteral("->%1:#%2").arg(step->to).arg(step->event.serial);
      const Event& e = step->event;
      for (Run& r : runs_) {
        if (r.window != step->to || !e.isPress()) continue;
        queue_.pressed(r.id, e.isKey() && e.role == KeyRole::escape);
        if (e.isKey() ? e.role == KeyRole::enter || e.role == KeyRole::escape : !r.text) r.answered = true;
      }
    }
  }

  QString verdict() const {
    if (!queue_.isEmpty()) return QStringLiteral("input still waits at the end");
    QHash<quint32, int> times;
    QHash<quint32, WindowRef> reached;
    // Keys and the pointer each in their order: the clicks on a window
    // that blocks the others go to it at once, the keys but Escape wait.
    QHash<std::pair<WindowRef, bool>, quint32> lastTo;
    for (const Delivery& d : delivered_) {
      const Event& e = d.event;
      const WindowRef to = d.to;
      const int n = ++times[e.serial];
      if (n > (e.kind == Kind::keyPress && e.role == KeyRole::enter ? 2 : 1))
        return QStringLiteral("event %1 delivered %2 times").arg(e.serial).arg(n);
      if (n > 1) continue;
      reached[e.serial] = to;
      const std::pair<WindowRef, bool> stream(to, e.isKey());
      if (to && lastTo.contains(stream) && before(e.serial, lastTo[stream]))
        return QStringLiteral("event %1 reached window %2 after event %3").arg(e.serial).arg(to).arg(lastTo[stream]);
      lastTo[stream] = e.serial;
    }
    for (auto it = arrived_.cbegin(); it != arrived_.cend(); ++it) {
      const Event& e = *it;
      if (e.kind == Kind::keyPress && !times.contains(e.serial))
        return QStringLiteral("key press %1 lost").arg(e.serial);
      if (!e.followsPress() || !times.contains(e.serial)) continue;
      // Its press: the last one of its key or button before it.
      quint32 press = 0;
      for (auto p = arrived_.cbegin(); p != arrived_.cend(); ++p)
        if (p->isPress() && p->isKey() == e.isKey() && p->code == e.code && before(p->serial, e.serial) &&
            (!press || before(press, p->serial)))
          press = p->serial;
      if (press && reached.value(press) != reached[e.serial])
        return QStringLiteral("%1 %2 reached window %3, not %4 where its press %5 went")
            .arg(e.isRelease() ? QStringLiteral("release") : QStringLiteral("drag"))
            .arg(e.serial)
            .arg(reached[e.serial])
            .arg(reached.value(press))
            .arg(press);
    }
    return QString();
  }

  std::mt19937 random_;
  InputQueue queue_;
  QList<Run> runs_;
  RunId nextId_ = 1;
  WindowRef nextWindow_ = 'A';
  quint32 clock_ = 1000;
  bool going_ = true;
  QList<int> down_;
  bool buttonDown_ = false;
  QHash<quint32, Event> arrived_;
  QList<Delivery> delivered_;
  QStringList trace_;
  QList<WindowRef> gone_;
};

TEST(InputQueue, RandomInterleavingsLeaveNothingWaitingLostDoubledOrReordered) {
  for (unsigned seed = 1; seed <= 5000; ++seed) {
    const QString wrong = Interleaving(seed).play(60);
    EXPECT_TRUE(wrong.isEmpty()) << "seed " << seed << ": " << wrong.toStdString();
  }
}

}  // namespace
