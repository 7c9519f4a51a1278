/*
 * Turns a moment written in a text file into the running time source of the program. The installer
 * parses the file once and sets up a FileClock only for a valid moment; the shared_ptr captured by
 * the source's lambda keeps that clock alive. Each read compares the file's stamp with the last
 * one seen, takes over a changed moment, and adds the monotonic time elapsed since then.
 */
#include "app/clock_file.h"

#include <sys/stat.h>

#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <memory>

#include "foundation/dates/clock.h"

namespace qy {
namespace {

// The moment the file holds; invalid when it holds none.
QDateTime momentIn(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QDateTime();
  const QDateTime moment = QDateTime::fromString(QString::fromLatin1(f.readAll().trimmed()), Qt::ISODate);
  // Text without Z or an offset would parse as local time, so it counts as no moment.
  return moment.timeSpec() == Qt::UTC || moment.timeSpec() == Qt::OffsetFromUTC ? moment : QDateTime();
}

// The file's change stamp: the file is read again only when it changed.
struct Stamp {
  qint64 seconds = -1, nanoseconds = -1, size = -1;
  bool operator==(const Stamp&) const = default;
};

Stamp stampOf(const QByteArray& path) {
  struct stat s;
  if (::stat(path.constData(), &s) != 0) return {};
  return {qint64(s.st_mtim.tv_sec), qint64(s.st_mtim.tv_nsec), qint64(s.st_size)};
}

class FileClock {
 public:
  FileClock(const QString& path, const QDateTime& start) : path_(path), file_(QFile::encodeName(path)) {
    stamp_ = stampOf(file_);
    setMoment(start);
  }

  QDateTime read() {
    if (const Stamp now = stampOf(file_); now != stamp_) {
      // Stored before the file is parsed, so a write landing in between still shows as a change at
      // the next read.
      stamp_ = now;
      const QDateTime moment = momentIn(path_);
      // A missing or unreadable file leaves the old moment running; rewriting the same moment does
      // not restart the count.
      if (moment.isValid() && moment != moment_) setMoment(moment);
    }
    return moment_.addMSecs(running_.elapsed()).toLocalTime();
  }

 private:
  void setMoment(const QDateTime& moment) {
    moment_ = moment;
    running_.start();
  }

  QString path_;
  QByteArray file_;
  Stamp stamp_;
  QDateTime moment_;
  QElapsedTimer running_;
};

}  // namespace

bool installClockFileFromEnvironment() {
  const QString path = qEnvironmentVariable(clockFileVariable);
  if (path.isEmpty()) return true;
  const QDateTime start = momentIn(path);
  if (!start.isValid()) {
    std::fprintf(stderr, "%s: %s holds no moment in UTC such as 2024-08-25T09:00:00Z; the system clock runs\n",
                 clockFileVariable, QFile::encodeName(path).constData());
    return false;
  }
  auto clock = std::make_shared<FileClock>(path, start);
  setClockSource([clock] { return clock->read(); });
  return true;
}

}  // namespace qy
