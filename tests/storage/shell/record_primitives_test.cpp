// Records and keys kept in step: adding, changing and deleting, automatic
// numbers, walks, sequential reads and saved positions.

#include "tests/storage/isam/isam_test_support.h"
#include "tests/storage/shell/shell_test_support.h"

namespace qy::test::shell {
namespace {

using namespace Qt::StringLiterals;

// One table with three unique keys: the name, a second text and the number. Tests compare what the
// index holds with what the records hold, since the two live in separate files and a half-done
// change would leave them apart.
class ShellRecords : public ShellTest {
 protected:
  void SetUp() override {
    start();
    d = driver(u"ADRESSEN"_s);
  }
  // The driver has to go before the file manager ends, because ending it with a driver registered
  // is a hard error.
  void TearDown() override { d.reset(); }
  // The keys of key k as the index holds them.
  QStringList keys(std::uint16_t k) {
    QStringList found;
    std::int32_t ref = 0;
    IFDKeyStr key;
    // Clearing puts the position before the first key, so the first IFDNextKey returns the
    // smallest one. The loop reads the index without the records and can therefore show a key
    // whose record is missing. It ends on an error, so IFDErrorClass is not 0 afterwards.
    d->IFDClearKey(k);
    for (d->IFDNextKey(k, ref, key); IFDErrorClass == 0; d->IFDNextKey(k, ref, key))
      found.append(QString::fromLatin1(key));
    return found;
  }
  DriverPtr d;
};

TEST_F(ShellRecords, AnAddRefusedByItsSecondKeyLeavesNothingBehind) {
  ASSERT_EQ(add(*d, shellRec("ALPHA", "X", 1)), 0);
  // BETA is new in key 1, but X already exists in key 2. The entry made for BETA has to be taken
  // out again, or the index would point to a record that was never kept.
  EXPECT_EQ(add(*d, shellRec("BETA", "X", 2)), 1);
  EXPECT_EQ(IFDLastErrorKind(), 3);
  EXPECT_EQ(d->IFDUsedRecs(), 1);
  EXPECT_EQ(keys(1), QStringList{u"ALPHA"_s});
  EXPECT_EQ(keys(2), QStringList{u"X"_s});
  // The slot of the refused record is free again.
  ASSERT_EQ(add(*d, shellRec("GAMMA", "Y", 3)), 0);
  // Record 2 is the slot given to the refused BETA. A result of 3 would mean that the slot was
  // lost.
  EXPECT_EQ(d->IFDGetWorkRefNr(), 2);
  EXPECT_EQ(names(*d), (QStringList{u"ALPHA"_s, u"GAMMA"_s}));
}

TEST_F(ShellRecords, AChangeRefusedByItsSecondKeyUndoesTheFirstAndWritesNothing) {
  ASSERT_EQ(add(*d, shellRec("ALPHA", "X", 1)), 0);
  ASSERT_EQ(add(*d, shellRec("BETA", "Y", 2)), 0);
  d->IFDFindRec(1, "BETA");
  ASSERT_EQ(IFDErrorClass, 0);
  // CHARLIE is free in key 1 while X belongs to ALPHA. When key 2 refuses, key 1 must go back from
  // CHARLIE to BETA.
  work(*d) = shellRec("CHARLIE", "X", 2);
  d->IFDChangeRec();
  EXPECT_EQ(IFDErrorClass, 1);
  EXPECT_EQ(keys(1), (QStringList{u"ALPHA"_s, u"BETA"_s}));
  EXPECT_EQ(keys(2), (QStringList{u"X"_s, u"Y"_s}));
  // Reading by record number goes past the keys and shows what the data file holds. It also
  // replaces the refused values in the work buffer, which the unchanged write below depends on.
  d->IFDGetRecByRefNr(2);
  EXPECT_STREQ(work(*d).name, "BETA");

  // Equal buffers write nothing; a good change moves every key.
  d->IFDChangeRec();
  EXPECT_EQ(IFDErrorClass, 0);
  work(*d) = shellRec("CHARLIE", "Z", 2);
  d->IFDChangeRec();
  EXPECT_EQ(IFDErrorClass, 0);
  EXPECT_EQ(keys(1), (QStringList{u"ALPHA"_s, u"CHARLIE"_s}));
  EXPECT_EQ(keys(2), (QStringList{u"X"_s, u"Z"_s}));
}

TEST_F(ShellRecords, DeletingMovesOnOrLeavesNoCurrentRecord) {
  for (const char* n : {"A", "B", "C"}) ASSERT_EQ(add(*d, shellRec(n, n, n[0])), 0);
  d->IFDFindRec(1, "B");
  d->IFDDeleteRec(IPNextRec);
  EXPECT_EQ(IFDErrorClass, 0);
  EXPECT_STREQ(work(*d).name, "C");
  d->IFDDeleteRec(IPNextRec);  // the last one: nothing follows
  // Class 1 here reports that no record follows, not that the delete failed: C is gone, as the
  // list of names shows. The current record number becomes -1 because the buffer no longer stands
  // for a stored record.
  EXPECT_EQ(IFDErrorClass, 1);
  EXPECT_EQ(d->IFDGetWorkRefNr(), -1);
  EXPECT_EQ(names(*d), QStringList{u"A"_s});
  d->IFDFirstRec(1);
  d->IFDDeleteRec(IPNone);
  EXPECT_EQ(IFDErrorClass, 0);
  EXPECT_EQ(d->IFDGetWorkRefNr(), -1);
  EXPECT_EQ(d->IFDUsedRecs(), 0);
  d->IFDFirstRec(1);
  EXPECT_EQ(IFDErrorClass, 1);
}

TEST_F(ShellRecords, WalksInKeyOrderBothWays) {
  // The number falls as the letter rises, from 35 for A (100 - 65) to 32 for D, so key 3 gives the
  // reverse order of key 1. The record numbers follow the adding: C is 1, A is 2, D is 3 and B is
  // 4.
  for (const char* n : {"C", "A", "D", "B"}) ASSERT_EQ(add(*d, shellRec(n, n, 100 - n[0])), 0);
  EXPECT_EQ(names(*d), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
  EXPECT_EQ(names(*d, 3), (QStringList{u"D"_s, u"C"_s, u"B"_s, u"A"_s}));
  QStringList back;
  for (d->IFDLastRec(1); IFDErrorClass == 0; d->IFDPrevRec(1))
    back.append(shellKey(d->WorkBuffer, 1));
  EXPECT_EQ(back, (QStringList{u"D"_s, u"C"_s, u"B"_s, u"A"_s}));
  // BB does not exist, so the search stops at the next larger key, C.
  d->IFDSearchRec(1, "BB");
  EXPECT_STREQ(work(*d).name, "C");
  EXPECT_EQ(d->IFDGetLastUserKey(), "C");
  // A walk in another key goes on from the record of the last one.
  d->IFDNextRec(3);
  EXPECT_STREQ(work(*d).name, "B");
  const IFDKeyStr lastKey = d->IFDGetLastUserKey();
  d->IFDGetPrevSequRec();
  EXPECT_STREQ(work(*d).name, "D");            // record 3
  EXPECT_EQ(d->IFDGetLastUserKey(), lastKey);  // sequential reads keep the key
  d->IFDGetNextSequRec();
  EXPECT_STREQ(work(*d).name, "B");
  // B is record 4, the last one, so there is nothing to read after it.
  d->IFDGetNextSequRec();
  EXPECT_EQ(errors(), std::vector<std::int32_t>{12357});
  d->IFDSetActiveKeyNr(1);
  EXPECT_TRUE(d->IFDGetLastUserKey().isEmpty());
  // Both limits are included, so B to C counts 2. Limits in the wrong order give -1, and a maximum
  // of 0 gives 0 although A to Z would hold four keys.
  EXPECT_EQ(d->IFDCountKeys(1, "B", "C", 100), 2);
  EXPECT_EQ(d->IFDCountKeys(1, "C", "B", 100), -1);
  EXPECT_EQ(d->IFDCountKeys(1, "A", "Z", 0), 0);
}

TEST_F(ShellRecords, AutomaticNumbers) {
  IFDKeyStr empty;
  std::int32_t n = 0;
  d->IFDCreateAutoKey(3, empty, n, 5, 10);
  EXPECT_EQ(n, 5);  // an empty table starts at the initial value

  // From here on each add fills the number field itself: the three records get 1, 2 and 3. The
  // driver keeps the address of the field in its work buffer.
  d->IFDSetAutoKey(3, &work(*d).number);
  ASSERT_EQ(IFDErrorClass, 0);
  for (const char* name : {"A", "B", "C"}) ASSERT_EQ(add(*d, shellRec(name, name)), 0);
  EXPECT_EQ(work(*d).number, 3);
  // The highest number is 3 and the step 10, which gives 13. The initial value 1 plays no part
  // once the table has records.
  d->IFDCreateAutoKey(3, empty, n, 1, 10);
  EXPECT_EQ(n, 13);

  // Past 2147483647 - IncValue there is no further number.
  ASSERT_EQ(add(*d, shellRec("D", "D")), 0);
  // This is 2147483638, and adding 10 would pass the largest 32-bit number by one. The call must
  // fail instead of wrapping round to a negative number.
  work(*d).number = 2147483647 - 9;
  d->IFDChangeRec();
  ASSERT_EQ(IFDErrorClass, 0);
  EXPECT_EQ(raised([&] { d->IFDCreateAutoKey(3, empty, n, 1, 10); }).ErrorClass, 4);
  EXPECT_EQ(errors(), std::vector<std::int32_t>{24592});
  // A key that does not end with the field cannot number it.
  raised([&] { d->IFDSetAutoKey(1, &work(*d).number); });
  EXPECT_EQ(errors(), std::vector<std::int32_t>{28726});
}

TEST_F(ShellRecords, ASavedPositionIsFoundAgainOrReported) {
  for (const char* n : {"A", "B", "C"}) ASSERT_EQ(add(*d, shellRec(n, n, n[0])), 0);
  d->IFDFindRec(1, "B");
  DStat saved;
  d->IFDSaveDriverStatus(1, saved);
  d->IFDDeleteRec(IPNone);
  ASSERT_EQ(IFDErrorClass, 0);

  // Each restore gets its own copy, because the call takes the position by reference and may
  // change it. The saved one still points to the deleted B.
  DStat s = saved;
  d->IFDRestoreDriverStatus(s, ISPreferForward);
  EXPECT_EQ(IFDErrorClass, 0);
  EXPECT_STREQ(work(*d).name, "C");
  s = saved;
  // The three modes differ in what replaces a missing record: the following one (C), the one
  // before (A), or none, which is reported as error 12351.
  d->IFDRestoreDriverStatus(s, ISOnlyBackward);
  EXPECT_STREQ(work(*d).name, "A");
  s = saved;
  d->IFDRestoreDriverStatus(s, ISNoAlternativ);
  EXPECT_EQ(IFDErrorClass, 1);
  EXPECT_EQ(errors(), std::vector<std::int32_t>{12351});

  // By record number: the record itself, else the next valid one.
  d->IFDGetRecByRefNr(1);
  // Key 0 saves the position by record number. Record 1 is then deleted and record 2 was deleted
  // earlier, so the next valid one is record 3, C.
  d->IFDSaveDriverStatus(0, s);
  d->IFDDeleteRec(IPNone);
  d->IFDRestoreDriverStatus(s, ISPreferForward);
  EXPECT_STREQ(work(*d).name, "C");
}

TEST_F(ShellRecords, InMemoryModeTheFilesAreReadFromACopy) {
  for (const char* n : {"B", "A"}) ASSERT_EQ(add(*d, shellRec(n, n, n[0])), 0);
  EXPECT_FALSE(d->WechselZuMem());  // the previous net use
  EXPECT_TRUE(d->MitMem);
  EXPECT_TRUE(d->FileBlockPtr->DatF.mitmem_);
  // The walk must give the same records from the copy as from the files, and again after switching
  // back.
  EXPECT_EQ(names(*d), (QStringList{u"A"_s, u"B"_s}));
  d->WechselZuFile(false, false);
  EXPECT_FALSE(d->FileBlockPtr->DatF.mitmem_);
  EXPECT_EQ(names(*d), (QStringList{u"A"_s, u"B"_s}));
}

class ShellStationsRecords : public ShellTest {
 protected:
  void SetUp() override { start(2); }
  // Another station (process) deletes the record of that name.
  void deleteElsewhere(const char* name) {
    // The child has a driver of its own on the same files, so the driver in this process learns
    // nothing of the delete. The child sends its error class first and then ends; both are
    // checked. A failed ASSERT leaves this helper but not the test that called it.
    isam::ChildProcess station([&](const isam::Channel& c) {
      auto other = driver(u"OTHER"_s, true, u"t"_s);
      other->IFDFindRec(1, name);
      other->IFDDeleteRec(IPNone);
      c.send(IFDErrorClass);
      return 0;
    });
    ASSERT_EQ(station.channel().receive(), 0);
    ASSERT_EQ(station.wait(), 0);
  }
};

TEST_F(ShellStationsRecords, ChangingARecordAnotherStationDeletedAsksToAddItAnew) {
  auto d = driver(u"ADRESSEN"_s, true, u"t"_s);
  ASSERT_EQ(add(*d, shellRec("A", "A", 1)), 0);
  ASSERT_EQ(add(*d, shellRec("B", "B", 2)), 0);
  d->IFDFindRec(1, "A");
  ASSERT_EQ(IFDErrorClass, 0);
  deleteElsewhere("A");

  // The buffer still holds A, whose record no longer exists in the file. With the answer yes the
  // change turns into an add, so A is back with the new number 7.
  work(*d).number = 7;
  Questions::answers = {true};
  d->IFDChangeRec();
  EXPECT_EQ(IFDErrorClass, 0);
  EXPECT_EQ(Questions::asked, QStringList{u"ADRESSEN 4"_s});  // IURecDeleted
  EXPECT_EQ(names(*d), (QStringList{u"A"_s, u"B"_s}));
  d->IFDFindRec(1, "A");
  EXPECT_EQ(work(*d).number, 7);

  // Declined: nothing is written.
  d->IFDFindRec(1, "B");
  deleteElsewhere("B");
  work(*d).number = 8;
  d->IFDChangeRec();
  EXPECT_EQ(IFDErrorClass, 1);
  EXPECT_EQ(IFDLastErrorKind(), 5);
  EXPECT_EQ(names(*d), QStringList{u"A"_s});
}

}  // namespace
}  // namespace qy::test::shell
