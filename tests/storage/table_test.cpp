// The table layer: a family's binder and record object over the driver pair.

#include <QDir>

#include "storage/database/sqlite_driver_liste.h"
#include "tests/storage/storage_test_support.h"

namespace qy::test {
namespace {

using TableLayer = StorageTest;

TEST_F(TableLayer, AFamilyOpensAddsFindsChangesCountsAndDeletes) {
  ToDatSample binder;
  TdbSample a(binder);
  ASSERT_EQ(a.openResult, 0);
  // A pair of its own for the family: the first Open fills it and answers 0, the second finds it
  // open and answers 1.
  std::unique_ptr<TdbTreiber> local;
  EXPECT_EQ(binder.Open(local, eTreiberSQLite, nullptr), 0);
  EXPECT_EQ(binder.Open(local, eTreiberSQLite, nullptr), 1);

  for (const char* call : {"DL1ABC", "OE3XYZ", "F5AAA"}) {
    a.set(QString::fromLatin1(call), QStringLiteral("Name ") + QString::fromLatin1(call), 230);
    ASSERT_TRUE(a.Add());
  }
  // Numbers are given in the order of adding: DL1ABC is 1, OE3XYZ 2 and F5AAA 3. The current and
  // the new record both receive the number.
  EXPECT_EQ(int(a.SampleRec_.autore), 3);
  EXPECT_EQ(int(a.NeuSampleRec.autore), 3);
  EXPECT_EQ(a.getWorkRefNr(), 3);
  EXPECT_EQ(a.Zaehle({}, QStringLiteral("*")), 3);

  ASSERT_TRUE(a.Finde(QStringLiteral("OE3XYZ"), 1, true, eDBLimit1));
  EXPECT_EQ(a.call(), QStringLiteral("OE3XYZ"));
  EXPECT_EQ(int(a.SampleRec_.autore), 2);
  // Changes are made in NeuSampleRec; Change() writes them and brings SampleRec_ up to date.
  setShortText(a.NeuSampleRec.Name, QStringLiteral("changed"));
  ASSERT_TRUE(a.Change());
  EXPECT_EQ(shortText(a.SampleRec_.Name), QStringLiteral("changed"));

  TdbSample b(binder);  // a second object has its own driver
  ASSERT_EQ(b.openResult, 0);
  ASSERT_TRUE(b.FindWithHauptKeyStr(QStringLiteral("OE3XYZ")));
  EXPECT_EQ(shortText(b.SampleRec_.Name), QStringLiteral("changed"));
  // The parts of a key are joined by the separator \"||\": 230, the separator, and an empty second
  // part.
  EXPECT_EQ(b.getCurrentKeyStr(2), QStringLiteral("230||"));

  ASSERT_TRUE(b.Loesche());
  EXPECT_FALSE(b.FindWithHauptKeyStr(QStringLiteral("OE3XYZ")));
  // OE3XYZ was deleted through b and F5AAA goes here, so DL1ABC is the one record left for the
  // deletion by condition below.
  EXPECT_TRUE(a.FindeLoesche(QStringLiteral("F5AAA")));
  EXPECT_EQ(a.UsedRecs(), 1);
  ASSERT_TRUE(a.LoescheSQL(SqlFragment(QStringLiteral("Call = ?"), {QStringLiteral("DL1ABC")})));
  EXPECT_EQ(a.UsedRecs(), 0);
  binder.Close(local, eTreiberSQLite);
}

TEST_F(TableLayer, OpenAnswersByDriverTypeAndVariableRecordsGetRecSize) {
  ToDatBase binder;
  std::unique_ptr<TdbTreiber> shared;
  std::unique_ptr<TdbTreiber> local;
  const QStringList columns{QStringLiteral("Call:string:KEY"), QStringLiteral("Rec:BLOB:")};
  ToKeys keys;
  keys.add(10, false, QStringLiteral("Call"));
  // Only the driver type and the variable record size differ between the calls; both pairs are
  // shared by all of them, so their state carries over.
  const auto openAs = [&](enumTreiberTyp typ, int sizeVarRec) {
    return binder.initTreiber(typ, shared, 100, sizeVarRec, QStringLiteral("QYVAR"),
                              folder.path() + QStringLiteral("QYVAR"), 1, nullptr, false,
                              eTreiberTabUserDaten, eTreiberKonvertNo, columns, nullptr, local,
                              nullptr, &keys, nullptr);
  };
  // The other driver types are answered with 2 and leave the local pair empty.
  EXPECT_EQ(openAs(eTreiberStr, 100), 2);
  EXPECT_EQ(openAs(eTreiberIsam, 100), 2);
  EXPECT_FALSE(local);
  EXPECT_TRUE(binder.DBIstInitialisiert(eTreiberSQLite));
  EXPECT_TRUE(binder.DBIstInitialisiert(eTreiberStr));

  ASSERT_EQ(openAs(eTreiberSQLite, 20), 0);
  const TSqliteFelder& felder = local->sqlite()->fields();
  // Only Call and Rec were defined. The RecSize column is added behind them when the record size
  // is variable, and getLen() is the index of that last field.
  EXPECT_EQ(felder.get(felder.getLen())->Name, QStringLiteral("RecSize"));
  EXPECT_EQ(felder.get(felder.getLen())->Feldtyp, QStringLiteral("INTEGER"));
  EXPECT_TRUE(inside(*local->sqlite()).varrec);

  std::unique_ptr<TdbTreiber> none;
  // With an empty pair as the second argument the local driver stays open. The same call with the
  // pair that was given to initTreiber takes the driver away, while the local pair object itself
  // remains.
  binder.closeTreiber(eTreiberSQLite, none, true, local);
  EXPECT_TRUE(local->sqlite());
  binder.closeTreiber(eTreiberSQLite, shared, true, local);
  EXPECT_FALSE(local->sqlite());
  EXPECT_FALSE(shared);

  // A placeholder pair never receives an SQLite driver.
  std::unique_ptr<TdbTreiber> dummy = std::make_unique<TdbTreiber>();
  dummy->istDummy = true;
  EXPECT_EQ(binder.initTreiberSQLite(dummy, eTreiberTabUserDaten, QStringLiteral("QYVAR"),
                                     folder.path() + QStringLiteral("QYVAR"), 100, columns, nullptr,
                                     &keys, false, nullptr),
            1);
  EXPECT_FALSE(dummy->sqlite());
}

TEST_F(TableLayer, KeyOrderReloadFlushAndKeyWalkOnSQLite) {
  ToDatSample binder;
  TdbSample a(binder);
  // Added out of key order on purpose: C has number 1, A 2 and B 3, so a walk by number cannot
  // pass for a walk by key.
  for (const char* call : {"C", "A", "B"}) {
    a.set(QString::fromLatin1(call));
    ASSERT_TRUE(a.Add());
  }
  // Key number 0 is accepted and walks by key 1.
  ASSERT_TRUE(a.Erste(0, eDBLimitCache));
  EXPECT_EQ(a.laufIndex(), 1);
  EXPECT_EQ(a.call(), QStringLiteral("A"));
  ASSERT_TRUE(a.Naechste(true, true));
  EXPECT_EQ(a.call(), QStringLiteral("B"));
  ASSERT_TRUE(a.Vorige());
  EXPECT_EQ(a.call(), QStringLiteral("A"));

  EXPECT_TRUE(a.reloadRef(-1));
  // Cleared so that only the next call is counted. Reloading the record that is already current
  // must not read it from the database again.
  trace.clear();
  EXPECT_TRUE(a.reloadRef(a.getWorkRefNr()));
  EXPECT_EQ(traced(QStringLiteral("getrecbyrefnr")), 0);
  ASSERT_TRUE(a.reloadRef(1));
  EXPECT_EQ(a.call(), QStringLiteral("C"));

  EXPECT_EQ(a.getFlushPrim(nullptr), eDBFlushJa);
  EXPECT_FALSE(a.setFlushPrim(nullptr, eDBFlushNein));
  EXPECT_EQ(a.ZaehleKeys(2, QStringLiteral("x"), QStringLiteral("y")), 3);
  EXPECT_TRUE(a.FindeIntern_());

  // Starts at 99 so that the reset to 0 by ErsteKey is visible.
  int ref = 99;
  QString key;
  EXPECT_FALSE(a.ErsteKey(1, ref, key));
  EXPECT_EQ(ref, 0);
  ASSERT_TRUE(a.NaechsteKey(1, ref, key));  // from before every key
  EXPECT_EQ(key, QStringLiteral("A"));
  ASSERT_TRUE(a.NaechsteKey(1, ref, key));
  EXPECT_EQ(key, QStringLiteral("B"));
  // Moves the object back to A. The key walk still continues behind B and reaches C, so it does
  // not depend on the object's current record.
  ASSERT_TRUE(a.Erste(1, eDBLimit1));  // the object moved elsewhere meanwhile
  ASSERT_TRUE(a.NaechsteKey(1, ref, key));
  EXPECT_EQ(key, QStringLiteral("C"));
  // C was added first, hence number 1 although it is the last key.
  EXPECT_EQ(ref, 1);
  EXPECT_FALSE(a.NaechsteKey(1, ref, key));
}

TEST_F(TableLayer, WithoutAPairEveryOperationAnswersNothing) {
  // Only a driver type and no pair: searches answer false, numbers are 0 and the record pointer is
  // null, so callers have to check the pointer.
  TdbBase none(eTreiberSQLite);
  EXPECT_FALSE(none.Erste(0, eDBLimit1));
  EXPECT_FALSE(none.Finde(QStringLiteral("x"), 2, true, eDBLimit1));
  EXPECT_EQ(none.getPRec(false), nullptr);
  EXPECT_EQ(none.getWorkRefNr(), 0);
  EXPECT_EQ(none.UsedRecs(), 0);
  EXPECT_FALSE(none.Loesche());
  // The separator depends on the driver type alone and is therefore known without a pair.
  EXPECT_EQ(none.sqlTrenner(), QStringLiteral("||"));
  EXPECT_EQ(TdbBase(eTreiberIsam).sqlTrenner(), QString());
  TdbBase other(eTreiberSQLite);
  // Finishing a copy that was never prepared has no effect.
  none.NachbereitungCopyAddSQL(&other);
  EXPECT_FALSE(none.CopyVorbereitet);
}

TEST_F(TableLayer, CopiesRowsFromATableInAnotherDatabaseFile) {
  // Inside an SQL text a single quote is written twice, so o'brien becomes o''brien.
  EXPECT_EQ(TdbBase::attachStatement(QStringLiteral("/data/o'brien/userdaten.db")),
            QStringLiteral("ATTACH '/data/o''brien/userdaten.db' AS SecondaryDB;"));

  // The quote is in a real folder name as well, so the ATTACH itself has to cope with it and not
  // just the text above.
  const QString quoted = folder.path() + QStringLiteral("o'brien/");
  ASSERT_TRUE(QDir().mkpath(quoted));
  // The two groups keep their tables in different database files, which makes the ATTACH
  // necessary.
  ToDatSample sourceBinder(sampleTable(QStringLiteral("QYSOURCE"), eTreiberTabUserLogbuch), quoted);
  ToDatSample targetBinder(sampleTable(QStringLiteral("QYTARGET"), eTreiberTabUserContest));
  TdbSample source(sourceBinder);
  TdbSample target(targetBinder);
  source.set(QStringLiteral("DL1ABC"), QStringLiteral("Name"), 230);
  ASSERT_TRUE(source.Add());
  // Puts the source on the record that is to be copied.
  ASSERT_TRUE(source.Erste(1, eDBLimit1));

  // The order matters: the preparation attaches the source's file to the target's connection, the
  // copy reads through it, and the follow-up ends the prepared state.
  target.VorbereitungCopyAddSQL(&source);
  ASSERT_TRUE(target.CopyVorbereitet) << errors().join(u'\n').toStdString();
  // Asked on the target's connection, because an attached database is known only to the connection
  // that attached it.
  SqlQuery list(target.driver()->database());
  ASSERT_TRUE(list.prepare(QStringLiteral(
                  "SELECT file FROM pragma_database_list WHERE name='SecondaryDB'")) &&
              list.bind({}) && list.open());
  EXPECT_EQ(list.value(0).toString(), quoted + QStringLiteral("userlogbuch.db"));

  // The last argument gives a column a value of its own in the copy: Loc becomes JO62.
  ASSERT_TRUE(target.CopyAddSQLPrim(&source, QString(), QStringLiteral("Loc:JO62")));
  target.NachbereitungCopyAddSQL(&source);
  EXPECT_FALSE(target.CopyVorbereitet);
  ASSERT_TRUE(target.FindWithHauptKeyStr(QStringLiteral("DL1ABC")));
  EXPECT_EQ(shortText(target.SampleRec_.Name), QStringLiteral("Name"));
  EXPECT_EQ(target.driver()->fields().getWert(QStringLiteral("Loc")), QStringLiteral("JO62"));
  EXPECT_TRUE(errors().isEmpty());
}

TEST_F(TableLayer, ConditionsTakeTheirValuesBound) {
  ToDatSample binder;
  TdbSample a(binder);
  // Put into the SQL text, the second name would read Name = 'x' OR 'a'='a' and match both rows.
  // As a bound value it matches only its own, so the counts below are 1.
  for (const char* name : {"O'Brien", "x' OR 'a'='a"}) {
    // The first five characters serve as the call: O'Bri and x' OR, so the key values contain
    // quotes too.
    a.set(QString::fromLatin1(name).left(5), QString::fromLatin1(name));
    ASSERT_TRUE(a.Add());
  }
  ASSERT_TRUE(a.Erste(1, eDBLimitAll,
                      SqlFragment(QStringLiteral("Name = ?"), {QStringLiteral("O'Brien")})));
  EXPECT_EQ(a.RecordCount(), 1);
  EXPECT_EQ(a.Zaehle(SqlFragment(QStringLiteral("Name = ?"), {QStringLiteral("x' OR 'a'='a")}),
                     QStringLiteral("*")),
            1);
  // A key search has to bind its parts in the same way as a condition.
  ASSERT_TRUE(a.Finde(KeyParts{QStringLiteral("x' OR")}, 1, true, eDBLimit1));
  EXPECT_EQ(shortText(a.SampleRec_.Name), QStringLiteral("x' OR 'a'='a"));
}

}  // namespace
}  // namespace qy::test
