#pragma once
// A small HTTP server on 127.0.0.1 for the download tests: it runs in a
// thread of its own (the downloads block the test's thread), answers each
// request from a table of answers by its target (path and query), 404 for
// any other, records the targets asked for, and closes every connection
// after one answer. An answer can promise more bytes than it sends, which
// makes a body that is cut short.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <atomic>
#include <mutex>
#include <thread>

namespace qy::test {

class LocalHttpServer {
 public:
  struct Answer {
    int status = 200;
    QByteArray body;
    qint64 promised = -1;  // Content-Length when more than the body
  };

  LocalHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
      return;
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }

  ~LocalHttpServer() {
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    if (thread_.joinable()) thread_.join();
  }

  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // "http://127.0.0.1:<port>", without a trailing "/".
  QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

  void answer(const QString& target, const Answer& a) {
    std::lock_guard lock(mutex_);
    answers_[target] = a;
  }
  void answer(const QString& target, const QByteArray& body) { answer(target, Answer{200, body}); }

  QStringList requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  void clearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
  }

  // A port on 127.0.0.1 on which nothing listens.
  static int closedPort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(s);
    return ntohs(address.sin_port);
  }

 private:
  static sockaddr_in loopback(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(std::uint16_t(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
  }

  void serve() {
    while (!stopping_) {
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) break;
      handle(client);
      ::close(client);
    }
  }

  void handle(int client) {
    QByteArray request;
    char buffer[4096];
    while (!request.contains("\r\n\r\n")) {
      const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      request.append(buffer, n);
    }
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    const QString target = words.size() > 1 ? QString::fromLatin1(words[1]) : QString();
    Answer a{404, "not found"};
    {
      std::lock_guard lock(mutex_);
      requests_.append(target);
      a = answers_.value(target, a);
    }
    const qint64 length = a.promised >= 0 ? a.promised : a.body.size();
    const QByteArray reply = "HTTP/1.1 " + QByteArray::number(a.status) + " X\r\nContent-Length: " +
                             QByteArray::number(length) + "\r\nConnection: close\r\n\r\n" + a.body;
    for (qsizetype sent = 0; sent < reply.size();) {
      const ssize_t n = ::send(client, reply.constData() + sent, size_t(reply.size() - sent), MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += n;
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  QMap<QString, Answer> answers_;
  QStringList requests_;
};

}  // namespace qy::test
