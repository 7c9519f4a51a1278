// One file of a table read and written at positions, with the engine's
// error numbers and the first system failure of an operation.

#include "storage/isam/isam_file.h"

#include "storage/isam/isam_layout.h"
#include "tests/storage/isam/isam_test_support.h"

namespace qy::test::isam {
namespace {

using namespace Qt::StringLiterals;

// The error numbers are shared by the whole program, so the constructor, which runs anew for each
// test, clears what an earlier test left behind.
class IsamFileAccess : public IsamTest {
 protected:
  IsamFileAccess() { qy::isam::clearError(); }
  // Only names a file in the test's folder; open or create must follow before it can be read or
  // written.
  IsamFile file(const QString& name) {
    IsamFile f;
    f.assignName(path(name));
    return f;
  }
};

// A missing file gives 9903 and class 1, a missing folder 9900 and class 2; create reports the
// missing folder with the same 9900.
TEST_F(IsamFileAccess, AMissingFileOrFolderIsToldApart) {
  IsamFile missing = file(u"none.DAT"_s);
  EXPECT_FALSE(missing.open(false));
  EXPECT_EQ(engineError(), failedWith(9903));
  EXPECT_EQ(IsamOSOperation, 0x6C00);
  EXPECT_EQ(IsamOSError, 2);
  EXPECT_EQ(IsamErrorClass(), 1);

  // Without this the next failure would count as a second one and IsamOSError would stay at 2
  // instead of becoming 3.
  qy::isam::clearError();
  IsamFile noFolder = file(u"nofolder/t.DAT"_s);
  EXPECT_FALSE(noFolder.open(false));
  EXPECT_EQ(engineError(), failedWith(9900));
  EXPECT_EQ(IsamOSError, 3);
  EXPECT_EQ(IsamErrorClass(), 2);
  qy::isam::clearError();
  EXPECT_FALSE(noFolder.create());
  EXPECT_EQ(engineError(), failedWith(9900));
}

// IsamErrorNr moves on to the newest failure, 9904, while IsamOSOperation and IsamOSError still
// describe the failed open. The system failure of the read shows only in the IsamLast pair.
TEST_F(IsamFileAccess, ASecondFailureKeepsTheFirstAsTheOperationsSystemError) {
  IsamFile missing = file(u"none.DAT"_s);
  EXPECT_FALSE(missing.open(false));
  char buffer[4];
  EXPECT_FALSE(missing.read(0, 4, buffer));  // no handle
  EXPECT_EQ(engineError(), failedWith(9904));
  EXPECT_EQ(IsamOSOperation, 0x6C00);
  EXPECT_EQ(IsamOSError, 2);
  EXPECT_EQ(IsamLastOSOperation, 0x3F00);
  EXPECT_EQ(IsamLastOSError, 6);
}

TEST_F(IsamFileAccess, ReadsAndWritesAtPositions) {
  IsamFile f = file(u"t.DAT"_s);
  ASSERT_TRUE(f.create());
  EXPECT_TRUE(f.writeZeros(0, 1500));
  EXPECT_EQ(f.size(), 1500);
  EXPECT_TRUE(f.write(1498, 4, "abcd"));
  EXPECT_EQ(f.size(), 1502);
  char buffer[100];
  // The read starts at 1502 - 40 = 1462, where 40 of the 100 bytes exist; a short read is a
  // failure, not a smaller result.
  EXPECT_FALSE(f.read(f.size() - 40, 100, buffer));
  EXPECT_EQ(engineError(), failedWith(10070));
  qy::isam::clearError();
  EXPECT_TRUE(f.write(10, 0, nullptr));  // a write of nothing ends the file there
  EXPECT_EQ(f.size(), 10);
  EXPECT_TRUE(f.flush());
  EXPECT_TRUE(f.close());
  EXPECT_EQ(readAll(path(u"t.DAT"_s)), QByteArray(10, '\0'));
}

TEST_F(IsamFileAccess, NothingReachesTheLockBytes) {
  IsamFile f = file(u"t.DAT"_s);
  ASSERT_TRUE(f.create());
  char buffer[16] = {};
  const std::int64_t lockBytes = qy::isam::kFirstLockByte;
  // The range starts 8 bytes below the first lock byte and reaches 8 bytes into the lock area, so
  // checking the start alone would let it through.
  EXPECT_FALSE(f.write(lockBytes - 8, 16, buffer));
  EXPECT_EQ(engineError(), failedWith(10075));
  qy::isam::clearError();
  EXPECT_FALSE(f.read(lockBytes - 8, 16, buffer));
  EXPECT_EQ(engineError(), failedWith(10070));
  qy::isam::clearError();
  // 4096 * 1024 * 1024 is 2^32, so cut to 32 bits this position would be 4. The size of 0 below
  // shows that nothing was written there.
  EXPECT_FALSE(f.write(std::int64_t(4096) * 1024 * 1024 + 4, 4, buffer));  // beyond 32 bits
  EXPECT_EQ(engineError(), failedWith(10075));
  EXPECT_EQ(f.size(), 0);
}

TEST_F(IsamFileAccess, AFileKeptInMemoryForgetsItsChangesWhenClosed) {
  writeAll(path(u"t.DAT"_s), "0123456789");
  IsamFile f = file(u"t.DAT"_s);
  ASSERT_TRUE(f.open(false, true));
  // Replaces "89" and grows the copy from 10 to 12 bytes, so bytes 6 to 11 read as "67WXYZ".
  EXPECT_TRUE(f.write(8, 4, "WXYZ"));
  char buffer[6] = {};
  EXPECT_TRUE(f.read(6, 6, buffer));
  EXPECT_EQ(QByteArray(buffer, 6), "67WXYZ");
  EXPECT_EQ(f.size(), 12);
  EXPECT_TRUE(f.close());
  EXPECT_EQ(f.Handle_, -1);
  EXPECT_EQ(readAll(path(u"t.DAT"_s)), "0123456789");
}

TEST_F(IsamFileAccess, AnExistingFileIsFoundWhateverTheCaseOfItsName) {
  writeAll(path(u"Log.dat"_s), "x");
  IsamFile f = file(u"log.DAT"_s);
  EXPECT_TRUE(f.open(true));
  EXPECT_EQ(f.size(), 1);
  EXPECT_TRUE(qy::isam::fileExists(path(u"LOG.DAT"_s)));
  EXPECT_TRUE(qy::isam::deleteFile(path(u"log.DAT"_s)));
  EXPECT_FALSE(QFile::exists(path(u"Log.dat"_s)));
  EXPECT_FALSE(qy::isam::fileExists(path(u"log.DAT"_s)));
  EXPECT_TRUE(IsamSuccess);  // the query failed, the operation did not
  EXPECT_EQ(IsamOSOperation, 0x4300);
  // Deleting a file that is gone fails the operation, unlike the query above, which leaves
  // IsamSuccess set.
  EXPECT_FALSE(qy::isam::deleteFile(path(u"log.DAT"_s)));
  EXPECT_EQ(engineError(), failedWith(9903));
}

TEST_F(IsamFileAccess, RenameAndCopyNeverReplaceAFile) {
  writeAll(path(u"a.DAT"_s), "aaa");
  writeAll(path(u"b.SAV"_s), "bbb");
  EXPECT_FALSE(qy::isam::renameFile(path(u"a.DAT"_s), path(u"b.SAV"_s)));
  EXPECT_EQ(engineError(), failedWith(10140));
  qy::isam::clearError();
  // With true as third argument the source is removed, but only after a copy that succeeded: a.DAT
  // survives this refusal and is gone after the copy to c.SAV.
  EXPECT_FALSE(qy::isam::copyFile(path(u"a.DAT"_s), path(u"b.SAV"_s), true));
  EXPECT_EQ(engineError(), failedWith(10075));
  EXPECT_EQ(readAll(path(u"b.SAV"_s)), "bbb");
  EXPECT_EQ(readAll(path(u"a.DAT"_s)), "aaa");
  qy::isam::clearError();
  EXPECT_TRUE(qy::isam::copyFile(path(u"a.DAT"_s), path(u"c.SAV"_s), true));
  EXPECT_EQ(readAll(path(u"c.SAV"_s)), "aaa");
  EXPECT_FALSE(QFile::exists(path(u"a.DAT"_s)));
  EXPECT_TRUE(qy::isam::renameFile(path(u"c.SAV"_s), path(u"a.DAT"_s)));
  EXPECT_EQ(readAll(path(u"a.DAT"_s)), "aaa");
}

// The table holds numbers on both sides of a change of class, such as 10000 (4) and 10001 (3), or
// 10009 (3) and 10010 (4).
TEST(IsamErrorClass, ClassesFollowTheErrorNumber) {
  const struct {
    std::int32_t nr;
    int cls;
  } cases[] = {
      {0, 0},     {9903, 1},  {10200, 1}, {10299, 1}, {10410, 1}, {9900, 2},
      {10065, 2}, {10110, 2}, {10306, 2}, {10330, 2}, {10332, 2}, {10335, 2},
      {10355, 2}, {10360, 2}, {10390, 2}, {10397, 2}, {10399, 2}, {10001, 3},
      {10009, 3}, {10000, 4}, {10010, 4}, {10070, 4}, {10140, 4}, {9904, 4},
  };
  for (const auto& c : cases) {
    IsamErrorNr = c.nr;
    EXPECT_EQ(IsamErrorClass(), c.cls) << c.nr;
  }
  // The loop leaves its last number, 9904, in the shared error state, and this test has no fixture
  // to reset it.
  qy::isam::clearError();
}

}  // namespace
}  // namespace qy::test::isam
