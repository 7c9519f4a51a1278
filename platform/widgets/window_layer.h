#pragma once
// Start and stop of the window layer: creates the global Screen and
// Application objects and installs the toolkit's German texts, and at the
// stop takes them out and destroys them (and with the application every
// form it owns). Needs a running QApplication. The
// foundation's service layer calls these first and last; tests of the
// platform folder use WindowLayerScope.

namespace qy {

void startWindowLayer();
void stopWindowLayer();

class WindowLayerScope {
 public:
  WindowLayerScope() { startWindowLayer(); }
  ~WindowLayerScope() { stopWindowLayer(); }
  WindowLayerScope(const WindowLayerScope&) = delete;
  WindowLayerScope& operator=(const WindowLayerScope&) = delete;
};

}  // namespace qy
