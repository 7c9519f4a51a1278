// Tables that are damaged, or that an operation leaves half-changed, are
// refused instead of trusted.

#include <fcntl.h>
#include <unistd.h>

#include <limits>

#include "storage/isam/isam_engine.h"
#include "tests/storage/isam/isam_test_support.h"

namespace qy::test::isam {
namespace {

using namespace Qt::StringLiterals;

// Puts hand-made files in place of the table t and checks at which point the engine turns them
// down. A header that contradicts its file fails in the open; a broken free chain passes the open
// and fails the first add. A key insertion that breaks off midway leaves the status byte of the
// data file set, so the close reports an error and the next open is refused.
class IsamDamagedTable : public IsamEngineTest {
 protected:
  QString table() const { return path(u"t"_s); }
  bool open(IsamFileBlockPtr& fb) {
    return IsamOpenFileBlock(fb, table(), false, false, false, false, false);
  }
  static QByteArray dataFile(std::int32_t firstFree, std::int32_t freeCount, std::int32_t highestNr,
                             std::int32_t slotLen, std::int32_t keys) {
    QByteArray h;
    putI32(h, 0, firstFree);
    putI32(h, 4, freeCount);
    putI32(h, 8, highestNr);
    putI32(h, 12, slotLen);
    putI32(h, 16, keys);
    // Slot 0 holds the header, so HighestNr 3 with 21-byte slots gives 4 * 21 = 84 bytes. The
    // minimum of 21 keeps the header whole for slot length 0, and the zero fill leaves the status
    // byte at 20 clear.
    h.resize(std::max<qsizetype>(21, (qsizetype(highestNr) + 1) * std::max(slotLen, 1)), '\0');
    return h;
  }
  // bytes with the header field at offset changed to v afterwards.
  static QByteArray changed(QByteArray bytes, qsizetype at, std::int32_t v) {
    // The length stays as it was, which is the point: 84 bytes made for 3 records can then claim
    // 16777219.
    putI32(bytes, at, v);
    return bytes;
  }
};

TEST_F(IsamDamagedTable, BadDataFilesFailToOpen) {
  const struct {
    const char* what;
    QByteArray bytes;
    std::int32_t error;
  } cases[] = {
      {"shorter than the header", QByteArray(10, '\0'), 10070},
      {"slot length 0", dataFile(-1, 0, 0, 0, 0), 10010},
      {"slot length 20", dataFile(-1, 0, 0, 20, 0), 10010},
      {"111 keys", dataFile(-1, 0, 0, 21, 111), 10060},
      {"keys without an index file", dataFile(-1, 0, 0, 21, 1), 10010},
      // A header that does not fit its file: the next record would go far
      // behind the end of the file, a count from it would overflow.
      {"a highest number past the end", changed(dataFile(-1, 0, 3, 21, 0), 8, 3 + (1 << 24)), 10010},
      {"the last record cut short", dataFile(-1, 0, 3, 21, 0).left(21 * 3 + 5), 10010},
      {"a negative highest number", changed(dataFile(-1, 0, 0, 21, 0), 8, -1), 10010},
      {"more free slots than records", dataFile(1, 3, 2, 21, 0), 10010},
      {"a negative free count", dataFile(1, std::numeric_limits<std::int32_t>::min(), 2, 21, 0), 10010},
  };
  for (const auto& c : cases) {
    // Only the data file is written, so the case with one key finds no t.IX beside it.
    writeAll(path(u"t.DAT"_s), c.bytes);
    IsamFileBlockPtr fb = nullptr;
    EXPECT_FALSE(open(fb)) << c.what;
    EXPECT_EQ(engineError(), failedWith(c.error)) << c.what;
  }
}

TEST_F(IsamDamagedTable, BrokenChainsFailTheirOperation) {
  IsamFileBlockPtr fb = nullptr;
  char rec[21] = {};
  const struct {
    const char* what;
    std::int32_t firstFree;
    std::int32_t freeCount;
    std::int32_t link1;
    std::int32_t link2;
  } chains[] = {
      {"a chain word of 0", 1, 1, 0, 0},
      {"a loop", 1, 2, 2, 1},
      {"a first free slot beyond HighestNr", 3, 1, -1, -1},
  };
  for (const auto& c : chains) {
    QByteArray file = dataFile(c.firstFree, c.freeCount, 2, 21, 0);
    // Records 1 and 2 start at 21 and 42, and a free record keeps the number of the next free one
    // in its first four bytes.
    putI32(file, 21, c.link1);
    putI32(file, 42, c.link2);
    writeAll(path(u"t.DAT"_s), file);
    ASSERT_TRUE(open(fb)) << c.what;
    std::int32_t ref = 0;
    EXPECT_FALSE(IsamAddRec(fb, ref, rec)) << c.what;
    EXPECT_EQ(engineError(), failedWith(10170)) << c.what;
    // The refused add must leave the counts alone: FreeCount as in the header, and a length of
    // HighestNr 2 plus the header slot.
    EXPECT_EQ(IsamFreeRecs(fb), c.freeCount) << c.what;
    EXPECT_EQ(IsamFileLen(fb), 3) << c.what;
    ASSERT_TRUE(IsamCloseFileBlock(fb));
  }
}

// A key of pages of 4 items: a full root over five full leaves, and one
// page on the free chain.
QByteArray fullTree() {
  // Every key n carries the reference n / 100. The leaves hold 0100 to 0400, 0600 to 0900 and so
  // on up to 2400, and the root holds 0500, 1000, 1500 and 2000 between them.
  const KeyShape shape{4, 4, false};
  QByteArray index = indexHeaderBlock({shape});
  putI32(index, 0, 7);   // FirstFree
  putI32(index, 4, 1);   // FreeCount
  putI32(index, 8, 7);   // HighestNr
  putI32(index, 16, 1);  // RootPage
  // The key count: 4 in the root and 5 * 4 in the leaves.
  putI32(index, 22, 24);
  const qsizetype slot = slotLenOf(shape);
  auto key = [](int n) { return QByteArray::number(n).rightJustified(4, '0').toStdString(); };
  auto put = [&](std::int32_t page, const QByteArray& bytes) {
    // Pages have to be put in ascending order, since resizing for a lower page would cut off the
    // higher ones.
    index.resize((page + 1) * slot, '\0');
    index.replace(page * slot, bytes.size(), bytes);
  };
  put(1, pageBytes(4, 2,
                   {{key(500), 5, 3}, {key(1000), 10, 4}, {key(1500), 15, 5}, {key(2000), 20, 6}}));
  for (int leaf = 0; leaf < 5; ++leaf) {
    std::vector<RawItem> items;
    for (int i = 1; i <= 4; ++i) items.push_back({key(leaf * 500 + i * 100), leaf * 5 + i, 0});
    put(2 + leaf, pageBytes(4, 0, items));
  }
  // Empty bytes only lengthen the file to take in page 7; the -1 then ends the free chain there.
  put(7, QByteArray());
  putI32(index, 7 * slot, -1);
  return index;
}

TEST_F(IsamDamagedTable, AChangeThatFailsHalfWayLeavesTheTableToBeRebuilt) {
  ASSERT_TRUE(IsamCreateFileBlock(table(), 21, 1, std::vector<IsamKeyDef>{{4, 0}}));
  writeAll(path(u"t.IX"_s), fullTree());
  IsamFileBlockPtr fb = nullptr;
  ASSERT_TRUE(open(fb));
  // The leaf splits into the free page; the root's split then needs a new
  // block, which cannot be written.
  const int readWrite = ::dup(fb->IndF.Handle_);
  const int readOnly = ::open(QFile::encodeName(path(u"t.IX"_s)).constData(), O_RDONLY);
  // The engine goes on using the same handle number, but it now stands for a read-only open, so
  // writes to the index fail while reads still work.
  ASSERT_GE(::dup2(readOnly, fb->IndF.Handle_), 0);
  // 0150 belongs between 0100 and 0200 in the full leaf on page 2. The split takes page 7, the
  // only free one, and passes a key up to the full root.
  EXPECT_FALSE(IsamAddKey(fb, 1, 30, "0150"));
  EXPECT_EQ(engineError(), failedWith(9904));
  // With writing possible again, the errors that follow come from the half-made change and not
  // from the handle.
  ASSERT_GE(::dup2(readWrite, fb->IndF.Handle_), 0);
  ::close(readOnly);
  ::close(readWrite);

  // The flush succeeds, yet it must not clear the status byte as it does after a completed change.
  EXPECT_TRUE(IsamFlushFileBlock(fb));
  EXPECT_EQ(readAll(path(u"t.DAT"_s))[20], '\1');
  EXPECT_FALSE(IsamCloseFileBlock(fb));
  EXPECT_EQ(engineError(), failedWith(10160));
  EXPECT_EQ(readAll(path(u"t.DAT"_s))[20], '\1');
  EXPECT_FALSE(open(fb));
  EXPECT_EQ(engineError(), failedWith(10010));
}

}  // namespace
}  // namespace qy::test::isam
