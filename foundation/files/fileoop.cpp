/*
 * Reads and writes one file in one of four ways, chosen by filetyp when the object is built. Text,
 * record and stream files work through file_, while a list is held whole in liste_ and reaches the
 * disk only through saveList. Except for a list, a true isopen means that file_ is set, and the
 * reading and writing methods rely on that. GetBuf and SetBuf open the file themselves, but GetLn,
 * SetLn, seek and reset need it open already. The date, rename and delete calls close the file
 * before they touch it on disk.
 */
#include "foundation/files/fileoop.h"

#include "foundation/files/file_transfer.h"

#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#include "foundation/errors.h"
#include "foundation/text/cp1252.h"

namespace {
// A packed DOS date and time: year since 1980 (7 bits), month (4), day (5)
// in the high word; hours (5), minutes (6), seconds / 2 (5) in the low word.
struct DosFields {
  // The fields are filled by position, so their order must stay as it is.
  int year, month, day, hour, minute, second;
};

// -1 for a year the packed form cannot hold.
std::int32_t packDos(const DosFields& f) {
  // Seven bits hold 0 to 127, hence 1980 to 2107. The result -1 cannot be a real date, since its
  // month bits would read 15.
  if (f.year < 1980 || f.year > 2107) return -1;
  // 2024-03-15 13:45:31 gives 22639 in the high word and 28079 in the low one; the odd second is
  // lost and reads back as 30. From 2044 on the top bit is set and the value is negative.
  return std::int32_t(std::uint32_t(f.year - 1980) << 25 | std::uint32_t(f.month) << 21 |
                      std::uint32_t(f.day) << 16 | std::uint32_t(f.hour) << 11 |
                      std::uint32_t(f.minute) << 5 | std::uint32_t(f.second / 2));
}

DosFields unpackDos(std::int32_t d) {
  // Shifting an unsigned value brings in zeros, so the negative values from 2044 on still give the
  // right year.
  const auto u = std::uint32_t(d);
  return {int(u >> 25) + 1980, int(u >> 21 & 0x0F), int(u >> 16 & 0x1F),
          int(u >> 11 & 0x1F), int(u >> 5 & 0x3F),  int(u & 0x1F) * 2};
}
}  // namespace

TFileSS::TFileSS(const QString& fname, enumFileTyp filetyp, bool neuerstellen, bool readonly,
                 std::uint32_t recordsize)
    : fname(fname),
      filetyp(filetyp),
      readonly(readonly),
      neuerstellen(neuerstellen),
      recordsize(std::max<std::uint32_t>(recordsize, 1)) {}

// A writable list that simply goes out of scope is therefore written back too.
TFileSS::~TFileSS() { close(true); }

// Leaves file_ null when opening fails. A file held before is closed by the assignment, before the
// new one is opened.
bool TFileSS::openFile(QIODevice::OpenMode mode) {
  file_ = std::make_unique<QFile>(fname);
  if (!file_->open(mode)) file_.reset();
  return file_ != nullptr;
}

bool TFileSS::open() {
  if (isopen) return true;
  using M = QIODevice::OpenModeFlag;
  switch (filetyp) {
    case eFileText:
      isopen = neuerstellen ? openFile(M::WriteOnly | M::Truncate) : openFile(M::ReadOnly);
      break;
    case eFileFile:
      if (readonly)
        isopen = openFile(M::ReadOnly | M::Unbuffered);
      else
        isopen = openFile(M::Unbuffered |
                          (neuerstellen ? M::ReadWrite | M::Truncate : M::ReadWrite | M::ExistingOnly));
      break;
    // The whole file is read at once and closed again, so file_ stays null for a list.
    // neuerstellen is not looked at: existing lines are loaded either way.
    case eFileListe: {
      liste_.clear();
      listeindex = 0;
      listeEncoding_ = qy::textfile::Encoding::Ansi;
      isopen = true;
      if (QFileInfo::exists(fname)) {
        QFile f(fname);
        isopen = f.open(M::ReadOnly);
        const QByteArray bytes = isopen ? f.readAll() : QByteArray();
        // A read that breaks off still returns the bytes it got. Without this check a shortened
        // list would count as open and close would write it over the full file.
        isopen = isopen && f.error() == QFileDevice::NoError;
        if (isopen) liste_ = qy::textfile::splitLines(qy::textfile::decode(bytes, &listeEncoding_));
      }
      break;
    }
    case eFileStream:
      if (readonly)
        isopen = openFile(M::ReadOnly | M::Unbuffered);
      else if (neuerstellen)
        isopen = openFile(M::ReadWrite | M::Truncate | M::Unbuffered);
      else  // written from its start; WriteOnly alone would empty the file
        isopen = openFile(M::ReadWrite | M::ExistingOnly | M::Unbuffered);
      break;
  }
  return isopen;
}

// An object that is already open answers true in whatever mode it has, so close it before changing
// from reading to appending.
bool TFileSS::open_append() {
  if (isopen) return true;
  if (filetyp != eFileText) return false;
  isopen = openFile(QIODevice::WriteOnly | QIODevice::Append);
  return isopen;
}

bool TFileSS::saveList(const QString& target) {
  // The target is replaced only by commit; when an earlier step fails, a file already there keeps
  // its content. An empty list writes 0 bytes, which counts as success.
  QSaveFile out(target);
  return out.open(QIODevice::WriteOnly) &&
         out.write(qy::textfile::encodeLines(liste_, listeEncoding_)) >= 0 && out.commit();
}

// A writable list is saved whether or not a line was changed, so opening and closing a missing one
// creates the file.
void TFileSS::close(bool) {
  if (!isopen) return;
  // A list opened read-only is never written back.
  if (filetyp == eFileListe && !fname.isEmpty() && !readonly) saveList(fname);
  liste_.clear();
  file_.reset();
  isopen = false;
}

// Equal names match even when no such file exists; different spellings match only for an existing
// file.
bool TFileSS::sameFile(const QString& other) const {
  return other == fname || (QFileInfo::exists(other) && QFileInfo(other) == QFileInfo(fname));
}

// After a text, record or list file the object keeps its old fname; only a stream takes the new
// name, through renameTo. A list is saved here even when it was opened read-only.
bool TFileSS::closeAs(const QString& name) {
  if (!isopen) return false;
  bool ok = false;
  switch (filetyp) {
    case eFileText:
    case eFileFile:
      file_.reset();
      ok = sameFile(name) || qy::moveFileReplacing(fname, name);
      break;
    case eFileListe:
      ok = !name.isEmpty() && saveList(name);
      liste_.clear();
      break;
    case eFileStream:
      file_.reset();
      // Cleared first so that the close inside renameTo finds nothing left to do.
      isopen = false;
      return renameTo(name);
  }
  isopen = false;
  return ok;
}

bool TFileSS::reset() {
  if (!isopen) return false;
  switch (filetyp) {
    case eFileText:
      // The old QFile is closed on the way, so lines just written reach the disk and can be read
      // back. Afterwards SetLn fails, as the file is open for reading only.
      isopen = openFile(QIODevice::ReadOnly);
      return isopen;
    case eFileListe:
      listeindex = 0;
      return true;
    case eFileFile:
    case eFileStream:
      return file_->seek(0);
  }
  return false;
}

bool TFileSS::GetBuf(void* buf, std::uint16_t w, std::int64_t& nread) {
  nread = 0;
  if (filetyp != eFileFile && filetyp != eFileStream) return false;
  if (!isopen && !open()) return false;
  // A read-only record file and a stream count bytes, a writable record
  // file counts records.
  const std::int64_t unit = filetyp == eFileFile && !readonly ? recordsize : 1;
  const std::int64_t got = file_->read(static_cast<char*>(buf), w * unit);
  if (got < 0) return false;
  // An incomplete last record is not counted: with records of 100 bytes, asking for 3 when 250
  // bytes remain gives 2.
  nread = got / unit;
  return nread > 0;
}

bool TFileSS::GetBuf(void* buf, std::uint16_t w) {
  std::int64_t nread = 0;
  return GetBuf(buf, w, nread);
}

bool TFileSS::SetBuf(const void* buf, std::uint16_t w) {
  if (readonly || (filetyp != eFileFile && filetyp != eFileStream)) return false;
  if (!isopen && !open()) return false;
  // Widened before multiplying, so that a large count of large records does not overflow 32 bits.
  const std::int64_t bytes = filetyp == eFileFile ? std::int64_t(w) * recordsize : w;
  return file_->write(static_cast<const char*>(buf), bytes) == bytes;
}

// CR LF, a lone LF and a lone CR each end a line. An empty line gives true with line empty; false
// means that nothing was left to read, so a break at the very end adds no extra line.
bool TFileSS::readTextLine(QByteArray& line) {
  line.clear();
  char c = 0;
  if (!file_->getChar(&c)) return false;
  do {
    if (c == '\n') break;
    if (c == '\r') {
      char next = 0;
      // The next byte was only peeked at, so after a lone CR it stays as the start of the
      // following line.
      if (file_->peek(&next, 1) == 1 && next == '\n') file_->getChar(&next);
      break;
    }
    line += c;
  } while (file_->getChar(&c));
  return true;
}

bool TFileSS::GetLn(QString& s, std::int32_t lineindex, bool mitutf8) {
  s.clear();
  if (!isopen) return false;
  if (filetyp == eFileText) {
    QByteArray line;
    if (!file_->isReadable() || !readTextLine(line)) return false;
    s = mitutf8 && qy::textfile::isMultiByteUtf8(line) ? QString::fromUtf8(line) : qy::cp1252::decode(line);
    return true;
  }
  if (filetyp == eFileListe) {
    const std::int32_t i = lineindex == -1 ? listeindex : lineindex;
    if (i < 0 || i >= liste_.size()) return false;
    s = liste_[i];
    listeindex = i + 1;
    return true;
  }
  return false;
}

// An empty result can be an empty line or the end; use Ende or the other overload to tell them
// apart.
QString TFileSS::GetLn(std::int32_t lineindex, bool mitutf8) {
  QString s;
  GetLn(s, lineindex, mitutf8);
  return s;
}

// A text file opened for reading refuses the line. Appending to a list does not move the reading
// position.
bool TFileSS::SetLn(const QString& s, std::int32_t lineindex, bool nobreak) {
  if (!isopen) return false;
  if (filetyp == eFileText) {
    if (!file_->isWritable()) return false;
    QByteArray bytes = qy::cp1252::encode(s);
    if (!nobreak) bytes += "\r\n";
    if (file_->write(bytes) != bytes.size()) return false;
    return !nobreak || file_->flush();
  }
  if (filetyp == eFileListe) {
    if (lineindex == -1)
      liste_.append(s);
    else if (lineindex >= 0 && lineindex < liste_.size())
      liste_[lineindex] = s;
    else
      return false;
    return true;
  }
  return false;
}

std::int64_t TFileSS::size() {
  // Bytes still in the buffer would be missing from the size on disk.
  if (file_ && file_->isWritable()) file_->flush();
  const QFileInfo info(fname);
  return info.exists() ? info.size() : 0;
}

bool TFileSS::seek(std::int64_t pos) {
  if (!isopen || (filetyp != eFileFile && filetyp != eFileStream)) return false;
  // Must match the unit in GetBuf: with records of 128 bytes, position 3 is byte 384.
  const std::int64_t unit = filetyp == eFileFile && !readonly ? recordsize : 1;
  return pos >= 0 && file_->seek(pos * unit);
}

bool TFileSS::Ende() {
  if (!isopen) return true;
  switch (filetyp) {
    case eFileText:
      // A text file opened for writing has nothing to read and so counts as at its end.
      return !file_->isReadable() || file_->atEnd();
    case eFileFile:
    case eFileStream:
      return file_->pos() >= file_->size();
    case eFileListe:
      return listeindex >= liste_.size();
  }
  return true;
}

bool TFileSS::Exists() {
  if (fname.isEmpty()) return false;
  const QFileInfo info(fname);
  return info.exists() && !info.isDir();
}

bool TFileSS::Delete() {
  close(true);
  return Exists() && QFile::remove(fname);
}

// The object's own name is answered before anything is closed. In the other cases with a name
// given, the file is closed afterwards, even when the move fails.
bool TFileSS::renameTo(const QString& fname_neu) {
  if (fname_neu == fname) return true;
  if (fname_neu.isEmpty()) return false;
  close(true);
  if (!Exists()) return false;
  // Another spelling of the same file: deleting the target would delete
  // the file itself.
  // The target is replaced in one step, so a failed rename keeps it.
  if (!sameFile(fname_neu) && !qy::moveFileReplacing(fname, fname_neu)) return false;
  fname = fname_neu;
  return true;
}

std::int32_t TFileSS::getFileDate() {
  // Closing first lets pending content reach the disk, so the time read is that of the last write.
  close(true);
  const QFileInfo info(fname);
  if (!info.exists()) return -1;
  const QDateTime t = info.lastModified();
  return packDos({t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
                  t.time().second()});
}

void TFileSS::setFileDate(std::int32_t d) {
  // Closing later would write a list back and replace the time set here.
  close(true);
  const DosFields f = unpackDos(d);
  const QDateTime t(QDate(f.year, f.month, f.day), QTime(f.hour, f.minute, f.second));
  // Fields that form no real date, such as those unpacked from -1, leave the file's time alone.
  if (!t.isValid()) return;
  QFile file(fname);
  if (file.open(QIODevice::ReadOnly | QIODevice::ExistingOnly))
    file.setFileTime(t, QFileDevice::FileModificationTime);
}

// Goes through the packed form, so it too closes the file and gives even seconds.
TDateTime TFileSS::getFileDateDT() {
  const std::int32_t d = getFileDate();
  if (d == -1) return 0;
  const DosFields f = unpackDos(d);
  try {
    return oDates->DateUndTimeToDateTime(
        oDates->DMYtoDate(f.day, f.month, f.year),
        oDates->HMStoTime(std::uint8_t(f.hour), std::uint8_t(f.minute), std::uint8_t(f.second)));
  } catch (const qy::ConversionError&) {
    return 0;
  }
}

void TFileSS::setFileDateDT(TDateTime d) {
  std::uint16_t y = 0, m = 0, day = 0, h = 0, mi = 0, s = 0, ms = 0;
  oDates->DecodeDate(d, y, m, day);
  oDates->DecodeTime(d, h, mi, s, ms);
  // Milliseconds are dropped, and a year outside 1980 to 2107 changes nothing.
  if (const std::int32_t packed = packDos({y, m, day, h, mi, s}); packed != -1) setFileDate(packed);
}
