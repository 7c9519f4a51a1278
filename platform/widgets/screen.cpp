/*
 * Answers questions about monitors, resolution, fonts, pointer and active form, asking Qt anew at
 * each call instead of caching. For all of these but the active form a simulated value, where set,
 * takes the place of Qt's answer. The monitor queries build on monitors(), which returns at least
 * one entry, and the others rely on that.
 */
#include "platform/widgets/screen.h"

#include <QApplication>
#include <QCursor>
#include <QFontDatabase>
#include <QScreen>
#include <cmath>
#include <limits>

#include "platform/widgets/form.h"
#include "platform/widgets/qt_access.h"

TScreen* Screen = nullptr;

TScreen::TScreen() : TComponent(nullptr) {}

TScreen::~TScreen() = default;

QList<TMonitor> TScreen::monitors() const {
  if (!simulatedMonitors_.isEmpty()) return simulatedMonitors_;
  QList<TMonitor> result;
  const QList<QScreen*> screens = QGuiApplication::screens();
  const QScreen* primary = QGuiApplication::primaryScreen();
  for (qsizetype i = 0; i < screens.size(); ++i) {
    const QScreen* s = screens[i];
    result.append(TMonitor(static_cast<int>(i), s->geometry(), s->availableGeometry(),
                           static_cast<int>(std::lround(s->logicalDotsPerInchX())), s == primary));
  }
  // Stands in when Qt reports no screen; PrimaryMonitor and MonitorFromRect take an element
  // without testing for an empty list.
  if (result.isEmpty()) result.append(TMonitor(0, QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 768), 96, true));
  return result;
}

TMonitor TScreen::PrimaryMonitor() const {
  const QList<TMonitor> all = monitors();
  for (const TMonitor& monitor : all)
    if (monitor.Primary()) return monitor;
  // Reached when a simulated list marks no monitor as primary.
  return all.first();
}

TMonitor TScreen::MonitorFromRect(const QRect& rect) const {
  // The list must outlive the loops, since best points into it.
  const QList<TMonitor> all = monitors();
  const TMonitor* best = nullptr;
  long long bestArea = 0;
  for (const TMonitor& monitor : all) {
    const QRect common = monitor.BoundsRect().intersected(rect);
    const long long area = static_cast<long long>(common.width()) * common.height();
    // Strictly greater, so of two monitors with equal shares the earlier wins, and one that only
    // touches the rectangle with no common area is never chosen here.
    if (area > bestArea) {
      bestArea = area;
      best = &monitor;
    }
  }
  if (best) return *best;
  const QPoint centre = rect.center();
  long long bestDistance = std::numeric_limits<long long>::max();
  for (const TMonitor& monitor : all) {
    const QRect b = monitor.BoundsRect();
    // The distance is 0 while the centre lies between the edges. For a monitor covering x 0 to
    // 1023, a centre at 1100 gives 77. Squares are enough to compare, so no root is taken.
    const long long dx = std::max({b.left() - centre.x(), 0, centre.x() - (b.left() + b.width() - 1)});
    const long long dy = std::max({b.top() - centre.y(), 0, centre.y() - (b.top() + b.height() - 1)});
    if (dx * dx + dy * dy < bestDistance) {
      bestDistance = dx * dx + dy * dy;
      best = &monitor;
    }
  }
  return *best;
}

QRect TScreen::DesktopRect() const {
  // Starts as a null rectangle, which united ignores, so the point 0,0 is not drawn in by itself.
  QRect desktop;
  for (const TMonitor& monitor : monitors()) desktop = desktop.united(monitor.BoundsRect());
  return desktop;
}

int TScreen::PixelsPerInch() const {
  if (simulatedPixelsPerInch_ > 0) return simulatedPixelsPerInch_;
  const QScreen* primary = QGuiApplication::primaryScreen();
  return primary ? static_cast<int>(std::lround(primary->logicalDotsPerInchX())) : 96;
}

QStringList TScreen::Fonts() const {
  // Tests whether a list was set, not whether it has entries: an empty simulated list means no
  // fonts.
  if (simulatedFonts_) return *simulatedFonts_;
  return QFontDatabase::families();
}

TForm* TScreen::ActiveForm() const {
  // The cast also gives nullptr when the active window's control is not a TForm.
  return dynamic_cast<TForm*>(qy::controlOf(QApplication::activeWindow()));
}

QPoint TScreen::CursorPos() const { return simulatedCursorPos_ ? *simulatedCursorPos_ : QCursor::pos(); }

void TScreen::EndSimulation() {
  simulatedCursorPos_.reset();
  simulatedMonitors_.clear();
  simulatedPixelsPerInch_ = 0;
  simulatedFonts_.reset();
}
