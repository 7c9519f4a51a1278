// Legacy ISAM tables in the table layer: opening and sharing their drivers,
// the driver pair's ISAM side and the record object on an ISAM table.

#include "tests/storage/legacy_test_support.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

// Tests legacy ISAM tables through three layers: the binder (ToDatSample) that opens and closes
// the driver, the driver pair it holds, and the record object (TdbSample) built on that binder.
// Tests write with fill through a record object and read back with walk through the pair, so both
// ends of the path are covered. Users of one table share a single driver with one position and one
// work buffer; most expectations check what that sharing does to counts, positions and lifetime.
// The last tests cover a pair holding ISAM and SQLite at once, and ISAM before its file manager
// runs.
class LegacyTables : public LegacyTest {
 protected:
  // Adds records through an ISAM record object, in this order.
  static void fill(TdbSample& t, const QStringList& calls) {
    for (const QString& call : calls) {
      t.set(call);
      // A failed ASSERT leaves only fill, not the calling test, which then goes on with fewer
      // records.
      ASSERT_TRUE(t.Add()) << qPrintable(call);
    }
  }
  // Steps the pair itself, so the shared driver ends up past the last record; a caller that needs
  // a position must find it again.
  static QStringList walk(TdbTreiber& pair, int key = 1) {
    QStringList calls;
    for (bool found = pair.trErste(key, eDBLimitAll); found; found = pair.trNaechste(key))
      calls.append(shortText(static_cast<const SampleRec*>(pair.trGetPRec(false))->Call));
    return calls;
  }
};

TEST_F(LegacyTables, OneDriverIsSharedAndReleasedByItsLastUser) {
  ToDatSample first(isamSample(), folder.path());
  ToDatSample second(isamSample(), folder.path());
  std::unique_ptr<TdbTreiber> none;
  // Open answers 0 when it created the driver, 1 when the driver was already there and 2 when
  // opening failed.
  ASSERT_EQ(first.Open(none, eTreiberIsam, nullptr), 0);
  EXPECT_EQ(first.Open(none, eTreiberIsam, nullptr), 1);
  IFDriver* d = first.TrSample->isam();
  ASSERT_TRUE(d);
  // The repeated Open counts although it came from the same binder. With second's Open the count
  // is 2 after three opens, so it holds the opens beyond the first, and three closes are needed.
  EXPECT_EQ(d->ifdAnzahl, 1);
  ASSERT_EQ(second.Open(none, eTreiberIsam, nullptr), 1);
  EXPECT_EQ(second.TrSample->isam(), d);
  EXPECT_EQ(second.TrSample->trGetPRec(false), first.TrSample->trGetPRec(false));
  EXPECT_EQ(d->ifdAnzahl, 2);

  // The pair that opened it closes first; the other one reads on.
  first.Close(none, eTreiberIsam);
  // Matches first's second Open. The count falls from 2 to 0, but the driver lives on for the one
  // open left, which is second's.
  first.Close(none, eTreiberIsam);
  EXPECT_EQ(d->ifdAnzahl, 0);
  {
    // The block ends the writer before second closes, so that the Close below is the last use of
    // the driver.
    TdbSample writer(second, eTreiberIsam);
    fill(writer, {u"DL1AA"_s, u"DK2BB"_s});
  }
  EXPECT_EQ(walk(*second.TrSample), (QStringList{u"DK2BB"_s, u"DL1AA"_s}));
  // The last Close destroys the driver, so d dangles from here on and must not be read again.
  second.Close(none, eTreiberIsam);
  EXPECT_TRUE(IFDRegisteredDrivers().empty());
  EXPECT_FALSE(second.TrSample->hasIsam());
  EXPECT_FALSE(second.TrSample->trGetPRec(false));
  // The first pair no longer sees the released driver.
  EXPECT_FALSE(first.TrSample->trCheckTreiberTyp(eTreiberIsam));
  EXPECT_FALSE(first.TrSample->trGetPRec(false));
  EXPECT_FALSE(first.TrSample->trErste(1, eDBLimitAll));
}

TEST_F(LegacyTables, AFailedOpenLeavesNothingBehind) {
  TableDefinition def = isamSample();
  // keys[1] is key number 2, as key numbers start at 1. A key of length 0 makes the driver's
  // set-up fail.
  def.keys[1].len = 0;
  ToDatSample binder(def, folder.path());
  std::unique_ptr<TdbTreiber> none;
  EXPECT_EQ(binder.Open(none, eTreiberIsam, nullptr), 2);
  EXPECT_TRUE(IFDRegisteredDrivers().empty());
  EXPECT_FALSE(binder.TrSample->hasIsam());
  EXPECT_FALSE(binder.TrSample->trGetPRec(false));
  EXPECT_EQ(errors(), QStringList{u"Datenbankfehler 5(45) QYSAMPLE"_s});
}

TEST_F(LegacyTables, ThePairsOperationsReachTheDriver) {
  ToDatSample binder(isamSample(), folder.path());
  TdbSample t(binder, eTreiberIsam);
  ASSERT_EQ(t.openResult, 0);
  fill(t, {u"DL3CC"_s, u"DL1AA"_s, u"DL4DD"_s, u"DL2BB"_s});
  TdbTreiber& pair = *t.pair();
  EXPECT_EQ(walk(pair), (QStringList{u"DL1AA"_s, u"DL2BB"_s, u"DL3CC"_s, u"DL4DD"_s}));
  EXPECT_EQ(pair.trUsedRecs(), 4);
  EXPECT_EQ(pair.trZaehle(1, {}, u"*"_s), 4);
  // The pair moves and the record object reports the new position, because both stand on the same
  // driver.
  EXPECT_TRUE(pair.trFindByRef(1));
  EXPECT_EQ(t.getWorkRefNr(), 1);

  // Deleting with "next" leaves the driver on the next record.
  ASSERT_TRUE(t.Finde(u"DL2BB"_s, 1, true, eDBLimit1));
  EXPECT_TRUE(pair.trLoesche(true, 1));
  EXPECT_EQ(t.getCurrentKeyStr(1), u"DL3CC"_s);
  // The record object still has to take over the record the driver moved to; the delete after it
  // then removes DL3CC, not DL2BB again.
  ASSERT_TRUE(t.reloadRef(-1));
  EXPECT_TRUE(t.Loesche());
  EXPECT_EQ(walk(pair), (QStringList{u"DL1AA"_s, u"DL4DD"_s}));

  // A key walk without records.
  int ref = 0;
  QString key;
  ASSERT_TRUE(t.ErsteKey(1, ref, key));
  EXPECT_EQ(key, u"DL1AA"_s);
  ASSERT_TRUE(t.NaechsteKey(1, ref, key));
  EXPECT_EQ(key, u"DL4DD"_s);
  EXPECT_FALSE(t.NaechsteKey(1, ref, key));

  EXPECT_EQ(t.getFlushPrim(nullptr), eDBFlushNein);
  // The answer tells whether the setting changed: true from no to yes, false when yes is set a
  // second time.
  EXPECT_TRUE(t.setFlushPrim(nullptr, eDBFlushJa));
  EXPECT_FALSE(t.setFlushPrim(nullptr, eDBFlushJa));
  EXPECT_EQ(t.getFlushPrim(nullptr), eDBFlushJa);
  binder.InitFlush(&pair, false, eTreiberIsam);
  EXPECT_EQ(t.getFlushPrim(nullptr), eDBFlushNein);
}

TEST_F(LegacyTables, EachObjectFindsItsOwnRecordAgain) {
  ToDatSample binder(isamSample(), folder.path());
  TdbSample mine(binder, eTreiberIsam);
  fill(mine, {u"A"_s, u"B"_s, u"C"_s, u"D"_s});
  ASSERT_TRUE(mine.Finde(u"B"_s, 1, true, eDBLimit1));
  // Another object of the table moves the shared driver.
  TdbSample other(binder, eTreiberIsam);
  ASSERT_TRUE(other.Finde(u"D"_s, 1, true, eDBLimit1));
  // The driver now stands on D, where a plain next would find nothing. The object must first go
  // back to its own record B, so its next one is C.
  ASSERT_TRUE(mine.Naechste(true, true));
  EXPECT_EQ(mine.call(), u"C"_s);
  EXPECT_EQ(mine.laufIndex(), 1);
}

// A family whose reload makes a call of its own.
class ReloadingSample : public TdbSample {
 public:
  using TdbSample::TdbSample;
  void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override {
    // This extra driver call can set the global IFDErrorClass anew, which would hide the failed
    // find unless the class is kept across the reload.
    if (getDB() && getDB()->isam()) getDB()->isam()->IFDUsedRecs();
    TdbSample::reload_(updateNeuRec, updateIRec, erzwingen);
  }
};

TEST_F(LegacyTables, AFailedFindKeepsItsErrorClassThroughTheReload) {
  ToDatSample binder(isamSample(), folder.path());
  ReloadingSample t(binder, eTreiberIsam);
  fill(t, {u"A"_s});
  EXPECT_FALSE(t.Finde(u"ZZZ"_s, 1, true, eDBLimit1));
  EXPECT_EQ(IFDErrorClass, 1);
  EXPECT_TRUE(t.Finde(u"A"_s, 1, true, eDBLimit1));
  EXPECT_EQ(IFDErrorClass, 0);
}

TEST_F(LegacyTables, CountingKeysFromBeyondTheLastGivesNothingAndKeepsNoLock) {
  TableDefinition def = isamSample();
  def.netz = true;
  ToDatSample binder(def, folder.path());
  TdbSample t(binder, eTreiberIsam);
  fill(t, {u"A"_s, u"B"_s, u"C"_s});
  IFDriver& d = *t.pair()->isam();
  EXPECT_EQ(t.ZaehleKeys(1, u"B"_s, u"B"_s), 2);  // the upper key does not bound
  EXPECT_FALSE(d.IsLocked());
  // X lies beyond C, so the count ends before its first key; this early way out must release the
  // lock as well.
  EXPECT_EQ(t.ZaehleKeys(1, u"X"_s, u"Z"_s), 0);
  EXPECT_FALSE(d.IsLocked());
}

TEST_F(LegacyTables, APairWithBothDriversAnswersWithSqlite) {
  std::unique_ptr<TdbTreiber> pair;
  ToDatBase binder;
  ToKeys keys;
  keys.add(15, false, u"Call"_s);
  ASSERT_EQ(binder.initTreiberIsam(pair, sizeof(SampleRec), sizeof(SampleRec), u"QYISAM"_s,
                                   folder.path() + u"QYISAM"_s, 1, &sampleKey, false, &keys),
            0);
  const TableDefinition def = sampleTable();
  ASSERT_EQ(binder.initTreiberSQLite(pair, eTreiberTabUserDaten, def.name, folder.path() + def.name,
                                     def.sizeRec, def.columns, def.zuordnen, &keys, false, nullptr),
            0);
  // Each driver gets a different record, so the call that comes back shows which of the two
  // answered.
  IFDriver& isam = *pair->isam();
  isam.IFDClearWorkBuffer();
  *static_cast<SampleRec*>(isam.WorkBuffer) = legacyRecord(u"ISAM"_s, 1);
  isam.IFDAddRec();
  putSample(*pair->sqlite(), u"SQLITE"_s);
  ASSERT_TRUE(pair->sqlite()->Add(0, false));

  EXPECT_TRUE(pair->trErste(1, eDBLimitAll));
  EXPECT_EQ(shortText(static_cast<const SampleRec*>(isam.WorkBuffer)->Call), u"ISAM"_s);
  EXPECT_EQ(shortText(static_cast<const SampleRec*>(pair->trGetPRec(false))->Call), u"SQLITE"_s);
  EXPECT_EQ(pair->trBuildkeywithnumber(1), u"SQLITE"_s);
  EXPECT_FALSE(pair->trNaechste(1));
  binder.closeTreiber(eTreiberIsam, pair, true, pair);
}

// A plain TEST, because the fixture's shell scope already runs the file manager and the state
// before it could not be seen.
TEST(LegacyTablesWithoutShell, IsamIsReadyOnlyWhileTheFileManagerRuns) {
  services::ServicesScope services{&foundationLayer, &storageLayer};
  ToDatBase binder;
  EXPECT_FALSE(binder.DBIstInitialisiert(eTreiberIsam));
  Hook<IsamShell>::get().initFileManager(2, 160, 32);
  EXPECT_TRUE(binder.DBIstInitialisiert(eTreiberIsam));
}

}  // namespace
}  // namespace qy::test
