#include "mainwindow/contestbrow/program_start.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>

#include "foundation/paths/data_folder.h"
#include "foundation/messages/vqmessage.h"
#include "mainwindow/contestbrow/contest_brow.h"
#include "platform/widgets/application.h"

namespace qy {
namespace {

// SIGTERM reaches the event loop through a socket pair: the handler only
// writes a byte, the loop reads it and closes the main window.
int terminationPipe[2] = {-1, -1};

void onTermination(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(terminationPipe[0], &byte, 1);
}

class SessionEnd {
 public:
  explicit SessionEnd(TForm* window) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, terminationPipe) != 0) return;
    notifier_ = new QSocketNotifier(terminationPipe[1], QSocketNotifier::Read);
    QObject::connect(notifier_, &QSocketNotifier::activated, [window] {
      char byte = 0;
      [[maybe_unused]] const auto read = ::read(terminationPipe[1], &byte, 1);
      window->Close();
    });
    struct sigaction action{};
    action.sa_handler = &onTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &previous_);
  }
  ~SessionEnd() {
    if (!notifier_) return;
    sigaction(SIGTERM, &previous_, nullptr);
    delete notifier_;
    for (int& fd : terminationPipe) {
      ::close(fd);
      fd = -1;
    }
  }
  SessionEnd(const SessionEnd&) = delete;
  SessionEnd& operator=(const SessionEnd&) = delete;

 private:
  QSocketNotifier* notifier_ = nullptr;
  struct sigaction previous_{};
};

}  // namespace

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

int runContestProgram() {
  Application->SetTitle(QStringLiteral("Brisvale"));
  // The start folder is the data folder: the files the program looks for
  // beside itself are kept there.
  QDir::setCurrent(dataFolder());
  auto* window = createForm<TContestBrow>(Application);
  if (!window->datenbankGestartet()) {
    window->Free();
    return 1;
  }
  Application->SetMainForm(window);
  SessionEnd sessionEnd(window);
  window->Show();
  QCoreApplication::exec();
  window->Free();
  return 0;
}

}  // namespace qy
