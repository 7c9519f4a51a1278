#include "mainwindow/contestbrow/program_start.h"

#include <QDir>
#include <cstdio>
#include <exception>

#include "foundation/paths/data_folder.h"
#include "foundation/messages/vqmessage.h"
#include "mainwindow/contestbrow/contest_brow.h"
#include "platform/widgets/application.h"

namespace qy {

bool prepareDataFolder() {
  if (ensureDataFolder()) return true;
  const QString folder = QDir::toNativeSeparators(dataFolder());
  std::fprintf(stderr, "orvocont: cannot create the data folder %s\n", qPrintable(folder));
  oMessages->vqFehler(QStringLiteral("Der Datenordner %1 kann nicht angelegt werden.\r\n"
                                     "Prüfen Sie die Schreibrechte des übergeordneten Ordners oder die "
                                     "Umgebungsvariable XDG_DATA_HOME. Das Programm wird beendet.")
                          .arg(folder));
  return false;
}

int runContestProgram(SessionEnd& sessionEnd) {
  Application->SetTitle(QStringLiteral("Brisvale"));
  // The working folder is the operator's home, wherever the program was
  // started: its own files it finds in the data folder by their full
  // names, and what lists the working folder by default (a dialog given
  // no folder) must not look into the databases, which belong to SQLite
  // alone.
  QDir::setCurrent(QDir::homePath());
  // A session that ended while the services started ends the program as
  // soon as its window is made: the questions of a first start stay away.
  if (sessionEnd.ended()) Application->EndSession();
  TContestBrow* window = nullptr;
  try {
    window = createForm<TContestBrow>(Application);
  } catch (const std::exception& e) {
    // The start-up could not build the window on its databases (a damaged
    // file, a full disk; the storage layer has named the file): the
    // operator reads why, and the program ends as when the database layer
    // cannot start.
    oMessages->vqFehler(QString::fromUtf8(e.what()));
    return 1;
  }
  if (!window->datenbankGestartet()) {
    window->Free();
    return 1;
  }
  Application->SetMainForm(window);
  window->Show();
  Application->Run();
  // Ended by the end of the session, the main window closes here, the
  // ordinary way: no window's code is under way any more.
  if (window->Visible()) window->Close();
  window->Free();
  return 0;
}

}  // namespace qy
