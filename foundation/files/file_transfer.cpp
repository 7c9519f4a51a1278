/*
 * Copies and moves single files so that the target is replaced whole or left as it was. A move
 * tries a rename first and turns to the copy, followed by removal of the source, only when the two
 * paths lie on different file systems.
 */
#include "foundation/files/file_transfer.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <vector>

namespace qy {

CopyResult copyFileReplacing(const QString& source, const QString& dest,
                             const std::function<void(qint64, qint64)>& step) {
  QFile in(source);
  if (!QFileInfo(source).isFile() || !in.open(QIODevice::ReadOnly)) return CopyResult::SourceUnreadable;
  const QDateTime modified = QFileInfo(source).lastModified();
  const qint64 size = in.size();
  QSaveFile out(dest);
  if (!out.open(QIODevice::WriteOnly)) return CopyResult::TargetUnwritable;
  std::vector<char> buffer(30000);
  qint64 copied = 0;
  // A file of 65,000 bytes reports 0, 30000, 60000 and 65000; an empty one reports just 0 of 0.
  if (step) step(0, size);
  for (;;) {
    const qint64 n = in.read(buffer.data(), static_cast<qint64>(buffer.size()));
    if (n < 0) {
      out.cancelWriting();
      return CopyResult::SourceUnreadable;
    }
    if (n == 0) break;
    if (out.write(buffer.data(), n) != n) {
      out.cancelWriting();
      return CopyResult::TargetUnwritable;
    }
    copied += n;
    if (step) step(copied, size);
  }
  if (!out.commit()) return CopyResult::TargetUnwritable;
  // The time is set after the commit because writing gives the file a new one. A failure here is
  // ignored, and the copy still counts as done.
  QFile done(dest);
  if (done.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
    done.setFileTime(modified, QFileDevice::FileModificationTime);
  return CopyResult::Done;
}

// False can also mean that dest already holds the copy but source could not be removed.
bool moveFileReplacing(const QString& source, const QString& dest) {
  if (!QFileInfo(source).isFile()) return false;
  if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(dest).constData()) == 0) return true;
  if (errno != EXDEV) return false;
  // Another file system: copy into the target's folder, then let go of the
  // source.
  return copyFileReplacing(source, dest) == CopyResult::Done && QFile::remove(source);
}

}  // namespace qy
