// The engine as its callers see it: start and stop, tables created and
// opened byte-exact, records and their counts, and the mark of a table that
// was not closed properly.

#include <fcntl.h>
#include <unistd.h>

#include "storage/isam/isam_engine.h"
#include "tests/storage/isam/isam_test_support.h"

namespace qy::test::isam {
namespace {

using namespace Qt::StringLiterals;

// Runs the engine through its public calls and compares the results with the bytes on disk. One
// test takes the engine from stopped to started and back; the others create a table, open it,
// change records and keys, and close it. The status byte at offset 20 of the data file ties them
// together: a change sets it, a flush or close clears it, and a table found with it set does not
// open.
constexpr IsamKeyDef kKey10{10, 0};

// A plain test without the engine fixture, because the first calls need an engine that is not
// running. A start returns the number of buffers, or 0 when it is refused.
TEST(IsamEngine, StartsOnceWithAtLeastEightBuffers) {
  EXPECT_EQ(IsamUsedRecs(nullptr), 0);
  EXPECT_EQ(engineError(), failedWith(10455));
  EXPECT_FALSE(IsamCreateFileBlock(u"t"_s, 21, 0, {}));
  EXPECT_EQ(engineError(), failedWith(10455));
  EXPECT_FALSE(IsamExitEngine());
  EXPECT_EQ(engineError(), failedWith(10455));
  // One buffer below the minimum; the start with 8 further down is the smallest that works.
  EXPECT_EQ(IsamInitEngine(0, 7), 0);
  EXPECT_EQ(engineError(), failedWith(10451));
  EXPECT_EQ(IsamInitEngine(1, 160), 0);
  EXPECT_EQ(engineError(), failedWith(10310));
  EXPECT_EQ(IsamInitEngine(0, 160), 160);
  // The refused second start leaves the first one in force, as the successful stop below shows.
  EXPECT_EQ(IsamInitEngine(0, 160), 0);
  EXPECT_EQ(engineError(), failedWith(10450));
  EXPECT_FALSE(IsamNetQuery());
  EXPECT_TRUE(IsamExitEngine());
  EXPECT_EQ(IsamInitEngine(2, 8), 8);
  EXPECT_TRUE(IsamExitEngine());
}

class IsamTables : public IsamEngineTest {
 protected:
  QString table(const QString& name = u"t"_s) const { return path(name); }
  QByteArray file(const QString& name) const { return readAll(path(name)); }
  // The data header as the tests expect it.
  static QByteArray dataHeader(std::int32_t firstFree, std::int32_t freeCount,
                               std::int32_t highestNr, std::int32_t slotLen, std::int32_t keys,
                               std::uint8_t status) {
    // Five 32-bit fields and the status byte make 21 bytes, which is also the shortest record
    // length the engine accepts.
    QByteArray h;
    putI32(h, 0, firstFree);
    putI32(h, 4, freeCount);
    putI32(h, 8, highestNr);
    putI32(h, 12, slotLen);
    putI32(h, 16, keys);
    putU8(h, 20, status);
    return h;
  }
  IsamFileBlockPtr open(bool readOnly = false) {
    IsamFileBlockPtr fb = nullptr;
    // ASSERT_TRUE cannot be used in a function that returns a value, so after a failed open the
    // test goes on with whatever fb holds.
    EXPECT_TRUE(IsamOpenFileBlock(fb, table(), readOnly, false, false, false, false))
        << IsamErrorNr;
    return fb;
  }
  // Reads the file anew at each call, so it shows what has reached the disk and not what the
  // engine holds in memory.
  std::uint8_t dataStatus() const { return std::uint8_t(file(u"t.DAT"_s)[20]); }
};

TEST_F(IsamTables, CreateWritesTheHeadersByteForByte) {
  EXPECT_FALSE(IsamCreateFileBlock(table(), 20, 0, {}));
  EXPECT_EQ(engineError(), failedWith(10020));
  EXPECT_FALSE(QFile::exists(path(u"t.DAT"_s)));

  ASSERT_TRUE(IsamCreateFileBlock(table(), 21, 0, {}));
  EXPECT_EQ(file(u"t.DAT"_s), dataHeader(-1, 0, 0, 21, 0, 0));
  EXPECT_FALSE(QFile::exists(path(u"t.IX"_s)));

  // Existing files of the name are replaced.
  writeAll(path(u"t.DIA"_s), "x");
  const IsamKeyDef keys[] = {{10, 1}};
  ASSERT_TRUE(IsamCreateFileBlock(table(), 30, 1, keys));
  QByteArray data = dataHeader(-1, 0, 0, 30, 1, 0);
  // The header takes up slot 0, so with 30-byte records it is padded from 21 to 30 bytes.
  data.resize(30, '\0');
  EXPECT_EQ(file(u"t.DAT"_s), data);
  QByteArray index = indexHeaderBlock({{10, 62, true}});
  // 62 items of 10 + 9 bytes and 6 bytes in front: 62 * 19 + 6 = 1184.
  EXPECT_EQ(index.size(), 1184);
  EXPECT_EQ(file(u"t.IX"_s), index);
  EXPECT_FALSE(QFile::exists(path(u"t.DIA"_s)));

  const struct {
    std::int16_t count;
    std::uint8_t keyLen;
    std::int32_t error;
  } refused[] = {{111, 10, 10050}, {1, 0, 10055}, {1, 51, 10055}};
  for (const auto& c : refused) {
    // All 111 definitions of the first case are valid by themselves, so only their number can be
    // the reason for the refusal.
    std::vector<IsamKeyDef> defs(std::size_t(std::max<int>(c.count, 1)), {c.keyLen, 0});
    EXPECT_FALSE(IsamCreateFileBlock(table(u"u"_s), 30, c.count, defs));
    EXPECT_EQ(engineError(), failedWith(c.error));
    // The definitions have to be checked before a file is made, or a refused table would leave
    // files behind.
    EXPECT_FALSE(QFile::exists(path(u"u.DAT"_s)));
    EXPECT_FALSE(QFile::exists(path(u"u.IX"_s)));
  }
  // A created table is left closed.
  IsamFileBlockPtr fb = open();
  EXPECT_TRUE(IsamCloseFileBlock(fb));
}

TEST_F(IsamTables, RecordsReuseTheFreeChain) {
  ASSERT_TRUE(IsamCreateFileBlock(table(), sizeof(Record), 0, {}));
  IsamFileBlockPtr fb = open();
  for (const char* text : {"one", "two", "three"}) {
    Record r = record(text);
    std::int32_t ref = 0;
    ASSERT_TRUE(IsamAddRec(fb, ref, &r));
  }
  ASSERT_TRUE(IsamDeleteRec(fb, 2));
  EXPECT_EQ(IsamUsedRecs(fb), 2);
  EXPECT_EQ(IsamFreeRecs(fb), 1);
  // The length counts the header slot too, and a deleted record keeps its place: 3 + 1.
  EXPECT_EQ(IsamFileLen(fb), 4);
  // Record 2 is the only free one, so its first four bytes hold the end mark of the chain.
  EXPECT_EQ(getI32(file(u"t.DAT"_s), 2 * 24), -1);
  Record r = record("four");
  std::int32_t ref = 0;
  ASSERT_TRUE(IsamAddRec(fb, ref, &r));
  // The add takes the freed slot instead of lengthening the file.
  EXPECT_EQ(ref, 2);
  Record back;
  ASSERT_TRUE(IsamGetRec(fb, 2, &back));
  EXPECT_STREQ(back.text, "four");
  r = record("FOUR");
  ASSERT_TRUE(IsamPutRec(fb, 2, &r));
  std::int32_t head = -1;
  ASSERT_TRUE(IsamGetRecHead(fb, 2, head));
  // A record in use starts with 0 here, where the deleted one had the chain word -1.
  EXPECT_EQ(head, 0);
  ASSERT_TRUE(IsamGetRecLockedHead(fb, 2, &back));
  EXPECT_STREQ(back.text, "FOUR");

  const struct {
    const char* what;
    std::function<bool()> op;
    std::int32_t error;
  } refused[] = {
      {"delete 0", [&] { return IsamDeleteRec(fb, 0); }, 10135},
      {"delete beyond", [&] { return IsamDeleteRec(fb, 4); }, 10135},
      {"put 0", [&] { return IsamPutRec(fb, 0, &r); }, 10130},
      {"get beyond", [&] { return IsamGetRec(fb, 9, &back); }, 10070},
      {"key 1 of none", [&] { return IsamAddKey(fb, 1, 1, "a"); }, 10164},
  };
  // Three records exist at this point, so 4 is the first number beyond the end. Each refusal has
  // to set its own error number.
  for (const auto& c : refused) {
    EXPECT_FALSE(c.op()) << c.what;
    EXPECT_EQ(engineError(), failedWith(c.error)) << c.what;
  }
  EXPECT_TRUE(IsamCloseFileBlock(fb));

  IsamFileBlockPtr ro = open(true);
  std::int32_t added = 0;
  EXPECT_FALSE(IsamAddRec(ro, added, &r));
  EXPECT_EQ(engineError(), failedWith(10065));
  EXPECT_FALSE(IsamDeleteRec(ro, 1));
  EXPECT_EQ(engineError(), failedWith(10065));
  // Record 1 is still counted: the refused delete changed nothing.
  EXPECT_EQ(IsamUsedRecs(ro), 3);
  EXPECT_TRUE(IsamCloseFileBlock(ro));
}

TEST_F(IsamTables, KeysOfATableFollowItsRecords) {
  const IsamKeyDef keys[] = {kKey10, {4, 1}};
  ASSERT_TRUE(IsamCreateFileBlock(table(), sizeof(Record), 2, keys));
  IsamFileBlockPtr fb = open();
  for (int i = 1; i <= 100; ++i) {
    Record r = record(QByteArray::number(i).constData());
    std::int32_t ref = 0;
    ASSERT_TRUE(IsamAddRec(fb, ref, &r));
    // Key 1 runs against the record order: record 1 gets 999 and record 100 gets 900. All have
    // three digits, so text order is number order. Key 2 is the same for all records, which its
    // definition {4, 1} allows.
    ASSERT_TRUE(IsamAddKey(fb, 1, ref, QByteArray::number(1000 - i)));
    ASSERT_TRUE(IsamAddKey(fb, 2, ref, "same"));
  }
  EXPECT_EQ(IsamUsedKeys(fb, 1), 100);
  EXPECT_EQ(IsamUsedKeys(fb, 2), 100);
  // The block is the sum of the slot lengths of both keys; the second has 4 + 9 = 13 bytes an
  // item, which gives 1184 + 812 = 1996.
  EXPECT_EQ(IsamKeyRecordSize(fb), 1184 + 62 * 13 + 6);
  EXPECT_EQ(IsamDatRecordSize(fb), 24);
  EXPECT_TRUE(IsamCloseFileBlock(fb));

  fb = open();
  std::int32_t ref = 0;
  QByteArray key;
  ASSERT_TRUE(IsamClearKey(fb, 1));
  // After a clear, the next key is the first in key order: the smallest text, which belongs to the
  // record added last.
  ASSERT_TRUE(IsamNextKey(fb, 1, ref, key));
  EXPECT_EQ(key, "900");
  EXPECT_EQ(ref, 100);
  ASSERT_TRUE(IsamFindKey(fb, 2, ref, "same"));
  // Among 100 equal keys the search ends at the one with the lowest reference.
  EXPECT_EQ(ref, 1);
  EXPECT_FALSE(IsamFindKey(fb, 3, ref, "same"));
  EXPECT_EQ(engineError(), failedWith(10164));
  EXPECT_TRUE(IsamCloseFileBlock(fb));
}

TEST_F(IsamTables, ATableNotClosedMustBeRebuilt) {
  ASSERT_TRUE(IsamCreateFileBlock(table(), sizeof(Record), 1, std::span(&kKey10, 1)));
  IsamFileBlockPtr fb = open();
  EXPECT_EQ(dataStatus(), 0);
  Record r = record("a");
  std::int32_t ref = 0;
  ASSERT_TRUE(IsamAddRec(fb, ref, &r));
  EXPECT_EQ(dataStatus(), 1);
  ASSERT_TRUE(IsamFlushFileBlock(fb));
  EXPECT_EQ(dataStatus(), 0);
  ASSERT_TRUE(IsamAddKey(fb, 1, ref, "a"));
  EXPECT_EQ(dataStatus(), 1);
  // The close sets fb to null, so a copy is needed to try the old pointer afterwards.
  IsamFileBlockPtr stale = fb;
  ASSERT_TRUE(IsamCloseFileBlock(fb));
  EXPECT_EQ(dataStatus(), 0);
  EXPECT_EQ(fb, nullptr);
  EXPECT_FALSE(IsamCloseFileBlock(stale));
  EXPECT_EQ(engineError(), failedWith(10080));
  // 0 is also a valid count; only the error number tells that the call was refused.
  EXPECT_EQ(IsamUsedRecs(stale), 0);
  EXPECT_EQ(engineError(), failedWith(10445));

  // A process that ends normally has its tables closed; one that does not
  // leaves them marked.
  auto changeIn = [&](bool normalEnd) {
    return inChild(
        [&] {
          IsamFileBlockPtr child = nullptr;
          if (!IsamOpenFileBlock(child, table(), false, false, false, false, false)) return 1;
          Record c = record("child");
          std::int32_t childRef = 0;
          return IsamAddRec(child, childRef, &c) ? 0 : 2;
        },
        normalEnd);
  };
  ASSERT_EQ(changeIn(true), 0);
  EXPECT_EQ(dataStatus(), 0);
  fb = open();
  // The record added above and the one from the child that ended normally.
  EXPECT_EQ(IsamUsedRecs(fb), 2);
  ASSERT_TRUE(IsamCloseFileBlock(fb));

  ASSERT_EQ(changeIn(false), 0);
  EXPECT_EQ(dataStatus(), 1);
  EXPECT_FALSE(IsamOpenFileBlock(fb, table(), false, false, false, false, false));
  EXPECT_EQ(engineError(), failedWith(10010));
}

TEST_F(IsamTables, StoppingClosesEveryTableAndKeepsTheFirstError) {
  ASSERT_TRUE(IsamCreateFileBlock(table(u"a"_s), 21, 0, {}));
  ASSERT_TRUE(IsamCreateFileBlock(table(u"b"_s), 21, 0, {}));
  IsamFileBlockPtr a = nullptr;
  IsamFileBlockPtr b = nullptr;
  ASSERT_TRUE(IsamOpenFileBlock(a, table(u"a"_s), false, false, false, false, false));
  ASSERT_TRUE(IsamOpenFileBlock(b, table(u"b"_s), false, false, false, false, false));
  char rec[21] = {};
  std::int32_t ref = 0;
  // Gives b a change, so that its status byte is set and the stop has something to clear.
  ASSERT_TRUE(IsamAddRec(b, ref, rec));
  // a's data file can no longer be written.
  const int readOnly = ::open(QFile::encodeName(path(u"a.DAT"_s)).constData(), O_RDONLY);
  // Keeps a's handle number but puts a read-only open behind it, so closing a fails.
  ASSERT_GE(::dup2(readOnly, a->DatF.Handle_), 0);
  ::close(readOnly);
  EXPECT_FALSE(IsamExitEngine());
  EXPECT_EQ(engineError(), failedWith(10160));
  // b was closed although a, opened before it, failed.
  EXPECT_EQ(readAll(path(u"b.DAT"_s))[20], '\0');
  // A stop of an engine that is not running fails, so this success shows that the failed stop left
  // it running.
  EXPECT_TRUE(IsamExitEngine());
}

}  // namespace
}  // namespace qy::test::isam
