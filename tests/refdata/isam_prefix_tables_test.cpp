// Prefix tables kept as ISAM files: their key texts, the numbering of their
// records by their last key, and the one-time conversion of old files into
// SQLite.

#include <cstddef>
#include <cstring>

#include "foundation/paths/data_folder.h"
#include "refdata/prefix/prefix_isam_keys.h"
#include "storage/isam/ifdriver.h"
#include "tests/fixtures/isam_shell_fixture.h"
#include "tests/refdata/prefix_test_support.h"

namespace qy::test {
namespace {

class IsamPrefixTables : public PrefixTablesTest {
 protected:
  // Adds a record of the kind with prefix and entity.
  static void add(TdbPrefix& t, const QString& prefix, const QString& dxcc) {
    // One object serves for several records, so it is cleared before the new values are set.
    t.Clear();
    t.SetPrefix(prefix);
    t.SetDXCC(dxcc);
    // A failed ASSERT leaves this helper but not the test that called it. After success the new
    // record stays current, and callers read its number from the object.
    ASSERT_TRUE(t.Add(eDBAddStd)) << qPrintable(prefix);
  }

  // Being a member of the derived class, it is built after the base part and destroyed before it,
  // and so lasts through SetUp, the test body and TearDown.
  IsamShellScope shell;
};

TEST_F(IsamPrefixTables, KeyTextsOfTheRecords) {
  TPrefix main;
  zeroRecord(main);
  setShortText(main.Prefix, u"VK9X"_s);
  setShortText(main.DXCC, u"VK9X"_s);
  setShortText(main.Country, u"Christmas Island"_s);
  setShortText(main.QSLBureau, u"VK"_s);
  main.sel = '*';
  main.ADIFNr = 35;
  main.autore = 7;
  TPrefixEig own;
  // Copies as many bytes as the own record has, which needs TPrefixEig to be no larger than
  // TPrefix and to lay out the shared fields alike. PrefixZus is then filled on top.
  std::memcpy(&own, &main, sizeof own);
  setShortText(own.PrefixZus, u"XYZ"_s);
  TPrefixCty cty;
  zeroRecord(cty);
  setShortText(cty.Prefix, u"VK9XX"_s);
  setShortText(cty.seit, u"2020-01-01"_s);
  cty.autore = 3;
  // The expected number keys come from the same int2link, so these cases check which field a key
  // uses and not how a link text is formed.
  const QString link7 = oStrings->int2link(7, true);
  const struct {
    FuncBuildKey builder;
    // The builder receives an untyped pointer, so each row must pair it with a record of its own
    // type.
    const void* record;
    int key;
    // Text fields are filled with blanks to a fixed width so that joined parts compare in step:
    // six for the prefix, eight for the bureau, thirty for the upper-cased country. An unset field
    // gives blanks, as in key 9, whereas a key number past the last one gives an empty text. The
    // last key of each table, 15, 14 and 3 here, holds the record number.
    QString text;
  } cases[] = {
      {&BuildKeyPrefix, &main, 1, u"VK9X  "_s},
      {&BuildKeyPrefix, &main, 7, u"CHRISTMAS ISLAND              VK9X  "_s},
      {&BuildKeyPrefix, &main, 8, u"VK      VK9X  "_s},
      {&BuildKeyPrefix, &main, 9, u"      "_s},
      {&BuildKeyPrefix, &main, 10, QString(QChar(char16_t(2))) + u"VK9X  "_s},
      {&BuildKeyPrefix, &main, 13, oStrings->int2link(35, true)},
      {&BuildKeyPrefix, &main, 14, u"*VK9X  "_s},
      {&BuildKeyPrefix, &main, 15, link7},
      {&BuildKeyPrefix, &main, 16, QString()},
      {&BuildKeyPrefixEig, &own, 8, u"XYZ     VK9X  "_s},
      {&BuildKeyPrefixEig, &own, 13, u"VK9X  XYZ     "_s},
      {&BuildKeyPrefixEig, &own, 14, link7},
      {&BuildKeyPrefixEig, &own, 15, QString()},
      {&BuildKeyPrefixCty, &cty, 2, u"VK9XX         2020-01-01          "_s},
      {&BuildKeyPrefixCty, &cty, 3, oStrings->int2link(3, true)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.builder(c.record, c.key), c.text) << c.key;
}

// QX2 is added before QX1ABC, so the order by number and the order by prefix differ and a mix-up
// of the two keys would show.
TEST_F(IsamPrefixTables, EachTableNumbersItsRecordsWithItsLastKey) {
  for (enumPrefix kind : {ePrefix, ePrefixEig, ePrefixSpecial, ePrefixCty}) {
    SCOPED_TRACE(int(kind));
    TdbPrefix t(kind, eTreiberIsam);
    ASSERT_NE(t.getDB(), nullptr);
    add(t, u"QX2"_s, u"G"_s);
    EXPECT_EQ(t.autore(), 1);
    add(t, u"QX1ABC"_s, u"F"_s);
    EXPECT_EQ(t.autore(), 2);
    // Key 1 orders by the prefix.
    ASSERT_TRUE(t.Erste(1, eDBLimitAll));
    EXPECT_EQ(t.Prefix(), u"QX1ABC"_s);
    ASSERT_TRUE(t.Naechste(false, true));
    EXPECT_EQ(t.Prefix(), u"QX2"_s);
    // A change finds the object's record again by its number.
    ASSERT_TRUE(t.FindeAutore(1));
    t.SetDXCC(u"DL"_s);
    ASSERT_TRUE(t.Change(eDBChangeStd));
    // Reading without a key starts with the record added first, QX2. Key 1 would start with
    // QX1ABC. The fresh read shows that the changed entity reached the table.
    ASSERT_TRUE(t.Erste(0, eDBLimit1));
    EXPECT_EQ(t.Prefix(), u"QX2"_s);
    EXPECT_EQ(t.DXCC(), u"DL"_s);
  }
  EXPECT_TRUE(errors().isEmpty()) << errors().join(u'\n').toStdString();
}

TEST_F(IsamPrefixTables, NumberingGoesOnAfterTheFileIsOpenedAgain) {
  for (enumPrefix kind : {ePrefix, ePrefixEig, ePrefixSpecial, ePrefixCty}) {
    SCOPED_TRACE(int(kind));
    {
      TdbPrefix t(kind, eTreiberIsam);
      add(t, u"QX2"_s, u"G"_s);
      add(t, u"QX1"_s, u"F"_s);
    }
    // The last object closed the file.
    ASSERT_EQ(oDatPrefix->GetDB(kind, eTreiberIsam, nullptr), nullptr);
    {
      TdbPrefix t(kind, eTreiberIsam);
      add(t, u"QX0"_s, u"DL"_s);
      // The number follows the highest one in the reopened file. Starting again at 1 would give
      // two records the same number.
      EXPECT_EQ(t.autore(), 3);
    }
    TdbPrefix t(kind, eTreiberIsam);
    QStringList numbered;
    // Asks for one number more than there are records, so a stray fourth record would appear in
    // the list.
    for (int n = 1; n <= 4; ++n)
      if (t.FindeAutore(n)) numbered << u"%1 %2"_s.arg(t.autore()).arg(t.Prefix());
    EXPECT_EQ(numbered, (QStringList{u"1 QX2"_s, u"2 QX1"_s, u"3 QX0"_s}));
  }
  EXPECT_TRUE(errors().isEmpty()) << errors().join(u'\n').toStdString();
}

// The correction happens when an ISAM file is opened, so the records are written by one object and
// read by a second one after the first has closed the file. DL stands in the list as an entity
// that must stay unchanged.
TEST_F(IsamPrefixTables, OpeningAnOwnFileMovesRetiredEntitiesToTheirSuccessors) {
  const struct {
    const char16_t* prefix;
    const char16_t* dxcc;
    const char16_t* corrected;
  } cases[] = {
      {u"T93", u"T9", u"E7"},     {u"4N0", u"T9", u"E7"},  // sorts before its entity
      {u"E51", u"E5", u"E5/N"},   {u"ZK1A", u"ZK1N", u"E5/N"}, {u"ZK1B", u"ZK1/S", u"E5/S"},
      {u"TX0A", u"TX0", u"FK/C"}, {u"DL", u"DL", u"DL"},
  };
  // Tables kept in SQLite are left as they are.
  {
    // The same T93 record that becomes E7 in an ISAM file keeps T9 here, even after the table is
    // opened a second time.
    TdbPrefix own(ePrefixEig, eTreiberSQLite);
    add(own, u"T93"_s, u"T9"_s);
  }
  TdbPrefix own(ePrefixEig, eTreiberSQLite);
  ASSERT_TRUE(own.FindePrefixPrim(u"T93"_s));
  EXPECT_EQ(own.DXCC(), u"T9"_s);

  for (enumPrefix kind : {ePrefixEig, ePrefixSpecial}) {
    SCOPED_TRACE(int(kind));
    {
      TdbPrefix t(kind, eTreiberIsam);
      for (const auto& c : cases) add(t, QString::fromUtf16(c.prefix), QString::fromUtf16(c.dxcc));
    }
    TdbPrefix t(kind, eTreiberIsam);
    for (const auto& c : cases) {
      // Looks up by prefix, which the correction leaves alone. Just the entity changes.
      ASSERT_TRUE(t.FindePrefixPrim(QString::fromUtf16(c.prefix)));
      EXPECT_EQ(t.DXCC(), QString::fromUtf16(c.corrected))
          << QString::fromUtf16(c.prefix).toStdString();
    }
  }
  EXPECT_TRUE(errors().isEmpty()) << errors().join(u'\n').toStdString();
}

TEST_F(IsamPrefixTables, TheMergedFileHasTheMainKeysAndKeepsTheRebuildsNumbers) {
  {
    TdbPrefix main(ePrefix, eTreiberIsam);
    add(main, u"F"_s, u"F"_s);
    add(main, u"DL"_s, u"DL"_s);
  }
  // Opening the merged kind fills its file from the tables written before, so the main records
  // have to be in place by now.
  TdbPrefix merged(ePrefixAll, eTreiberIsam);
  ASSERT_NE(merged.getDB(), nullptr);
  // The same number as the last key that BuildKeyPrefix gives a text for.
  EXPECT_EQ(merged.getDB()->isam()->NrOfKeys, 15);
  ASSERT_TRUE(merged.Erste(0, eDBLimit1));
  EXPECT_EQ(merged.Prefix(), u"DL"_s);  // taken first, in the main key order
  // DL was the second record in the main table and had number 2 there. The merged file numbers
  // anew in the order it takes the records.
  EXPECT_EQ(merged.autore(), 1);
  ASSERT_TRUE(merged.Naechste(false, true));
  EXPECT_EQ(merged.Prefix(), u"F"_s);
  EXPECT_EQ(merged.autore(), 2);
  EXPECT_TRUE(errors().isEmpty()) << errors().join(u'\n').toStdString();
}

TEST_F(IsamPrefixTables, AnOwnRealPrefixRemovesWhatBeginsWithItFromTheMergedFile) {
  {
    TdbPrefix main(ePrefix, eTreiberIsam);
    for (const QString& prefix : {u"QX8"_s, u"QX9"_s, u"QX90"_s, u"QX"_s})
      add(main, prefix, u"G"_s);
    TdbPrefix special(ePrefixSpecial, eTreiberIsam);
    add(special, u"QX9SPECIAL"_s, u"F"_s);
    add(special, u"QX9SPC"_s, u"F"_s);
    TdbPrefix own(ePrefixEig, eTreiberIsam);
    own.Clear();
    own.SetPrefix(u"QX9S"_s);
    own.SetDXCC(u"DL"_s);
    // Marks the prefix as a real one, the condition for the removal tested here.
    own.SetIstPref(u'J');
    ASSERT_TRUE(own.Add(eDBAddStd));
  }
  TdbPrefix merged(ePrefixAll, eTreiberIsam);
  QStringList held;
  for (bool on = merged.Erste(1, eDBLimitAll); on; on = merged.Naechste(false, true))
    held << merged.Prefix() + u' ' + merged.DXCC();
  // QX9SPECIAL and QX9SPC begin with QX9S and are gone. QX, QX8, QX9 and QX90 do not begin with it
  // and stay, although QX and QX9 are themselves beginnings of it.
  EXPECT_EQ(held, (QStringList{u"QX G"_s, u"QX8 G"_s, u"QX9 G"_s, u"QX90 G"_s, u"QX9S DL"_s}));
  EXPECT_TRUE(errors().isEmpty()) << errors().join(u'\n').toStdString();
}

TEST_F(IsamPrefixTables, OldFilesAreConvertedOnceIntoSqlite) {
  const QString old = dataFolder() + u"QYOLD/"_s;
  for (enumPrefix kind : {ePrefix, ePrefixEig, ePrefixSpecial, ePrefixCty}) {
    const QString name = oDatPrefix->GetDatName(kind);
    SCOPED_TRACE(name.toStdString());
    const QStringList legacy{name + u".DAT"_s, name + u".IX"_s};
    QList<QByteArray> written;
    {
      TdbPrefix t(kind, eTreiberIsam);
      // Added against the prefix order, so QX3 has number 1 in the old file and QX1 has number 3.
      for (const QString& prefix : {u"QX3"_s, u"QX2"_s, u"QX1"_s}) {
        add(t, prefix, u"G"_s);
        const std::span<std::byte> r = t.currentRecord();
        // The span refers to the object's current record, which the next add overwrites, so the
        // bytes are copied.
        written.append(QByteArray(reinterpret_cast<const char*>(r.data()), qsizetype(r.size())));
      }
    }
    ASSERT_EQ(tableFiles(dataFolder(), name), legacy);

    // Opening the SQLite table while just the old files exist starts the conversion.
    TdbPrefix t(kind, eTreiberSQLite);
    EXPECT_EQ(t.wurdeKonvertiert(), 1);
    EXPECT_EQ(t.UsedRecs(), 3);
    // Every record whole, in the order of key 1, where the new table
    // numbers them anew.
    const std::size_t at =
        kind == ePrefixCty ? offsetof(TPrefixCty, autore) : offsetof(TPrefix, autore);
    for (int n = 1; n <= 3; ++n) {
      ASSERT_TRUE(t.FindeAutore(n));
      // The list is in the order of adding, so n = 1 takes written[2], the record of QX1.
      QByteArray expected = written[3 - n];  // QX1, QX2, QX3
      const std::int32_t number = n;
      // The number is the one field that may differ: QX1 carried 3 and now carries 1. Its four
      // bytes are replaced before the whole records are compared.
      expected.replace(qsizetype(at), 4, reinterpret_cast<const char*>(&number), 4);
      const std::span<std::byte> r = t.currentRecord();
      EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(r.data()), qsizetype(r.size())), expected);
    }
    // The old files now lie in the QYOLD folder. With none left in the data folder, a later
    // opening has nothing to convert again.
    EXPECT_TRUE(tableFiles(dataFolder(), name).isEmpty());
    EXPECT_EQ(tableFiles(old, name), legacy);
  }
  EXPECT_TRUE(errors().isEmpty()) << errors().join(u'\n').toStdString();
}

}  // namespace
}  // namespace qy::test
