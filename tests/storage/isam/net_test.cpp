// Several stations on one table: station numbers, the locks of the table
// and of its records, change notices and the dialog area.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>

#include "platform/hook.h"
#include "storage/isam/isam_engine.h"
#include "storage/isam/isam_file.h"
#include "storage/isam/isam_locks.h"
#include "tests/storage/isam/isam_test_support.h"

namespace qy::test::isam {
namespace {

using namespace Qt::StringLiterals;
using Clock = std::chrono::steady_clock;

class IsamStations : public IsamEngineTest {
 protected:
  // Set in the constructor because the base SetUp already passes netMode to IsamInitEngine.
  IsamStations() { netMode = 2; }
  void SetUp() override {
    IsamEngineTest::SetUp();
    const IsamKeyDef keys[] = {{4, 0}, {4, 0}, {4, 0}};
    ASSERT_TRUE(IsamCreateFileBlock(table(), sizeof(Record), 3, keys));
  }
  QString table() const { return path(u"t"_s); }
  QString dialogPath() const { return path(u"t.DIA"_s); }
  QByteArray dialog() const { return readAll(dialogPath()); }
  // Each call opens the table again and so acts as a station of its own, even inside one process.
  IsamFileBlockPtr station(bool readOnly = false, bool save = false) {
    IsamFileBlockPtr fb = nullptr;
    EXPECT_TRUE(IsamOpenFileBlock(fb, table(), readOnly, false, save, true, false)) << IsamErrorNr;
    return fb;
  }
  // Adds a record with its key 1 under the exclusive lock.
  static void addEntry(IsamFileBlockPtr fb, const QByteArray& key) {
    ASSERT_TRUE(IsamLockFileBlock(fb));
    Record r;
    std::int32_t ref = 0;
    // The record goes first because the key is stored with the ref that IsamAddRec hands back.
    ASSERT_TRUE(IsamAddRec(fb, ref, &r));
    ASSERT_TRUE(IsamAddKey(fb, 1, ref, key));
    ASSERT_TRUE(IsamUnLockFileBlock(fb));
  }
  // IsamClearKey makes the walk start before the first key, wherever the station stood. The tests
  // here call it with the read lock held.
  static std::vector<QByteArray> walk(IsamFileBlockPtr fb) {
    std::vector<QByteArray> keys;
    EXPECT_TRUE(IsamClearKey(fb, 1));
    QByteArray k;
    std::int32_t ref = 0;
    while (IsamNextKey(fb, 1, ref, k)) keys.push_back(k);
    return keys;
  }
  // The byte that a station keeps locked in the dialog file while it has the table open:
  // 2147483646 for station 1, 2147483642 for station 5. It lies far beyond the file's few bytes,
  // which a file lock permits.
  static std::int64_t presence(int station) { return 2147483647 - station; }
  static int millisSince(Clock::time_point start) {
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
  }
};

// The child is forked before the test opens its station, so it inherits no open table file and no
// lock that goes with one. Values sent over the channel serve as turns: the child opens second,
// then keeps its station until the test has looked at the locks. Its exit status tells a failed
// open (1) from a failed close (2).
TEST_F(IsamStations, TwoProcessesTakeDifferentStationNumbers) {
  ChildProcess child([&](const Channel& c) {
    c.receive();  // the test's station is open
    IsamFileBlockPtr fb = nullptr;
    if (!IsamOpenFileBlock(fb, table(), false, false, false, true, false)) return 1;
    c.send(IsamGetDialogID(fb));
    c.receive();  // the test has looked
    return IsamCloseFileBlock(fb) ? 0 : 2;
  });
  IsamFileBlockPtr mine = station();
  child.channel().send(0);
  const int other = child.channel().receive();
  const int me = IsamGetDialogID(mine);
  EXPECT_GE(me, 1);
  EXPECT_LE(me, 5);
  EXPECT_GE(other, 1);
  EXPECT_LE(other, 5);
  EXPECT_NE(me, other);
  // Exactly the bytes of the two taken numbers may be locked; the other three stay free.
  for (int s = 1; s <= 5; ++s)
    EXPECT_EQ(byteLocked(dialogPath(), presence(s)), s == me || s == other) << s;
  child.channel().send(0);
  EXPECT_EQ(child.wait(), 0);
  EXPECT_FALSE(byteLocked(dialogPath(), presence(other)));
  EXPECT_TRUE(IsamCloseFileBlock(mine));
  EXPECT_FALSE(byteLocked(dialogPath(), presence(me)));
}

// The time checks show that a refused lock is retried before it fails: at least 700 ms for a read
// lock (10332) and 2900 ms for the exclusive one (10330). A read without any lock is refused as
// well, with 10399, while another station holds the exclusive lock.
TEST_F(IsamStations, TheExclusiveLockKeepsOtherStationsOut) {
  IsamFileBlockPtr a = station();
  IsamFileBlockPtr b = station();
  addEntry(a, "a");
  ASSERT_TRUE(IsamLockFileBlock(a));
  Record r;
  auto start = Clock::now();
  EXPECT_FALSE(IsamReadLockFileBlock(b));
  EXPECT_EQ(engineError(), failedWith(10332));
  EXPECT_GE(millisSince(start), 700);
  EXPECT_FALSE(IsamGetRec(b, 1, &r));
  EXPECT_EQ(engineError(), failedWith(10399));
  start = Clock::now();
  EXPECT_FALSE(IsamLockFileBlock(b));
  EXPECT_EQ(engineError(), failedWith(10330));
  EXPECT_GE(millisSince(start), 2900);
  // A write needs the exclusive lock.
  std::int32_t ref = 0;
  EXPECT_FALSE(IsamAddRec(b, ref, &r));
  EXPECT_EQ(engineError(), failedWith(10398));
  ASSERT_TRUE(IsamUnLockFileBlock(a));

  // Station a now holds only a record lock. It stops b from locking the same record, but neither
  // from reading it nor from locking the whole table.
  ASSERT_TRUE(IsamLockRec(a, 1));
  EXPECT_FALSE(IsamLockRec(b, 1));
  EXPECT_EQ(engineError(), failedWith(10335));
  // Record locks do not keep a read out.
  EXPECT_TRUE(IsamGetRec(b, 1, &r));
  EXPECT_TRUE(IsamLockFileBlock(b));
  EXPECT_TRUE(IsamFileBlockIsLocked(b));
  // Both stations close with locks still held, b the table lock and a its record lock.
  EXPECT_TRUE(IsamCloseFileBlock(b));
  EXPECT_TRUE(IsamCloseFileBlock(a));
}

// A change by one station sets bits in the sets of the others, and a station clears its own set
// when it takes the read lock. The set of station s is the byte at 3 + s, after the SetLen byte
// and the two bytes of the tag.
TEST_F(IsamStations, ChangesAreNoticedByTheOtherStations) {
  IsamFileBlockPtr a = station();
  IsamFileBlockPtr b = station();
  const int sa = IsamGetDialogID(a);
  const int sb = IsamGetDialogID(b);
  addEntry(a, "k001");
  ASSERT_TRUE(IsamReadLockFileBlock(b));
  EXPECT_EQ(walk(b), (std::vector<QByteArray>{"k001"}));
  ASSERT_TRUE(IsamUnLockFileBlock(b));
  EXPECT_EQ(dialog()[3 + sb], '\0');

  // Two changes go by before b looks. Bits only mark what changed and do not count, so b's set is
  // 0x13, the same as after one change; bits 2 and 3 stay clear because keys 2 and 3 were not
  // touched.
  addEntry(a, "k002");
  addEntry(a, "k003");
  const QByteArray area = dialog();
  ASSERT_EQ(area.size(), 9);  // SetLen 1, sets for stations 0 to 5
  EXPECT_EQ(getU16(area, 1), 2000);
  EXPECT_EQ(area[3], '\0');       // set 0 is never used
  EXPECT_EQ(area[3 + sa], '\0');  // nothing to notice for the station that changed it
  // The data header (bit 0), key 1 (bit 1) and "something" (bit 3 + 1).
  EXPECT_EQ(std::uint8_t(area[3 + sb]), 0x13);
  // Sets of stations that never opened the table may have further bits set, so only the three
  // expected ones are compared.
  for (int s = 1; s <= 5; ++s) {
    if (s != sa) {
      EXPECT_EQ(std::uint8_t(area[3 + s]) & 0x13, 0x13) << s;
    }
  }

  // Taking the lock makes b notice the changes, so the walk and the record count below include
  // what a added.
  ASSERT_TRUE(IsamReadLockFileBlock(b));
  EXPECT_EQ(dialog()[3 + sb], '\0');
  EXPECT_EQ(walk(b), (std::vector<QByteArray>{"k001", "k002", "k003"}));
  EXPECT_EQ(IsamUsedRecs(b), 3);
  ASSERT_TRUE(IsamUnLockFileBlock(b));
  EXPECT_TRUE(IsamCloseFileBlock(a));
  EXPECT_TRUE(IsamCloseFileBlock(b));
}

TEST_F(IsamStations, ADialogFileOfTheWrongShapeGetsAFreshArea) {
  // A tag but one set only: an area of a single station.
  QByteArray wrongSize(4, '\0');
  putU16(wrongSize, 1, 2000);
  // Each round ends with the table closed, so the next shape again meets a first station.
  for (const QByteArray& bytes : {QByteArray(1, '\0'), wrongSize}) {
    writeAll(dialogPath(), bytes);
    // A station that opens the table read-only does not rebuild the area; its open fails with
    // 10440.
    IsamFileBlockPtr ro = nullptr;
    EXPECT_FALSE(IsamOpenFileBlock(ro, table(), true, false, false, true, false));
    EXPECT_EQ(engineError(), failedWith(10440));

    IsamFileBlockPtr a = station();
    const int sa = IsamGetDialogID(a);
    const QByteArray area = dialog();
    ASSERT_EQ(area.size(), 9);
    EXPECT_EQ(getU16(area, 1), 2000);
    // The rebuilt area cannot tell what the others missed, so their sets become 0xFF, everything
    // changed, while the opening station starts with 0.
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(std::uint8_t(area[3 + s]), s == sa ? 0 : 0xFF) << s;

    // Not while another station has the table.
    writeAll(dialogPath(), bytes);
    IsamFileBlockPtr b = nullptr;
    EXPECT_FALSE(IsamOpenFileBlock(b, table(), false, false, false, true, false));
    EXPECT_EQ(engineError(), failedWith(10360));
    EXPECT_TRUE(IsamCloseFileBlock(a));
  }
}

// The child is ended in the middle of a change in save mode, and a surviving station has to undo
// it on its next lock. The repair must remove the key "kill", restore the tag 2000 and mark
// everything as changed for the other stations.
TEST_F(IsamStations, AStationKilledInsideASaveModeChangeIsRepairedByTheNext) {
  IsamFileBlockPtr a = station();
  IsamFileBlockPtr c = station();
  const int sa = IsamGetDialogID(a);
  const int sc = IsamGetDialogID(c);
  addEntry(a, "k001");
  ChildProcess child([&](const Channel&) {
    IsamFileBlockPtr fb = nullptr;
    if (!IsamOpenFileBlock(fb, table(), false, false, true, true, false)) return 1;
    if (!IsamLockFileBlock(fb)) return 2;
    // Killed after the change was written, before its journal was emptied.
    struct KillAtReset : qy::isam::WriteFaults {
      bool failWrite(const IsamFile& f, std::int64_t pos, std::int64_t count) override {
        // Matches the write of nothing at position 1 of the dialog file, which would cut the file
        // there. Exit status 0 therefore proves that this point was reached; 3 would mean that
        // IsamAddKey returned without passing it.
        if (f.name().endsWith(u".DIA"_s) && pos == 1 && count == 0) ::_exit(0);
        return false;
      }
    } kill;
    qy::Hook<qy::isam::WriteFaults>::install(&kill);
    IsamAddKey(fb, 1, 9, "kill");
    return 3;
  });
  ASSERT_EQ(child.wait(), 0);
  // A tag other than 2000 is what the killed child leaves behind as the sign of an unfinished
  // change.
  EXPECT_NE(getU16(dialog(), 1), 2000);

  // A third station holding its read lock keeps the repair out.
  const int readLock = ::open(QFile::encodeName(dialogPath()).constData(), O_RDWR);
  struct flock own {};
  own.l_type = F_WRLCK;
  own.l_start = 3 + sc;
  own.l_len = 1;
  ASSERT_EQ(::fcntl(readLock, F_OFD_SETLK, &own), 0);
  // Fails with 10330, the number of a refused exclusive lock, although only a read lock was asked
  // for: the repair needs the table alone.
  EXPECT_FALSE(IsamReadLockFileBlock(a));
  EXPECT_EQ(engineError(), failedWith(10330));
  ::close(readLock);

  ASSERT_TRUE(IsamReadLockFileBlock(a));
  const QByteArray area = dialog();
  ASSERT_EQ(area.size(), 9);
  EXPECT_EQ(getU16(area, 1), 2000);
  for (int s = 1; s <= 5; ++s) EXPECT_EQ(std::uint8_t(area[3 + s]), s == sa ? 0 : 0xFF) << s;
  EXPECT_EQ(walk(a), (std::vector<QByteArray>{"k001"}));
  // The key count has to be back at 1 as well, not just the entries that the walk finds.
  EXPECT_EQ(IsamUsedKeys(a, 1), 1);
  EXPECT_TRUE(IsamCloseFileBlock(a));
  EXPECT_TRUE(IsamCloseFileBlock(c));
}

TEST_F(IsamStations, RecordLocksAreCountedOncePerRecord) {
  IsamFileBlockPtr a = station();
  // A reference into the open table, so the checks below see the list as each call leaves it.
  const IsamLockEntryRec& locks = a->NSP->LockEntryRec;
  const QString data = path(u"t.DAT"_s);
  ASSERT_TRUE(IsamLockRec(a, 1));
  // Locking a record again succeeds without a second entry, so the single unlock below frees it.
  ASSERT_TRUE(IsamLockRec(a, 1));
  EXPECT_EQ(locks.Count, 1);
  EXPECT_TRUE(IsamRecIsLocked(a, 1));
  EXPECT_TRUE(byteLocked(data, 24, 4));
  ASSERT_TRUE(IsamUnLockRec(a, 1));
  EXPECT_EQ(locks.Count, 0);
  EXPECT_FALSE(IsamAnyRecLocked(a));
  EXPECT_FALSE(byteLocked(data, 24, 4));

  // An element of the list holds four records, so the fifth goes into a second element behind
  // Next.
  for (std::int32_t r = 1; r <= 5; ++r) ASSERT_TRUE(IsamLockRec(a, r));
  EXPECT_EQ(locks.Count, 4);
  ASSERT_TRUE(locks.Next);
  EXPECT_EQ(locks.Next->Count, 1);
  ASSERT_TRUE(IsamUnLockRec(a, 2));  // the last entry takes its place
  // Record 2 stood at index 1, which now holds 5; the second element is empty after that and is
  // removed.
  EXPECT_EQ(locks.EntryArr[1], 5);
  EXPECT_FALSE(locks.Next);
  // Fills the second element again, so that IsamUnLockAllRecs has to clear more than the first
  // one.
  ASSERT_TRUE(IsamLockRec(a, 2));
  ASSERT_TRUE(IsamUnLockAllRecs(a));
  EXPECT_EQ(locks.Count, 0);
  EXPECT_FALSE(locks.Next);
  for (std::int32_t r = 1; r <= 5; ++r) EXPECT_FALSE(byteLocked(data, r * 24, 4)) << r;
  EXPECT_TRUE(IsamCloseFileBlock(a));

  // A start the registry knows with another length never reaches the system.
  const int fd = ::open(QFile::encodeName(data).constData(), O_RDWR);
  ASSERT_TRUE(IsamLockRange(fd, 10, 4, 0, 64));
  EXPECT_TRUE(IsamLockRange(fd, 10, 4, 0, 64));
  // Bytes 10 to 13 are registered, so a request for 10 to 17 is refused with result 2; the probe
  // at 14 shows that no part of it was locked.
  EXPECT_FALSE(IsamLockRange(fd, 10, 8, 0, 64));
  EXPECT_EQ(qy::isam::lockRegistryResult(), 2);
  EXPECT_FALSE(byteLocked(data, 14, 4));
  EXPECT_TRUE(IsamUnlockRange(fd, 10, 4));
  EXPECT_TRUE(byteLocked(data, 10, 4));  // counted twice
  EXPECT_TRUE(IsamUnlockRange(fd, 10, 4));
  EXPECT_FALSE(byteLocked(data, 10, 4));
  // Two locks took two unlocks; a third finds no entry and gives result 3.
  EXPECT_FALSE(IsamUnlockRange(fd, 10, 4));
  EXPECT_EQ(qy::isam::lockRegistryResult(), 3);
  ::close(fd);
}

using IsamOneStation = IsamEngineTest;

// netMode keeps its default 0 here. Both opens get station number 0 and hold the table lock and
// the lock of record 1 at the same time, and no byte of the data file is locked. The dialog file
// has 1 + 2 + 1 = 4 bytes.
TEST_F(IsamOneStation, NetUseInMode0LocksNothing) {
  const IsamKeyDef keys[] = {{4, 0}, {4, 0}, {4, 0}};
  ASSERT_TRUE(IsamCreateFileBlock(path(u"t"_s), 24, 3, keys));
  IsamFileBlockPtr a = nullptr;
  IsamFileBlockPtr b = nullptr;
  ASSERT_TRUE(IsamOpenFileBlock(a, path(u"t"_s), false, false, false, true, false));
  ASSERT_TRUE(IsamOpenFileBlock(b, path(u"t"_s), false, false, false, true, false));
  EXPECT_EQ(IsamGetDialogID(a), 0);
  EXPECT_EQ(readAll(path(u"t.DIA"_s)).size(), 4);  // one set
  EXPECT_TRUE(IsamLockFileBlock(a));
  EXPECT_TRUE(IsamLockFileBlock(b));
  EXPECT_TRUE(IsamLockRec(a, 1));
  EXPECT_TRUE(IsamLockRec(b, 1));
  EXPECT_FALSE(byteLocked(path(u"t.DAT"_s), 24, 4));
  EXPECT_TRUE(IsamCloseFileBlock(a));
  EXPECT_TRUE(IsamCloseFileBlock(b));
}

}  // namespace
}  // namespace qy::test::isam
