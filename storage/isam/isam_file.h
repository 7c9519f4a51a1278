#pragma once
// One file of an ISAM table: opened, created, read and written at explicit
// positions, flushed and closed, with every failure reported through the
// engine's error state (isam_error.h) as the engine's error numbers.
//
// Names are held as Windows-1252 text of at most 2,000 characters; an
// existing file is found whatever the letter case of its file name. No
// transfer may touch the offsets from kFirstLockByte upward, which belong to
// the lock bytes: such a read fails with 10070, such a write with 10075.
//
// A file kept in memory is loaded once when it is opened; later reads,
// writes and size queries work on the copy, which is dropped unwritten when
// the file is closed.

#include <QByteArray>
#include <QString>
#include <cstdint>

struct IsamFile {
  int Handle_ = -1;  // the file descriptor, -1 when closed
  QByteArray _Name;  // the full file name
  QByteArray mem;    // the copy of a file kept in memory
  bool mitmem_ = false;

  // Takes the name (cut to 2,000 characters); the file stays closed.
  void assignName(const QString& name);
  QString name() const;
  bool isOpen() const { return Handle_ >= 0; }

  // A new empty file for reading and writing (an existing one is emptied).
  bool create(bool inMemory = false);
  // An existing file, for reading only or for reading and writing.
  bool open(bool readOnly, bool inMemory = false);
  bool close();

  // count bytes at pos; fewer bytes than asked fail with 10070.
  bool read(std::int64_t pos, std::int64_t count, void* buffer);
  // Up to count bytes at pos (fewer at the end of the file); -1 after a
  // failure.
  std::int64_t readSome(std::int64_t pos, std::int64_t count, void* buffer);
  // count bytes at pos; fewer written fail with 10075. A write of 0 bytes
  // sets the end of the file at pos.
  bool write(std::int64_t pos, std::int64_t count, const void* buffer);
  bool writeZeros(std::int64_t pos, std::int64_t count);
  // The size in bytes; -1 after a failure.
  std::int64_t size();
  // Forces the written bytes to the disk (nothing for a file in memory).
  bool flush();
};

namespace qy::isam {

// Makes chosen writes fail as on a full disk, for tests of what the engine
// does then; without one installed (qy::Hook) every write is tried.
class WriteFaults {
 public:
  virtual ~WriteFaults() = default;
  virtual bool failWrite(const IsamFile& file, std::int64_t pos, std::int64_t count) = 0;
};

// The file exists. A failed query is recorded as a system failure (with
// operation 4300) but sets no engine error.
bool fileExists(const QString& name);
bool deleteFile(const QString& name);
// Never replaces an existing file.
bool renameFile(const QString& from, const QString& to);
// Copies into a new file (an existing target fails with 10075), then
// deletes the source when asked.
bool copyFile(const QString& from, const QString& to, bool deleteSource);

}  // namespace qy::isam
