#include "platform/widgets/window_layer.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/widgets/application.h"
#include "platform/widgets/screen.h"

namespace qy {

namespace {

// The toolkit's own dialogs (files, printing, fonts) speak German when
// Qt's German translations are installed.
QTranslator* toolkitGerman = nullptr;

void loadToolkitGerman() {
  if (toolkitGerman) return;
  toolkitGerman = new QTranslator;
  if (toolkitGerman->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(toolkitGerman);
}

void unloadToolkitGerman() {
  if (!toolkitGerman) return;
  QCoreApplication::removeTranslator(toolkitGerman);
  delete toolkitGerman;
  toolkitGerman = nullptr;
}

}  // namespace

void startWindowLayer() {
  if (!Screen) Screen = new TScreen;
  if (!Application) Application = new TApplication;
  loadToolkitGerman();
}

void stopWindowLayer() {
  unloadToolkitGerman();
  delete Application;
  Application = nullptr;
  delete Screen;
  Screen = nullptr;
}

}  // namespace qy
