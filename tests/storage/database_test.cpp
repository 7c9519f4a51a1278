// Table groups and their database files, the connection list and the
// column list.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "foundation/trace/language.h"
#include "platform/sqlite/connection.h"
#include "storage/database/sqlite_driver_liste.h"
#include "tests/storage/isam/isam_test_support.h"
#include "tests/storage/storage_test_support.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

TEST(TableGroups, FileNamesFollowTheGroupAndItsExternCopies) {
  const struct {
    enumTreiberTabelleGruppe group;
    const char* file;
  } cases[] = {
      {eTreiberTabUserTemp, "usertemp.db"},
      {eTreiberTabUserTempMem, ":memory:"},
      {eTreiberTabUserContest, "usercontest.db"},
      {eTreiberTabUserLabel, "userLabel.db"},
      {eTreiberTabUserFotos, "userdatenf.db"},
      {eTreiberTabUserContestExtern1, "usercontest.db"},
      {eTreiberTabUserTempMemExtern2, ":memory:"},
      {eTreiberTabDatenExtern2, "daten.db"},
      {eTreiberTabDatenAppCall, "datenappcall.db"},
      {eTreiberTabDatenAppDOK, "datenappdok.db"},
      {eTreiberTabCompanyTempMem, ":memory:"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(tableGroupFileName(c.group), QString::fromLatin1(c.file)) << int(c.group);
  EXPECT_EQ(int(eTreiberTabUserContest), 12);
  EXPECT_EQ(int(eTreiberTabDatenAppCall), 63);
}

using Connections = StorageTest;

TEST_F(Connections, AMissingFileIsCreatedInTheFolderOfTheFirstTable) {
  QDir(folder.path()).mkpath(QStringLiteral("a"));
  QDir(folder.path()).mkpath(QStringLiteral("b"));
  auto first = oSQLiteDriverListe->InitConnection(eTreiberTabUserContest,
                                                  folder.path() + QStringLiteral("a/T1"));
  ASSERT_TRUE(first);
  EXPECT_TRUE(QFile::exists(folder.path() + QStringLiteral("a/usercontest.db")));
  // A later table of the group shares the database, wherever it lies.
  auto second = oSQLiteDriverListe->InitConnection(eTreiberTabUserContest,
                                                   folder.path() + QStringLiteral("b/T2"));
  EXPECT_EQ(first, second);
  EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("b/usercontest.db")));
  // An Extern group opens its own file of the same name.
  auto extern1 = oSQLiteDriverListe->InitConnection(eTreiberTabUserContestExtern1,
                                                    folder.path() + QStringLiteral("b/T2"));
  ASSERT_TRUE(extern1);
  EXPECT_NE(extern1, first);
  EXPECT_TRUE(QFile::exists(folder.path() + QStringLiteral("b/usercontest.db")));
}

TEST_F(Connections, InMemoryGroupsGetTheirOwnDatabasesAndNoFile) {
  auto mem = oSQLiteDriverListe->InitConnection(eTreiberTabUserTempMem,
                                                folder.path() + QStringLiteral("T"));
  auto mem1 = oSQLiteDriverListe->InitConnection(eTreiberTabUserTempMemExtern1,
                                                 folder.path() + QStringLiteral("T"));
  ASSERT_TRUE(mem && mem1);
  ASSERT_TRUE(mem->connection().exec(QStringLiteral("CREATE TABLE x(a)")));
  EXPECT_TRUE(mem1->connection().exec(QStringLiteral("CREATE TABLE x(a)")));
  EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral(":memory:")));
}

TEST_F(Connections, AFileThatCannotBeCreatedIsReportedAndTriedAgainLater) {
  const QString table = folder.path() + QStringLiteral("missing/T");
  EXPECT_FALSE(oSQLiteDriverListe->InitConnection(eTreiberTabUserDaten, table));
  ASSERT_EQ(errors().size(), 1);
  EXPECT_EQ(errors().front(), QStringLiteral("Datei kann nicht geöffnet werden. ") + folder.path() +
                                  QStringLiteral("missing/userdaten.db"));
  EXPECT_FALSE(oSQLiteDriverListe->connection(eTreiberTabUserDaten));
  // A table of the group then fails to open.
  std::unique_ptr<TdbTreiber> pair;
  ToKeys keys;
  EXPECT_EQ(ToDatBase().initTreiberSQLite(pair, eTreiberTabUserDaten, QStringLiteral("T"), table,
                                          216, {QStringLiteral("Rec:BLOB:")}, nullptr, &keys,
                                          false, nullptr),
            2);
  QDir(folder.path()).mkpath(QStringLiteral("missing"));
  EXPECT_TRUE(oSQLiteDriverListe->InitConnection(eTreiberTabUserDaten, table));
}

// A failure of the database is told in the program's words after the
// file's name, in the language chosen: a file that is no database, and a
// database that another program holds locked for writing.
TEST_F(Connections, AFailureIsToldInTheProgramsWordsAfterTheFilesName) {
  const QString file = folder.path() + u"userdaten.db"_s;
  const QString table = folder.path() + u"T"_s;
  {
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(4096, 'Z'));
  }
  const struct {
    std::uint8_t sprache;
    QString told;
  } languages[] = {{1, u" ist keine Datenbank des Programms oder ist beschädigt."_s},
                   {2, u" is not a database of the program or is damaged."_s}};
  for (const auto& l : languages) {
    Sprache = l.sprache;
    presenter.messages.clear();
    EXPECT_FALSE(oSQLiteDriverListe->InitConnection(eTreiberTabUserDaten, table));
    EXPECT_EQ(errors(), QStringList{file + l.told});
  }
  Sprache = 1;

  ASSERT_TRUE(QFile::remove(file));
  auto database = oSQLiteDriverListe->InitConnection(eTreiberTabUserDaten, table);
  ASSERT_TRUE(database);
  sqlite::Connection other;
  ASSERT_TRUE(other.open(file));
  ASSERT_TRUE(other.exec(u"CREATE TABLE x(a); BEGIN IMMEDIATE; INSERT INTO x VALUES(1)"_s)) << other.lastError().toStdString();
  ASSERT_TRUE(database->connection().setBusyTimeout(0));
  EXPECT_FALSE(database->connection().exec(u"BEGIN IMMEDIATE"_s));
  EXPECT_EQ(database->lastError(),
            u"ist gesperrt: ein anderes Programm arbeitet gerade damit. Bitte später noch einmal versuchen."_s);
}

// A database on a medium this process cannot write (the folder and file
// write-protected; the test runs as a user without rights when it runs as
// root) opens for reading with a message that it cannot be changed. Its
// rows read; a write is refused without a further message and changes
// nothing.
TEST_F(Connections, ADatabaseThatCannotBeWrittenOpensForReading) {
  {
    auto pair = openSample();
    for (const QString& call : {u"A"_s, u"B"_s}) {
      putSample(*pair->sqlite(), call);
      ASSERT_TRUE(pair->sqlite()->Add(0, false));
    }
  }
  oSQLiteDriverListe->SchliesseConnections(false, false);
  const QString file = folder.path() + u"userdaten.db"_s;
  const QByteArray bytes = QFile::encodeName(file);
  const QByteArray dir = QFile::encodeName(folder.path());
  ASSERT_EQ(::chmod(bytes.constData(), 0444), 0);
  ASSERT_EQ(::chmod(dir.constData(), 0555), 0);
  const int failedStep = isam::inChild(
      [&] {
        if (::geteuid() == 0 && (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0))
          return 1;
        presenter.messages.clear();
        std::unique_ptr<TdbTreiber> pair;
        ToKeys keys;
        const TableDefinition def = sampleTable(u"QYSAMPLE"_s);
        for (const TRecKey& key : def.keys) keys.add(10, true, key.sql);
        if (ToDatBase().initTreiberSQLite(pair, eTreiberTabUserDaten, u"QYSAMPLE"_s, folder.path() + u"QYSAMPLE"_s,
                                          def.sizeRec, def.columns, def.zuordnen, &keys, false, nullptr) == 2)
          return 2;
        if (presenter.messages.size() != 1 || presenter.messages[0].kind != MessageRequest::Kind::Attention ||
            presenter.messages[0].text !=
                file + u" ist schreibgeschützt: die Daten können gelesen, aber nicht geändert werden."_s)
          return 3;
        TSqLiteDriver& d = *pair->sqlite();
        if (d.zaehle(QString(), u"*"_s) != 2 || !d.Finde(1, u"B"_s, true, false) || sampleCall(d) != u"B")
          return 4;
        putSample(d, u"C"_s);
        if (d.Add(0, false) || !errors().isEmpty()) return 5;
        return d.zaehle(QString(), u"*"_s) == 2 ? 0 : 6;
      },
      false);
  ::chmod(dir.constData(), 0755);
  ::chmod(bytes.constData(), 0644);
  EXPECT_EQ(failedStep, 0);
}

TEST_F(Connections, ClosingKeepsTheInMemoryDatabasesOrOnlyClosesTheExternOnes) {
  const QString t = folder.path() + QStringLiteral("T");
  auto mem = oSQLiteDriverListe->InitConnection(eTreiberTabUserTempMem, t);
  auto daten = oSQLiteDriverListe->InitConnection(eTreiberTabUserDaten, t);
  auto extern2 = oSQLiteDriverListe->InitConnection(eTreiberTabUserDatenExtern2, t);

  oSQLiteDriverListe->SchliesseConnections(false, true);
  EXPECT_TRUE(mem->isOpen());
  EXPECT_TRUE(daten->isOpen());
  EXPECT_FALSE(extern2->isOpen());
  EXPECT_FALSE(oSQLiteDriverListe->connection(eTreiberTabUserDatenExtern2));

  oSQLiteDriverListe->SchliesseConnections(true, false);
  EXPECT_TRUE(mem->isOpen());
  EXPECT_FALSE(daten->isOpen());
  EXPECT_EQ(oSQLiteDriverListe->connection(eTreiberTabUserTempMem), mem);

  oSQLiteDriverListe->SchliesseConnections(false, false);
  EXPECT_FALSE(mem->isOpen());
}

TEST_F(Connections, UcaseUpperCasesCharacterByCharacter) {
  auto db = oSQLiteDriverListe->InitConnection(eTreiberTabUserTempMem, QString());
  SqlQuery q(db);
  ASSERT_TRUE(q.prepare(QStringLiteral("SELECT UCASE(?), UCASE(NULL)")));
  SqlBindings b;
  b.positional = {QStringLiteral("straße äöü dl1abc")};
  ASSERT_TRUE(q.bind(b) && q.open()) << q.errorText().toStdString();
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("STRAßE ÄÖÜ DL1ABC"));
  EXPECT_TRUE(q.value(1).isNull());
  // Registered again after the database is opened anew.
  ASSERT_TRUE(db->reopen());
  ASSERT_TRUE(q.prepare(QStringLiteral("SELECT UCASE('x')")) && q.bind({}) && q.open());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("X"));
}

TEST_F(Connections, LongResultsAreHeldWholeAndShortOnesAfterThemHoldOnlyTheirRows) {
  auto db = oSQLiteDriverListe->InitConnection(eTreiberTabUserTempMem, QString());
  SqlQuery q(db);
  ASSERT_TRUE(q.prepare(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                       "WHERE i < ?) SELECT i, 'r' || i, x'00ff' FROM n")));
  const auto run = [&](int rows) {
    SqlBindings b;
    b.positional = {rows};
    return q.bind(b) && q.open();
  };
  // 3000 rows of three values: far more than one block of memory holds.
  ASSERT_TRUE(run(3000)) << q.errorText().toStdString();
  ASSERT_EQ(q.recordCount(), 3000);
  for (const int row : {0, 682, 683, 1365, 2047, 2048, 2999}) {
    EXPECT_EQ(q.valueAt(row, 0).toLongLong(), row + 1) << row;
    EXPECT_EQ(SqlQuery::text(q.valueAt(row, 1)), u'r' + QString::number(row + 1)) << row;
    EXPECT_EQ(q.valueAt(row, 2).toByteArray(), QByteArray("\x00\xff", 2)) << row;
  }
  EXPECT_FALSE(q.valueAt(3000, 0).isValid());
  ASSERT_TRUE(q.locate(0, 2500));
  EXPECT_EQ(q.recNo(), 2499);
  q.setValueAt(2048, 1, QStringLiteral("changed"));
  EXPECT_EQ(q.valueAt(2048, 1).toString(), QStringLiteral("changed"));
  EXPECT_EQ(SqlQuery::text(q.valueAt(2047, 1)), QStringLiteral("r2048"));

  // A short result after it holds its own rows only, a long one again all.
  ASSERT_TRUE(run(2));
  EXPECT_EQ(q.recordCount(), 2);
  EXPECT_EQ(q.valueAt(1, 0).toLongLong(), 2);
  EXPECT_FALSE(q.valueAt(2, 0).isValid());
  ASSERT_TRUE(run(2500));
  EXPECT_EQ(q.recordCount(), 2500);
  EXPECT_EQ(SqlQuery::text(q.valueAt(2048, 1)), QStringLiteral("r2049"));
  EXPECT_EQ(q.valueAt(2499, 0).toLongLong(), 2500);
}

// A statement run again with other values: names in another order, fewer
// values (the rest read NULL, not what the run before bound) and text
// beyond ASCII.
TEST_F(Connections, EachBindingGivesEveryParameterItsValueOrNull) {
  auto db = oSQLiteDriverListe->InitConnection(eTreiberTabUserTempMem, QString());
  SqlQuery q(db);
  ASSERT_TRUE(q.prepare(QStringLiteral("SELECT :a, :b, ?")));
  const auto run = [&](QList<std::pair<QString, QVariant>> named, QVariantList positional) {
    SqlBindings b;
    b.named = std::move(named);
    b.positional = std::move(positional);
    if (!q.bind(b) || !q.open()) return QStringList{q.errorText()};
    QStringList row;
    for (int c = 0; c < 3; ++c)
      row.append(q.value(c).isNull() ? QStringLiteral("NULL") : SqlQuery::text(q.value(c)));
    return row;
  };
  const QString a = QStringLiteral(":a");
  const QString b = QStringLiteral(":b");
  EXPECT_EQ(run({{a, 1}, {b, QStringLiteral("Grüße")}}, {3}), (QStringList{"1", "Grüße", "3"}));
  EXPECT_EQ(run({{b, 5}, {a, 4}}, {}), (QStringList{"4", "5", "NULL"}));
  EXPECT_EQ(run({{a, QString()}}, {7}), (QStringList{"", "7", "NULL"}));
  EXPECT_EQ(run({}, {}), (QStringList{"NULL", "NULL", "NULL"}));
  EXPECT_FALSE(q.bind({{{QStringLiteral(":c"), 1}}, {}}));
  EXPECT_FALSE(q.bind({{}, {1, 2, 3, 4}}));
}

// A query made for one look-up leaves its statement to the next query of
// the same text, which must run it as if freshly prepared: without the
// values bound before, with the columns of the schema as it is now, and
// never on a connection opened anew.
TEST_F(Connections, AQueryOfATextRunBeforeRunsAsIfPreparedAnew) {
  auto db = oSQLiteDriverListe->InitConnection(eTreiberTabUserTempMem, QString());
  ASSERT_TRUE(db->connection().exec(QStringLiteral("CREATE TABLE t(a); INSERT INTO t VALUES(1)")));
  const QString values = QStringLiteral("SELECT ?, :n");
  const QString all = QStringLiteral("SELECT * FROM t");
  {
    SqlQuery q(db);
    SqlBindings b;
    b.named = {{QStringLiteral(":n"), 2}};
    b.positional = {1};
    ASSERT_TRUE(q.prepare(values) && q.bind(b) && q.open());
    ASSERT_TRUE(q.prepare(all) && q.open());
    EXPECT_EQ(q.fieldNames(), QStringList{QStringLiteral("a")});
  }
  ASSERT_TRUE(db->connection().exec(QStringLiteral("ALTER TABLE t ADD COLUMN b DEFAULT 'x'")));
  const auto check = [&](const QStringList& columns) {
    SqlQuery q(db);
    ASSERT_TRUE(q.prepare(values) && q.open()) << q.errorText().toStdString();
    EXPECT_TRUE(q.value(0).isNull());
    EXPECT_TRUE(q.value(1).isNull());
    ASSERT_TRUE(q.prepare(all) && q.open()) << q.errorText().toStdString();
    EXPECT_EQ(q.fieldNames(), columns);
    EXPECT_EQ(q.value(QStringLiteral("b")).toString(), QStringLiteral("x"));
  };
  check({QStringLiteral("a"), QStringLiteral("b")});
  // The in-memory database opened anew is empty: a table of other columns.
  ASSERT_TRUE(db->reopen());
  ASSERT_TRUE(db->connection().exec(
      QStringLiteral("CREATE TABLE t(c, b, a); INSERT INTO t VALUES(3, 'x', 1)")));
  check({QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")});
}

// Two queries that run the same text at once each hold a statement of
// their own: values bound by one never reach the other's run, also after a
// query turned to another text and back.
TEST_F(Connections, TwoQueriesOfOneTextKeepTheirOwnValues) {
  auto db = oSQLiteDriverListe->InitConnection(eTreiberTabUserTempMem, QString());
  const QString echo = QStringLiteral("SELECT :v");
  SqlQuery first(db);
  SqlQuery second(db);
  const auto bindValue = [&](SqlQuery& q, int v) {
    SqlBindings b;
    b.named = {{QStringLiteral(":v"), v}};
    return q.prepare(echo) && q.bind(b);
  };
  const auto runValue = [](SqlQuery& q) { return q.open() ? q.value(0).toInt() : -1; };
  ASSERT_TRUE(bindValue(first, 1) && bindValue(second, 2));
  EXPECT_EQ(runValue(first), 1);
  EXPECT_EQ(runValue(second), 2);
  ASSERT_TRUE(first.prepare(QStringLiteral("SELECT 0")) && first.open());
  ASSERT_TRUE(bindValue(first, 3));
  EXPECT_EQ(runValue(second), 2);
  EXPECT_EQ(runValue(first), 3);
}

// An answer about the schema is read once while the schema stands, and
// read anew after any change of it: another program's, one inside this
// connection's transaction and that transaction's rollback, and a file
// opened anew, whose schema may stand at the same version.
TEST_F(Connections, ASchemaAnswerIsReadAgainOnlyAfterTheSchemaChanged) {
  const QString path = folder.path() + QStringLiteral("schema.db");
  auto mine = std::make_shared<SqlDatabase>();
  SqlDatabase other;
  ASSERT_TRUE(mine->open(path) && other.open(path));
  ASSERT_TRUE(other.connection().exec(QStringLiteral("CREATE TABLE t(a)")));
  int reads = 0;
  const auto tables = [&] {
    return mine->schemaAnswer(QStringLiteral("tables"), [&] {
      ++reads;
      SqlQuery q(mine);
      return q.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")) && q.open()
                 ? q.value(0).toInt()
                 : -1;
    });
  };
  const struct {
    const char* change;  // by the other program, or "mine:" this connection's
    int tables;
    int reads;
  } steps[] = {
      {"", 1, 1},
      {"INSERT INTO t VALUES(1)", 1, 1},
      {"CREATE TABLE u(a)", 2, 2},
      {"", 2, 2},
      {"mine:BEGIN IMMEDIATE; CREATE TABLE v(a)", 3, 3},
      {"mine:ROLLBACK", 2, 4},
      {"DROP TABLE u", 1, 5},
  };
  for (const auto& step : steps) {
    const QString change = QString::fromUtf8(step.change);
    if (change.startsWith(u"mine:")) {
      ASSERT_TRUE(mine->connection().exec(change.mid(5))) << step.change;
    } else if (!change.isEmpty()) {
      ASSERT_TRUE(other.connection().exec(change)) << step.change;
    }
    EXPECT_EQ(tables(), step.tables) << step.change;
    EXPECT_EQ(reads, step.reads) << step.change;
  }
  // Another file whose schema stands at the same version, one more table.
  SqlQuery version(mine);
  ASSERT_TRUE(version.prepare(QStringLiteral("PRAGMA schema_version")) && version.open());
  const QString sameVersion = QStringLiteral("PRAGMA schema_version = ") + version.value(0).toString();
  version.close();
  const QString second = folder.path() + QStringLiteral("second.db");
  {
    SqlDatabase maker;
    ASSERT_TRUE(maker.open(second));
    ASSERT_TRUE(maker.connection().exec(QStringLiteral("CREATE TABLE a(x); CREATE TABLE b(x); ") + sameVersion));
  }
  ASSERT_TRUE(mine->open(second));
  EXPECT_EQ(tables(), 2);
}

// Whole numbers read as their decimal texts, the extremes included.
TEST_F(Connections, NumberCellsReadAsDecimalTexts) {
  auto db = oSQLiteDriverListe->InitConnection(eTreiberTabUserTempMem, QString());
  SqlQuery q(db);
  ASSERT_TRUE(q.prepare(QStringLiteral("SELECT 0, 7, -42, 2147483648, -9223372036854775808, 9223372036854775807")));
  ASSERT_TRUE(q.open()) << q.errorText().toStdString();
  const QStringList expected{"0", "7", "-42", "2147483648", "-9223372036854775808", "9223372036854775807"};
  for (int c = 0; c < expected.size(); ++c) EXPECT_EQ(SqlQuery::text(q.valueAt(0, c)), expected[c]) << c;
}

TEST(ColumnList, BlobAutoKeyAndRowIdColumnsAndTheJoinedLists) {
  TSqliteFelder f;
  f.add(QStringLiteral("hrowID"), QStringLiteral("INTEGER"), QString());
  f.add(QStringLiteral("autore"), QStringLiteral("AUTOKEY"), QStringLiteral("KEY"));
  f.add(QStringLiteral("Prefix"), QStringLiteral("VARCHAR COLLATE NOCASE"), QStringLiteral("KEY"));
  f.add(QStringLiteral("Image"), QStringLiteral("BLOB"), QString());
  EXPECT_FALSE(f.BlobVorhanden);
  EXPECT_EQ(f.getWert(QStringLiteral("Image")), QString());
  f.add(QStringLiteral("Rec"), QStringLiteral("BLOB"), QString());
  EXPECT_TRUE(f.BlobVorhanden);
  EXPECT_EQ(f.getWert(5), QStringLiteral(":Rec"));
  EXPECT_EQ(f.FeldIndexAutoKey, 2);
  EXPECT_EQ(f.FeldIndexrowID, 1);
  EXPECT_EQ(f.AlleFelder(), QStringLiteral("Prefix,Image,Rec"));
  EXPECT_EQ(f.AlleParams(), QStringLiteral(":Prefix,:Image,:Rec"));

  f.SetWert(QStringLiteral("Prefix"), QStringLiteral("O'K"));
  EXPECT_EQ(f.AlleWerte(), QStringLiteral("'O''K','',':Rec'"));
  f.SetWert(QStringLiteral("prefix"), QStringLiteral("case matters"));
  f.SetWert(99, QStringLiteral("out of range"));
  EXPECT_EQ(f.getWert(QStringLiteral("Prefix")), QStringLiteral("O'K"));
  EXPECT_EQ(f.getWert(99), QString());
  EXPECT_EQ(f.get(0), nullptr);
}

// A name is found by its text: a name looked up before and changed since
// finds the column of its new text.
TEST(ColumnList, LookUpByNameFollowsTheText) {
  TSqliteFelder f;
  for (const char* name : {"Call", "Ball", "Call"})
    f.add(QString::fromLatin1(name), QStringLiteral("VARCHAR"), QString());
  QString name = QString::fromLatin1("Call");
  EXPECT_EQ(f.indexOf(name), 1);
  EXPECT_EQ(f.indexOf(name), 1);
  name[0] = u'B';
  EXPECT_EQ(f.indexOf(name), 2);
  name[0] = u'T';
  EXPECT_EQ(f.indexOf(name), 0);
  f.add(name, QStringLiteral("VARCHAR"), QString());
  EXPECT_EQ(f.indexOf(name), 4);
}

// A name looked up before still finds its column after the list grew far
// beyond the room it had, and in a copy of the list.
TEST(ColumnList, LookUpByNameSurvivesGrowingAndCopying) {
  TSqliteFelder f;
  const QString call = QStringLiteral("Call");
  const QString mode = QStringLiteral("Mode");
  f.add(call, QStringLiteral("VARCHAR"), QString());
  f.add(mode, QStringLiteral("VARCHAR"), QString());
  ASSERT_EQ(f.indexOf(mode), 2);
  for (int i = 0; i < 300; ++i) f.add(QStringLiteral("C%1").arg(i), QStringLiteral("INTEGER"), QString());
  EXPECT_EQ(f.indexOf(mode), 2);
  EXPECT_EQ(f.indexOf(call), 1);
  f.SetWert(mode, QStringLiteral("CW"));

  TSqliteFelder copy = f;
  copy.SetWert(mode, QStringLiteral("SSB"));
  EXPECT_EQ(copy.indexOf(mode), 2);
  EXPECT_EQ(copy.getWert(2), QStringLiteral("SSB"));
  EXPECT_EQ(f.getWert(mode), QStringLiteral("CW"));
  copy = TSqliteFelder();
  copy.add(QStringLiteral("Band"), QStringLiteral("INTEGER"), QString());
  copy.add(mode, QStringLiteral("VARCHAR"), QString());
  EXPECT_EQ(copy.indexOf(mode), 2);
}

TEST(ColumnList, SetInaktivMarksColumnsMissingFromTheListText) {
  TSqliteFelder f;
  for (const char* name : {"Call", "Nam", "Mode"})
    f.add(QString::fromLatin1(name), QStringLiteral("VARCHAR"), QString());
  f.SetInaktiv(QStringLiteral("Call,Name"));
  EXPECT_FALSE(f.get(1)->inaktiv);
  EXPECT_FALSE(f.get(2)->inaktiv);  // "Nam" occurs in the text
  EXPECT_TRUE(f.get(3)->inaktiv);
  f.SetInaktiv(QString());
  EXPECT_FALSE(f.get(3)->inaktiv);
}

}  // namespace
}  // namespace qy::test
