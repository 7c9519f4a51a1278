/*
 * Does the file access of a table on a POSIX descriptor or, while mitmem_ is set, on the byte
 * array mem. A name must be assigned before create or open, which take the path from _Name. read
 * goes through readSome and writeZeros through write, so the range check and the choice between
 * disk and memory sit in those two. Most failed system calls pass through failCall, which turns
 * errno into the old system's code and that code into an engine error number.
 */
#include "storage/isam/isam_file.h"

#include <fcntl.h>
#include <stdio.h>  // renameat2
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "foundation/files/file_in_folder.h"
#include "foundation/text/cp1252.h"
#include "platform/hook.h"
#include "storage/isam/isam_error.h"
#include "storage/isam/isam_layout.h"
#include "storage/isam/isam_locks.h"

namespace qy::isam {
namespace {

constexpr qsizetype kMaxNameLen = 2000;

// The folder part of a path ("." for a bare file name) and its file name.
std::pair<QString, QString> splitPath(const QString& path) {
  const qsizetype slash = path.lastIndexOf(u'/');
  if (slash < 0) return {QStringLiteral("."), path};
  // A slash at position 0 needs its own case, or the folder of "/a.dat" would be empty; "/d/a.dat"
  // gives "/d" and "a.dat".
  return {slash == 0 ? QStringLiteral("/") : path.left(slash), path.mid(slash + 1)};
}

bool isFolder(const QString& folder) {
  struct stat st;
  return ::stat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The system path of a name: the existing file whatever the case of its
// file name, else the name as it stands.
QByteArray systemPath(const QString& name) {
  const auto [folder, file] = splitPath(name);
  const QString found = fileInFolder(folder, file);
  return QFile::encodeName(found.isEmpty() ? name : found);
}

// The old system's code of errno for a call on path.
std::int32_t codeOf(int err, const QString& name) {
  switch (err) {
    case ENOENT:
      // ENOENT is the same for a missing file and a missing folder, so the folder is looked up:
      // code 2 when it is there, 3 when it is not.
      return isFolder(splitPath(name).first) ? errFileNotFound : errPathNotFound;
    case ENOTDIR:
      return errPathNotFound;
    case EMFILE:
    case ENFILE:
      return errTooManyOpenFiles;
    case EBADF:
      return errBadHandle;
    default:
      return errOtherBase + err;
  }
}

// What a failed call becomes, by the kind of call.
enum class CallKind { Open, Create, NameChange, Transfer };

std::int32_t engineErrorOf(CallKind kind, std::int32_t code) {
  switch (kind) {
    case CallKind::Open:
      // Only an open turns a missing file into 9903; its other codes map as they do for a create.
      if (code == errFileNotFound) return 9903;
      [[fallthrough]];
    case CallKind::Create:
      if (code == errPathNotFound) return 9900;
      if (code == errTooManyOpenFiles) return 9901;
      return 10140;
    case CallKind::NameChange:
      if (code == errFileNotFound) return 9903;
      if (code == errPathNotFound) return 9900;
      return 10140;
    case CallKind::Transfer:
      return code == errBadHandle ? 9904 : 10140;
  }
  return 10140;
}

// Always returns false, so a caller can return its result directly. errno arrives as a value
// because codeOf may make another system call that changes it.
bool failCall(OSOperation op, CallKind kind, int err, const QString& name) {
  const std::int32_t code = codeOf(err, name);
  recordOSFailure(op, code);
  fail(engineErrorOf(kind, code));
  return false;
}

// The transfer stays below the lock bytes.
bool inDataRange(std::int64_t pos, std::int64_t count) {
  // The end may equal kFirstLockByte, since the last byte touched is then the one before it.
  return pos >= 0 && count >= 0 && pos + count <= kFirstLockByte;
}

}  // namespace
}  // namespace qy::isam

using namespace qy::isam;

void IsamFile::assignName(const QString& name) {
  // The handle is overwritten, not closed, so the file must already be closed when it takes a
  // name.
  Handle_ = -1;
  _Name = qy::cp1252::encode(name).left(kMaxNameLen);
  mem.clear();
  mitmem_ = false;
}

QString IsamFile::name() const { return qy::cp1252::decode(_Name); }

bool IsamFile::create(bool inMemory) {
  const QString n = name();
  const int fd =
      ::open(QFile::encodeName(n).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return failCall(osOpen, CallKind::Create, errno, n);
  Handle_ = fd;
  mem.clear();
  // With inMemory the file on disk stays empty, because later writes go to mem.
  mitmem_ = inMemory;
  return true;
}

bool IsamFile::open(bool readOnly, bool inMemory) {
  const QString n = name();
  const int fd = ::open(systemPath(n).constData(), (readOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC);
  if (fd < 0) return failCall(osOpen, CallKind::Open, errno, n);
  Handle_ = fd;
  mem.clear();
  // Must stay false until the copy is loaded: size and read below would otherwise use the empty
  // mem instead of the descriptor.
  mitmem_ = false;
  if (!inMemory) return true;
  const std::int64_t length = size();
  if (length < 0) return false;
  QByteArray copy(qsizetype(length), '\0');
  if (!read(0, length, copy.data())) return false;
  mem = std::move(copy);
  mitmem_ = true;
  return true;
}

bool IsamFile::close() {
  mem.clear();
  mitmem_ = false;
  if (Handle_ < 0) return true;
  // Runs while the descriptor is still open and Handle_ still holds it.
  IsamUnlockHandle(Handle_);
  // Handle_ becomes -1 even if the close fails, so a second call returns early and cannot close a
  // descriptor number that was reused in the meantime.
  const int fd = std::exchange(Handle_, -1);
  if (::close(fd) != 0) return failCall(osClose, CallKind::Transfer, errno, name());
  return true;
}

bool IsamFile::read(std::int64_t pos, std::int64_t count, void* buffer) {
  const std::int64_t done = readSome(pos, count, buffer);
  if (done < 0) return false;
  if (done < count) {
    fail(10070);
    return false;
  }
  return true;
}

std::int64_t IsamFile::readSome(std::int64_t pos, std::int64_t count, void* buffer) {
  if (!inDataRange(pos, count)) {
    fail(10070);
    return -1;
  }
  if (mitmem_) {
    // With 100 bytes in mem, 20 bytes asked at 90 give 10; at 150 the difference is -50 and is
    // clamped to 0, which reads as the end of the file.
    const std::int64_t available = std::clamp<std::int64_t>(mem.size() - pos, 0, count);
    if (available > 0) std::memcpy(buffer, mem.constData() + pos, size_t(available));
    return available;
  }
  auto* out = static_cast<char*>(buffer);
  std::int64_t done = 0;
  while (done < count) {
    const ssize_t n = ::pread(Handle_, out + done, size_t(count - done), off_t(pos + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      failCall(osRead, CallKind::Transfer, errno, name());
      return -1;
    }
    // pread answers 0 at the end of the file; the bytes read so far are the result.
    if (n == 0) break;
    done += n;
  }
  return done;
}

bool IsamFile::write(std::int64_t pos, std::int64_t count, const void* buffer) {
  WriteFaults* faults = qy::Hook<WriteFaults>::installed();
  // Asked before the range check and the memory branch, so a test can fail writes to files in
  // memory too.
  if (faults && faults->failWrite(*this, pos, count)) {
    recordOSFailure(osWrite, errOtherBase + ENOSPC);
    fail(10075);
    return false;
  }
  if (!inDataRange(pos, count)) {
    fail(10075);
    return false;
  }
  if (mitmem_) {
    if (count == 0) {
      // Cuts the copy or extends it with zero bytes, as ftruncate does for the file on disk.
      mem.resize(qsizetype(pos), '\0');
      return true;
    }
    // A write past the end fills the gap with zeros: with 10 bytes in mem, 4 bytes at 20 make it
    // 24 long and bytes 10 to 19 zero.
    if (pos + count > mem.size()) mem.resize(qsizetype(pos + count), '\0');
    std::memcpy(mem.data() + pos, buffer, size_t(count));
    return true;
  }
  if (count == 0) {
    if (::ftruncate(Handle_, off_t(pos)) != 0)
      return failCall(osWrite, CallKind::Transfer, errno, name());
    return true;
  }
  const auto* in = static_cast<const char*>(buffer);
  std::int64_t done = 0;
  while (done < count) {
    const ssize_t n = ::pwrite(Handle_, in + done, size_t(count - done), off_t(pos + done));
    if (n < 0 && errno == EINTR) continue;
    // A full disk or a file grown too large leaves the loop and ends as 10075 below; other errors
    // go through failCall and become 9904 or 10140.
    if (n < 0 && (errno == ENOSPC || errno == EFBIG)) {
      recordOSFailure(osWrite, codeOf(errno, name()));
      break;
    }
    if (n < 0) return failCall(osWrite, CallKind::Transfer, errno, name());
    // Without this a write that makes no progress would loop forever; the short count then fails
    // with 10075.
    if (n == 0) break;
    done += n;
  }
  if (done < count) {
    fail(10075);
    return false;
  }
  return true;
}

bool IsamFile::writeZeros(std::int64_t pos, std::int64_t count) {
  static const char zeros[2048] = {};
  while (count > 0) {
    // 5000 bytes go out as 2048, 2048 and 904. A count of 0 never reaches write, where it would
    // set the end of the file.
    const std::int64_t piece = std::min<std::int64_t>(count, sizeof zeros);
    if (!write(pos, piece, zeros)) return false;
    pos += piece;
    count -= piece;
  }
  return true;
}

std::int64_t IsamFile::size() {
  if (mitmem_) return mem.size();
  struct stat st;
  if (::fstat(Handle_, &st) != 0) {
    failCall(osSize, CallKind::Transfer, errno, name());
    return -1;
  }
  return st.st_size;
}

bool IsamFile::flush() {
  if (mitmem_) return true;
  if (::fsync(Handle_) != 0) return failCall(osFlush, CallKind::Transfer, errno, name());
  return true;
}

namespace qy::isam {

bool fileExists(const QString& name) {
  struct stat st;
  if (::stat(systemPath(name).constData(), &st) == 0) return true;
  recordOSFailure(osExists, codeOf(errno, name));
  return false;
}

bool deleteFile(const QString& name) {
  if (::unlink(systemPath(name).constData()) == 0) return true;
  return failCall(osDelete, CallKind::NameChange, errno, name);
}

bool renameFile(const QString& from, const QString& to) {
  const QByteArray source = systemPath(from);
  // The target is taken as spelled, while the source is found whatever its case.
  const QByteArray target = QFile::encodeName(to);
  if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
      0)
    return true;
  // These two errors mean that the flag or the call is not supported, and lead to the fallback;
  // any other, such as an existing target, is final.
  if (errno != EINVAL && errno != ENOSYS)
    return failCall(osRename, CallKind::NameChange, errno, from);
  // File systems without the no-replace rename: a new link fails when the
  // target exists.
  if (::link(source.constData(), target.constData()) != 0)
    return failCall(osRename, CallKind::NameChange, errno, from);
  // Until this succeeds the file has both names; if it fails, the new one stays.
  if (::unlink(source.constData()) != 0)
    return failCall(osRename, CallKind::NameChange, errno, from);
  return true;
}

bool copyFile(const QString& from, const QString& to, bool deleteSource) {
  const int in = ::open(systemPath(from).constData(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    recordOSFailure(osOpen, codeOf(errno, from));
    fail(10075);
    return false;
  }
  const int out =
      ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  // O_EXCL makes the open fail on an existing target. out is then negative, so the cleanup below
  // does not delete that file.
  bool ok = out >= 0;
  if (!ok) recordOSFailure(osOpen, codeOf(errno, to));
  char buffer[65536];
  while (ok) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Zero is the end of the source and ends the copy with success; a negative count is a read
      // error.
      ok = n == 0;
      if (!ok) recordOSFailure(osRead, codeOf(errno, from));
      break;
    }
    // A write may take fewer bytes than offered, so the rest of the buffer is offered again from
    // done.
    for (ssize_t done = 0; ok && done < n;) {
      const ssize_t w = ::write(out, buffer + done, size_t(n - done));
      if (w < 0 && errno == EINTR) continue;
      ok = w > 0;
      if (!ok) recordOSFailure(osWrite, codeOf(errno, to));
      done += std::max<ssize_t>(w, 0);
    }
  }
  ::close(in);
  if (out >= 0) {
    // The close stands first so that it runs even after a failed copy; its own failure also makes
    // the copy fail, and the incomplete target is then removed.
    ok = ::close(out) == 0 && ok;
    if (!ok) ::unlink(QFile::encodeName(to).constData());
  }
  if (!ok) {
    fail(10075);
    return false;
  }
  // The source goes only after the target is complete and closed. If deleting it fails the result
  // is false, though the copy remains.
  return !deleteSource || deleteFile(from);
}

}  // namespace qy::isam
