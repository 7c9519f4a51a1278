#include "mainwindow/contestbrow/program_start.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <exception>
#include <iterator>
#include <type_traits>

#include "foundation/paths/data_folder.h"
#include "foundation/messages/vqmessage.h"
#include "mainwindow/contestbrow/contest_brow.h"
#include "platform/session_signal.h"
#include "platform/widgets/application.h"

namespace qy {
namespace {

// The signals that end the session: SIGTERM (a logout) and SIGINT (Ctrl+C).
constexpr int kEndSignals[] = {SIGTERM, SIGINT};

// They reach the event loops through a socket pair: the handler notes the
// end for the work outside the loops and writes a byte, which the loop
// that handles events next reads, the main loop or the loop of a modal
// window, a notice or a run's progress.
int terminationPipe[2] = {-1, -1};

void onTermination(int) {
  sessionEndSignalled.store(true, std::memory_order_relaxed);
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(terminationPipe[0], &byte, 1);
}

}  // namespace

SessionEnd::SessionEnd() {
  sessionEndSignalled = false;
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, terminationPipe) != 0) return;
  struct sigaction action{};
  action.sa_handler = &onTermination;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  static_assert(std::size(kEndSignals) == std::extent_v<decltype(previous_)>);
  for (std::size_t i = 0; i < std::size(kEndSignals); ++i) sigaction(kEndSignals[i], &action, &previous_[i]);
  installed_ = true;
  notifier_ = new QSocketNotifier(terminationPipe[1], QSocketNotifier::Read);
  QObject::connect(notifier_, &QSocketNotifier::activated, [] {
    char byte = 0;
    [[maybe_unused]] const auto read = ::read(terminationPipe[1], &byte, 1);
    if (Application) Application->EndSession();
  });
}

SessionEnd::~SessionEnd() {
  if (!installed_) return;
  delete notifier_;
  for (std::size_t i = 0; i < std::size(kEndSignals); ++i) sigaction(kEndSignals[i], &previous_[i], nullptr);
  for (int& fd : terminationPipe) {
    ::close(fd);
    fd = -1;
  }
  sessionEndSignalled = false;
}

bool SessionEnd::ended() const { return sessionEndAsked(); }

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
