// The byte layout of legacy tables: file names, key headers and pages.

#include "storage/isam/isam_names.h"
#include "storage/isam/page_cache.h"
#include "storage/isam/table_headers.h"
#include "tests/storage/isam/isam_test_support.h"

namespace qy::test::isam {
namespace {

using namespace Qt::StringLiterals;

using qy::isam::tableFileNames;

// Fixes the byte layout and naming rules that existing tables depend on, with every offset written
// out as a number. It goes from the file names through the key header, from which the key length
// is worked out, and the place of each key's section in the index, down to the items of a page,
// which are packed and spread again.
TEST(IsamNames, ExtensionsReplaceTheLastDotUnlessAFolderFollowsIt) {
  // Up to three names are separated by semicolons: data, index and save file. The dialog file
  // follows the first. In data.v2/log the dot belongs to the folder and stays.
  const struct {
    const char* name;
    const char* data;
    const char* index;
    const char* dialog;
  } cases[] = {
      {"log", "log.DAT", "log.IX", "log.DIA"},
      {"log.old", "log.DAT", "log.IX", "log.DIA"},
      {"data.v2/log", "data.v2/log.DAT", "data.v2/log.IX", "data.v2/log.DIA"},
      {"a;b", "a.DAT", "b.IX", "a.DIA"},
      {"a;b;c", "a.DAT", "b.IX", "a.DIA"},
  };
  for (const auto& c : cases) {
    const auto names = tableFileNames(QString::fromLatin1(c.name));
    EXPECT_EQ(names.data, QString::fromLatin1(c.data)) << c.name;
    EXPECT_EQ(names.index, QString::fromLatin1(c.index)) << c.name;
    EXPECT_EQ(names.dialog, QString::fromLatin1(c.dialog)) << c.name;
  }
  EXPECT_EQ(tableFileNames(u"a;b;save/c"_s).save, u"save/c.SAV"_s);
  // Without a third part the save file takes its name and folder from the first.
  EXPECT_EQ(tableFileNames(u"dir/a;b"_s).save, u"dir/a.SAV"_s);
}

// A key header written field by field.
QByteArray keyHeader(std::int32_t slotLen, std::uint16_t pageItems) {
  QByteArray h(28, '\0');
  putI32(h, 0, -1);
  putI32(h, 12, slotLen);
  putI32(h, 16, 0);
  putU16(h, 26, pageItems);
  return h;
}

// Key length = (slot length - 6) / items - 9, so 1184 with 62 items gives 1178 / 62 - 9 = 10. An
// item count of 0 stands for 62. 1185 does not divide evenly. 1184 does not divide by 63 either,
// yet the item count is what gets reported.
TEST(IsamKeyHeader, TheKeyLengthFollowsFromSlotLengthAndItemsPerPage) {
  const struct {
    std::int32_t slotLen;
    std::uint16_t pageItems;
    EngineError outcome;
    int keyLen;
    int items;
  } cases[] = {
      {1184, 0, succeeded(), 10, 62},
      {1184, 62, succeeded(), 10, 62},
      {4 * (3 + 9) + 6, 4, succeeded(), 3, 4},
      {62 * 59 + 6, 62, succeeded(), 50, 62},
      {1185, 62, failedWith(10120), 0, 0},
      {62 * 9 + 6, 62, failedWith(10121), 0, 0},   // key length 0
      {62 * 60 + 6, 62, failedWith(10121), 0, 0},  // key length 51
      {1184, 63, failedWith(10122), 0, 0},
      {1 * (10 + 9) + 6, 1, failedWith(10122), 0, 0},  // a page of one item cannot split
  };
  for (const auto& c : cases) {
    qy::isam::clearError();
    const QByteArray bytes = keyHeader(c.slotLen, c.pageItems);
    qy::isam::KeyHeader h;
    // Laying the raw bytes over the struct also checks that its fields sit at the offsets of the
    // file.
    std::memcpy(&h, bytes.constData(), sizeof h);
    IsamIndexDescr d;
    qy::isam::loadKeyHeader(d, h);
    EXPECT_EQ(engineError(), c.outcome) << c.slotLen << " " << c.pageItems;
    if (c.outcome.success) {
      EXPECT_EQ(d.KeyLen, c.keyLen);
      EXPECT_EQ(d.PageItems, c.items);
    }
  }
}

using IsamIndexFile = IsamTest;

TEST_F(IsamIndexFile, KeySectionsLieAtTheRunningSumOfTheSlotLengths) {
  const std::vector<KeyShape> keys{{10, 62, false}, {3, 62, true}, {50, 4, false}};
  KeyTable table(path(u"t.IX"_s), keys);
  IsamFileBlock& fb = table.fb;
  EXPECT_EQ(fb.descr(1).SectionOffset, 0);
  EXPECT_EQ(fb.descr(2).SectionOffset, 1184);
  // 1184 + 750 = 1934; the third key adds 4 * 59 + 6 = 242, so a block is 2176 bytes long.
  EXPECT_EQ(fb.descr(3).SectionOffset, 1184 + 62 * 12 + 6);
  EXPECT_EQ(fb.BlockLen, 1184 + 750 + 4 * 59 + 6);
  EXPECT_EQ(fb.descr(2).KeyLen, 3);
  EXPECT_TRUE(fb.descr(2).AllowDups);
  EXPECT_EQ(fb.descr(3).PageItems, 4);
  EXPECT_EQ(fb.MaxPages, 0);
}

TEST(IsamPageLayout, ItemsLieAtAStrideOfKeyLengthPlusNine) {
  IsamIndexDescr d;
  d.KeyLen = 3;
  d.PageItems = 62;
  // The largest child page used below is 9, so all references stay in range when the page is
  // spread again.
  d.HighestNr = 9;
  IsamPage page;
  page.ItemCount = 2;
  page.LeftmostRef = 7;
  page.item(1) = {11, 8, 2, {'a', 'b'}};
  page.item(2) = {12, 9, 3, {'x', 'y', 'z'}};
  const std::vector<char> image = qy::isam::packPage(page, d);
  const QByteArray b(image.data(), qsizetype(image.size()));
  // Only the two items in use are packed, 30 bytes, not the 750 of a full slot.
  ASSERT_EQ(b.size(), 6 + 2 * 12);
  EXPECT_EQ(getU16(b, 0), 2);
  EXPECT_EQ(getI32(b, 2), 7);
  EXPECT_EQ(getI32(b, 6), 11);
  EXPECT_EQ(getI32(b, 10), 8);
  // The literal is split because \x02ab would be read as one hex number, and its length is given
  // because it ends in a zero byte, the padding of the short key.
  EXPECT_EQ(b.mid(14, 4), QByteArray("\x02"
                                     "ab\0",
                                     4));
  EXPECT_EQ(getI32(b, 18), 12);
  EXPECT_EQ(getI32(b, 22), 9);
  EXPECT_EQ(b.mid(26, 4), QByteArray("\x03xyz"));
  IsamPage back;
  ASSERT_TRUE(qy::isam::spreadPage(b.constData(), d, back));
  EXPECT_EQ(back.item(2).DataRef, 12);
  EXPECT_EQ(back.item(2).KeyLength, 3);
}

}  // namespace
}  // namespace qy::test::isam
