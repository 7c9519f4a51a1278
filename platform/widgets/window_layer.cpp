#include "platform/widgets/window_layer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPalette>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/input/adapter/input_runs.h"
#include "platform/widgets/application.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/readable_colours.h"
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

// Selected text and rows are written in the desktop's selection text
// colour on its selection colour; where that pair reads below 4.5:1 (the
// toolkit's own blue carries white at 3.7:1), the selection takes the
// nearest shade of its colour on which the text reads, with room for the
// slightly lighter top that the style gives a selected row.
void readableSelection() {
  constexpr double withRoomForTheRowsShading = 4.8;
  QPalette palette = QApplication::palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    const TColor text = fromQColor(palette.color(group, QPalette::HighlightedText));
    const TColor selection = fromQColor(palette.color(group, QPalette::Highlight));
    if (contrastOf(selection, text) < 4.5)
      palette.setColor(group, QPalette::Highlight,
                       toQColor(readableBackground(selection, text, withRoomForTheRowsShading)));
  }
  QApplication::setPalette(palette);
}

}  // namespace

void startWindowLayer() {
  if (!Screen) Screen = new TScreen;
  if (!Application) Application = new TApplication;
  loadToolkitGerman();
  readableSelection();
  startInput();
}

void stopWindowLayer() {
  stopInput();
  unloadToolkitGerman();
  delete Application;
  Application = nullptr;
  delete Screen;
  Screen = nullptr;
}

}  // namespace qy
