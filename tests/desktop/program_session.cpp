#include "tests/desktop/program_session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace qy::test::desktop {

ProgramSession::ProgramSession(const QString& name, const QDateTime& clockStart,
                               const ProgramSession* sharesDataWith)
    : name_(name), dataHome_(sharesDataWith ? sharesDataWith->dataHome_ : home_.path() + QStringLiteral("/data")) {
  QDir().mkpath(dataFolder());
  QDir().mkpath(filesFolder());
  XDisplay::removeScreens(name_ + u'.');
  writeClock(clockStart);
}

ProgramSession::~ProgramSession() {
  program_.stop();
  if (display_) display_->stop();
}

void ProgramSession::writeClock(const QDateTime& moment) {
  clock_ = moment.toUTC();
  sinceWritten_.start();
  QFile f(home_.path() + QStringLiteral("/clock"));
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    f.write(clock_.toString(Qt::ISODate).toLatin1() + '\n');
}

QDateTime ProgramSession::clock() const { return clock_.addMSecs(sinceWritten_.elapsed()); }

void ProgramSession::moveClock(int minutes) { writeClock(clock().addSecs(60 * minutes)); }

bool ProgramSession::launch() {
  if (!display_) display_ = std::make_unique<XDisplay>(home_.path() + QStringLiteral("/x"));
  if (!display_->isRunning()) {
    error_ = display_->error();
    return false;
  }
  QProcessEnvironment env = display_->environment(QProcessEnvironment::systemEnvironment());
  env.insert(QStringLiteral("HOME"), home_.path());
  env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome_);
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path() + QStringLiteral("/config"));
  env.insert(QStringLiteral("XDG_CACHE_HOME"), home_.path() + QStringLiteral("/cache"));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.path());
  env.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
  env.insert(QStringLiteral("ORVOCONT_CLOCK_FILE"), home_.path() + QStringLiteral("/clock"));
  if (slowSeed_) env.insert(QStringLiteral("ORVOCONT_SLOW_EVENTS"), QString::number(*slowSeed_));
  if (!program_.start(QStringLiteral(ORVOCONT_PATH), {}, env, home_.path() + QStringLiteral("/program.log"))) {
    error_ = program_.error();
    return false;
  }
  return true;
}

bool ProgramSession::start(const QRegularExpression& firstWindow, int timeoutMs) {
  if (!launch()) return false;
  if (!display_->waitForWindow(firstWindow, timeoutMs)) {
    error_ = QStringLiteral("the program did not come up: ") + display_->error() + u'\n' + program_.logTail();
    return false;
  }
  display_->settle(500);
  return true;
}

WindowId ProgramSession::waitFor(const QString& titlePattern, int timeoutMs, const QList<WindowId>& besides) {
  const WindowId w = display_->waitForWindow(QRegularExpression(titlePattern), timeoutMs, besides);
  if (!w) {
    error_ = display_->error();
    return 0;
  }
  // Keys sent before the window manager gives the window the focus would
  // reach the window below it: it is waited for, unless the window asks
  // not to take it or a window shown over it has it (a notice in front of
  // it). Once it has it, a moment for the program to take it, as an
  // operator's eyes take a moment to find the window.
  QElapsedTimer t;
  t.start();
  // The operator sees the window once it shows painted, and the program
  // marks its window so from then on: keys typed before that belong to
  // the window beneath, as the operator could not have seen it.
  while (!display_->hasProperty(w, takesKeysMark)) {
    if (t.elapsed() > timeoutMs) {
      error_ = QStringLiteral("the window \"%1\" did not show painted within %2 ms").arg(display_->title(w)).arg(timeoutMs);
      return 0;
    }
    QThread::msleep(20);
  }
  for (WindowId active = display_->activeWindow(); display_->takesFocus(w) && active != w;
       active = display_->activeWindow()) {
    if (active && display_->stacksAbove(active, w)) break;
    if (t.elapsed() > timeoutMs) {
      error_ = QStringLiteral("the window \"%1\" did not get the keyboard focus within %2 ms; it stands with \"%3\"")
                   .arg(display_->title(w))
                   .arg(timeoutMs)
                   .arg(display_->activeTitle());
      return 0;
    }
    QThread::msleep(50);
  }
  display_->settle(100);
  return w;
}

bool ProgramSession::waitGone(const QString& titlePattern, int timeoutMs) {
  const QRegularExpression pattern(titlePattern);
  if (!display_->waitForNoWindow(pattern, timeoutMs)) {
    error_ = display_->error();
    return false;
  }
  // Keys sent before the window manager gives the focus to the window
  // beneath would be lost: a window whose title is read has it.
  QElapsedTimer t;
  t.start();
  for (QString active = display_->activeTitle(); active.isEmpty() || pattern.match(active).hasMatch();
       active = display_->activeTitle()) {
    if (t.elapsed() > timeoutMs) break;
    QThread::msleep(50);
  }
  display_->settle(50);
  return true;
}

void ProgramSession::clickIn(WindowId window, QPoint offset) {
  display_->click(area(window).topLeft() + offset);
  display_->settle(50);
}

void ProgramSession::doubleClickIn(WindowId window, QPoint offset) {
  display_->doubleClick(area(window).topLeft() + offset);
  display_->settle(50);
}

QString ProgramSession::picture(const QString& step, const QRect& area) {
  // What the step waited for is on the screen: the picture shows it as
  // it stands, judged by nothing.
  return display_->saveScreen(QStringLiteral("%1.%2_%3").arg(name_).arg(++step_, 2, 10, QChar(u'0')).arg(step), area);
}

int ProgramSession::waitForEnd(int timeoutMs) {
  const std::optional<int> code = program_.waitForExit(timeoutMs);
  return code ? *code : -1;
}

}  // namespace qy::test::desktop
