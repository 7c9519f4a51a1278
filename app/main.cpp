// The contest logging program: starts the services, runs the main window
// until it closes, then stops the services.

#include <QApplication>

#include "app/clock_file.h"
#include "app/program_services.h"
#include "mainwindow/contestbrow/program_start.h"
#include "platform/widgets/application.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("orvocont"));
  QApplication::setOrganizationName(QStringLiteral("Kelmar"));

  // Before anything starts that the end of the session may interrupt; the
  // loop that takes the signal ends the application's session.
  qy::SessionEnd sessionEnd([] {
    if (Application) Application->EndSession();
  });
  qy::startMessageDialogs();
  if (!qy::prepareDataFolder()) {
    qy::stopProgramServices();
    return 1;
  }
  qy::startProgramServices();
  // After the services: starting the date service restores the system clock.
  qy::installClockFileFromEnvironment();
  const int exitCode = qy::runContestProgram(sessionEnd);
  qy::stopProgramServices();
  return exitCode;
}
