// Index files damaged by hand end every operation with an error, never
// with a crash or a loop.

#include <functional>

#include "storage/isam/btree.h"
#include "storage/isam/page_cache.h"
#include "tests/storage/isam/isam_test_support.h"

namespace qy::test::isam {
namespace {

using namespace Qt::StringLiterals;
using namespace qy::isam;

// Spoils single fields of an index file at known byte offsets, opens the result as a new table and
// checks how the operations end. The first test damages a sound index of 30 keys and walks it; the
// second builds an empty key with a broken free chain and tries to add to it. The one key shape, 4
// characters and 4 items a page, gives the slot length that turns page numbers into offsets.
class IsamDamagedIndex : public IsamTest {
 protected:
  static QByteArray key(int n) { return QByteArray::number(n).rightJustified(4, '0'); }
  // A sound index of 30 entries in pages of 4 items.
  QByteArray soundIndex() {
    {
      KeyTable table(path(u"sound.IX"_s), shape);
      for (int i = 1; i <= 30; ++i) EXPECT_TRUE(addKey(table.fb, 1, i, key(i)));
      // Pages may still sit in buffers, so they are flushed, and the table goes out of scope,
      // before the file is read back.
      EXPECT_TRUE(flushPages(table.fb, true));
    }
    return readAll(path(u"sound.IX"_s));
  }
  // Walks the whole key; the error number that ended the walk.
  static std::int32_t walk(IsamFileBlock& fb) {
    clearKey(fb, 1);
    QByteArray k;
    std::int32_t ref = 0;
    // A sound walk takes about 30 steps; the cap keeps one that goes round in circles from hanging
    // the test.
    for (int steps = 0; steps < 1000 && nextKey(fb, 1, ref, k); ++steps) {
    }
    return IsamErrorNr;
  }
  const std::vector<KeyShape> shape{{4, 4, false}};
  const qsizetype slot = slotLenOf(shape[0]);
};

TEST_F(IsamDamagedIndex, BrokenPagesFailWith10070) {
  const QByteArray sound = soundIndex();
  const RawKey raw = readRawKey(sound, shape, 1);
  ASSERT_TRUE(raw.faults.empty());
  // Page n starts n slots into the file. In a page the item count lies at 0, the leftmost child at
  // 2 and the first item at 6, with its child at +4 and its key length at +8.
  const qsizetype root = raw.rootPage * slot;
  const struct {
    const char* what;
    std::function<void(QByteArray&)> damage;
  } cases[] = {
      {"truncated in the root", [&](QByteArray& b) { b.truncate(root + 10); }},
      {"root without items", [&](QByteArray& b) { putU16(b, root, 0); }},
      {"root with too many items", [&](QByteArray& b) { putU16(b, root, 5); }},
      {"key longer than KeyLen", [&](QByteArray& b) { putU8(b, root + 6 + 8, 5); }},
      {"child beyond HighestNr",
       [&](QByteArray& b) { putI32(b, root + 6 + 4, raw.highestNr + 1); }},
      {"root beyond HighestNr", [&](QByteArray& b) { putI32(b, 16, raw.highestNr + 1); }},
      {"a page that is its own child", [&](QByteArray& b) { putI32(b, root + 2, raw.rootPage); }},
      {"pages beyond 32-bit offsets",
       [&](QByteArray& b) {
         // Root 2999999 stays below the new HighestNr, so comparing the two numbers does not stop
         // it; the page simply is not in the file.
         putI32(b, 8, 3000000);
         putI32(b, 16, 2999999);
       }},
  };
  for (const auto& c : cases) {
    QByteArray damaged = sound;
    c.damage(damaged);
    KeyTable table(path(u"t.IX"_s), shape, 8, damaged);
    EXPECT_EQ(walk(table.fb), 10070) << c.what;
    // Changes end too, one way or the other.
    clearError();
    // Whether these calls meet the damage depends on the path to their key, so only their return
    // matters, not their result.
    addKey(table.fb, 1, 99, key(15) + "x");
    deleteKey(table.fb, 1, 7, key(7));
    std::int32_t ref = 0;
    findKey(table.fb, 1, ref, key(29));
  }
}

TEST_F(IsamDamagedIndex, ADamagedFreeChainHandsOutNoPage) {
  const struct {
    const char* what;
    std::int32_t freeCount;
    std::int32_t link1;
    std::int32_t link2;
    std::int32_t highestNr;
  } cases[] = {
      {"a chain word of 0", 1, 0, -1, 1},
      {"a loop", 2, 2, 1, 2},
      {"fewer pages than FreeCount", 3, -1, -1, 2},
      {"a link beyond HighestNr", 2, 9, -1, 2},
  };
  for (const auto& c : cases) {
    QByteArray index = indexHeaderBlock(shape);
    putI32(index, 0, 1);  // FirstFree
    putI32(index, 4, c.freeCount);
    putI32(index, 8, c.highestNr);
    // Slot 0 holds the header, slots 1 and 2 the free pages. The first four bytes of a free page
    // name the next one, and -1 ends the chain.
    index.resize(3 * slot, '\0');
    putI32(index, slot, c.link1);
    putI32(index, 2 * slot, c.link2);
    KeyTable table(path(u"t.IX"_s), shape, 8, index);
    clearError();
    // A copy, not a reference: the checks below would otherwise compare the descriptor with
    // itself.
    const IsamIndexDescr before = table.fb.descr(1);
    EXPECT_FALSE(addKey(table.fb, 1, 1, key(1))) << c.what;
    EXPECT_EQ(engineError(), failedWith(10170)) << c.what;
    const IsamIndexDescr& after = table.fb.descr(1);
    EXPECT_EQ(after.FirstFree, before.FirstFree);
    EXPECT_EQ(after.FreeCount, before.FreeCount);
    EXPECT_EQ(after.HighestNr, before.HighestNr);
    EXPECT_EQ(after.RootPage, 0);
    EXPECT_EQ(after.KeyCount, 0);
  }
}

}  // namespace
}  // namespace qy::test::isam
