#pragma once
// Fixture of the window-layout tests: a fixed screen (one 1920 x 1080
// monitor at 96 pixels per inch, the suite's interface fonts installed,
// no symbol fonts), the picture store, and the forms of a test.

#include <QImage>

#include "controls/bildressourcen.h"
#include "foundation/screen/screenoop.h"
#include "foundation/forms/vqform.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/image.h"
#include "platform/widgets/screen.h"
#include "tests/fixtures/windows/window_driver.h"
#include "tests/layout/layout_fixture.h"

namespace qy::test {

const QStringList kInterfaceFonts{QStringLiteral("Segoe UI"), QStringLiteral("Segoe UI Semibold"),
                                  QStringLiteral("Segoe UI Semilight"), QStringLiteral("Arial"),
                                  QStringLiteral("Verdana")};

// One monitor of that size at 96 pixels per inch.
inline void useDesktop(int width, int height) {
  Screen->SimulateMonitors({TMonitor(0, QRect(0, 0, width, height), QRect(0, 0, width, height - 40), 96, true)});
}

class FormFixture : public LayoutFixture {
 protected:
  FormFixture() {
    Screen->SimulateFonts(kInterfaceFonts);
    // The screen service chose its interface fonts when it started.
    oScreenSS->FontUI_6 = oScreenSS->FontUI_7 = QStringLiteral("Segoe UI");
    oScreenSS->FontSemibold = QStringLiteral("Segoe UI Semibold");
    oScreenSS->FontLight = QStringLiteral("Segoe UI Semilight");
    useDesktop(1920, 1080);
    store = createForm<TFormBildressourcen>(Application);
  }
  ~FormFixture() override {
    for (TForm* form : forms) form->Free();
    store->Free();
    Screen->EndSimulation();
  }

  // A form of the program, freed with the test.
  template <class F = TvqForm>
  F* newForm() {
    F* form = createForm<F>(Application);
    forms << form;
    return form;
  }
  // The picture of the store's image of that name.
  static QImage storePicture(const char* name) {
    return oFormBildressourcen->Bild(QString::fromLatin1(name))->Picture()->image();
  }

  TFormBildressourcen* store = nullptr;
  QList<TForm*> forms;
};

}  // namespace qy::test
