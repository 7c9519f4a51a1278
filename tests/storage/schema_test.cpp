// The table of a driver: column types, the CREATE statements, indexes, the
// auto key and the rebuild without and with the key.

#include "tests/storage/storage_test_support.h"

namespace qy::test {
namespace {

// The first column of the first row of sql, as text.
QString scalar(TSqLiteDriver& d, const QString& sql) {
  // A query that fails to prepare, bind or open comes back as "error: " plus the driver's text, so
  // it shows up as a readable mismatch in the caller's EXPECT_EQ instead of as an empty value.
  SqlQuery q(d.database());
  if (!q.prepare(sql) || !q.bind({}) || !q.open()) return QStringLiteral("error: ") + q.errorText();
  return SqlQuery::text(q.value(0));
}

// The type name is matched without regard to case ("String" and "Byte" map like their lower-case
// forms), and a length in brackets is carried over, so string[30] becomes VARCHAR(30). The ansi
// types get no NOCASE and so compare with SQLite's default, case-sensitive collation. Note that
// "integer" and the empty type give BLOB, while "int" and "longint" give INTEGER.
TEST(ColumnTypes, DeclaredTypesMapToSqlTypes) {
  const struct {
    const char* type;
    const char* sql;
  } cases[] = {
      {"string", "VARCHAR COLLATE NOCASE"},
      {"String", "VARCHAR COLLATE NOCASE"},
      {"shortstring", "VARCHAR COLLATE NOCASE"},
      {"string[30]", "VARCHAR(30) COLLATE NOCASE"},
      {"string[5]", "VARCHAR(5) COLLATE NOCASE"},
      {"ansistring", "VARCHAR"},
      {"ansichar", "VARCHAR(1)"},
      {"longint", "INTEGER"},
      {"smallint", "INTEGER"},
      {"bytebool", "INTEGER"},
      {"Byte", "INTEGER"},
      {"int", "INTEGER"},
      {"double", "REAL"},
      {"single", "REAL"},
      {"integer", "BLOB"},
      {"BLOB", "BLOB"},
      {"", "BLOB"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sqlColumnType(QString::fromLatin1(c.type)), QString::fromLatin1(c.sql)) << c.type;
}

using Schema = StorageTest;

// Each column is declared as name, type and key mark, split by colons. The driver puts its own
// hrowID column in front, so two declared key columns and Rec make four columns. Changing the
// generated text, even a space, breaks the literal comparison below.
TEST_F(Schema, CreateStatementFollowsTheColumnDeclarations) {
  auto pair = open(QStringLiteral("QYPREFIX"),
                   {QStringLiteral("Prefix:string:KEY"), QStringLiteral("ADIFNr:smallint:KEY"),
                    QStringLiteral("Rec:BLOB:")},
                   {QStringLiteral("Prefix"), QStringLiteral("ADIFNr,Prefix")});
  TSqLiteDriver& d = *pair->sqlite();
  // SQLite keeps the statement as given, without "IF NOT EXISTS".
  EXPECT_EQ(scalar(d, QStringLiteral("SELECT sql FROM sqlite_master WHERE name='QYPREFIX'")),
            QStringLiteral("CREATE TABLE QYPREFIX (hrowID INTEGER PRIMARY KEY AUTOINCREMENT NOT "
                           "NULL UNIQUE,Prefix VARCHAR COLLATE NOCASE,ADIFNr INTEGER,Rec BLOB )"));
  // The index number is the position of the key counted from 0: Prefix alone is index0, and
  // "ADIFNr,Prefix" is index1 with its columns in the order of the key.
  EXPECT_EQ(scalar(d, QStringLiteral("SELECT sql FROM sqlite_master WHERE name='QYPREFIX_index1'")),
            QStringLiteral("CREATE INDEX QYPREFIX_index1 ON QYPREFIX (ADIFNr,Prefix)"));
  // Text columns compare without regard to case.
  ASSERT_EQ(d.DoExecuteSQL(QStringLiteral("INSERT INTO QYPREFIX (Prefix) VALUES ('DL')")), 1);
  // The row was stored as 'DL'. The count for 'dl' is 1 because the column carries NOCASE; with
  // the default collation it would be 0.
  EXPECT_EQ(scalar(d, QStringLiteral("SELECT COUNT(*) FROM QYPREFIX WHERE Prefix = 'dl'")),
            QStringLiteral("1"));
}

// The auto key of the sample table, autore, is not stored as a column. It is another name for
// hrowID, which as INTEGER PRIMARY KEY is SQLite's own row id and can be searched without a
// separate index.
TEST_F(Schema, AutoKeyIsTheRowIdAndHasNoColumnOrIndex) {
  auto pair = openSample();
  TSqLiteDriver& d = *pair->sqlite();
  EXPECT_EQ(d.getAutoKey(), QStringLiteral("autore"));
  EXPECT_EQ(d.sortKeys().last(), QStringLiteral("hrowID"));
  EXPECT_EQ(
      scalar(d, QStringLiteral(
                    "SELECT COUNT(*) FROM pragma_table_info('QYSAMPLE') WHERE name='autore'")),
      QStringLiteral("0"));
  // The inner query sorts the names first, because group_concat promises no order by itself. The
  // LIKE filter keeps out indexes SQLite makes on its own, whose names begin with sqlite_. Four
  // indexes are expected, none of them for the auto key.
  EXPECT_EQ(scalar(d, QStringLiteral("SELECT group_concat(name) FROM (SELECT name FROM "
                                     "sqlite_master WHERE type='index' AND tbl_name='QYSAMPLE' "
                                     "AND name LIKE 'QYSAMPLE%' ORDER BY name)")),
            QStringLiteral("QYSAMPLE_index0,QYSAMPLE_index1,QYSAMPLE_index2,QYSAMPLE_index3"));

  putSample(d, QStringLiteral("DL1ABC"));
  ASSERT_TRUE(d.Add(0, false));
  ASSERT_TRUE(d.Erste(5, true, false));
  d.getPRec(true);
  // The field still has to be filled on reading although no column of that name exists: its value
  // must be the row id that the driver reports as the current reference number.
  EXPECT_EQ(d.fields().getWert(QStringLiteral("autore")), QString::number(d.GetWorkRefNr()));
}

// The auto key name is replaced as a whole column name, not as a piece of text. "Nummer" becomes
// hrowID both alone and as the second part of "wagNummer,Nummer", while "wagNummer", which ends in
// the same letters, stays; a plain text replace would give "waghrowID". The word AUTOKEY marks the
// column and does not reach the sort key.
TEST_F(Schema, KeysNamingTheAutoKeyColumnUseTheRowIdExceptInOtherColumnNames) {
  auto pair = open(QStringLiteral("T"),
                   {QStringLiteral("Nummer:longint:KEY"), QStringLiteral("wagNummer:longint:KEY"),
                    QStringLiteral("Rec:BLOB:")},
                   {QStringLiteral("Nummer AUTOKEY"), QStringLiteral("wagNummer"),
                    QStringLiteral("wagNummer,Nummer")});
  EXPECT_EQ(pair->sqlite()->sortKeys(),
            QStringList({QStringLiteral("hrowID"), QStringLiteral("wagNummer"),
                         QStringLiteral("wagNummer,hrowID")}));
}

TEST_F(Schema, AnExistingTableKeepsItsColumns) {
  // The returned pair is a temporary and is gone at the end of this statement, so the second open
  // below meets a table left by an earlier driver.
  open(QStringLiteral("T"), {QStringLiteral("A:string:KEY"), QStringLiteral("Rec:BLOB:")},
       {QStringLiteral("A")});
  auto again = open(
      QStringLiteral("T"),
      {QStringLiteral("A:string:KEY"), QStringLiteral("B:string:KEY"), QStringLiteral("Rec:BLOB:")},
      {QStringLiteral("A")});
  // The three columns are hrowID, A and Rec from the first open. A result of 4 would mean that the
  // second open had added B to the stored table.
  EXPECT_EQ(
      scalar(*again->sqlite(), QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('T')")),
      QStringLiteral("3"));
}

// Table, column and key names go into the SQL text as they are and cannot be bound as values, so a
// name with other characters must stop the open. Each case has one bad name: a table with a
// semicolon, a column with a space, a key with a bracket, and a table that starts with a digit.
TEST_F(Schema, NamesThatAreNotPlainNamesAreRefused) {
  const struct {
    const char* table;
    const char* column;
    const char* key;
  } cases[] = {
      {"T; DROP TABLE x", "A:string:KEY", "A"},
      {"T", "A B:string:KEY", "A"},
      {"T", "A:string:KEY", "A) ; DROP TABLE T --"},
      {"1T", "A:string:KEY", "A"},
  };
  for (const auto& c : cases) {
    ToKeys keys;
    keys.add(10, true, QString::fromLatin1(c.key));
    std::unique_ptr<TdbTreiber> pair;
    EXPECT_EQ(
        ToDatBase().initTreiberSQLite(pair, eTreiberTabUserDaten, QString::fromLatin1(c.table),
                                      folder.path() + QStringLiteral("T"), 216,
                                      {QString::fromLatin1(c.column), QStringLiteral("Rec:BLOB:")},
                                      nullptr, &keys, false, nullptr),
        2)
        << c.table << " " << c.column << " " << c.key;
    // The pair object itself exists even after a refusal, since it is dereferenced here; what is
    // missing is its SQLite driver. Callers have to check the result, which is 2 here.
    EXPECT_FALSE(pair->sqlite());
  }
  // One error is reported for each of the four refused cases.
  EXPECT_EQ(errors().size(), 4);
}

// A bulk load in three steps: the table is rebuilt without key and indexes, rows are added with
// numbers of their own, then the table is rebuilt with the key, which takes over those numbers.
TEST_F(Schema, RebuildWithoutKeyKeepsLoadedRowIdsAndNumbersOnAboveThem) {
  auto pair = openSample();
  TSqLiteDriver& d = *pair->sqlite();
  ASSERT_TRUE(d.LoescheIndexeVonTabelle(QString(), QString(), QString()));
  // FeldIndexrowID follows the stored table: -1 while hrowID is missing, 1 again after the rebuild
  // with the key.
  EXPECT_EQ(d.fields().FeldIndexrowID, -1);
  // In LIKE a bare underscore matches any one character. The ESCAPE clause makes it a literal
  // underscore, and the backslash is doubled for the C++ string.
  EXPECT_EQ(scalar(d, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE tbl_name='QYSAMPLE' "
                                     "AND name LIKE 'QYSAMPLE\\_index%' ESCAPE '\\'")),
            QStringLiteral("0"));
  // The numbers arrive unsorted. Had the rebuild numbered the rows by insertion, the list below
  // would read 1,2,3 instead of 3,7,40.
  for (int id : {7, 3, 40}) {
    putSample(d, QStringLiteral("C%1").arg(id));
    static_cast<SampleRec*>(d.getPRec(false))->autore = id;
    ASSERT_TRUE(d.Add(0, false));
  }
  ASSERT_TRUE(d.ResetIndexeFuerTabelle(QString(), QString(), QString()));
  EXPECT_EQ(d.fields().FeldIndexrowID, 1);
  EXPECT_EQ(
      scalar(d,
             QStringLiteral(
                 "SELECT group_concat(hrowID) FROM (SELECT hrowID FROM QYSAMPLE ORDER BY hrowID)")),
      QStringLiteral("3,7,40"));
  EXPECT_EQ(scalar(d, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE tbl_name='QYSAMPLE' "
                                     "AND name LIKE 'QYSAMPLE\\_index%' ESCAPE '\\'")),
            QStringLiteral("4"));
  putSample(d, QStringLiteral("NEW"));
  ASSERT_TRUE(d.Add(0, false));
  // The highest loaded number is 40, so the next automatic one is 41; the gaps below 40 are not
  // filled.
  EXPECT_EQ(d.GetWorkRefNr(), 41);
  // Rebuilding a keyed table again keeps its indexes.
  ASSERT_TRUE(d.ResetIndexeFuerTabelle(QString(), QString(), QString()));
  EXPECT_EQ(scalar(d, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE tbl_name='QYSAMPLE' "
                                     "AND name LIKE 'QYSAMPLE\\_index%' ESCAPE '\\'")),
            QStringLiteral("4"));
}

// A rebuild works as a whole or not at all: after a failure the row, the four indexes and the
// driver's own field index must be as before, with no helper table left over.
TEST_F(Schema, AFailedRebuildLeavesTheTableAsItWas) {
  auto pair = openSample();
  TSqLiteDriver& d = *pair->sqlite();
  putSample(d, QStringLiteral("DL1ABC"));
  ASSERT_TRUE(d.Add(0, false));
  // The stored table has a column the table definition lacks: the copy fails.
  d.DoExecuteSQL(QStringLiteral("ALTER TABLE QYSAMPLE ADD COLUMN Extra INTEGER"));
  // The result of the ALTER is not checked where it runs, so an error of it would show here. The
  // empty list also proves that the single error counted below comes from the rebuild.
  ASSERT_TRUE(errors().isEmpty());
  EXPECT_FALSE(d.LoescheIndexeVonTabelle(QString(), QString(), QString()));
  EXPECT_EQ(errors().size(), 1);
  EXPECT_EQ(d.fields().FeldIndexrowID, 1);
  EXPECT_EQ(scalar(d, QStringLiteral("SELECT COUNT(*) FROM QYSAMPLE")), QStringLiteral("1"));
  EXPECT_EQ(
      scalar(d, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name='QYSAMPLE_old'")),
      QStringLiteral("0"));
  EXPECT_EQ(scalar(d, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE tbl_name='QYSAMPLE' "
                                     "AND name LIKE 'QYSAMPLE\\_index%' ESCAPE '\\'")),
            QStringLiteral("4"));
}

TEST_F(Schema, TraceLinesStopWithKeinSQLMonitor) {
  auto pair = openSample();
  TSqLiteDriver& d = *pair->sqlite();
  // This first check shows that tracing works at all; without it the empty trace at the end would
  // prove nothing.
  EXPECT_EQ(
      traced(QStringLiteral("  -  inittable  -  QYSAMPLE CREATE TABLE IF NOT EXISTS QYSAMPLE (")),
      1);
  // The lines written while opening have to go first, or the last check would find them. The
  // results of the two calls below do not matter, just whether they write trace lines.
  trace.clear();
  d.suppressSqlMonitor(true);
  d.Erste(1, false, true);
  d.zaehle(QString(), QStringLiteral("*"));
  EXPECT_TRUE(trace.isEmpty());
}

}  // namespace
}  // namespace qy::test
