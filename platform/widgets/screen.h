#pragma once
// The screen object (global Screen): the monitors and the virtual desktop
// they span, the logical pixels per inch, the installed fonts and the list of
// forms. Tests replace the monitors, the pixels per inch and the fonts with
// fixed ones through the Simulate... calls, so that they do not depend on
// the screen they run on.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <optional>

#include "platform/widgets/component.h"

class TForm;

class TMonitor {
 public:
  TMonitor() = default;
  TMonitor(int monitorNum, const QRect& bounds, const QRect& workarea, int pixelsPerInch,
           bool primary)
      : monitorNum_(monitorNum),
        bounds_(bounds),
        workarea_(workarea),
        pixelsPerInch_(pixelsPerInch),
        primary_(primary) {}

  int MonitorNum() const { return monitorNum_; }
  int Left() const { return bounds_.left(); }
  int Top() const { return bounds_.top(); }
  int Width() const { return bounds_.width(); }
  int Height() const { return bounds_.height(); }
  QRect BoundsRect() const { return bounds_; }
  // The monitor less the desktop's panels and docks.
  QRect WorkareaRect() const { return workarea_; }
  int PixelsPerInch() const { return pixelsPerInch_; }
  bool Primary() const { return primary_; }

 private:
  int monitorNum_ = 0;
  QRect bounds_;
  QRect workarea_;
  int pixelsPerInch_ = 96;
  bool primary_ = true;
};

class TScreen : public TComponent {
 public:
  TScreen();
  ~TScreen() override;

  int MonitorCount() const { return static_cast<int>(monitors().size()); }
  TMonitor Monitors(int index) const { return monitors().at(index); }
  TMonitor PrimaryMonitor() const;
  // The monitor that holds most of the rectangle, else the nearest one.
  TMonitor MonitorFromRect(const QRect& rect) const;
  TMonitor MonitorFromPoint(const QPoint& point) const { return MonitorFromRect(QRect(point, QSize(1, 1))); }

  // Size of the primary monitor.
  int Width() const { return PrimaryMonitor().Width(); }
  int Height() const { return PrimaryMonitor().Height(); }
  QRect WorkAreaRect() const { return PrimaryMonitor().WorkareaRect(); }
  // The virtual desktop spanning all monitors.
  QRect DesktopRect() const;
  int DesktopLeft() const { return DesktopRect().left(); }
  int DesktopTop() const { return DesktopRect().top(); }
  int DesktopWidth() const { return DesktopRect().width(); }
  int DesktopHeight() const { return DesktopRect().height(); }

  // Logical pixels per inch of the primary screen.
  int PixelsPerInch() const;
  // Names of the installed font families.
  QStringList Fonts() const;

  // The forms in the order they were created.
  int FormCount() const { return static_cast<int>(forms_.size()); }
  TForm* Forms(int index) const { return forms_.at(index); }
  // The form whose window is active, or nullptr.
  TForm* ActiveForm() const;
  // Where the mouse pointer is on the desktop.
  QPoint CursorPos() const;

  // Fixed metrics for tests; an empty list, 0 or std::nullopt gives the real
  // ones back.
  void SimulateMonitors(const QList<TMonitor>& monitors) { simulatedMonitors_ = monitors; }
  void SimulatePixelsPerInch(int ppi) { simulatedPixelsPerInch_ = ppi; }
  void SimulateFonts(std::optional<QStringList> fonts) { simulatedFonts_ = std::move(fonts); }
  void SimulateCursorPos(std::optional<QPoint> pos) { simulatedCursorPos_ = pos; }
  void EndSimulation();

  // Forms enter and leave the list themselves.
  void addForm(TForm* form) { forms_.append(form); }
  void removeForm(TForm* form) { forms_.removeAll(form); }

 private:
  QList<TMonitor> monitors() const;

  QList<TForm*> forms_;
  QList<TMonitor> simulatedMonitors_;
  int simulatedPixelsPerInch_ = 0;
  std::optional<QStringList> simulatedFonts_;
  std::optional<QPoint> simulatedCursorPos_;
};

// Created by the window layer (window_layer.h); nullptr outside it.
extern TScreen* Screen;
