/*
 * Runs TdbPrefix against real tables: opening each kind, writing and reading records, the
 * searches, the memo of the exact finders, transfers between kinds and the prefix cache. A
 * TdbPrefix carries a current record (iRec) and an edited one (neuRec); setters fill the edited
 * one, Add and Change write it, and a successful find loads the record that the getters then show.
 * Tests that care whether the table was asked call statements() once to drop what ran before and
 * again to see what ran since. The search tests run on both engines, the others on SQLite alone.
 */
#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>

#include "storage/database/table_groups.h"
#include "tests/fixtures/isam_shell_fixture.h"
#include "tests/refdata/prefix_test_support.h"

namespace qy::test {
namespace {

using PrefixTables = PrefixTablesTest;

TEST_F(PrefixTables, EachKindOpensItsTableInItsDatabaseWithItsKeys) {
  const struct {
    enumPrefix kind;
    QString table;
    enumTreiberTabelleGruppe group;
    int indexes;  // every key but the auto key
    QString someIndex;
    QString itsColumns;
  } cases[] = {
      {ePrefix, u"QYPREFIX"_s, eTreiberTabDaten, 14, u"QYPREFIX_index13"_s, u"(sel,DXCC)"_s},
      {ePrefixAll, u"QYPREFIXall"_s, eTreiberTabUserTempMem, 6, u"QYPREFIXall_index3"_s,
       u"(u,Prefix)"_s},
      {ePrefixEig, u"QYPREFEE"_s, eTreiberTabUserDaten, 13, u"QYPREFEE_index12"_s,
       u"(Prefix1,PrefixZus)"_s},
      {ePrefixSpecial, u"QYPREFES"_s, eTreiberTabDaten, 13, u"QYPREFES_index7"_s,
       u"(PrefixZus,Prefix1)"_s},
      {ePrefixCty, u"QYPREFEC"_s, eTreiberTabDaten, 2, u"QYPREFEC_index1"_s,
       u"(Prefix,seit,bis)"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table.toStdString());
    // Making the object already opens the table of its kind; the checks below only look at the
    // result.
    TdbPrefix t(c.kind, eTreiberSQLite);
    EXPECT_EQ(oDatPrefix->GetDatName(c.kind), c.table);
    ASSERT_NE(t.getDB(), nullptr);
    EXPECT_TRUE(
        t.getDB()->sqlite()->database()->path().endsWith(tableGroupFileName(c.group)));
    // Index names hold a literal underscore, as in QYPREFIX_index13, so it is escaped; unescaped
    // it would stand for any character in LIKE.
    EXPECT_EQ(rows(t, u"SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND tbl_name='"_s +
                          c.table + u"' AND name LIKE '%\\_index%' ESCAPE '\\'"_s),
              QStringList{QString::number(c.indexes)});
    // SQLite keeps the text that created an index in sqlite_master, so the end of that text shows
    // the key's columns and their order.
    const QStringList sql =
        rows(t, u"SELECT sql FROM sqlite_master WHERE name='"_s + c.someIndex + u'\'');
    ASSERT_EQ(sql.size(), 1);
    EXPECT_TRUE(sql.front().endsWith(c.itsColumns)) << sql.front().toStdString();
  }
  // This kind has no table, and an empty name is how GetDatName says so.
  EXPECT_TRUE(oDatPrefix->GetDatName(ePrefixPos).isEmpty());
  EXPECT_TRUE(errors().isEmpty()) << errors().join(u'\n').toStdString();
}

TEST_F(PrefixTables, KindsWithoutTableOpenNothingAndEveryAccessFails) {
  std::unique_ptr<TdbTreiber> local;
  // Having nothing to open counts as success: the call returns true and leaves the driver pointer
  // null. A caller therefore can't take true to mean that there is a driver.
  EXPECT_TRUE(oDatPrefix->Open({ePrefixPos, ePrefixADIFFarbe}, local, eTreiberSQLite));
  EXPECT_TRUE(oDatPrefix->Open({}, local, eTreiberSQLite));
  EXPECT_EQ(local, nullptr);

  TdbPrefix pos(ePrefixPos, eTreiberSQLite);
  EXPECT_EQ(pos.getDB(), nullptr);
  pos.SetPrefix(u"DL"_s);
  // Without a driver each access returns false and doesn't touch the buffers, so the DL set above
  // can still be read afterwards.
  EXPECT_FALSE(pos.Add(eDBAddStd));
  EXPECT_FALSE(pos.Change(eDBChangeStd));
  EXPECT_FALSE(pos.Erste(0, eDBLimit1));
  EXPECT_FALSE(pos.FindeNr(1));
  EXPECT_EQ(pos.Prefix(), u"DL"_s);  // the buffers stay as they were
}

TEST_F(PrefixTables, ColumnsCarryTheRecordFieldsInEachTablesForm) {
  const struct {
    QChar sel;
    QString u;
  } selections[] = {
      {u'H', u"0"_s}, {u'J', u"1"_s}, {u'X', u"1"_s}, {u'*', u"2"_s}, {QChar(0), u"0"_s}};
  TdbPrefix main(ePrefix, eTreiberSQLite);
  TdbPrefix own(ePrefixEig, eTreiberSQLite);
  for (const auto& s : selections) {
    for (TdbPrefix* t : {&main, &own}) {
      t->Clear();
      // Nine characters show both forms: the main table keeps QX1ABC, the own table splits the
      // text into QX1ABC and XYZ.
      t->SetPrefix(u"QX1ABCXYZ"_s);
      t->SetSel(s.sel);
      t->SetLoc(u"JO51"_s);
      ASSERT_TRUE(t->Add(eDBAddStd));
    }
    // The main table writes the digit, the own table the character of
    // that code.
    EXPECT_EQ(
        rows(main, u"SELECT Prefix, u, sel FROM QYPREFIX WHERE hrowID="_s +
                       QString::number(main.autore())),
        QStringList{u"QX1ABC|"_s + s.u + u'|' + (s.sel.unicode() ? QString(s.sel) : QString())});
    // hex() makes the character of the code visible. For J the main row reads QX1ABC|1|J, while
    // the own row reads QX1ABC|XYZ|01|JO51.
    EXPECT_EQ(rows(own, u"SELECT Prefix1, PrefixZus, hex(u), Loc FROM QYPREFEE WHERE hrowID="_s +
                            QString::number(own.autore())),
              QStringList{u"QX1ABC|XYZ|0"_s + s.u + u"|JO51"_s});
  }

  TdbPrefix cty(ePrefixCty, eTreiberSQLite);
  cty.SetPrefix(u"QX1CTY"_s);
  cty.SetWAZ(u"14"_s);
  cty.SetIstPref(u'J');
  cty.SetADIFNr(227);
  cty.SetSeit(day("2020-01-01"));
  ASSERT_TRUE(cty.Add(eDBAddStd));
  // No fixture is loaded here, so this is the table's only record and the query needs no
  // condition. The zone set by SetWAZ lands in column CQ, and the end date that was not set stays
  // empty.
  EXPECT_EQ(rows(cty, u"SELECT Prefix, CQ, istPref, ADIFNr, seit, bis FROM QYPREFEC"_s),
            QStringList{u"QX1CTY|14|J|227|2020-01-01|"_s});
  // After Add the current record holds what was written, with the date in its text form.
  EXPECT_EQ(shortText(cty.iRecPrefixCty.seit), u"2020-01-01"_s);
}

TEST_F(PrefixTables, RecordsTravelWholeAndWritesKeepTheRecordsInStep) {
  TdbPrefix main(ePrefix, eTreiberSQLite);
  main.SetPrefix(u"DL"_s);
  main.SetDXCC(u"DL"_s);
  main.neuRecPrefix.gLaenge = 13.5f;  // fields nothing interprets travel along
  setShortText(main.neuRecPrefix.TKBemerk, u"carried"_s);
  ASSERT_TRUE(main.Add(eDBAddStd));
  // Add hands the new record number back into both records. The table was empty, so the number is
  // 1.
  EXPECT_EQ(main.autore(), 1);
  EXPECT_EQ(int(main.iRecPrefix.autore), 1);  // by value: the field is packed
  EXPECT_EQ(main.getHauptKeyStr(), u"1"_s);

  main.SetCountry(u"Germany"_s);
  ASSERT_TRUE(main.Change(eDBChangeStd));
  TdbPrefix reader(ePrefix, eTreiberSQLite);
  // A second object reads the row from the table, so the comparison below covers what was really
  // stored, byte for byte, including gLaenge and TKBemerk.
  ASSERT_TRUE(reader.FindeAutore(1));
  EXPECT_EQ(reader.Country(), u"Germany"_s);
  EXPECT_EQ(std::memcmp(&reader.iRecPrefix, &main.iRecPrefix, sizeof(TPrefix)), 0);

  // Without a current row the change fails: the current record stays, the
  // edited one is kept.
  reader.Clear();
  reader.SetCountry(u"Elsewhere"_s);
  EXPECT_FALSE(reader.Change(eDBChangeStd));
  EXPECT_EQ(reader.Country(), u"Elsewhere"_s);
  EXPECT_EQ(reader.iRecPrefix.Country.len, 0);
}

TEST_F(PrefixTables, FirstRecordOfKeyZeroIsInTheOrderOfTheRecordNumber) {
  ASSERT_TRUE(loadPrefixFixture());
  const struct {
    enumPrefix kind;
    // The record number is the key after the last index: 14 + 1, 13 + 1 and 2 + 1 for the tables
    // opened above.
    int mainKey;
  } cases[] = {{ePrefix, 15}, {ePrefixEig, 14}, {ePrefixCty, 3}};
  for (const auto& [kind, mainKey] : cases) {
    TdbPrefix t(kind, eTreiberSQLite);
    EXPECT_EQ(t.getHauptKeyNr(), mainKey);
    // Drops the statements of opening and loading, so that the list read below holds only what
    // Erste ran.
    statements();
    ASSERT_TRUE(t.Erste(0, eDBLimit1));
    const QStringList ran = statements();
    ASSERT_EQ(ran.size(), 1);
    EXPECT_TRUE(ran.front().contains(u"ORDER BY hrowID"_s)) << ran.front().toStdString();
    EXPECT_EQ(t.autore(), 1);
  }
}

// The searches answer alike on both engines: through the table's columns
// in SQLite and through the key texts of an ISAM file.
class PrefixSearches : public PrefixTablesTest,
                       public ::testing::WithParamInterface<enumTreiberTyp> {
 protected:
  // typ is initialised before this body runs, so it can decide here whether the ISAM shell is
  // needed. The shell lives as long as the test object and goes before the base fixture does.
  PrefixSearches() {
    if (typ == eTreiberIsam) shell.emplace();
  }
  const enumTreiberTyp typ = GetParam();
  std::optional<IsamShellScope> shell;
};

INSTANTIATE_TEST_SUITE_P(Engines, PrefixSearches, ::testing::Values(eTreiberSQLite, eTreiberIsam),
                         [](const auto& info) {
                           // The name becomes part of the test name, so a failure tells which
                           // engine it came from.
                           return info.param == eTreiberIsam ? "Isam" : "Sqlite";
                         });

// Each case names a search, the object it runs on and the record it must reach. FindePrefixPrim
// wants the whole text. SearchPrefixPrim goes to the first record at or after the text in the main
// and merged tables; in the own and country file tables it wants records that begin with the text,
// unless its third argument is true.
TEST_P(PrefixSearches, ExactFindsAndSearchesReachTheirRecords) {
  ASSERT_TRUE(loadPrefixFixture(u"prefix_tables.txt"_s, typ));
  TdbPrefix main(ePrefix, typ);
  TdbPrefix own(ePrefixEig, typ);
  TdbPrefix cty(ePrefixCty, typ);
  // A prefix that fills its field, added before its entity's main record.
  for (const QString& prefix : {u"QX7ABC"_s, u"QX7"_s}) {
    main.Clear();
    main.SetPrefix(prefix);
    main.SetDXCC(u"QX7"_s);
    main.SetADIFNr(599);
    if (prefix == u"QX7") main.SetSel(u'H');
    ASSERT_TRUE(main.Add(eDBAddStd));
  }
  // Made only after the two records above were added, so the merged table can take them in.
  TdbPrefix merged(ePrefixAll, typ);
  // The texts with % and _ check that they are not taken as patterns. From K% the main table goes
  // on to KH6, since the sign sorts before the letters, whereas in the own table QX_ and % reach
  // nothing although QX9 is there.
  const struct {
    const char* what;
    // The search is held as a function and runs only in the loop below, because each object has
    // just one current record and the next search on it replaces that.
    std::function<bool()> search;
    // The same object that the search uses; the loop reads the record found from it.
    TdbPrefix& table;
    QString prefix;  // the record reached; empty: none
    QString dxcc;
  } cases[] = {
      {"exact prefix", [&] { return main.FindePrefixPrim(u"VK9X"_s); }, main, u"VK9X"_s, u"VK9X"_s},
      {"exact, no shorter", [&] { return main.FindePrefixPrim(u"VK9"_s); }, main, {}, {}},
      {"exact whole own text", [&] { return own.FindePrefixPrim(u"DL2024WRTC"_s); }, own,
       u"DL2024WRTC"_s, u"DL"_s},
      {"exact own first half", [&] { return own.FindePrefixPrim(u"DL2024"_s); }, own, {}, {}},
      {"exact, the whole field", [&] { return main.FindePrefixPrim(u"QX7ABC"_s); }, main,
       u"QX7ABC"_s, u"QX7"_s},
      {"exact, a longer call", [&] { return main.FindePrefixPrim(u"QX7ABCD"_s); }, main, {}, {}},
      {"exact, a call longer than the own text",
       [&] { return own.FindePrefixPrim(u"DL2024WRTC12345"_s); },
       own,
       {},
       {}},
      {"exact country file", [&] { return cty.FindePrefixPrim(u"QX1OLD"_s); }, cty, u"QX1OLD"_s,
       u"G"_s},
      {"main from",
       [&] { return main.SearchPrefixPrim(u"VK9"_s, eDBLimit1, false, eDBSearchAlle); }, main,
       u"VK9X"_s, u"VK9X"_s},
      {"main from a text holding %",
       [&] { return main.SearchPrefixPrim(u"K%"_s, eDBLimit1, false, eDBSearchAlle); }, main,
       u"KH6"_s, u"KH6"_s},
      {"own begins with",
       [&] { return own.SearchPrefixPrim(u"DL20"_s, eDBLimit1, false, eDBSearchAlle); }, own,
       u"DL2024WRTC"_s, u"DL"_s},
      {"own begins with, beyond 6",
       [&] { return own.SearchPrefixPrim(u"DL2024W"_s, eDBLimit1, false, eDBSearchAlle); }, own,
       u"DL2024WRTC"_s, u"DL"_s},
      {"own begins with, beyond 6, none",
       [&] { return own.SearchPrefixPrim(u"DL2024X"_s, eDBLimit1, false, eDBSearchAlle); },
       own,
       {},
       {}},
      {"own begins with _",
       [&] { return own.SearchPrefixPrim(u"QX_"_s, eDBLimit1, false, eDBSearchAlle); },
       own,
       {},
       {}},
      {"own begins with %",
       [&] { return own.SearchPrefixPrim(u"%"_s, eDBLimit1, false, eDBSearchAlle); },
       own,
       {},
       {}},
      {"main from a longer call",
       [&] { return main.SearchPrefixPrim(u"QX7ABCD"_s, eDBLimit1, true, eDBSearchAlle); }, main,
       u"UA"_s, u"RA-EU"_s},
      {"merged from a longer call",
       [&] { return merged.SearchPrefixPrim(u"QX7ABCD"_s, eDBLimit1, true, eDBSearchAlle); },
       merged, u"QX9"_s, u"G"_s},
      {"own from", [&] { return own.SearchPrefixPrim(u"QX2"_s, eDBLimit1, true, eDBSearchAlle); },
       own, u"QX9"_s, u"G"_s},
      {"country file begins with",
       [&] { return cty.SearchPrefixPrim(u"QX1O"_s, eDBLimit1, false, eDBSearchAlle); }, cty,
       u"QX1OLD"_s, u"G"_s},
      {"selection value and prefix",
       [&] { return main.SearchUPrefixPrim(u"0||VK9"_s, eDBLimit1, eDBSearchAlle); }, main,
       u"VK9X"_s, u"VK9X"_s},
      {"merged: selection value and prefix",
       [&] { return merged.SearchUPrefixPrim(u"0||VK9"_s, eDBLimit1, eDBSearchAlle); }, merged,
       u"VK9X"_s, u"VK9X"_s},
      {"entity and prefix", [&] { return main.FindeDXCCPrefix(u"RA-AS"_s, u"UA9"_s); }, main,
       u"UA9"_s, u"RA-AS"_s},
      {"entity from", [&] { return main.SearchDXCC(u"K"_s, eDBLimit1, eDBSearchAlle); }, main,
       u"AK"_s, u"K"_s},
      {"entity from its own prefix",
       [&] { return main.SearchDXCC(u"K"_s, eDBLimit1, eDBSearchCheckedGleich); }, main, u"K"_s,
       u"K"_s},
      {"choice member", [&] { return main.FindePrefixMenue(u"VP8"_s, u"2"_s); }, main, u"VP8"_s,
       u"VP8/G"_s},
      {"no member without a mark",
       [&] { return main.FindePrefixMenue(u"VP8"_s, {}); },
       main,
       {},
       {}},
      {"prefix without a mark", [&] { return main.FindePrefixMenue(u"DL"_s, {}); }, main, u"DL"_s,
       u"DL"_s},
      {"entity's main record", [&] { return main.FindeHauptDXCC(u"DL"_s); }, main, u"DL"_s,
       u"DL"_s},
      {"WAE entity", [&] { return main.FindeWAEPrim(u"IT9"_s); }, main, u"IT9"_s, u"I"_s},
      {"shared entity", [&] { return main.SearchWiePref(u"EA"_s, eDBLimit1, eDBSearchAlle); }, main,
       u"AM"_s, u"EA"_s},
      {"merged: shared entity",
       [&] { return merged.SearchWiePref(u"EA"_s, eDBLimit1, eDBSearchAlle); }, merged, u"AM"_s,
       u"EA"_s},
      {"merged: entity and prefix", [&] { return merged.FindeDXCCPrefix(u"K"_s, u"N"_s); }, merged,
       u"N"_s, u"K"_s},
      {"country name", [&] { return main.FindeCountry(u"Jap"_s, false); }, main, u"JA"_s, u"JA"_s},
      {"ADIF number, main record first", [&] { return main.FindeADIF(230); }, main, u"DL"_s,
       u"DL"_s},
      {"ADIF number, main record added later", [&] { return main.FindeADIF(599); }, main, u"QX7"_s,
       u"QX7"_s},
      {"record number", [&] { return main.FindeAutore(3); }, main, u"Y2"_s, u"Y2"_s},
      // The merged table numbers its records in the order of the prefix.
      {"merged: record number", [&] { return merged.FindeAutore(3); }, merged, u"AK"_s, u"K"_s},
      {"no record number", [&] { return main.FindeAutore(99); }, main, {}, {}},
      {"key 1", [&] { return own.FindeNr(u"QX9"_s); }, own, u"QX9"_s, u"G"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // One comparison covers both outcomes: a case without an expected prefix demands that the
    // search returns false.
    EXPECT_EQ(c.search(), !c.prefix.isEmpty());
    if (c.prefix.isEmpty()) continue;
    EXPECT_EQ(c.table.Prefix(), c.prefix);
    EXPECT_EQ(c.table.DXCC(), c.dxcc);
  }

  // Stepping on stays with the records of the condition, which only the
  // table's own search applies.
  ASSERT_TRUE(main.SearchADIF(291));
  QStringList usa{main.Prefix()};
  while (main.Naechste(false, true)) usa.append(main.Prefix());
  // Only the first four are compared for both engines. On ISAM the stepping may run on past the
  // last record of the number, so the total is checked for SQLite alone.
  EXPECT_EQ(usa.mid(0, 4), (QStringList{u"K"_s, u"N"_s, u"W"_s, u"AK"_s}));
  if (typ == eTreiberSQLite) {
    EXPECT_EQ(usa.size(), 4);
  }

  // Kinds without the key answer false.
  EXPECT_FALSE(merged.FindeWAEPrim(u"IT9"_s));
  EXPECT_FALSE(cty.FindeDXCCPrefix(u"F"_s, u"QX1CTY"_s));
  EXPECT_FALSE(own.FindeHauptDXCC(u"G"_s));
  EXPECT_TRUE(errors().isEmpty()) << errors().join(u'\n').toStdString();
}

// The date, if given, must lie within the entry's validity. With a start day instead, the entry
// has to begin on exactly that day, so 2019-01-02 misses the entry of 2019-01-01. With neither,
// only an entry without an end is found. QX1OLD shows all three: found for 2019-06-01, not for
// 2024-05-01, and not without a date.
TEST_P(PrefixSearches, CountryFileEntriesAreValidBetweenTheirTextDates) {
  ASSERT_TRUE(loadPrefixFixture(u"prefix_tables.txt"_s, typ));
  TdbPrefix cty(ePrefixCty, typ);
  const struct {
    const char* call;
    int datum;
    int seit;
    bool found;
  } cases[] = {
      {"QX1CTY", day("2024-05-01"), 0, true},   // no end
      {"QX1CTY", day("2019-06-01"), 0, false},  // before its first day
      {"QX1OLD", day("2019-06-01"), 0, true},
      {"QX1OLD", day("2024-05-01"), 0, false},  // ended
      {"QX1OLD", 0, 0, false},                  // without a date: entries without an end only
      {"QX1CTY", 0, 0, true},
      {"QX1OLD", 0, day("2019-01-01"), true},  // the entry that starts on that day
      {"QX1OLD", 0, day("2019-01-02"), false},
      {"QX1ABC", day("2024-05-01"), 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.call) + " " + std::to_string(c.datum) + " " +
                 std::to_string(c.seit));
    EXPECT_EQ(cty.FindeCtyPrefix(QString::fromLatin1(c.call), c.datum, c.seit), c.found);
    // After a failed search there is no record to compare, so the prefix is looked at only on
    // success.
    if (c.found) {
      EXPECT_EQ(cty.Prefix(), QString::fromLatin1(c.call));
    }
  }
  TdbPrefix main(ePrefix, typ);
  EXPECT_FALSE(main.FindeCtyPrefix(u"QX1CTY"_s, 0, 0));
  EXPECT_TRUE(errors().isEmpty()) << errors().join(u'\n').toStdString();
}

TEST_F(PrefixTables, ExactFindersAnswerARepeatedQuestionFromTheirMemo) {
  ASSERT_TRUE(loadPrefixFixture());
  TdbPrefix main(ePrefix, eTreiberSQLite);

  // Both texts empty: false, and nothing left in the records.
  ASSERT_TRUE(main.FindePrefixPrim(u"DL"_s));
  EXPECT_FALSE(main.FindeDXCCPrefix({}, {}));
  EXPECT_TRUE(main.Prefix().isEmpty());
  const auto zero = [](std::byte b) { return b == std::byte{0}; };
  EXPECT_TRUE(std::ranges::all_of(main.currentRecord(), zero));
  EXPECT_TRUE(std::ranges::all_of(main.editedRecord(), zero));

  ASSERT_TRUE(main.FindeDXCCPrefix(u"RA-AS"_s, u"UA9"_s));
  {
    // The row is deleted through a second object, so main has no part in the change. Loesche works
    // on the current record, which is why the other object has to find the row first.
    TdbPrefix other(ePrefix, eTreiberSQLite);
    ASSERT_TRUE(other.FindeDXCCPrefix(u"RA-AS"_s, u"UA9"_s));
    ASSERT_TRUE(other.Loesche());
  }
  statements();
  // The memo belongs to the object and doesn't notice a deletion made elsewhere: the same question
  // is still answered with true, and no statement runs.
  EXPECT_TRUE(main.FindeDXCCPrefix(u"RA-AS"_s, u"UA9"_s));  // from the memo
  EXPECT_TRUE(statements().isEmpty());
  // Another finder's memo replaces it.
  EXPECT_TRUE(main.FindePrefixMenue(u"VP8"_s, u"1"_s));
  // The search for VP8 has replaced the memo, so this question goes to the table, where the row is
  // now gone.
  EXPECT_FALSE(main.FindeDXCCPrefix(u"RA-AS"_s, u"UA9"_s));
  EXPECT_TRUE(main.FindePrefixMenue(u"VP8"_s, u"1"_s));
  EXPECT_FALSE(statements().isEmpty());
}

// The memo of an exact finder stands for the record the finder left: once
// the object's record was emptied, moved, replaced or written, the same
// question goes to the table again.
TEST_F(PrefixTables, ExactFindersAskAgainOnceTheirRecordIsNoLongerTheOneFound) {
  ASSERT_TRUE(loadPrefixFixture());
  // One object serves all cases, so its record and the table carry over from case to case, and the
  // order of the cases matters.
  TdbPrefix main(ePrefix, eTreiberSQLite);
  TdbPrefix reader(ePrefix, eTreiberSQLite);
  ASSERT_TRUE(reader.FindePrefixPrim(u"DL"_s));
  const auto member = [&] { return main.FindePrefixMenue(u"VP8"_s, u"1"_s); };
  const auto entity = [&] { return main.FindeDXCCPrefix(u"RA-AS"_s, u"UA9"_s); };
  // Changes the mark of the record main stands on, so the question before it must have found the
  // member. The assertion returns only from this lambda, not from the test.
  const auto renameMember = [&](const QString& to) {
    main.SetMenue(to);
    ASSERT_TRUE(main.Change(eDBChangeStd));
  };
  // The two renaming cases belong together. The first turns mark 1 into 7, so asking for 1 again
  // must fail. The second finds 7, turns it back into 1, and asking for 7 must fail in turn. A
  // memo that outlived the write would answer true both times.
  const struct {
    const char* what;
    std::function<bool()> question;
    std::function<void()> step;
    bool answer;
    QString dxcc;  // of the record the repeated question leaves
  } cases[] = {
      {"member, record emptied", member, [&] { main.Clear(); }, true, u"VP8"_s},
      {"member, moved elsewhere", member, [&] { ASSERT_TRUE(main.FindePrefixPrim(u"DL"_s)); },
       true, u"VP8"_s},
      {"member, another record put in", member,
       [&] { main.SetRecPrefixP(reader.GetRecPrefixP()); }, true, u"VP8"_s},
      {"member, renamed through this object", member, [&] { renameMember(u"7"_s); }, false, {}},
      {"member, named again through this object",
       [&] { return main.FindePrefixMenue(u"VP8"_s, u"7"_s); }, [&] { renameMember(u"1"_s); },
       false, {}},
      {"entity, record emptied", entity, [&] { main.Clear(); }, true, u"RA-AS"_s},
      {"entity, moved elsewhere", entity, [&] { ASSERT_TRUE(main.FindePrefixPrim(u"DL"_s)); },
       true, u"RA-AS"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The first question fills the memo, the step makes the record differ from the one found, and
    // only the second answer is checked.
    c.question();
    c.step();
    EXPECT_EQ(c.question(), c.answer);
    // A question that finds nothing must also leave the record empty, hence the empty entity in
    // the renaming cases.
    EXPECT_EQ(main.DXCC(), c.dxcc);
  }
  // Written through this object, the member is found under its new mark.
  EXPECT_TRUE(member());
  EXPECT_EQ(main.Menue(), u"1"_s);
}

TEST_F(PrefixTables, ValidityToday) {
  TdbPrefix main(ePrefix, eTreiberSQLite);
  const int today = oDates->Today();
  // Both limits belong to the validity: an entry ending today still counts, one that ended
  // yesterday or starts tomorrow does not. Zero or a negative day is no limit, so -5 and -5 are
  // valid.
  const struct {
    int seit;
    int bis;
    bool deleted;
  } cases[] = {{0, 0, false},     {0, today, false},    {0, today - 1, true},
               {today, 0, false}, {today + 1, 0, true}, {-5, -5, false}};
  for (const auto& c : cases) {
    main.SetSeit(c.seit);
    main.SetBis(c.bis);
    EXPECT_EQ(main.IstDeleted(), c.deleted) << c.seit << " " << c.bis;
  }
}

TEST_F(PrefixTables, TransfersBetweenKindsCarryTheirFields) {
  TdbPrefix own(ePrefixEig, eTreiberSQLite);
  own.SetPrefix(u"DL2024WRTC"_s);
  own.SetDXCC(u"DL"_s);
  own.SetWAE(u"DL"_s);
  own.SetCountry(u"Fed. Rep. of Germany"_s);
  // Exactly 24 characters, the full length of the remark, so there is no room left for the mark
  // that the transfer puts in front.
  own.SetBemerk(u"a remark of twenty-four!"_s);
  own.SetIstPref(u'N');
  own.SetSeit(100);
  own.SetMenue(u"1"_s);

  TdbPrefix main(ePrefix, eTreiberSQLite);
  main.CopyFromEig(own);
  EXPECT_EQ(main.Prefix(), u"DL2024"_s);
  EXPECT_EQ(main.DXCC(), u"DL"_s);
  EXPECT_EQ(main.WAE(), u"DL"_s);
  EXPECT_EQ(main.IstPref(), u'N');
  // The three characters of E:: push out the last three: 3 + 21 = 24.
  EXPECT_EQ(main.Bemerk(), u"E::a remark of twenty-fo"_s);
  // The start day and the menu mark of the own entry are not carried over.
  EXPECT_EQ(main.seit(), 0);
  EXPECT_TRUE(main.Menue().isEmpty());
  // The transfer fills the current and the edited record alike.
  EXPECT_EQ(std::memcmp(&main.iRecPrefix, &main.neuRecPrefix, sizeof(TPrefix)), 0);
  EXPECT_EQ(own.GetRecToPrefix().Bemerk.len, 24);  // unmarked

  TdbPrefix cty(ePrefixCty, eTreiberSQLite);
  cty.SetPrefix(u"QX1LONGCALL/P"_s);
  cty.SetCountry(u"France"_s);
  main.CopyFromCty(cty);
  EXPECT_EQ(main.Prefix(), u"QX1LON"_s);
  EXPECT_EQ(main.Country(), u"France"_s);
  // The country entry has no remark, so the mark C:: stands alone.
  EXPECT_EQ(main.Bemerk(), u"C::"_s);

  TdbPrefix target(ePrefixEig, eTreiberSQLite);
  // The country file kind has no such field, so the value is set here to see it pass on to the own
  // entry.
  main.SetWAE(u"F"_s);
  main.CopyToEig(target);
  EXPECT_EQ(target.Prefix(), u"QX1LON"_s);
  EXPECT_EQ(target.WAE(), u"F"_s);
  // On the way back the mark is taken off, and nothing remains of C::.
  EXPECT_TRUE(target.Bemerk().isEmpty());

  // A transfer for another kind changes nothing.
  const TPrefixEig before = own.neuRecPrefixEig;
  // Handing over a main record and copying from the country file are both meant for the main kind;
  // an own object ignores them and keeps its bytes.
  own.SetRecPrefixP(main.GetRecPrefixP());
  own.CopyFromCty(cty);
  EXPECT_EQ(std::memcmp(&before, &own.neuRecPrefixEig, sizeof before), 0);
}

TEST_F(PrefixTables, PrefixCacheAnswersAbsentPrefixesWithoutTheTable) {
  ASSERT_TRUE(loadPrefixFixture());
  TdbPrefix main(ePrefix, eTreiberSQLite);
  trace.clear();
  main.InitPrefixCache(true);
  EXPECT_TRUE(main.prefixCacheLoaded());
  EXPECT_TRUE(trace.contains(u"TdbPrefix.InitPrefixCache in"_s));
  EXPECT_TRUE(trace.contains(u"TdbPrefix.InitPrefixCache out"_s));
  // Loading the cache also fills the shared record for DL in oPrefix.
  EXPECT_EQ(shortText(oPrefix->PrefixDL.Country), u"Fed. Rep. of Germany"_s);
  // Loading read the table, so those statements are dropped before the searches are counted.
  statements();

  // The loaded cache knows that QQ is absent, so the search fails without asking the table.
  EXPECT_FALSE(main.FindePrefixPrim(u"QQ"_s));
  EXPECT_FALSE(main.FindePrefixPrim(u"QR"_s));  // between the same neighbours
  EXPECT_TRUE(statements().isEmpty());
  EXPECT_EQ(main.cache1, 1);
  // A prefix that exists still needs its record from the table. This is the one statement counted
  // below, since the repeated search finds VP8 already in the current record.
  EXPECT_TRUE(main.FindePrefixPrim(u"VP8"_s));
  EXPECT_EQ(main.cache3, 1);
  EXPECT_TRUE(main.FindePrefixPrim(u"VP8"_s));  // the current record holds it
  EXPECT_EQ(main.cache0, 1);
  EXPECT_EQ(statements().size(), 1);

  main.InitPrefixCache(false);
  EXPECT_FALSE(main.prefixCacheLoaded());
  // With the cache given up, the same absent prefix costs a statement again.
  EXPECT_FALSE(main.FindePrefixPrim(u"QQ"_s));
  EXPECT_EQ(statements().size(), 1);
}

}  // namespace
}  // namespace qy::test
