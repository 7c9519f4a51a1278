// The cost of a progress update that changes nothing visible (the same
// line, the bar on the same pixel), against one forced repaint of the shown
// window as the baseline: a recount calls the update for every QSO.

#include <QApplication>

#include "bench/bench_util.h"
#include "platform/widgets/application.h"
#include "controls/controls_layer.h"
#include "controls/progress/fortschritt.h"
#include "foundation/foundation_layer.h"
#include "foundation/windows/foundation_windows_layer.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  qy::services::ServicesScope scope{{&qy::foundationLayer, &qy::foundationWindowsLayer, &qy::controlsLayer}};
  TFortschrittWinCtrl ctrl(Application, QStringLiteral("Neuberechnung"), QStringLiteral("QSO"), 100000, false, false,
                           false);
  ctrl.Execute();
  TFortschrittWinForm* form = ctrl.Form();
  // Until the window is on the screen, a repaint would wait for it.
  for (int i = 0; i < 20; ++i) Application->ProcessMessages();
  bool abbruch = false;
  ctrl.UpdateAnzeige(QStringLiteral("QSO"), 50000, abbruch, 0);
  // The bar is a few hundred pixels wide: positions 50000 + i stay on one pixel.
  const double update =
      qy::bench::medianMicroseconds(2001, [&](int i) { ctrl.UpdateAnzeige(QStringLiteral("QSO"), 50000 + i % 100, abbruch, 0); });
  const double repaint = qy::bench::medianMicroseconds(201, [&](int) { form->Repaint(); });
  qy::bench::report("controls.progress_update", update, "us", repaint);
}
