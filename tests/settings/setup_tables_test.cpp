/*
 * Stores settings records as rows of the settings database and reads them back, comparing whole
 * byte images. A TdbSetup object takes a record, adds or changes its row, and another object reads
 * it again; plain SQL on the same database confirms names, columns and row counts from outside.
 * The other tests open tables through oDatSetup, block one of them on purpose, and look at the
 * permission bits of the database files. The fixture starts the services over a temporary data
 * folder, so a table exists once a test has opened or written it.
 */
#include "settings/records/setup_tables.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFileInfo>
#include <QRandomGenerator>
#include <QVariant>
#include <cstring>
#include <memory>
#include <type_traits>

#include "foundation/foundation_layer.h"
#include "foundation/paths/data_folder.h"
#include "foundation/strings/vqstrings.h"
#include "settings/db_setup.h"
#include "settings/records/setup_qy.h"
#include "settings/records/setup_qy_zus.h"
#include "settings/records/setup_tl_tm.h"
#include "settings/settings_layer.h"
#include "storage/database/sqlite_driver_liste.h"
#include "storage/storage_layer.h"
#include "tests/fixtures/recording_presenter.h"
#include "tests/fixtures/test_support.h"
#include "tests/settings/setup_rows_fixture.h"

namespace qy::test {
namespace {

class SetupTables : public ::testing::Test {
 public:
  // Runs a statement on the settings database; the first value of each row.
  static QVariantList column(const QString& sql) {
    QVariantList values;
    SqlQuery q(oSQLiteDriverListe->InitConnection(eTreiberTabUserEinstellungen, dataFolder()));
    // Serves statements without a result as well, such as CREATE INDEX: they give no rows and so
    // an empty list. A failed statement also returns an empty list, but marks the test as failed
    // without ending it.
    if (!q.prepare(sql) || !q.bind({}) || !q.open()) {
      ADD_FAILURE() << sql.toStdString() << ": " << q.errorText().toStdString();
      return values;
    }
    for (int r = 0; r < q.recordCount(); ++r) values.append(q.valueAt(r, 0));
    return values;
  }
  // The filter on type keeps an index of the same name from counting as the table, which the
  // blocking test relies on. The name goes into the SQL unescaped, so pass plain table names.
  static bool tableExists(const QString& name) {
    return !column(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name='") +
                   name + u'\'')
                .isEmpty();
  }

 protected:
  // Declared before the services so that it is destroyed after them: the layers stop while their
  // folder still exists.
  TempDataFolder folder;
  services::ServicesScope scope{{&foundationLayer, &storageLayer, &settingsLayer}};
  RecordingPresenter presenter;
};

// The edited record of the object's kind.
template <class Rec>
Rec recordOf(const TdbSetup& row) {
  // The branches for other types are dropped at compile time, since their returns would not
  // convert to Rec. Rec must be one of these four types and fit the kind the row was made with.
  if constexpr (std::is_same_v<Rec, TSetupQy>) return row.getRecQY();
  if constexpr (std::is_same_v<Rec, TSetupQyZus>) return row.getRecQYZus();
  if constexpr (std::is_same_v<Rec, TSetupTl>) return row.getRecTL();
  if constexpr (std::is_same_v<Rec, TSetupTm>) return row.getRecTM();
}

// Needs an empty table, because the added row is expected to get number 1. A failed ASSERT leaves
// this function alone, so the calling test still goes on to the next kind.
template <class Rec>
void expectRowRoundTrip(enumSetup kind, const char* table) {
  SCOPED_TRACE(table);
  QRandomGenerator random(20240607u + kind);
  auto rec = std::make_unique<Rec>();
  // Points into the object that rec owns. Later reads assign to *rec and never replace the object,
  // so the pointer stays good for the byte flip further down.
  auto* bytes = reinterpret_cast<unsigned char*>(rec.get());
  for (std::size_t i = 0; i < sizeof(Rec); ++i)
    bytes[i] = static_cast<unsigned char>(random.bounded(256));
  rec->autore = 0;  // the table numbers the row
  QByteArray expected;
  {
    TdbSetup writer(kind, eTreiberSQLite);
    writer.setRec(*rec);
    ASSERT_TRUE(writer.Add());
    *rec = recordOf<Rec>(writer);
    EXPECT_EQ(std::int32_t{rec->autore}, 1);
    // Taken from the writer after Add, when the assigned row number has replaced the 0.
    expected = bytesOf(*rec);
  }
  {
    TdbSetup reader(kind, eTreiberSQLite);
    ASSERT_TRUE(reader.Erste(1, eDBLimit1));
    *rec = recordOf<Rec>(reader);
    EXPECT_EQ(bytesOf(*rec), expected);
    // A changed byte of a field no program of this suite interprets here
    // travels too.
    bytes[sizeof(Rec) - 1] ^= 0xFF;
    // Flipping with 0xFF inverts all eight bits, so the new image differs from the stored one
    // whatever the random byte was. A Change that wrote nothing would show up in the last read.
    expected = bytesOf(*rec);
    reader.setRec(*rec);
    ASSERT_TRUE(reader.Change(eDBChangeStd));
  }
  // A third object, so that the bytes come from the table and not from the record the reader still
  // holds.
  TdbSetup again(kind, eTreiberSQLite);
  ASSERT_TRUE(again.Erste(1, eDBLimit1));
  EXPECT_EQ(bytesOf(recordOf<Rec>(again)), expected);
  // The one-element list checks two things: the stored record has its full size, and Change
  // replaced the row instead of adding a second one.
  EXPECT_EQ(
      SetupTables::column(QStringLiteral("SELECT length(Rec) FROM ") + QString::fromLatin1(table)),
      QVariantList{QVariant(int(sizeof(Rec)))});
}

TEST_F(SetupTables, RowsKeepEveryByteOfTheirRecord) {
  expectRowRoundTrip<TSetupQy>(eSetupQy, "QYSETUP");
  expectRowRoundTrip<TSetupQyZus>(eSetupQyZus, "QYSETUP2");
  expectRowRoundTrip<TSetupTl>(eSetupTl, "ORVOPSETP");
  expectRowRoundTrip<TSetupTm>(eSetupTm, "KVSETUP");
  EXPECT_TRUE(presenter.messages.isEmpty());
}

TEST_F(SetupTables, NamesColumnsAndKey) {
  const struct {
    enumSetup kind;
    const char* table;
  } cases[] = {{eSetupQy, "QYSETUP"},
               {eSetupQyZus, "QYSETUP2"},
               {eSetupTl, "ORVOPSETP"},
               {eSetupTm, "KVSETUP"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    EXPECT_EQ(ToDatSetup::GetDatName(c.kind), QString::fromLatin1(c.table));
    std::unique_ptr<TdbTreiber> local;
    ASSERT_TRUE(oDatSetup->Open__(enumsetSetup{c.kind}, local, eTreiberSQLite));
    EXPECT_EQ(oDatSetup->GetDB(c.kind, eTreiberSQLite, local.get()), local.get());
    // The kind is open in local as an SQLite table, yet asking for the ISAM driver must give null
    // instead of the SQLite pair.
    EXPECT_FALSE(oDatSetup->GetDB(c.kind, eTreiberIsam, local.get()));
    // "autore" is the row number itself; fixed-length records have no
    // "RecSize".
    EXPECT_EQ(column(QStringLiteral("SELECT name FROM pragma_table_info('") +
                     QString::fromLatin1(c.table) + QStringLiteral("')")),
              (QVariantList{"hrowID", "Rec"}));
    const TableDefinition& def = setupTableDefinition(c.kind);
    ASSERT_EQ(def.keys.size(), 1);
    EXPECT_EQ(def.keys[0].len, 5);
    EXPECT_FALSE(def.keys[0].dup);
    oDatSetup->Close__(enumsetSetup{c.kind}, false, local, eTreiberSQLite);
    // Closing empties the driver pair but keeps the object, which is why local can still be
    // dereferenced here.
    EXPECT_FALSE(local->sqlite());
  }
  EXPECT_TRUE(ToDatSetup::GetDatName(enumSetup(4)).isEmpty());
  EXPECT_FALSE(oDatSetup->GetDB(enumSetup(4), eTreiberIsam, nullptr));

  // The ISAM key of a row is the link form of its number.
  TSetupQy rec{};
  rec.autore = 7;
  EXPECT_EQ(setupTableDefinition(eSetupQy).keyFunc(&rec, 1), oStrings->int2link(7, true));
}

// SQLite keeps tables and indexes in one name space, so a table cannot be created under the name
// of an index. Together the cases fix this order: QYSETUP, KVSETUP and ORVOPSETP before QYSETUP2,
// and KVSETUP before ORVOPSETP. The cases share one database, so an untouched table must not have
// been made by an earlier case; ORVOPSETP in the last case was itself blocked in the third.
TEST_F(SetupTables, OpenStopsAtTheFirstTableThatFails) {
  // Each case blocks one table name with an index of that name in the
  // settings database; the tables after it in the open order stay unmade.
  const struct {
    const char* blocked;
    enumsetSetup was;
    const char* untouched;
  } cases[] = {
      {"QYSETUP", {eSetupQyZus, eSetupQy}, "QYSETUP2"},
      {"KVSETUP", {eSetupQyZus, eSetupTm}, "QYSETUP2"},
      {"ORVOPSETP", {eSetupQyZus, eSetupTl}, "QYSETUP2"},
      {"KVSETUP", {eSetupTl, eSetupTm}, "ORVOPSETP"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.blocked);
    const QString blocked = QString::fromLatin1(c.blocked);
    column(QStringLiteral("CREATE TABLE IF NOT EXISTS blocker(a)"));
    column(QStringLiteral("CREATE INDEX ") + blocked + QStringLiteral(" ON blocker(a)"));
    std::unique_ptr<TdbTreiber> local;
    EXPECT_FALSE(oDatSetup->Open__(c.was, local, eTreiberSQLite));
    EXPECT_FALSE(tableExists(QString::fromLatin1(c.untouched)));
    EXPECT_FALSE(presenter.messages.isEmpty());
    // Frees the name again: KVSETUP is blocked in two cases, and the final TestOpen needs QYSETUP.
    column(QStringLiteral("DROP INDEX ") + blocked);
  }
  std::unique_ptr<TdbTreiber> local;
  // An empty set opens nothing and counts as success.
  EXPECT_TRUE(oDatSetup->Open__(enumsetSetup{}, local, eTreiberSQLite));
  EXPECT_TRUE(oDatSetup->TestOpen(enumsetSetup{eSetupQy, eSetupQyZus}));
}

TEST_F(SetupTables, TheSettingsDatabaseIsReadableByItsOwnerOnly) {
  TdbSetup row(eSetupQy, eTreiberSQLite);
  ASSERT_TRUE(row.Add());
  // The write-ahead journal holds copies of changed pages, so it must be as closed to others as
  // the database itself.
  for (const char* name : {"usereinstellungen.db", "usereinstellungen.db-wal"}) {
    const QString path = folder.path() + QString::fromLatin1(name);
    if (!QFileInfo::exists(path)) continue;  // the journal may be folded in already
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << name;
    EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
  }
  // The loop skips missing files, so this makes sure that the database at least was there to be
  // checked.
  EXPECT_TRUE(QFileInfo::exists(folder.path() + QStringLiteral("usereinstellungen.db")));
}

TEST_F(SetupTables, AnOlderSettingsDatabaseReadableByOthersIsNarrowed) {
  const QString path = folder.path() + QStringLiteral("usereinstellungen.db");
  {
    // SQLite takes a file of zero length as an empty database, so this stands in for one that
    // already exists.
    QFile older(path);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
  }
  // Set explicitly, because the mode of a newly created file depends on the umask of the process.
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
  TdbSetup row(eSetupQy, eTreiberSQLite);
  ASSERT_TRUE(row.Add());
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

}  // namespace
}  // namespace qy::test
