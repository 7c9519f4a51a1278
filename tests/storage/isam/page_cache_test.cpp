// The shared page cache: replacement by least recent use, buffers without a
// page first, and writes of only the used part of a page, only when a
// buffer is reused or the table flushed.

#include "storage/isam/page_cache.h"

#include "storage/isam/btree.h"
#include "tests/storage/isam/isam_test_support.h"

namespace qy::test::isam {
namespace {

using namespace Qt::StringLiterals;
using namespace qy::isam;

class IsamPageCache : public IsamTest {
 protected:
  static QByteArray key(int n) { return QByteArray::number(n).rightJustified(4, '0'); }
  // The page numbers in the buffers, least recently used first (0: none).
  static std::vector<std::int32_t> buffered() {
    std::vector<std::int32_t> pages;
    for (const CachedPage& p : cachedPages()) pages.push_back(p.owner ? p.pageNr : 0);
    return pages;
  }
};

TEST_F(IsamPageCache, AWalkThroughThreeLevelsReusesTheLeastRecentlyUsedBuffer) {
  const std::vector<KeyShape> shape{{4, 4, false}};
  KeyTable table(path(u"t.IX"_s), shape, 8);
  IsamFileBlock& fb = table.fb;
  for (int i = 1; i <= 60; ++i) ASSERT_TRUE(addKey(fb, 1, i, key(i)));
  ASSERT_TRUE(flushPages(fb, true));
  EXPECT_EQ(buffered(), std::vector<std::int32_t>(8, 0));
  const RawKey raw = readRawKey(readAll(path(u"t.IX"_s)), shape, 1);
  ASSERT_GE(raw.highestNr, 12);

  // A walk over more pages than there are buffers still finds every entry.
  clearKey(fb, 1);
  QByteArray k;
  std::int32_t ref = 0;
  int walked = 0;
  while (nextKey(fb, 1, ref, k)) ASSERT_EQ(k, key(++walked));
  EXPECT_EQ(walked, 60);

  ASSERT_TRUE(flushPages(fb, true));
  for (std::int32_t p = 1; p <= 8; ++p) ASSERT_TRUE(fetchPage(fb, 1, p));
  EXPECT_EQ(buffered(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  ASSERT_TRUE(fetchPage(fb, 1, 1));  // used again: now the most recent
  ASSERT_TRUE(fetchPage(fb, 1, 9));  // replaces the least recently used
  EXPECT_EQ(buffered(), (std::vector<std::int32_t>{3, 4, 5, 6, 7, 8, 1, 9}));
}

TEST_F(IsamPageCache, AFreedPagesBufferIsReusedFirst) {
  const std::vector<KeyShape> shape{{4, 4, false}};
  KeyTable table(path(u"t.IX"_s), shape, 8);
  IsamFileBlock& fb = table.fb;
  for (int i = 1; i <= 60; ++i) ASSERT_TRUE(addKey(fb, 1, i, key(i)));
  ASSERT_TRUE(flushPages(fb, true));
  for (std::int32_t p = 1; p <= 8; ++p) ASSERT_TRUE(fetchPage(fb, 1, p));
  ASSERT_TRUE(freePage(fb, 1, 5));
  EXPECT_EQ(buffered(), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 6, 7, 8}));
  ASSERT_TRUE(fetchPage(fb, 1, 9));
  EXPECT_EQ(buffered(), (std::vector<std::int32_t>{1, 2, 3, 4, 6, 7, 8, 9}));
}

TEST_F(IsamPageCache, ChangesReachTheFileOnlyWhenFlushedAndOnlyTheUsedPartOfASlot) {
  const std::vector<KeyShape> shape{{4, 62, false}};
  KeyTable table(path(u"t.IX"_s), shape, 8);
  IsamFileBlock& fb = table.fb;
  for (int i = 1; i <= 10; ++i) ASSERT_TRUE(addKey(fb, 1, i * 2, key(i * 2)));
  ASSERT_TRUE(flushPages(fb, false));
  // Behind the used part of page 1, the slot holds bytes nobody wrote.
  QByteArray before = readAll(path(u"t.IX"_s));
  const qsizetype slot = slotLenOf(shape[0]);
  const qsizetype used = 6 + 10 * 13;
  before.replace(slot + used, slot - used, QByteArray(slot - used, '\xEE'));
  writeAll(path(u"t.IX"_s), before);

  for (int i = 1; i <= 5; ++i) ASSERT_TRUE(addKey(fb, 1, i * 2 + 1, key(i * 2 + 1)));
  ASSERT_TRUE(deleteKey(fb, 1, 4, key(4)));
  EXPECT_EQ(readAll(path(u"t.IX"_s)), before);

  ASSERT_TRUE(flushPages(fb, false));
  const QByteArray after = readAll(path(u"t.IX"_s));
  const qsizetype nowUsed = 6 + 14 * 13;
  EXPECT_EQ(getU16(after, slot), 14);
  EXPECT_EQ(getI32(after, 22), 14);  // KeyCount
  EXPECT_EQ(after.mid(slot + nowUsed), before.mid(slot + nowUsed));
  EXPECT_EQ(after.mid(slot + nowUsed, 4), "\xEE\xEE\xEE\xEE");
}

}  // namespace
}  // namespace qy::test::isam
