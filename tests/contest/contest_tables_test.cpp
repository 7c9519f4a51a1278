/*
 * Checks the contest tables against real SQLite databases in a temporary folder. A TdbContest
 * opens the table for a kind and number, and its record is written with Add or Change and read
 * back with FindeCall. Raw SQL goes around that object, either to see which columns a write filled
 * or to plant rows it would not write itself. The same cases run over the fixed and the tagged
 * record layout where both must agree. The last test needs no table and compares the key texts
 * built straight from records.
 */
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <algorithm>

#include "contest/tables/contest_columns.h"
#include "contest/tables/contest_keys.h"
#include "foundation/dates/vqdates.h"
#include "refdata/modes/modi.h"
#include "tests/fixtures/contest/contest_tables_fixture.h"

namespace qy::test {
namespace {

using ContestTables = ContestTablesTest;

// The order matters, because the column lists are compared as whole lists. The tagged layout has
// the same columns with RecSize added at the end.
const QStringList qsoColumns{
    "hrowID",  "Datum",  "Zeit",   "Call",      "Loc",       "DXCC",
    "sel",     "Bandcode", "wagBandNrIntern", "Mode", "wagBandNr", "wagNummer",
    "District", "SDOK",  "SD",     "DOK1",      "DOK2",      "CMulti",
    "Call2",   "Prefix", "ModeNr", "WAZ_USStaat", "DatumS",  "ZeitS",
    "RSTr",    "RSTs",   "DOK",    "Rec"};

TEST_F(ContestTables, EachKindOpensItsTableInItsDatabase) {
  // Log tables carry their number padded to four digits, so 7 gives QYLK0007. The header tables
  // and the temporary log have fixed names: number 3 leaves no trace in QYLKTEMP.
  const struct {
    enumContest kind;
    int nr;
    const char* table;
    enumTreiberTabelleGruppe group;
    const char* file;
    QStringList columns;
  } cases[] = {
      {eContestKopf, 0, "QYKK", eTreiberTabUserContest, "usercontest.db",
       {"hrowID", "Typ", "Name", "DatumVon", "_InArbeit", "Rec"}},
      {eContestKopfZus, 0, "QYKZ", eTreiberTabUserContest, "usercontest.db",
       {"hrowID", "Nummer", "Rec"}},
      {eContestQSO, 7, "QYLK0007", eTreiberTabUserContest, "usercontest.db", qsoColumns},
      {eContestQSOVar, 8, "QYLK0008", eTreiberTabUserContest, "usercontest.db",
       qsoColumns + QStringList{"RecSize"}},
      {eContestQSOTemp, 3, "QYLKTEMP", eTreiberTabUserTempMem, nullptr, qsoColumns},
      {eContestQSO99, 12, "KLMK0012", eTreiberTabUserImport, "userimport.db",
       {"hrowID", "Datum", "Zeit", "Call", "Loc", "DXCC", "sel", "Bandcode", "wagBandNrIntern",
        "Mode", "wagBandNr", "wagNummer", "District", "SDOK", "SD", "DOK1", "DOK2", "Call2",
        "Prefix", "WAZ_USStaat", "Rec"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    EXPECT_EQ(qy::contestTableName(c.kind, c.nr), QString::fromLatin1(c.table));
    TdbContest t(c.kind, c.nr);
    ASSERT_TRUE(t.mitopendb);
    ASSERT_TRUE(t.getDB());
    // The temporary log has no file name in its case, so there is no file to look for.
    if (c.file) {
      EXPECT_TRUE(QFileInfo::exists(folder.path() + QString::fromLatin1(c.file)));
    }
    EXPECT_EQ(columnNames(c.group, QString::fromLatin1(c.table)), c.columns);
  }
  // Only the two header kinds have a name that stands without a number. The log kinds must answer
  // with an empty text.
  EXPECT_EQ(ToDatContest::GetDatName(eContestKopf), u"QYKK"_s);
  EXPECT_EQ(ToDatContest::GetDatName(eContestKopfZus), u"QYKZ"_s);
  for (enumContest kind : {eContestQSO, eContestQSOVar, eContestQSOTemp, eContestQSO99})
    EXPECT_TRUE(ToDatContest::GetDatName(kind).isEmpty());
  // The query counts every index SQLite lists for the table, so adding or dropping a key changes
  // this number.
  EXPECT_EQ(int(rows(eTreiberTabUserContest,
                     u"SELECT name FROM sqlite_master WHERE type='index' AND tbl_name='QYLK0007'"_s)
                    .size()),
            28);
  // Opening and creating all these tables must not report anything to the user.
  EXPECT_TRUE(presenter.messages.isEmpty());
}

TEST_F(ContestTables, OpenStopsAtTheFirstKindThatFails) {
  // The contest database cannot be made: its name is taken by a folder.
  ASSERT_TRUE(QDir(folder.path()).mkdir(u"usercontest.db"_s));
  std::unique_ptr<TdbTreiber> local;
  // The set names eContestQSO99 first, yet the header kind is the one tried first. Its failure
  // must end the whole call, which the absence of userimport.db proves.
  EXPECT_FALSE(oDatContest->Open(enumsetContest{eContestQSO99, eContestKopf}, 12, local,
                                 eTreiberSQLite));
  EXPECT_FALSE(QFileInfo::exists(folder.path() + u"userimport.db"_s));
  EXPECT_FALSE(presenter.messages.isEmpty());

  // An object whose table did not open must still take calls: Clear does no harm, and Add and
  // FindeNr answer false.
  TdbContest header(eContestKopf, 0);
  EXPECT_FALSE(header.mitopendb);
  EXPECT_FALSE(header.getDB());
  header.Clear();
  EXPECT_FALSE(header.Add());
  EXPECT_FALSE(header.FindeNr(1));
}

TEST_F(ContestTables, HeaderTypeColumnMarksAStoredHeaderWithoutType) {
  TdbContest t(eContestKopf, 0);
  t.Clear();
  qy::setShortText(t.neuRecContestKopf.Name, u"Test"_s);
  ASSERT_TRUE(t.Add());
  // Written before its number was known: no type text.
  EXPECT_EQ(value(eTreiberTabUserContest, u"SELECT Typ FROM QYKK"_s).toString(), QString());
  // Nothing in the record changed since Add. The second write alone turns the empty type text into
  // "0", the form a zero typ takes once the header is stored.
  ASSERT_TRUE(t.Change());
  EXPECT_EQ(value(eTreiberTabUserContest, u"SELECT Typ FROM QYKK"_s).toString(), u"0"_s);
  t.neuRecContestKopf.typ = 'f';
  ASSERT_TRUE(t.Change());
  EXPECT_EQ(value(eTreiberTabUserContest, u"SELECT Typ FROM QYKK"_s).toString(), u"f"_s);
}

TEST_F(ContestTables, RowWithoutDayTakesItFromTheDateText) {
  // The expected day is parsed with the same date format that the DatumS column uses.
  const std::int32_t christmas = oDates->DateStringToDate(u"24.12.2023"_s, u"dd.mm.yyyy"_s);
  for (enumContest kind : {eContestQSO, eContestQSOVar}) {
    SCOPED_TRACE(int(kind));
    TdbContest t(kind, kind);  // a log has one layout: one log per layout
    addQSO(t, [](TdbContest& q) { q.setclCALL(u"DL1ABC"_s); });
    // Only the text column is changed, and by SQL, so the day found afterwards has to come from
    // DatumS.
    exec(eTreiberTabUserContest,
         u"UPDATE "_s + qy::contestTableName(kind, kind) + u" SET DatumS='24.12.2023'"_s);
    ASSERT_TRUE(t.FindeCall(u"DL1ABC"_s));
    EXPECT_EQ(t.clDatum(), christmas);
    EXPECT_EQ(t.clNummer(), 1);  // a tagged record takes its number from the row
  }
}

// Each case plants a tagged record with another number text in row 1. Whatever was stored, the
// record read back must name row 1 in ten digits.
TEST_F(ContestTables, TaggedRecordTakesTheRowNumberUnlessItHoldsItAlready) {
  TdbContest t(eContestQSOVar, 4);
  addQSO(t, [](TdbContest& q) { q.setclCALL(u"DL1ABC"_s); });
  // Only ten digits of the row's number count as holding it.
  for (const char* stored : {"", "0000000001", "0000000007", "1", "00000000001", "000000001x"}) {
    SCOPED_TRACE(stored);
    TContLogVar rec;
    zeroRecord(rec);
    setVarFeld(tagCALL, u"DL1ABC"_s, rec);
    setVarFeld(tagNummer, QString::fromLatin1(stored), rec);
    const QByteArray bytes = qy::tagged::storedBytes(rec);
    // RecSize is written together with Rec, because a record shorter than its RecSize reads as
    // damaged. The statement needs no WHERE, as the log holds a single contact.
    exec(eTreiberTabUserContest, u"UPDATE QYLK0004 SET Rec=X'"_s + QString::fromLatin1(bytes.toHex()) +
                                     u"', RecSize="_s + QString::number(bytes.size()));
    ASSERT_TRUE(t.FindeCall(u"DL1ABC"_s));
    EXPECT_EQ(getVarFeld(tagNummer, t.neuRecContestQSOVar), u"0000000001"_s);
    EXPECT_EQ(t.clNummer(), 1);
    // Putting the number into the record must not disturb the tags already there.
    EXPECT_EQ(t.clCALL(), u"DL1ABC"_s);
  }
}

// The values are set through the same setters for both layouts, so the columns may differ only
// where the layouts themselves do.
TEST_F(ContestTables, KeyColumnsFollowTheRecordInBothLayouts) {
  for (enumContest kind : {eContestQSO, eContestQSOVar}) {
    SCOPED_TRACE(int(kind));
    TdbContest t(kind, kind);
    addQSO(t, [](TdbContest& q) {
      q.setclCALL(u"DL1ABC"_s);
      q.setclDatum(45000);
      q.setclZeit(3600);
      q.setclBandcode(u'e');
      q.setclSDOK(u'S');
      q.setclDOK(u"Z99"_s, u'1');
      q.setclNrAufBand(12);
      q.setclRSTs(u"599 001"_s);
    });
    // Without a row, value(0) gives an empty list, and the size check below then stops the test
    // before anything is indexed.
    const QVariantList row =
        rows(eTreiberTabUserContest,
             u"SELECT Call, Datum, Bandcode, District, SD, DOK1, wagBandNr, DatumS, ZeitS, RSTs "
             "FROM "_s + qy::contestTableName(kind, kind))
            .value(0);
    // With SDOK set to S the letter lands in SD and District stays empty. The time 3600 is in
    // seconds and becomes 01:00. The text "599 001" has only seven characters, so the fixed layout
    // has nothing to show in RSTs, while the tagged layout keeps all of it.
    const QVariantList expected{u"DL1ABC"_s,
                                u"45000"_s,
                                u"e"_s,
                                QString(),
                                u"S"_s,
                                u"Z99"_s,
                                u"12"_s,
                                oDates->DateToDateString(45000, u"dd.mm.yyyy"_s),
                                u"01:00"_s,
                                // the fixed field RSTs holds characters 14 to 20
                                kind == eContestQSO ? QString() : u"599 001"_s};
    ASSERT_EQ(row.size(), expected.size());
    for (qsizetype i = 0; i < row.size(); ++i)
      EXPECT_EQ(row[i].toString(), expected[i].toString()) << i;
  }
}

// Writing tagged rows one after another into column lists of other orders,
// or lacking a column, puts every value under its own name each time.
TEST_F(ContestTables, TaggedRowsFillTheirColumnsByNameInAnyColumnOrder) {
  TContLogVar rec;
  zeroRecord(rec);
  setVarFeld(tagCALL, u"DL1ABC"_s, rec);
  setVarFeld(tagMode, u"CW"_s, rec);
  // These eight characters are split over two columns: the last two, DE, are expected in DOK2.
  setVarFeld(tagDOK, u"B36ABCDE"_s, rec);
  setVarFeld(tagBandcode, u"e"_s, rec);
  setVarFeld(tagNrAufBand, u"12"_s, rec);
  const QStringList columns = qsoColumns + QStringList{u"RecSize"_s};
  QStringList reversed = columns;
  std::reverse(reversed.begin(), reversed.end());
  QStringList withoutMode = columns;
  withoutMode.removeAll(u"Mode"_s);
  // Fills a fresh column list from the record and returns the values by column name, which makes
  // lists of different order comparable.
  const auto written = [&rec](const QStringList& names) {
    TSqliteFelder f;
    for (const QString& name : names) f.add(name, name == u"Rec" ? qy::blobType : u"VARCHAR"_s, QString());
    // Fields are counted from 1. The marker text shows up in the result if a column is left
    // unwritten.
    for (int i = 1; i <= f.getLen(); ++i) f.get(i)->Wert = u"untouched"_s;
    FelderZuordnenContLogVar(&rec, &f, false, nullptr);
    QMap<QString, QString> values;
    for (int i = 1; i <= f.getLen(); ++i) values.insert(f.get(i)->Name, f.get(i)->Wert);
    return values;
  };
  // The normal column order gives the reference, and three of its values are checked by hand so
  // that the comparison does not rest on itself.
  const QMap<QString, QString> expected = written(columns);
  EXPECT_EQ(expected.value(u"Call"_s), u"DL1ABC"_s);
  EXPECT_EQ(expected.value(u"DOK2"_s), u"DE"_s);
  EXPECT_EQ(expected.value(u"wagBandNr"_s), u"12"_s);
  // Two rounds make each list follow one of another shape, so positions remembered from the
  // previous list would put values under wrong names.
  for (int round = 0; round < 2; ++round) {
    for (const QStringList& names : {reversed, withoutMode, columns}) {
      const QMap<QString, QString> values = written(names);
      // A name lost or entered twice would make the map smaller than the list.
      ASSERT_EQ(values.size(), names.size());
      for (auto it = values.cbegin(); it != values.cend(); ++it)
        EXPECT_EQ(it.value(), expected.value(it.key())) << qPrintable(it.key());
    }
  }
}

TEST_F(ContestTables, TaggedRowsStoreTheirUsedPartAndReadBackWithoutLeftovers) {
  TdbContest t(eContestQSOVar, 3);
  // The long record comes first so that the short one, read after it into the same object, would
  // show any remains of the 200 characters.
  addQSO(t, [](TdbContest& q) {
    q.setclCALL(u"DL1LONG"_s);
    q.setclName(QString(200, u'n'));
  });
  addQSO(t, [](TdbContest& q) { q.setclCALL(u"DL2S"_s); });
  const TContLogVar shortRecord = t.neuRecContestQSOVar;
  // Each value costs its length plus two bytes, on top of 23 bytes common to both rows. The first
  // has (7 + 2) + (200 + 2) = 211, the second 4 + 2 = 6.
  EXPECT_EQ(rows(eTreiberTabUserContest, u"SELECT RecSize, length(Rec) FROM QYLK0003"_s),
            (QList<QVariantList>{{23 + 211, 23 + 211}, {23 + 6, 23 + 6}}));

  ASSERT_TRUE(t.FindeCall(u"DL1LONG"_s));
  ASSERT_TRUE(t.FindeCall(u"DL2S"_s));
  EXPECT_EQ(t.clName(), QString());
  // Only the number tag, filled from the row, is new.
  TContLogVar expected = shortRecord;
  setVarFeld(tagNummer, u"0000000002"_s, expected);
  // The whole structure is compared, including the bytes behind the used part, so these must be
  // reset on every read.
  EXPECT_EQ(std::memcmp(&t.neuRecContestQSOVar, &expected, sizeof expected), 0);

  // A row whose record is shorter than its stored length is damaged: it
  // reads as an empty record, is reported, and no edit is written over it.
  exec(eTreiberTabUserContest, u"UPDATE QYLK0003 SET RecSize=500 WHERE Call='DL2S'"_s);
  // The row is still found, since the search uses the Call column. Only its record, 29 bytes
  // against a stated 500, is rejected.
  ASSERT_TRUE(t.FindeCall(u"DL2S"_s));
  EXPECT_EQ(t.clCALL(), QString());
  ASSERT_EQ(presenter.messages.size(), 1);
  EXPECT_TRUE(presenter.messages[0].text.contains(u"QYLK0003"_s) &&
              presenter.messages[0].text.contains(u"row 2 "_s))
      << presenter.messages[0].text.toStdString();
  t.setclCALL(u"DL3NEW"_s);
  // Change must fail here, as writing would replace the damaged record for good. The row keeps its
  // old call and its 29 bytes.
  EXPECT_FALSE(t.Change());
  EXPECT_EQ(rows(eTreiberTabUserContest, u"SELECT Call, length(Rec) FROM QYLK0003 WHERE hrowID=2"_s),
            (QList<QVariantList>{{u"DL2S"_s, 23 + 6}}));
}

TEST_F(ContestTables, IsamKeyTextsOfTheRecords) {
  TContLog qso;
  zeroRecord(qso);
  qy::setShortText(qso.CALL, u"dl1abc/p"_s);
  qy::setShortText(qso.Mode, u"CW"_s);
  qy::setShortText(qso.DOK1, u"Z99ABC"_s);
  qy::setShortText(qso.DOK2, u"DE"_s);
  qso.Datum = 45000;
  qso.Zeit = 3600;
  qso.Bandcode = 'e';
  qso.NrAufBand = 12;
  qso.NrAufMode = 3;
  qso.SDOK = 'S';
  const QString when = oDates->DateToSortString(45000, true) + oDates->TimeToSortString(3600, true);
  const FuncBuildKey fixed = qy::contestKeyBuilder(eContestQSO);
  // The call key holds the base call in capitals, padded with blanks, so dl1abc/p becomes DL1ABC.
  // Descending keys store 99999999 minus the number: 12 gives 99999987 and 3 gives 99999996. An
  // unset District stays in its key as a null character, and DOK1 and DOK2 are joined without a
  // gap.
  const struct {
    int key;
    QString text;
  } cases[] = {
      {keyCallDatumZeit, u"DL1ABC        "_s + when},
      {keyBandcodeBandNrDesc, u"e"_s + oStrings->int2link(99999987, true)},
      {keyBandcodeSD, u"eS"_s},
      {keyDistrictSDOK, QString(QChar(0)) + u"S"_s},
      {keyDOK, u"Z99ABCDE"_s},
      {keyBandcodeCallMode, u"eDL1ABC        CW    "_s},
      {keyModeNrDesc, QString(oModi->GetModeCode(u"CW"_s)) + oStrings->int2link(99999996, true)},
  };
  for (const auto& c : cases) EXPECT_EQ(fixed(&qso, c.key), c.text) << c.key;

  TContestKopf kopf;
  zeroRecord(kopf);
  kopf.typ = 'f';
  qy::setShortText(kopf.Name, u"Test"_s);
  // The name is padded to 25 characters: four for Test and 21 blanks.
  EXPECT_EQ(qy::contestKeyBuilder(eContestKopf)(&kopf, 1), u"fTest"_s + QString(21, u' '));

  TContLog99 import;
  zeroRecord(import);
  import.Bandcode = 'f';
  import.wagBandNrIntern = 7;
  EXPECT_EQ(qy::contestKeyBuilder(eContestQSO99)(&import, keyBandcodeBandNrIntern),
            u"f"_s + oStrings->int2link(7, true));
  // A key that the import layout does not have gives an empty text, and the tagged layout has no
  // key builder at all, so callers must expect a null pointer.
  EXPECT_EQ(qy::contestKeyBuilder(eContestQSO99)(&import, keyCMulti), QString());
  EXPECT_EQ(qy::contestKeyBuilder(eContestQSOVar), nullptr);

  // Serial numbers of damaged records: 99999999 minus the number, held to
  // what a link key shows.
  constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
  // The limit is reached at -2047483648, where 99999999 minus the number is exactly 2147483647.
  // One lower would overflow and is held at that value. The largest number gives -2047483648,
  // which still fits.
  const struct {
    std::int32_t number;
    std::int32_t shown;
  } serials[] = {
      {lowest, highest}, {-2047483649, highest},         {-2047483648, highest},
      {0, 99999999},     {highest, 99999999 - highest}, {99999999, 0},
  };
  // The fixed and the import layout get the same number, as both must apply the same limit.
  for (const auto& s : serials) {
    qso.NrAufBand = s.number;
    import.wagBandNrIntern = s.number;
    EXPECT_EQ(fixed(&qso, keyBandcodeBandNrDesc), u"e"_s + oStrings->int2link(s.shown, true))
        << s.number;
    EXPECT_EQ(qy::contestKeyBuilder(eContestQSO99)(&import, keyBandcodeBandNrInternDesc),
              u"f"_s + oStrings->int2link(s.shown, true))
        << s.number;
  }
}

}  // namespace
}  // namespace qy::test
