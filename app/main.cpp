// The contest logging program: starts the services, then (for now) stops
// them again; the main window is the next step of the start-up.

#include <QApplication>
#include <cstdio>

#include "app/program_services.h"
#include "foundation/paths/data_folder.h"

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
  std::printf("orvocont: services started, data folder %s\n", qPrintable(qy::dataFolder()));
  qy::stopProgramServices();
  return 0;
}
