// The operations on one key's B-tree, on index files of hand-made headers.

#include "storage/isam/btree.h"

#include "storage/isam/page_cache.h"
#include "tests/storage/isam/isam_test_support.h"

namespace qy::test::isam {
namespace {

using namespace Qt::StringLiterals;
using namespace qy::isam;

// Drives the add, delete, search, walk and position calls of a single key's B-tree and compares
// their results, error numbers and page counts with expected ones. A test first creates its table,
// which also records the key shape, and then works through the table's file block. Several tests
// finish by flushing the pages and taking the index file apart independently of the engine, using
// that recorded shape. The stepping tests share a small tree of four entries and turn each call
// into a comparable answer holding either an entry or an error number.
class IsamTree : public IsamTest {
 protected:
  // A table of one key.
  std::unique_ptr<KeyTable> table(KeyShape key, int buffers = 160) {
    shape = {key};
    return std::make_unique<KeyTable>(path(u"t.IX"_s), shape, buffers);
  }
  // Needs a prior call of table(), which sets the shape used here. The flush comes first because
  // the reader sees only the file, not changes still held in the page buffers.
  RawKey onDisk(IsamFileBlock& fb) {
    EXPECT_TRUE(flushPages(fb, false));
    return readRawKey(readAll(path(u"t.IX"_s)), shape, 1);
  }
  // Zero padding makes byte order equal number order: 9 gives "0009", which sorts before "0010",
  // while a bare "9" would sort after "10".
  static QByteArray key(int n) { return QByteArray::number(n).rightJustified(4, '0'); }
  std::vector<KeyShape> shape;
};

TEST_F(IsamTree, TheFirstAddMakesPageOneTheRootAndTheSixtyThirdSplitsIt) {
  auto t = table({4, 62, false});
  IsamFileBlock& fb = t->fb;
  ASSERT_TRUE(addKey(fb, 1, 1, key(1)));
  EXPECT_EQ(fb.descr(1).RootPage, 1);
  EXPECT_EQ(fb.descr(1).HighestNr, 1);
  EXPECT_EQ(fb.descr(1).KeyCount, 1);
  for (int i = 2; i <= 62; ++i) ASSERT_TRUE(addKey(fb, 1, i, key(i)));
  EXPECT_EQ(fb.descr(1).HighestNr, 1);
  // Page one is full with 62 items, so this add splits it: 31 items stay in page 1, 31 go to page
  // 2 and the middle one moves up into the new root, page 3.
  ASSERT_TRUE(addKey(fb, 1, 63, key(63)));
  EXPECT_EQ(fb.descr(1).HighestNr, 3);
  EXPECT_EQ(fb.descr(1).RootPage, 3);
  const RawKey raw = onDisk(fb);
  // The streamed front() is evaluated only when the expectation fails, so an empty fault list is
  // never accessed.
  EXPECT_TRUE(raw.faults.empty()) << raw.faults.front();
  EXPECT_EQ(raw.entries.size(), 63u);
  const QByteArray index = readAll(path(u"t.IX"_s));
  // Page n starts at n times this length, as the header takes up the first slot. Each page begins
  // with its item count in two bytes.
  const qsizetype blockLen = slotLenOf(shape[0]);
  EXPECT_EQ(getU16(index, 3 * blockLen), 1);  // the new root holds the middle item
  EXPECT_EQ(getI32(index, 3 * blockLen + 2), 1);
  EXPECT_EQ(getU16(index, 1 * blockLen), 31);
  EXPECT_EQ(getU16(index, 2 * blockLen), 31);
  EXPECT_EQ(getI32(index, 22), 63);  // KeyCount in the header
}

TEST_F(IsamTree, DuplicatesAreOrderedByRecordNumber) {
  auto t = table({4, 62, true});
  IsamFileBlock& fb = t->fb;
  // Record 7 goes in before 5, so the order found later comes from the tree and not from the order
  // of adding.
  ASSERT_TRUE(addKey(fb, 1, 7, "s"));
  ASSERT_TRUE(addKey(fb, 1, 5, "s"));
  // Even with duplicates allowed, the pair of string and record number must be unique.
  EXPECT_FALSE(addKey(fb, 1, 7, "s"));
  EXPECT_EQ(engineError(), failedWith(10230));
  clearError();
  std::int32_t ref = 0;
  ASSERT_TRUE(findKey(fb, 1, ref, "s"));
  EXPECT_EQ(ref, 5);
  EXPECT_TRUE(keyExists(fb, 1, 7, "s"));
  EXPECT_FALSE(keyExists(fb, 1, 6, "s"));
  // Record number 0 matches the string with any record, although no entry s/0 was added.
  EXPECT_TRUE(keyExists(fb, 1, 0, "s"));
  const RawKey raw = onDisk(fb);
  EXPECT_EQ(raw.entries, (std::vector<RawEntry>{{"s", 5}, {"s", 7}}));
}

TEST_F(IsamTree, AKeyWithoutDuplicatesRefusesASecondEqualString) {
  auto t = table({4, 62, false});
  IsamFileBlock& fb = t->fb;
  ASSERT_TRUE(addKey(fb, 1, 7, "s"));
  EXPECT_FALSE(addKey(fb, 1, 5, "s"));
  EXPECT_EQ(engineError(), failedWith(10230));
  clearError();
  // Seven characters exceed the key length of 4; the string is refused, not cut.
  EXPECT_FALSE(addKey(fb, 1, 8, "toolong"));
  EXPECT_EQ(engineError(), failedWith(10125));
  clearError();
  std::int32_t ref = 0;
  ASSERT_TRUE(findKey(fb, 1, ref, "s"));
  EXPECT_EQ(ref, 7);
  EXPECT_FALSE(findKey(fb, 1, ref, "t"));
  EXPECT_EQ(engineError(), failedWith(10200));
  clearError();
  EXPECT_FALSE(deleteKey(fb, 1, 7, "t"));
  EXPECT_EQ(engineError(), failedWith(10220));
  EXPECT_EQ(fb.descr(1).KeyCount, 1);
}

// Entries b/1, d/2, d/3, f/4 in a key with duplicates.
class IsamTreeSteps : public IsamTree {
 protected:
  void SetUp() override {
    t = table({3, 62, true});
    for (const auto& [k, r] :
         std::vector<std::pair<QByteArray, int>>{{"d", 3}, {"b", 1}, {"f", 4}, {"d", 2}})
      ASSERT_TRUE(addKey(t->fb, 1, r, k));
  }
  // An operation's answer: its entry or its error number.
  struct Answer {
    QByteArray key;
    std::int32_t ref;
    std::int32_t error;
    bool operator==(const Answer&) const = default;
  };
  // The key and record number are copies that the operation overwrites with its result. On failure
  // both are replaced by empty values, so a comparison depends on the error number alone.
  template <class Op>
  Answer answer(Op op, QByteArray key, std::int32_t ref = 0) {
    clearError();
    if (!op(key, ref)) return {{}, 0, IsamErrorNr};
    return {key, ref, 0};
  }
  std::unique_ptr<KeyTable> t;
};

TEST_F(IsamTreeSteps, SearchesFindTheNeighboursOfAMissingEntry) {
  IsamFileBlock& fb = t->fb;
  auto search = [&](QByteArray& k, std::int32_t& r) { return searchKey(fb, 1, r, k); };
  // The direction decides what a missing entry yields. For d/4, 1 gives the next higher f/4, -1
  // the next lower d/3, and 0 accepts only an exact match and fails with 10270.
  auto findRef = [&](int dir) {
    return [&fb, dir](QByteArray& k, std::int32_t& r) { return findKeyAndRef(fb, 1, r, k, dir); };
  };
  auto searchRef = [&](QByteArray& k, std::int32_t& r) { return searchKeyAndRef(fb, 1, r, k); };
  auto nextDiff = [&](QByteArray& k, std::int32_t& r) { return nextDiffKey(fb, 1, r, k); };
  auto prevDiff = [&](QByteArray& k, std::int32_t& r) { return prevDiffKey(fb, 1, r, k); };
  EXPECT_EQ(answer(search, "c"), (Answer{"d", 2, 0}));
  EXPECT_EQ(answer(search, "d"), (Answer{"d", 2, 0}));
  EXPECT_EQ(answer(search, "g"), (Answer{{}, 0, 10210}));
  EXPECT_EQ(answer(findRef(1), "d", 3), (Answer{"d", 3, 0}));
  EXPECT_EQ(answer(findRef(1), "d", 4), (Answer{"f", 4, 0}));
  EXPECT_EQ(answer(findRef(-1), "d", 4), (Answer{"d", 3, 0}));
  EXPECT_EQ(answer(findRef(-1), "a", 1), (Answer{{}, 0, 10260}));
  EXPECT_EQ(answer(findRef(0), "d", 4), (Answer{{}, 0, 10270}));
  EXPECT_EQ(answer(searchRef, "e", 1), (Answer{"f", 4, 0}));
  // Beyond the last entry this search falls back to that entry, where searchKey fails with 10210.
  EXPECT_EQ(answer(searchRef, "g", 1), (Answer{"f", 4, 0}));
  EXPECT_EQ(answer(nextDiff, "d"), (Answer{"f", 4, 0}));
  EXPECT_EQ(answer(nextDiff, "f"), (Answer{{}, 0, 10240}));
  EXPECT_EQ(answer(nextDiff, "\xff\xff\xff"), (Answer{{}, 0, 10240}));
  EXPECT_EQ(answer(prevDiff, "d"), (Answer{"b", 1, 0}));
  EXPECT_EQ(answer(prevDiff, "z"), (Answer{"f", 4, 0}));
  EXPECT_EQ(answer(prevDiff, "b"), (Answer{{}, 0, 10245}));
}

TEST_F(IsamTreeSteps, NextAndPreviousWalkTheKeyAndStartAgainAtItsEnds) {
  IsamFileBlock& fb = t->fb;
  auto next = [&](QByteArray& k, std::int32_t& r) { return nextKey(fb, 1, r, k); };
  auto prev = [&](QByteArray& k, std::int32_t& r) { return prevKey(fb, 1, r, k); };
  clearKey(fb, 1);
  EXPECT_EQ(answer(next, ""), (Answer{"b", 1, 0}));
  EXPECT_EQ(answer(next, ""), (Answer{"d", 2, 0}));
  EXPECT_EQ(answer(next, ""), (Answer{"d", 3, 0}));
  EXPECT_EQ(answer(next, ""), (Answer{"f", 4, 0}));
  // Running off the end is reported once; the following call starts again at the first entry.
  EXPECT_EQ(answer(next, ""), (Answer{{}, 0, 10250}));
  EXPECT_EQ(answer(next, ""), (Answer{"b", 1, 0}));
  clearKey(fb, 1);
  EXPECT_EQ(answer(prev, ""), (Answer{"f", 4, 0}));
  EXPECT_EQ(answer(prev, ""), (Answer{"d", 3, 0}));
  // A change of the tree loses the position: it is found again from the
  // caller's entry.
  ASSERT_TRUE(addKey(fb, 1, 9, "c"));
  EXPECT_EQ(answer(prev, "d", 3), (Answer{"d", 2, 0}));
  EXPECT_EQ(answer(prev, "d", 2), (Answer{"c", 9, 0}));
  ASSERT_TRUE(deleteKey(fb, 1, 2, "d"));
  // The entry passed in no longer exists, yet the walk goes on from where it would stand.
  EXPECT_EQ(answer(next, "d", 2), (Answer{"d", 3, 0}));
  ASSERT_TRUE(deleteKey(fb, 1, 1, "b"));
  EXPECT_EQ(answer(prev, "b", 1), (Answer{{}, 0, 10260}));
}

TEST_F(IsamTree, ApproximatePositionsOfARootLeaf) {
  auto t = table({4, 62, false});
  IsamFileBlock& fb = t->fb;
  std::uint16_t pos = 0;
  EXPECT_FALSE(getApprRelPos(fb, 1, pos, 100, "a", 0));
  EXPECT_EQ(engineError(), failedWith(10285));
  for (int i = 1; i <= 10; ++i) ASSERT_TRUE(addKey(fb, 1, i, key(i)));
  // The expected positions match i * scale / (entries + 1), rounded: 5 * 100 / 11 = 45.45 gives
  // 45, and 10 * 100 / 11 = 90.9 gives 91.
  const struct {
    QByteArray key;
    std::uint16_t scale;
    EngineError outcome;
    std::uint16_t pos;
  } cases[] = {
      {key(5), 100, succeeded(), 45},
      {key(10), 100, succeeded(), 91},
      {"0000", 100, succeeded(), 0},
      {key(5), 0, failedWith(10425), 0},
  };
  for (const auto& c : cases) {
    clearError();
    pos = 0;
    getApprRelPos(fb, 1, pos, c.scale, c.key, 0);
    EXPECT_EQ(engineError(), c.outcome) << c.key.constData();
    EXPECT_EQ(pos, c.pos) << c.key.constData();
  }
  QByteArray found;
  // Starting at -1 shows that the 0 expected below was really written by the call.
  std::int32_t ref = -1;
  clearError();
  EXPECT_FALSE(getApprKeyAndRef(fb, 1, 101, 100, found, ref));
  EXPECT_EQ(engineError(), failedWith(10420));
  clearError();
  ASSERT_TRUE(getApprKeyAndRef(fb, 1, 0, 100, found, ref));
  EXPECT_EQ(ref, 0);  // before the first entry
  ASSERT_TRUE(getApprKeyAndRef(fb, 1, 50, 100, found, ref));
  EXPECT_EQ(found, key(5));
  ASSERT_TRUE(getApprKeyAndRef(fb, 1, 100, 100, found, ref));
  EXPECT_EQ(found, key(10));
}

TEST_F(IsamTree, EmptyingAKeyReusesItsPagesFromOne) {
  auto t = table({4, 4, false});
  IsamFileBlock& fb = t->fb;
  for (int i = 1; i <= 40; ++i) ASSERT_TRUE(addKey(fb, 1, i, key(i)));
  // With at most 4 items to a page, 40 entries need at least ten pages. The count must stay the
  // same after emptying and adding again, which shows that the file did not grow.
  const std::int32_t pages = fb.MaxPages;
  ASSERT_TRUE(deleteAllKeys(fb, 1));
  EXPECT_EQ(fb.descr(1).KeyCount, 0);
  EXPECT_EQ(fb.descr(1).RootPage, 0);
  ASSERT_TRUE(addKey(fb, 1, 1, key(1)));
  EXPECT_EQ(fb.descr(1).RootPage, 1);
  EXPECT_EQ(fb.MaxPages, pages);
  const RawKey raw = onDisk(fb);
  EXPECT_EQ(raw.entries, (std::vector<RawEntry>{{"0001", 1}}));
}

}  // namespace
}  // namespace qy::test::isam
