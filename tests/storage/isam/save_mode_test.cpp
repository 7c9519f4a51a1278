// Save mode: every change is journaled and written through, and a change
// that fails or a process that dies inside one is rolled back.

#include "platform/hook.h"
#include "storage/isam/isam_engine.h"
#include "storage/isam/isam_file.h"
#include "storage/isam/journal.h"
#include "tests/storage/isam/isam_test_support.h"

namespace qy::test::isam {
namespace {

using namespace Qt::StringLiterals;

// Fails the n-th write to the index file from now on.
struct FailIndexWrite : qy::isam::WriteFaults {
  explicit FailIndexWrite(int n) : remaining(n) {}
  bool failWrite(const IsamFile& f, std::int64_t, std::int64_t) override {
    // The name is tested first, so writes to other files do not count. After the n-th write the
    // counter goes below zero and later writes succeed, which lets the rollback write the index
    // again.
    return f.name().endsWith(u".IX"_s) && --remaining == 0;
  }
  int remaining;
};

// Ends the process where the journal would be emptied.
struct DieAtJournalReset : qy::isam::WriteFaults {
  bool failWrite(const IsamFile& f, std::int64_t pos, std::int64_t count) override {
    // Cutting the journal back to one byte arrives here as a write of no bytes at position 1. By
    // then the change is in the table's files, and _exit ends the process without running
    // destructors that could tidy up.
    if (f.name().endsWith(u".DIA"_s) && pos == 1 && count == 0) ::_exit(0);
    return false;
  }
};

class IsamSaveMode : public IsamEngineTest {
 protected:
  QString table() const { return path(u"t"_s); }
  IsamFileBlockPtr open(bool save, bool readOnly = false) {
    IsamFileBlockPtr fb = nullptr;
    EXPECT_TRUE(IsamOpenFileBlock(fb, table(), readOnly, false, save, false, false)) << IsamErrorNr;
    return fb;
  }
  static QByteArray key(int n, const char* tail = "") {
    return QByteArray::number(n).rightJustified(4, '0') + tail;
  }
  // Two leaves under a root: the left one full, the right one with room,
  // so that one more entry on the left changes all three pages.
  void buildTwoLeaves() {
    const IsamKeyDef keys[] = {{6, 0}};
    ASSERT_TRUE(IsamCreateFileBlock(table(), 21, 1, keys));
    IsamFileBlockPtr fb = open(false);
    // A page holds 62 entries, so the 63rd key splits it: 31 entries on the left, one in the root
    // and 31 on the right.
    for (int i = 1; i <= 63; ++i) ASSERT_TRUE(IsamAddKey(fb, 1, i, key(i)));
    // The keys "0000a" to "0030a" all sort below the root's entry and bring the left leaf from 31
    // to its full 62 entries.
    for (int i = 1; i <= 31; ++i) ASSERT_TRUE(IsamAddKey(fb, 1, 100 + i, key(i - 1, "a")));
    ASSERT_TRUE(IsamCloseFileBlock(fb));
    // The tests compare against this state, read from the closed file.
    before = readRawKey(readAll(path(u"t.IX"_s)), shape, 1);
    ASSERT_TRUE(before.faults.empty());
    ASSERT_EQ(before.highestNr, 3);
  }
  RawKey now() const { return readRawKey(readAll(path(u"t.IX"_s)), shape, 1); }
  const std::vector<KeyShape> shape{{6, 62, false}};
  RawKey before;
};

TEST_F(IsamSaveMode, AChangeEmptiesTheJournalWhenItIsDone) {
  const IsamKeyDef keys[] = {{4, 0}};
  ASSERT_TRUE(IsamCreateFileBlock(table(), 24, 1, keys));
  IsamFileBlockPtr fb = open(true);
  Record r = record("a");
  std::int32_t ref = 0;
  ASSERT_TRUE(IsamAddRec(fb, ref, &r));
  ASSERT_TRUE(IsamAddKey(fb, 1, ref, "a"));
  // An empty journal keeps one byte, so a size of 1 means that nothing is left to roll back.
  EXPECT_EQ(readAll(path(u"t.DIA"_s)).size(), 1);
  // Written through at once, and never marked as not closed.
  EXPECT_EQ(readAll(path(u"t.DAT"_s))[20], '\0');
  EXPECT_EQ(getI32(readAll(path(u"t.DAT"_s)), 8), 1);
  EXPECT_EQ(getI32(readAll(path(u"t.IX"_s)), 22), 1);
  ASSERT_TRUE(IsamDeleteRec(fb, ref));
  // Read while the table is still open: the count of free slots has reached the file without a
  // flush or a close.
  EXPECT_EQ(getI32(readAll(path(u"t.DAT"_s)), 4), 1);
  EXPECT_TRUE(IsamCloseFileBlock(fb));
}

TEST_F(IsamSaveMode, AFailedChangeIsRolledBack) {
  buildTwoLeaves();
  IsamFileBlockPtr fb = open(true);
  FailIndexWrite third(3);
  {
    // The scope ends with the block, so the fault is gone before the same key is tried again
    // below.
    qy::Hook<qy::isam::WriteFaults>::Scope faults(&third);
    EXPECT_FALSE(IsamAddKey(fb, 1, 999, "0030b"));
  }
  EXPECT_EQ(engineError(), failedWith(10003));
  const RawKey after = now();
  EXPECT_TRUE(after.faults.empty());
  EXPECT_EQ(after.entries, before.entries);
  EXPECT_EQ(after.keyCount, before.keyCount);
  // The count held by the open table must go back as well, not just the one in the file.
  EXPECT_EQ(IsamUsedKeys(fb, 1), before.keyCount);
  EXPECT_EQ(readAll(path(u"t.DIA"_s)).size(), 1);
  // The table goes on as before.
  ASSERT_TRUE(IsamAddKey(fb, 1, 999, "0030b"));
  EXPECT_TRUE(IsamCloseFileBlock(fb));
  EXPECT_EQ(now().entries.size(), before.entries.size() + 1);
}

TEST_F(IsamSaveMode, AJournalLeftByADeadProcessIsRolledBackAtTheNextOpen) {
  buildTwoLeaves();
  // The change runs in a child process because the fault ends the process. The exit status tells
  // the outcomes apart: 0 for death at the reset, 1 for a failed open, 2 if the journal was never
  // emptied.
  const int status = inChild(
      [&] {
        IsamFileBlockPtr fb = nullptr;
        if (!IsamOpenFileBlock(fb, table(), false, false, true, false, false)) return 1;
        DieAtJournalReset die;
        qy::Hook<qy::isam::WriteFaults>::install(&die);
        IsamAddKey(fb, 1, 999, "0030b");
        return 2;
      },
      false);
  ASSERT_EQ(status, 0);
  const QByteArray journal = readAll(path(u"t.DIA"_s));
  EXPECT_EQ(getU16(journal, 1), 62);  // the journal starts at offset 1 with the full leaf
  // The new entry is already in the index file, 95 instead of 94. Only the journal still shows
  // that the change was not completed.
  EXPECT_EQ(now().keyCount, before.keyCount + 1);

  // Opening in save mode does the rollback by itself, so the file is compared before anything else
  // is done with the table.
  IsamFileBlockPtr fb = open(true);
  EXPECT_EQ(now().entries, before.entries);
  EXPECT_EQ(now().keyCount, before.keyCount);
  EXPECT_EQ(readAll(path(u"t.DIA"_s)).size(), 1);
  EXPECT_TRUE(IsamCloseFileBlock(fb));
}

TEST_F(IsamSaveMode, AJournalThatCannotBeReadStopsTheRollback) {
  buildTwoLeaves();
  // Builds the saved image of a page with one item: the item count, the key number, the page bytes
  // up to 6 + 15, then the page number and a last number. An item takes 15 bytes for a key of
  // length 6.
  auto pageRecord = [](std::uint16_t keyNr, std::int32_t page) {
    QByteArray r;
    putU16(r, 0, 1);  // one item
    putU16(r, 2, keyNr);
    r.resize(6 + 15, '\0');
    putI32(r, 6 + 15, page);
    putI32(r, 6 + 15 + 4, 0);
    return r;
  };
  // Each journal breaks one limit of this table: 1 to 62 items on a page, one key, three pages,
  // and a record of full length. The leading zero byte is the one that an empty journal also has.
  const struct {
    const char* what;
    QByteArray journal;
  } cases[] = {
      {"tag 0", QByteArray(3, '\0')},
      {"tag 63", QByteArray("\0\x3f\0", 3)},
      {"a key the table does not have", QByteArray(1, '\0') + pageRecord(2, 1)},
      {"a page beyond HighestNr", QByteArray(1, '\0') + pageRecord(1, 4)},
      {"a record cut short", QByteArray(1, '\0') + pageRecord(1, 1).left(10)},
  };
  for (const auto& c : cases) {
    writeAll(path(u"t.DIA"_s), c.journal);
    IsamFileBlockPtr fb = nullptr;
    EXPECT_FALSE(IsamOpenFileBlock(fb, table(), false, false, true, false, false)) << c.what;
    EXPECT_EQ(engineError(), failedWith(10180)) << c.what;
    // A rollback that stops must not have changed the index.
    EXPECT_EQ(now().entries, before.entries) << c.what;
  }
}

TEST_F(IsamSaveMode, AReadOnlyTableRefusesARollback) {
  buildTwoLeaves();
  // Opened without save mode, so the rollback is called directly and the refusal comes from the
  // read-only flag.
  IsamFileBlockPtr fb = open(false, true);
  EXPECT_FALSE(qy::isam::rollbackJournal(*fb));
  EXPECT_EQ(engineError(), failedWith(10430));
  EXPECT_TRUE(IsamCloseFileBlock(fb));
}

}  // namespace
}  // namespace qy::test::isam
