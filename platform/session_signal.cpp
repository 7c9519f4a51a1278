/*
 * Turns the two signals into a flag and a byte on a socket pair, and the byte into a call of onEnd
 * from an event loop. The flag and the pair belong to the whole process, and the constructor and
 * destructor of SessionEnd set them up and clear them.
 */
#include "platform/session_signal.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QObject>
#include <QSocketNotifier>
#include <atomic>
#include <iterator>
#include <type_traits>
#include <utility>

namespace qy {
namespace {

// The signals that end the session: SIGTERM (a logout) and SIGINT (Ctrl+C).
constexpr int kEndSignals[] = {SIGTERM, SIGINT};

std::atomic<bool> endSignalled{false};

// The handler writes into the first socket, the loop reads the second.
int terminationPipe[2] = {-1, -1};

// Runs in signal context, where only async-signal-safe calls such as write() are allowed; the
// callback itself therefore has to wait for the loop.
void onTermination(int) {
  endSignalled.store(true, std::memory_order_relaxed);
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(terminationPipe[0], &byte, 1);
}

}  // namespace

bool sessionEndAsked() { return endSignalled.load(std::memory_order_relaxed); }

SessionEnd::SessionEnd(std::function<void()> onEnd) {
  endSignalled = false;
  // Without a pair no handler is installed, and installed_ stays false so that the destructor
  // restores nothing.
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, terminationPipe) != 0) return;
  struct sigaction action{};
  action.sa_handler = &onTermination;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  static_assert(std::size(kEndSignals) == std::extent_v<decltype(previous_)>);
  for (std::size_t i = 0; i < std::size(kEndSignals); ++i) sigaction(kEndSignals[i], &action, &previous_[i]);
  installed_ = true;
  notifier_ = new QSocketNotifier(terminationPipe[1], QSocketNotifier::Read);
  QObject::connect(notifier_, &QSocketNotifier::activated, [onEnd = std::move(onEnd)] {
    char byte = 0;
    [[maybe_unused]] const auto read = ::read(terminationPipe[1], &byte, 1);
    if (onEnd) onEnd();
  });
}

SessionEnd::~SessionEnd() {
  if (!installed_) return;
  delete notifier_;
  // The previous actions come back before the sockets close, or a late signal would write to a
  // closed or reused descriptor.
  for (std::size_t i = 0; i < std::size(kEndSignals); ++i) sigaction(kEndSignals[i], &previous_[i], nullptr);
  for (int& fd : terminationPipe) {
    ::close(fd);
    fd = -1;
  }
  endSignalled = false;
}

}  // namespace qy
