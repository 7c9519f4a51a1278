// Rebuilding a table: the reorganised data file, the index built anew, the
// log of refused keys, and a rebuild that refuses to run.

#include "storage/isam/isam_engine.h"
#include "storage/isam/isam_rebuild.h"
#include "storage/isam/var_records.h"
#include "tests/storage/isam/isam_test_support.h"

namespace qy::test::isam {
namespace {

using namespace Qt::StringLiterals;

// Key 1: the text; key 2: its first letter.
QByteArray buildKey(const void* record, int keyNr) {
  // The QByteArray ends at the first zero byte, so the unused rest of the text field never becomes
  // part of a key.
  const QByteArray text(static_cast<const Record*>(record)->text);
  // Two different texts can share key 2: "apple" and "avocado" both give "a". The test of refused
  // keys depends on this clash.
  return keyNr == 1 ? text : text.left(1);
}

class IsamRebuild : public IsamEngineTest {
 protected:
  QString table() const { return path(u"t"_s); }
  QByteArray file(const QString& name) const { return readAll(path(name)); }
  // A table whose records 1..count hold the texts, then deletes some.
  void fill(const std::vector<const char*>& texts, const std::vector<std::int32_t>& deleted,
            std::span<const IsamKeyDef> keys = {}) {
    // With the default empty key list the table has no keys, and the tests that use it this way
    // check the data file alone.
    ASSERT_TRUE(IsamCreateFileBlock(table(), sizeof(Record), std::int16_t(keys.size()), keys));
    IsamFileBlockPtr fb = nullptr;
    ASSERT_TRUE(IsamOpenFileBlock(fb, table(), false, false, false, false, false));
    // Only records are added here, never keys. Entries that a test finds in the index afterwards
    // therefore come from the rebuild.
    for (const char* text : texts) {
      Record r = record(text);
      std::int32_t ref = 0;
      ASSERT_TRUE(IsamAddRec(fb, ref, &r));
    }
    // Deleting waits until every text is stored. A slot freed earlier could be reused, and a
    // record's number would no longer be its position in texts.
    for (std::int32_t ref : deleted) ASSERT_TRUE(IsamDeleteRec(fb, ref));
    ASSERT_TRUE(IsamCloseFileBlock(fb));
  }
  std::vector<QByteArray> texts() {
    IsamFileBlockPtr fb = nullptr;
    EXPECT_TRUE(IsamOpenFileBlock(fb, table(), false, false, false, false, false)) << IsamErrorNr;
    std::vector<QByteArray> found;
    // Slot 0 is the file header, so records start at 1. The file length counts that slot too:
    // eight records give a length of 9, and the loop stops after 8.
    for (std::int32_t ref = 1; ref < IsamFileLen(fb); ++ref) {
      Record r;
      EXPECT_TRUE(IsamGetRec(fb, ref, &r));
      // A record in use begins with four zero bytes, while a free slot keeps a nonzero link there.
      // Free slots are listed too, so a test sees where they lie.
      found.push_back(r.head == 0 ? QByteArray(r.text) : QByteArray("(free)"));
    }
    EXPECT_TRUE(IsamCloseFileBlock(fb));
    return found;
  }
  std::vector<QByteArray> keys(int keyNr) {
    IsamFileBlockPtr fb = nullptr;
    EXPECT_TRUE(IsamOpenFileBlock(fb, table(), false, false, false, false, false));
    std::vector<QByteArray> found;
    // Clearing the key puts the position before the first entry, so the walk below starts at the
    // lowest key and yields "key:record number" in key order.
    EXPECT_TRUE(IsamClearKey(fb, keyNr));
    QByteArray k;
    std::int32_t ref = 0;
    while (IsamNextKey(fb, keyNr, ref, k)) found.push_back(k + ":" + QByteArray::number(ref));
    EXPECT_TRUE(IsamCloseFileBlock(fb));
    return found;
  }
};

TEST_F(IsamRebuild, TheRecordsInUseMoveUpInOrder) {
  fill({"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10"}, {3, 7});
  // The last argument is false for records of one slot each. The test of variable records passes
  // true for chains.
  ASSERT_TRUE(IsamRebuildFileBlock(table(), sizeof(Record), 0, {}, buildKey, false));
  EXPECT_EQ(texts(), (std::vector<QByteArray>{"r1", "r2", "r4", "r5", "r6", "r8", "r9", "r10"}));
  const QByteArray data = file(u"t.DAT"_s);
  // The header starts with the first free slot (-1 for none), the number of free slots and the
  // highest slot number. All three must describe a file without gaps.
  EXPECT_EQ(getI32(data, 0), -1);
  EXPECT_EQ(getI32(data, 4), 0);
  EXPECT_EQ(getI32(data, 8), 8);
  // Eight records and the header slot, at 24 bytes each, make 216 bytes. The file has really
  // shrunk from its eleven slots.
  EXPECT_EQ(data.size(), 9 * 24);
  EXPECT_FALSE(QFile::exists(path(u"t.IX"_s)));
  EXPECT_FALSE(QFile::exists(path(u"t.SAV"_s)));
}

TEST_F(IsamRebuild, ARecordWhoseUniqueKeyIsTakenIsLoggedAndDeleted) {
  // Neither key takes a value twice. Key 1 would accept all four texts, so only the first letter
  // can cause a refusal.
  const IsamKeyDef defs[] = {{10, 0}, {1, 0}};
  fill({"apple", "bean", "avocado", "cherry"}, {}, defs);
  // The table was left unclosed, and its index is of no use.
  QByteArray data = file(u"t.DAT"_s);
  // Byte 20 of the header is the status that marks a table as not closed. While it is 1, a normal
  // open fails with 10010, but the rebuild below has to work all the same.
  data[20] = 1;
  writeAll(path(u"t.DAT"_s), data);
  IsamFileBlockPtr fb = nullptr;
  EXPECT_FALSE(IsamOpenFileBlock(fb, table(), false, false, false, false, false));
  EXPECT_EQ(engineError(), failedWith(10010));
  // These few bytes replace the whole index, so the rebuild can take the keys only from buildKey
  // and the records.
  writeAll(path(u"t.IX"_s), "broken");

  ASSERT_TRUE(IsamRebuildFileBlock(table(), sizeof(Record), 2, defs, buildKey, false));
  // Key 1 of "avocado" was free, yet it is missing here as well. A record refused by one key
  // leaves no entry under the others.
  EXPECT_EQ(keys(1), (std::vector<QByteArray>{"apple:1", "bean:2", "cherry:4"}));
  EXPECT_EQ(keys(2), (std::vector<QByteArray>{"a:1", "b:2", "c:4"}));
  // The refused record leaves a free slot, and "cherry" keeps number 4. Records move up only past
  // slots that were free before the rebuild, not past those it frees while adding keys.
  EXPECT_EQ(texts(), (std::vector<QByteArray>{"apple", "bean", "(free)", "cherry"}));
  const Record refused = record("avocado");
  // The log holds the whole record as raw bytes, with its head still zero, so the dump shows it as
  // it was before its slot was freed.
  const QByteArray dump(reinterpret_cast<const char*>(&refused), sizeof refused);
  EXPECT_EQ(file(u"t.MSG"_s),
            "Key:<a> KeyNr: 2 Ref: 3 not added\r\n"
            "Data record deleted - Dump follows\r\n" +
                dump + "\r\n\r\n");
}

TEST_F(IsamRebuild, ASaveFileBesideTheDataFileStopsTheRebuild) {
  fill({"r1", "r2"}, {1});
  writeAll(path(u"t.SAV"_s), "left over");
  const QByteArray before = file(u"t.DAT"_s);
  // With both files present the rebuild stops with 10465 before it touches either one, as the two
  // comparisons below confirm.
  EXPECT_FALSE(IsamRebuildFileBlock(table(), sizeof(Record), 0, {}, buildKey, false));
  EXPECT_EQ(engineError(), failedWith(10465));
  EXPECT_EQ(file(u"t.DAT"_s), before);
  EXPECT_EQ(file(u"t.SAV"_s), "left over");

  // Without the data file, the save file is where the data waits.
  ASSERT_TRUE(QFile::remove(path(u"t.SAV"_s)));
  // Now only the save file exists. The rebuild reads it, drops the deleted "r1", writes a new data
  // file and removes the save file.
  ASSERT_TRUE(QFile::rename(path(u"t.DAT"_s), path(u"t.SAV"_s)));
  ASSERT_TRUE(IsamRebuildFileBlock(table(), sizeof(Record), 0, {}, buildKey, false));
  EXPECT_EQ(texts(), (std::vector<QByteArray>{"r2"}));
  EXPECT_FALSE(QFile::exists(path(u"t.SAV"_s)));
}

TEST_F(IsamRebuild, TheIndexIsRebuiltOnlyOverASoundDataHeader) {
  const IsamKeyDef defs[] = {{10, 0}};
  fill({"r1", "r2", "r3"}, {2}, defs);
  QByteArray data = file(u"t.DAT"_s);
  ASSERT_EQ(getI32(data, 0), 2);  // the free chain starts at slot 2
  // The table has a header and three slots, 96 bytes in all. Slot 2 starts at byte 48 with its
  // link, one extra byte makes the size 97, and a highest number of 4 exceeds the three slots.
  const struct {
    const char* what;
    std::function<void(QByteArray&)> damage;
    EngineError outcome;
  } cases[] = {
      {"sound", [](QByteArray&) {}, succeeded()},
      {"a free slot whose link is 0", [](QByteArray& b) { putI32(b, 2 * 24, 0); },
       failedWith(10215)},
      {"a size that is no multiple of the slots", [](QByteArray& b) { b.append('x'); },
       failedWith(10215)},
      {"more records than slots", [](QByteArray& b) { putI32(b, 8, 4); }, failedWith(10215)},
  };
  for (const auto& c : cases) {
    // Each case damages a fresh copy, so no damage carries over into the next one.
    QByteArray damaged = data;
    c.damage(damaged);
    writeAll(path(u"t.DAT"_s), damaged);
    qy::isam::rebuildIndex(table(), 1, defs, buildKey, false);
    EXPECT_EQ(engineError(), c.outcome) << c.what;
  }
}

TEST_F(IsamRebuild, VariableRecordsBecomeConsecutiveChains) {
  // A slot of 100 bytes holds data, a two-byte length at 94 and a four-byte link at 96. The
  // lengths below need 4, 2, 1 and 3 slots.
  ASSERT_TRUE(IsamCreateFileBlock(table(), 100, 0, {}));
  IsamFileBlockPtr fb = nullptr;
  ASSERT_TRUE(IsamOpenFileBlock(fb, table(), false, false, false, false, false));
  std::vector<QByteArray> records;
  std::vector<std::int32_t> refs;
  for (int length : {300, 120, 50, 200}) {
    QByteArray r(length, char('a' + records.size()));
    // Four leading zero bytes mark a slot as the head of a record in use.
    r.replace(0, 4, QByteArray(4, '\0'));
    std::int32_t ref = 0;
    ASSERT_TRUE(IsamAddVarRec(fb, ref, r.data(), std::uint16_t(r.size())));
    records.push_back(r);
    refs.push_back(ref);
  }
  ASSERT_TRUE(IsamDeleteVarRec(fb, refs[1]));
  ASSERT_TRUE(IsamCloseFileBlock(fb));
  // The last record's chain is broken: it is dropped.
  QByteArray data = file(u"t.DAT"_s);
  // A head holds at most 94 bytes, so a length of 95 cannot be right and the chain is broken at
  // its first section.
  putU16(data, refs[3] * 100 + 94, 95);
  writeAll(path(u"t.DAT"_s), data);

  ASSERT_TRUE(IsamRebuildFileBlock(table(), 100, 0, {}, buildKey, true));
  ASSERT_TRUE(IsamOpenFileBlock(fb, table(), false, false, false, false, false));
  EXPECT_EQ(IsamFreeRecs(fb), 0);
  // The 300-byte record takes four slots and the 50-byte record one. The deleted and the broken
  // record leave no free slots behind.
  EXPECT_EQ(IsamUsedRecs(fb), 4 + 1);
  std::int32_t head = 1;
  for (const QByteArray& expected : {records[0], records[2]}) {
    QByteArray back(1000, '\0');
    // On entry this is the room in the buffer, on return the length of the record.
    std::uint16_t length = 1000;
    ASSERT_TRUE(IsamGetVarRec(fb, head, back.data(), length, false));
    EXPECT_EQ(back.left(length), expected);
    // The next head follows directly after the last section of this chain. For 300 bytes that is 1
    // + (206 + 92) / 93 = 4 slots, so the second record must start at slot 5.
    head += (expected.size() <= 94 ? 1 : 1 + int((expected.size() - 94 + 92) / 93));
  }
  ASSERT_TRUE(IsamCloseFileBlock(fb));
  IsamFreeVRecBuffer();
}

}  // namespace
}  // namespace qy::test::isam
