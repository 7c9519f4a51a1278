/*
 * Puts index files together byte by byte and reads them back without the engine, so that a test
 * can compare what the engine wrote with the layout itself. The writer and the reader place a page
 * through the same slot lengths, so a change of layout has to be made in both. Other helpers fork
 * child processes that take turns with the test over pipes, and probe a file for locks from a
 * separate open. The fixtures start the engine before a test and stop it afterwards.
 */
#include "tests/storage/isam/isam_test_support.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "storage/isam/engine_state.h"
#include "storage/isam/isam_engine.h"
#include "storage/isam/page_cache.h"
#include "storage/isam/table_headers.h"

namespace qy::test::isam {

// A file that cannot be opened reads as empty, so a missing file and an empty one look the same
// here.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed ASSERT leaves only this function; the calling test goes on.
void writeAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// Items start at byte 6 and follow each other every keyLen + 9 bytes: with keyLen 4 at 6, 19 and
// 32. A key must not be longer than keyLen, or it would run past its item.
QByteArray pageBytes(int keyLen, std::int32_t leftmost, const std::vector<RawItem>& items) {
  QByteArray page;
  putU16(page, 0, std::uint16_t(items.size()));
  putI32(page, 2, leftmost);
  qsizetype at = 6;
  for (const RawItem& it : items) {
    putI32(page, at, it.ref);
    putI32(page, at + 4, it.child);
    putU8(page, at + 8, std::uint8_t(it.key.size()));
    // Grows the page to the end of this item first, so a short key is followed by zeros.
    page.resize(at + 9 + keyLen, '\0');
    page.replace(at + 9, qsizetype(it.key.size()), it.key.data(), qsizetype(it.key.size()));
    at += 9 + keyLen;
  }
  return page;
}

int inChild(const std::function<int()>& body, bool normalEnd) {
  // Output still buffered at the fork would exist in both processes and be printed twice once the
  // child flushes it in exit().
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int status = body();
    if (normalEnd) std::exit(status);
    ::_exit(status);
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

void Channel::send(std::int32_t value) const {
  EXPECT_EQ(::write(out, &value, sizeof value), ssize_t(sizeof value));
}

// Blocks until the other side sends, which is what lets the two processes take turns. A sent -1
// cannot be told from a closed pipe.
std::int32_t Channel::receive() const {
  std::int32_t value = -1;
  return ::read(in, &value, sizeof value) == ssize_t(sizeof value) ? value : -1;
}

// Each side closes the pipe ends it does not use; a reader sees the end of a pipe only when no
// process holds its writing end.
ChildProcess::ChildProcess(const std::function<int(const Channel&)>& body) {
  int toChild[2];
  int toTest[2];
  EXPECT_EQ(::pipe(toChild), 0);
  EXPECT_EQ(::pipe(toTest), 0);
  std::fflush(nullptr);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(toChild[1]);
    ::close(toTest[0]);
    const Channel mine{toChild[0], toTest[1]};
    ::_exit(body(mine));
  }
  ::close(toChild[0]);
  ::close(toTest[1]);
  channel_ = {toTest[0], toChild[1]};
}

// Also covers a test that stops early: wait() closes the sending end, so a child blocked in
// receive() gets -1 and can finish.
ChildProcess::~ChildProcess() {
  wait();
  ::close(channel_.in);
}

int ChildProcess::wait() {
  if (pid_ > 0) {
    ::close(channel_.out);
    channel_.out = -1;
    int status = 0;
    if (::waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status)) status_ = WEXITSTATUS(status);
    // Marks the child as collected, so a second call, such as the destructor's, answers the stored
    // status.
    pid_ = -1;
  }
  return status_;
}

// The fresh open matters: F_OFD locks belong to an open file, not to a process, so locks held
// elsewhere in this same process show up too. The query sets no lock, and a file that cannot be
// opened counts as not locked.
bool byteLocked(const QString& path, std::int64_t offset, std::int64_t length) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR);
  struct flock probe {};
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
  probe.l_start = off_t(offset);
  probe.l_len = off_t(length);
  const bool locked = fd >= 0 && ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
  if (fd >= 0) ::close(fd);
  return locked;
}

void IsamEngineTest::SetUp() { ASSERT_EQ(IsamInitEngine(netMode, 160), 160); }

// The second exit runs only if the engine still counts as started after the first; a test that
// stopped the engine itself gets neither.
void IsamEngineTest::TearDown() {
  if (qy::isam::engine().started) IsamExitEngine();
  if (qy::isam::engine().started) IsamExitEngine();
}

// With the default shape a slot takes 62 * 19 + 6 = 1184 bytes, so the header of a second key
// starts at 1184. The -1 ends an empty free chain, and RootPage 0 means a tree without pages.
QByteArray indexHeaderBlock(const std::vector<KeyShape>& keys) {
  QByteArray block;
  qsizetype at = 0;
  for (const KeyShape& k : keys) {
    putI32(block, at + 0, -1);  // FirstFree
    putI32(block, at + 4, 0);   // FreeCount
    putI32(block, at + 8, 0);   // HighestNr
    putI32(block, at + 12, slotLenOf(k));
    putI32(block, at + 16, 0);  // RootPage
    putU8(block, at + 20, k.allowDups ? 1 : 0);
    putI32(block, at + 22, 0);  // KeyCount
    putU16(block, at + 26, std::uint16_t(k.pageItems));
    at += slotLenOf(k);
  }
  block.resize(at, '\0');
  return block;
}

// Empty contents select the header block, so an index file of no bytes cannot be asked for.
KeyTable::KeyTable(const QString& indexPath, const std::vector<KeyShape>& keys, int buffers,
                   const QByteArray& contents) {
  writeAll(indexPath, contents.isEmpty() ? indexHeaderBlock(keys) : contents);
  qy::isam::buildPageCache(buffers);
  fb.ValidSign = IsamFileBlock::kValidSign;
  fb.NrOfKeys = std::uint8_t(keys.size());
  fb.DIDPtr.resize(keys.size() + 1);
  fb.IndF.assignName(indexPath);
  EXPECT_TRUE(fb.IndF.open(false));
  EXPECT_TRUE(qy::isam::readKeyHeaders(fb));
}

// The pages of this block are dropped while the cache and the open file still exist.
KeyTable::~KeyTable() {
  qy::isam::dropPages(fb);
  qy::isam::freePageCache();
  fb.IndF.close();
}

// Page p of a key lies at p * blockLen + section. For two keys of length 4 with 62 items a slot is
// 62 * 13 + 6 = 812 bytes, so page 1 of key 2 starts at 1624 + 812 = 2436.
RawKey readRawKey(const QByteArray& index, const std::vector<KeyShape>& keys, int keyNr) {
  qsizetype section = 0;
  qsizetype blockLen = 0;
  for (int k = 0; k < int(keys.size()); ++k) {
    if (k < keyNr - 1) section += slotLenOf(keys[std::size_t(k)]);
    blockLen += slotLenOf(keys[std::size_t(k)]);
  }
  const KeyShape& shape = keys[std::size_t(keyNr - 1)];
  const int stride = shape.keyLen + 9;
  RawKey raw;
  const std::int32_t firstFree = getI32(index, section + 0);
  const std::int32_t freeCount = getI32(index, section + 4);
  raw.highestNr = getI32(index, section + 8);
  raw.rootPage = getI32(index, section + 16);
  const bool dups = index[section + 20] != 0;
  raw.keyCount = getI32(index, section + 22);
  auto fault = [&](const std::string& what) { raw.faults.push_back(what); };
  // 0 means not reached, 1 in the tree, 2 in the free chain.
  std::vector<int> seen(std::size_t(std::max(raw.highestNr, 0) + 1), 0);
  int leafDepth = -1;
  // Visits the leftmost child, then each entry followed by its child, so the entries come out in
  // key order. The range check has to precede the use of seen, and seen stops a walk through pages
  // that point back to each other.
  std::function<void(std::int32_t, int)> visit = [&](std::int32_t page, int depth) {
    if (page < 1 || page > raw.highestNr) return fault("child outside 1..HighestNr");
    if (seen[std::size_t(page)]) return fault("page reached twice");
    if (depth > 8) return fault("deeper than 8 levels");
    seen[std::size_t(page)] = 1;
    const qsizetype at = page * blockLen + section;
    if (at + 6 > index.size()) return fault("page beyond the end of the file");
    const int count = getU16(index, at);
    const std::int32_t leftmost = getI32(index, at + 2);
    if (count < 1 || count > shape.pageItems) return fault("item count out of range");
    // The root is exempt and may hold a single item; with 62 items any other page needs at least
    // 31.
    if (depth > 1 && count < shape.pageItems / 2) fault("page below half full");
    if (leftmost == 0) {
      if (leafDepth < 0) leafDepth = depth;
      if (leafDepth != depth) fault("leaves at different depths");
    } else {
      visit(leftmost, depth + 1);
    }
    for (int i = 0; i < count; ++i) {
      const qsizetype item = at + 6 + qsizetype(i) * stride;
      const int len = std::uint8_t(index[item + 8]);
      if (len > shape.keyLen) return fault("key longer than KeyLen");
      raw.entries.push_back(
          {std::string(index.constData() + item + 9, std::size_t(len)), getI32(index, item)});
      const std::int32_t child = getI32(index, item + 4);
      if ((child == 0) != (leftmost == 0)) return fault("leaf and inner children mixed");
      if (child != 0) visit(child, depth + 1);
    }
  };
  if (raw.rootPage != 0) visit(raw.rootPage, 1);
  std::int32_t link = firstFree;
  int freePages = 0;
  // A free page holds the next link in its first four bytes. A link to a page already marked ends
  // the walk, which catches loops and pages that are also in the tree.
  while (link != -1 && freePages <= raw.highestNr) {
    if (link < 1 || link > raw.highestNr || seen[std::size_t(link)]) {
      fault("free chain broken");
      break;
    }
    seen[std::size_t(link)] = 2;
    ++freePages;
    link = getI32(index, link * blockLen + section);
  }
  if (freePages != freeCount) fault("FreeCount differs from the chain");
  for (std::int32_t p = 1; p <= raw.highestNr; ++p)
    if (!seen[std::size_t(p)]) fault("page neither in the tree nor free");
  if (raw.keyCount != std::int32_t(raw.entries.size())) fault("KeyCount differs from the entries");
  // Equal keys are in order only if duplicates are allowed and their refs rise: ("a", 3) after
  // ("a", 3) is a fault in either case.
  for (std::size_t i = 1; i < raw.entries.size(); ++i) {
    const RawEntry& a = raw.entries[i - 1];
    const RawEntry& b = raw.entries[i];
    if (a.key > b.key || (a.key == b.key && (!dups || a.ref >= b.ref)))
      fault("entries out of order at " + std::to_string(i));
  }
  return raw;
}

}  // namespace qy::test::isam
