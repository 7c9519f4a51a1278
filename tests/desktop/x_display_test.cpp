// The X display of the desktop tests: it comes up on a free display number
// under its window manager, keys, clicks and the wheel reach a program on
// it, the screen shows that program's window; and a server, a manager, a
// program or a window that does not come up fails with a clear message and
// leaves no process behind, as does a test that hangs, however it is
// ended.

#include <gtest/gtest.h>

#include <signal.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "tests/fixtures/desktop/screen_wait.h"
#include "tests/fixtures/desktop/x_display.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

class XDisplayTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(childrenOfThisProcess(), QList<pid_t>()) << "a process was left behind"; }

  // Waits until the program's output holds the line.
  static bool waitForLine(const ChildProcess& program, const QString& line, int timeoutMs = patienceMs) {
    for (int waited = 0; waited < timeoutMs; waited += 50) {
      if (program.logTail(200).split(u'\n').contains(line)) return true;
      QThread::msleep(50);
    }
    return false;
  }

  QTemporaryDir logs;
};

TEST_F(XDisplayTest, KeysClicksAndTheWheelReachAProgramWhoseWindowTheScreenShows) {
  XDisplay x(logs.path());
  ASSERT_TRUE(x.isRunning()) << x.error().toStdString();
  EXPECT_TRUE(x.name().startsWith(u':')) << x.name().toStdString();
  // A second display beside it takes another number.
  {
    XDisplay other(logs.path() + u"/other"_s);
    ASSERT_TRUE(other.isRunning()) << other.error().toStdString();
    EXPECT_NE(other.name(), x.name());
  }

  ChildProcess echo;
  ASSERT_TRUE(echo.start(QStringLiteral(ECHO_WINDOW_PATH), {}, x.environment(QProcessEnvironment::systemEnvironment()),
                         logs.path() + u"/echo.log"_s))
      << echo.error().toStdString();
  const WindowId window = x.waitForWindow(QRegularExpression(u"^Echo window$"_s), patienceMs);
  ASSERT_NE(window, 0u) << x.error().toStdString() << echo.logTail().toStdString();
  ASSERT_TRUE(x.waitForFocus(window, patienceMs)) << x.error().toStdString();

  // Characters the keyboard has, with and without Shift, and ones it lacks.
  x.keys(u"dl1ABC/p 599 {{001} äöüß Ø{Return}"_s);
  EXPECT_TRUE(waitForLine(echo, u"typed: dl1ABC/p 599 {001} äöüß Ø"_s)) << echo.logTail().toStdString();
  x.keys(u"abc{BackSpace}{Home}X{Return}"_s);
  EXPECT_TRUE(waitForLine(echo, u"typed: Xab"_s)) << echo.logTail().toStdString();

  // The window's lower edge is its coloured area; the button is above the
  // list, below the edit.
  const QRect area = x.geometry(window);
  ASSERT_EQ(area.size(), QSize(400, 500));
  const QRect lowerEdge(area.center().x(), area.bottom() - 20, 1, 1);
  const QImage edge =
      lookUntil(x, lowerEdge, [](const QImage& seen) { return seen.pixelColor(0, 0) == QColor(0, 128, 255); });
  EXPECT_FALSE(edge.isNull()) << "the window's lower edge is not blue";
  EXPECT_TRUE(QFile::exists(x.saveScreen(u"XDisplay.echo_window"_s)));

  x.click(area.topLeft() + QPoint(200, 48));
  EXPECT_TRUE(waitForLine(echo, u"clicked"_s)) << echo.logTail().toStdString();
  // Two notches of the wheel towards the user, three rows each.
  x.wheel(area.topLeft() + QPoint(200, 200), -2);
  EXPECT_TRUE(waitForLine(echo, u"wheel: 6"_s)) << echo.logTail().toStdString();

  echo.stop();
  EXPECT_TRUE(x.waitForNoWindow(QRegularExpression(u"^Echo window$"_s), patienceMs)) << x.error().toStdString();
}

TEST_F(XDisplayTest, AServerThatCannotStartOrDoesNotComeUpFailsClearly) {
  XDisplayOptions missing;
  missing.server = u"/nonexistent/Xvfb"_s;
  XDisplay none(logs.path(), missing);
  EXPECT_FALSE(none.isRunning());
  EXPECT_TRUE(none.error().contains(u"the X server did not start: cannot run /nonexistent/Xvfb"_s))
      << none.error().toStdString();

  // A "server" that never says its display number.
  XDisplayOptions silent;
  silent.server = u"sleep"_s;
  silent.serverTimeoutMs = 1000;
  XDisplay mute(logs.path(), silent);
  EXPECT_FALSE(mute.isRunning());
  EXPECT_TRUE(mute.error().startsWith(u"the X server sleep did not come up within 1000 ms"_s))
      << mute.error().toStdString();
}

TEST_F(XDisplayTest, AWindowManagerThatDoesNotComeUpFailsClearly) {
  XDisplayOptions options;
  options.windowManager = {u"sleep"_s, u"30"_s};
  options.windowManagerTimeoutMs = 1500;
  XDisplay x(logs.path(), options);
  EXPECT_FALSE(x.isRunning());
  EXPECT_TRUE(x.error().startsWith(u"the window manager sleep did not come up"_s)) << x.error().toStdString();
}

TEST_F(XDisplayTest, AWindowThatDoesNotAppearFailsClearlyAndTheProgramIsStopped) {
  XDisplay x(logs.path());
  ASSERT_TRUE(x.isRunning()) << x.error().toStdString();
  ChildProcess program;
  ASSERT_TRUE(program.start(u"sleep"_s, {u"60"_s}, x.environment(QProcessEnvironment::systemEnvironment()),
                            logs.path() + u"/sleep.log"_s));
  EXPECT_EQ(x.waitForWindow(QRegularExpression(u"^Contest-Logs$"_s), 1000), 0u);
  EXPECT_TRUE(x.error().startsWith(u"no window titled /^Contest-Logs$/ appeared within 1000 ms; shown: ["_s))
      << x.error().toStdString();
  program.stop();
  EXPECT_FALSE(program.running());
}

// How a hanging desktop test ends: the session holder stands for it, with
// a display, its manager and a program that started a process of its own.
class HangingTestEnd : public XDisplayTest {
 protected:
  // Starts the holder with the watchdog's timeout (0: none) and waits for
  // the pids of its children and of the program's own child.
  bool startHolder(int timeoutSeconds) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"ORVO_TEST_TIMEOUT"_s, QString::number(timeoutSeconds));
    if (!holder.start(QStringLiteral(SESSION_HOLDER_PATH), {logs.path()}, env, logs.path() + u"/holder.log"_s)) {
      ADD_FAILURE() << holder.error().toStdString();
      return false;
    }
    for (int waited = 0; waited < 60000; waited += 50) {
      QFile children(logs.path() + u"/children"_s), grandchild(logs.path() + u"/grandchild"_s);
      if (children.open(QIODevice::ReadOnly) && grandchild.open(QIODevice::ReadOnly)) {
        for (const QByteArray& pid : children.readAll().split('\n'))
          if (!pid.isEmpty()) this->children << pid_t(pid.toInt());
        this->grandchild = pid_t(grandchild.readAll().trimmed().toInt());
        return this->children.size() == 3 && this->grandchild > 0;
      }
      if (!holder.running()) break;
      QThread::msleep(50);
    }
    ADD_FAILURE() << "the session holder did not come up: " << holder.logTail().toStdString();
    return false;
  }

  // Whether the process has ended (a zombie waiting for its new parent
  // has) within timeoutMs.
  static bool ends(pid_t pid, int timeoutMs = patienceMs) {
    for (int waited = 0; waited < timeoutMs; waited += 50) {
      QFile stat(u"/proc/%1/stat"_s.arg(pid));
      if (!stat.open(QIODevice::ReadOnly)) return true;
      const QByteArray line = stat.readAll();
      if (line.mid(line.lastIndexOf(')') + 2, 1) == "Z") return true;
      QThread::msleep(50);
    }
    return false;
  }

  ChildProcess holder;
  QList<pid_t> children;
  pid_t grandchild = 0;
};

TEST_F(HangingTestEnd, KilledAtCTestsTimeoutItTakesItsDisplayManagerAndProgramAlong) {
  ASSERT_TRUE(startHolder(0));
  // CTest's timeout sends SIGKILL, which the test cannot catch: the kernel
  // ends its children.
  ::kill(holder.pid(), SIGKILL);
  EXPECT_EQ(holder.waitForExit(patienceMs), 128 + SIGKILL);
  for (const pid_t pid : children) EXPECT_TRUE(ends(pid)) << "process " << pid << " was left behind";
  // What a child started itself outlives a SIGKILL of the test (only a
  // signal the test can take, or its watchdog, reaches it): ended here.
  ::kill(grandchild, SIGKILL);
}

TEST_F(HangingTestEnd, EndedBySigtermItEndsEveryProcessItStarted) {
  ASSERT_TRUE(startHolder(0));
  ::kill(holder.pid(), SIGTERM);
  EXPECT_EQ(holder.waitForExit(patienceMs), 128 + SIGTERM);
  for (const pid_t pid : children) EXPECT_TRUE(ends(pid)) << "process " << pid << " was left behind";
  EXPECT_TRUE(ends(grandchild)) << "the program's own process " << grandchild << " was left behind";
}

TEST_F(HangingTestEnd, ItsWatchdogEndsItBeforeCTestsTimeoutWithAMessage) {
  // At 90 % of a timeout of 20 s.
  ASSERT_TRUE(startHolder(20));
  const std::optional<int> code = holder.waitForExit(60000);
  EXPECT_EQ(code, 124) << holder.logTail().toStdString();
  EXPECT_TRUE(holder.logTail().contains(u"of its timeout of 20 s: stopped here with the processes it started."_s))
      << holder.logTail().toStdString();
  for (const pid_t pid : children) EXPECT_TRUE(ends(pid)) << "process " << pid << " was left behind";
  EXPECT_TRUE(ends(grandchild)) << "the program's own process " << grandchild << " was left behind";
}

}  // namespace
}  // namespace qy::test::desktop
