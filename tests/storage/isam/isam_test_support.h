#pragma once
// Shared pieces of the ISAM engine tests: a temporary folder, raw bytes of
// files put together field by field, an index file of hand-made key
// headers opened as a table of keys alone, and a reader that follows the
// documented layout straight from the bytes of an index file.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "storage/isam/isam_block.h"
#include "storage/isam/isam_error.h"

namespace qy::test::isam {

// Little-endian fields of a byte image.
inline void putI32(QByteArray& b, qsizetype at, std::int32_t v) {
  if (b.size() < at + 4) b.resize(at + 4, '\0');
  for (int i = 0; i < 4; ++i) b[at + i] = char((std::uint32_t(v) >> (8 * i)) & 0xFF);
}
inline void putU16(QByteArray& b, qsizetype at, std::uint16_t v) {
  if (b.size() < at + 2) b.resize(at + 2, '\0');
  b[at] = char(v & 0xFF);
  b[at + 1] = char(v >> 8);
}
inline void putU8(QByteArray& b, qsizetype at, std::uint8_t v) {
  if (b.size() < at + 1) b.resize(at + 1, '\0');
  b[at] = char(v);
}
inline std::int32_t getI32(const QByteArray& b, qsizetype at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | std::uint8_t(b[at + i]);
  return std::int32_t(v);
}
inline std::uint16_t getU16(const QByteArray& b, qsizetype at) {
  return std::uint16_t(std::uint8_t(b[at]) | (std::uint8_t(b[at + 1]) << 8));
}

QByteArray readAll(const QString& path);
void writeAll(const QString& path, const QByteArray& bytes);

// A record of 24 bytes in use (its first four bytes are 0).
struct Record {
  std::int32_t head = 0;
  char text[20] = {};
};
static_assert(sizeof(Record) == 24);

inline Record record(const char* text) {
  Record r;
  std::memcpy(r.text, text, std::min(std::strlen(text), sizeof r.text));
  return r;
}

// A key as the tests describe it.
struct KeyShape {
  int keyLen = 10;
  int pageItems = 62;
  bool allowDups = false;
};

inline std::int32_t slotLenOf(const KeyShape& k) { return k.pageItems * (k.keyLen + 9) + 6; }

// Block 0 of an index file: the 28-byte header of every key, written field
// by field at the running sum of the slot lengths.
QByteArray indexHeaderBlock(const std::vector<KeyShape>& keys);

// A page image in the disk layout: ItemCount, LeftmostRef, then the items.
struct RawItem {
  std::string key;
  std::int32_t ref;
  std::int32_t child;
};
QByteArray pageBytes(int keyLen, std::int32_t leftmost, const std::vector<RawItem>& items);

// Runs body in a child process that ends through exit() (normalEnd: the
// exit procedures run) or _exit(); answers the child's exit status (what
// body returned), -1 when it ended otherwise.
int inChild(const std::function<int()>& body, bool normalEnd);

// Two pipes between the test and a child process.
class Channel {
 public:
  void send(std::int32_t value) const;
  // -1 when the other end is gone.
  std::int32_t receive() const;
  int in = -1;
  int out = -1;
};

// A child process that runs body with its end of a channel and ends with
// _exit(what body returns); the test talks to it through channel().
class ChildProcess {
 public:
  explicit ChildProcess(const std::function<int(const Channel&)>& body);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  const Channel& channel() const { return channel_; }
  // The child's exit status (-1 when it did not end normally).
  int wait();

 private:
  Channel channel_;
  int pid_ = -1;
  int status_ = -1;
};

// Who holds a write lock on the byte at offset of the file: false when a
// fresh open of it could take one.
bool byteLocked(const QString& path, std::int64_t offset, std::int64_t length = 1);

// The engine's error state as one value.
struct EngineError {
  bool success;
  std::int32_t nr;
  bool operator==(const EngineError&) const = default;
};
inline EngineError engineError() { return {IsamSuccess, IsamErrorNr}; }
inline EngineError failedWith(std::int32_t nr) { return {false, nr}; }
inline EngineError succeeded() { return {true, 0}; }
inline void PrintTo(const EngineError& e, std::ostream* os) {
  *os << (e.success ? "success" : "failure") << " " << e.nr;
}

// A folder of its own for each test.
class IsamTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir.filePath(name); }
  QTemporaryDir dir;
};

// The engine runs (in netMode, 160 page buffers) during each test; tables
// left open are closed at its end.
class IsamEngineTest : public IsamTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::uint8_t netMode = 0;
};

// The keys of an index file opened without a data file, behind a page
// cache of its own. The file is made of the key headers, or of contents
// when given.
class KeyTable {
 public:
  KeyTable(const QString& indexPath, const std::vector<KeyShape>& keys, int buffers = 160,
           const QByteArray& contents = {});
  ~KeyTable();
  KeyTable(const KeyTable&) = delete;
  KeyTable& operator=(const KeyTable&) = delete;

  IsamFileBlock fb;
};

// One entry of a key as the file holds it.
struct RawEntry {
  std::string key;
  std::int32_t ref;
  bool operator==(const RawEntry&) const = default;
};

// What a reader finds in a key of an index file, reading its header and
// pages as the documented layout places them.
struct RawKey {
  std::vector<RawEntry> entries;  // in tree order
  std::int32_t keyCount = 0;
  std::int32_t highestNr = 0;
  std::int32_t rootPage = 0;
  std::vector<std::string> faults;  // every way the tree breaks the rules
};
// keyNr is 1-based; the key shapes give the section offsets.
RawKey readRawKey(const QByteArray& index, const std::vector<KeyShape>& keys, int keyNr);

}  // namespace qy::test::isam
