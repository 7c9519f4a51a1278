// Records longer than a slot, kept as chains of sections.

#include "storage/isam/var_records.h"

#include <map>
#include <random>

#include "storage/isam/isam_engine.h"
#include "tests/storage/isam/isam_test_support.h"

namespace qy::test::isam {
namespace {

using namespace Qt::StringLiterals;

// In each slot, bytes 94 and 95 hold the length of the section and bytes 96 to 99 the next slot. A
// head has 94 bytes for data, a continuation 93, because its first byte is a mark.
constexpr int kSlot = 100;

class IsamVarRecords : public IsamEngineTest {
 protected:
  void SetUp() override {
    IsamEngineTest::SetUp();
    ASSERT_TRUE(IsamCreateFileBlock(path(u"v"_s), kSlot, 0, {}));
    ASSERT_TRUE(IsamOpenFileBlock(fb, path(u"v"_s), false, false, false, false, false));
  }
  void TearDown() override {
    // The pointer is still null if SetUp stopped before the table was open.
    if (fb) IsamCloseFileBlock(fb);
    IsamFreeVRecBuffer();
    IsamEngineTest::TearDown();
  }
  // A record of n bytes in use: four zero bytes, then a pattern.
  static QByteArray content(int n, int seed = 0) {
    QByteArray r(n, '\0');
    // The pattern repeats after 26 bytes, not after a section of 93 or 94, so sections that are
    // swapped or shifted by a byte show up. The seed tells records of equal length apart.
    for (int i = 4; i < n; ++i) r[i] = char('A' + (i * 7 + seed) % 26);
    return r;
  }
  // The record is taken by value because the call needs a writable buffer, and the caller's copy
  // must stay as it was for comparison.
  std::int32_t add(QByteArray r) {
    std::int32_t ref = 0;
    EXPECT_TRUE(IsamAddVarRec(fb, ref, r.data(), std::uint16_t(r.size()))) << IsamErrorNr;
    return ref;
  }
  QByteArray get(std::int32_t ref, std::uint16_t want = 65535) {
    QByteArray r(want, '\0');
    // The wanted length goes in and the length read comes back in the same variable. An error
    // becomes text, so one comparison covers both contents and failures.
    if (!IsamGetVarRec(fb, ref, r.data(), want, false))
      return "error " + QByteArray::number(IsamErrorNr);
    return r.left(want);
  }
  // This reads the file and not the open table, so a test has to flush first.
  QByteArray slot(std::int32_t nr) { return readAll(path(u"v.DAT"_s)).mid(nr * kSlot, kSlot); }
  IsamFileBlockPtr fb = nullptr;
};

TEST_F(IsamVarRecords, ARecordTakesAsManySectionsAsItNeeds) {
  // The lengths lie on both sides of each limit: 94 fills the head, 187 = 94 + 93 fills one
  // continuation, and one byte more starts another section.
  const struct {
    int length;
    std::vector<int> sections;  // bytes per section, head first
  } cases[] = {
      {94, {94}},
      {95, {94, 1}},
      {187, {94, 93}},
      {188, {94, 93, 1}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(IsamFlushFileBlock(fb));
    const std::int32_t used = IsamUsedRecs(fb);
    const std::int32_t ref = add(content(c.length));
    ASSERT_TRUE(IsamFlushFileBlock(fb));
    EXPECT_EQ(IsamUsedRecs(fb) - used, std::int32_t(c.sections.size())) << c.length;
    std::int32_t s = ref;
    for (std::size_t i = 0; i < c.sections.size(); ++i) {
      const QByteArray bytes = slot(s);
      EXPECT_EQ(getU16(bytes, 94), c.sections[i]) << c.length << " section " << i;
      if (i > 0) {
        EXPECT_EQ(bytes[0], '\1') << c.length;  // never taken for a record
      }
      // Follows the link to the next section. After the last one it must be 0, which is checked
      // behind the loop.
      s = getI32(bytes, 96);
    }
    EXPECT_EQ(s, 0) << c.length;
    EXPECT_EQ(get(ref), content(c.length)) << c.length;
  }
}

TEST_F(IsamVarRecords, PuttingAShorterRecordFreesTheOldSections) {
  const std::int32_t ref = add(content(500));
  // 500 bytes are 94 in the head and 406 in five continuations, so six slots.
  EXPECT_EQ(IsamUsedRecs(fb), 6);
  QByteArray shorter = content(50, 3);
  ASSERT_TRUE(IsamPutVarRec(fb, ref, shorter.data(), 50));
  // The record keeps its number because the head stays in place. Only the five continuations
  // become free.
  EXPECT_EQ(IsamUsedRecs(fb), 1);
  EXPECT_EQ(IsamFreeRecs(fb), 5);
  EXPECT_EQ(get(ref), shorter);
  QByteArray longer = content(300, 5);
  ASSERT_TRUE(IsamPutVarRec(fb, ref, longer.data(), 300));
  EXPECT_EQ(get(ref), longer);
  // 300 bytes need the head and three continuations for the remaining 206.
  EXPECT_EQ(IsamUsedRecs(fb), 4);
  // Slot 0 is the file header and can never be a record.
  EXPECT_FALSE(IsamPutVarRec(fb, 0, longer.data(), 300));
  EXPECT_EQ(engineError(), failedWith(10130));
  ASSERT_TRUE(IsamDeleteVarRec(fb, ref));
  EXPECT_EQ(IsamUsedRecs(fb), 0);
}

TEST_F(IsamVarRecords, AShortReadTakesOnlyTheHead) {
  const std::int32_t ref = add(content(500));
  ASSERT_TRUE(IsamFlushFileBlock(fb));
  // The rest of the chain is unreachable now.
  QByteArray file = readAll(path(u"v.DAT"_s));
  // The head now links to slot 999, far beyond the end of the file.
  putI32(file, ref * kSlot + 96, 999);
  writeAll(path(u"v.DAT"_s), file);
  // Ten bytes lie within the head, so the bad link is never followed. The full read after it has
  // to follow it and fails.
  EXPECT_EQ(get(ref, 10), content(500).left(10));
  EXPECT_EQ(get(ref), "error 10070");
}

TEST_F(IsamVarRecords, BrokenChainsAreRefusedAndFreeNothing) {
  const std::int32_t a = add(content(300));
  const std::int32_t b = add(content(300, 1));
  ASSERT_TRUE(IsamFlushFileBlock(fb));
  QByteArray file = readAll(path(u"v.DAT"_s));
  const std::int32_t aSecond = getI32(file, a * kSlot + 96);
  // A length of 94 would be valid in a head, so the check has to know which kind of section it is
  // reading.
  putU16(file, aSecond * kSlot + 94, 94);  // more than a continuation holds
  const std::int32_t bSecond = getI32(file, b * kSlot + 96);
  // Without a check, a walk along this chain would never end.
  putI32(file, bSecond * kSlot + 96, bSecond);  // a section that links to itself
  writeAll(path(u"v.DAT"_s), file);
  const std::int32_t used = IsamUsedRecs(fb);
  for (const std::int32_t ref : {a, b}) {
    EXPECT_EQ(get(ref), "error 10415") << ref;
    EXPECT_FALSE(IsamDeleteVarRec(fb, ref));
    EXPECT_EQ(engineError(), failedWith(10415));
    // The first section of each chain is sound, yet it is not freed either. A delete that fails
    // partway must not leave half a record.
    EXPECT_EQ(IsamUsedRecs(fb), used);
  }
}

TEST_F(IsamVarRecords, ARandomRunAgreesWithAModelAndARawScan) {
  // The fixed seed makes each run the same, so a failure can be repeated.
  std::mt19937 random(99);
  std::map<std::int32_t, QByteArray> model;
  // The number of slots for n bytes, rounded up: 187 gives 1 + 185 / 93 = 2, and 188 gives 1 + 186
  // / 93 = 3.
  auto sections = [](int n) { return n <= 94 ? 1 : 1 + (n - 94 + 92) / 93; };
  for (int op = 0; op < 1500; ++op) {
    // Out of ten choices, five add, three replace and two delete, so the table grows while freed
    // slots keep being reused. An empty model always adds.
    const int choice = int(random() % 10);
    const int length = 1 + int(random() % 5000);
    if (model.empty() || choice < 5) {
      // At least four bytes, so that the zero bytes that mark a head are all part of the record.
      const QByteArray r = content(std::max(length, 4), op);
      model[add(r)] = r;
    } else {
      auto it = model.begin();
      std::advance(it, random() % model.size());
      if (choice < 8) {
        QByteArray r = content(std::max(length, 4), op);
        ASSERT_TRUE(IsamPutVarRec(fb, it->first, r.data(), std::uint16_t(r.size())));
        // Replacing a record does not change its number, so the model keeps its key.
        it->second = r;
      } else {
        ASSERT_TRUE(IsamDeleteVarRec(fb, it->first));
        model.erase(it);
      }
    }
  }
  std::int32_t slots = 0;
  for (const auto& [ref, r] : model) {
    slots += sections(int(r.size()));
    ASSERT_EQ(get(ref), r) << ref;
  }
  EXPECT_EQ(IsamUsedRecs(fb), slots);

  // A scan of the raw file: heads are the slots whose first four bytes are 0.
  ASSERT_TRUE(IsamFlushFileBlock(fb));
  const QByteArray file = readAll(path(u"v.DAT"_s));
  std::map<std::int32_t, QByteArray> scanned;
  const std::int32_t highest = getI32(file, 8);
  for (std::int32_t s = 1; s <= highest; ++s) {
    // Continuations start with a 1 and free slots with a nonzero link, so both are passed over.
    if (getI32(file, s * kSlot) != 0) continue;
    QByteArray r;
    // The flag is 1 for the first section only. From the second on, the copy starts at byte 1 to
    // leave out the mark.
    for (std::int32_t at = s, head = 1; at != 0; head = 0) {
      const QByteArray sec = file.mid(at * kSlot, kSlot);
      r += sec.mid(head ? 0 : 1, getU16(sec, 94));
      at = getI32(sec, 96);
    }
    scanned[s] = r;
  }
  // Comparing whole maps also finds heads that should be gone, such as a deleted record whose slot
  // still looks in use.
  EXPECT_EQ(scanned, model);
}

}  // namespace
}  // namespace qy::test::isam
