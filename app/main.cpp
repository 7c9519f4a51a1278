// The contest logging program: starts the services, runs the main window
// until it closes, then stops the services.

#include <QApplication>
#include <cstdio>

#include "app/program_services.h"
#include "foundation/paths/data_folder.h"
#include "mainwindow/contestbrow/program_start.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("orvocont"));
  QApplication::setOrganizationName(QStringLiteral("Kelmar"));

  if (!qy::ensureDataFolder()) {
    std::fprintf(stderr, "orvocont: cannot create the data folder %s\n",
                 qPrintable(qy::dataFolder()));
    return 1;
  }
  qy::startProgramServices();
  const int exitCode = qy::runContestProgram();
  qy::stopProgramServices();
  return exitCode;
}
