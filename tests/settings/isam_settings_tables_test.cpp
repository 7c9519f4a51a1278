// Project and settings tables kept as ISAM tables, and old ones converted
// once into SQLite.

#include <gtest/gtest.h>

#include "foundation/strings/vqstrings.h"
#include "settings/db_setup.h"
#include "settings/projects/project.h"
#include "settings/projects/project_tables.h"
#include "settings/records/setup_qy.h"
#include "tests/fixtures/isam_shell_fixture.h"
#include "tests/settings/project_fixture.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

class IsamSettingsTables : public ProjectTables {
 protected:
  // ASSERT_TRUE returns from add alone, so a failed Add marks the test as failed while the caller
  // still runs its next lines.
  static void add(TdbProject& p, const QString& name) {
    p.Clear();
    p.setName(name);
    ASSERT_TRUE(p.Add(u"test"_s)) << qPrintable(name);
  }
  static QStringList files(const QString& folder, const QString& prefix) {
    QStringList found = QDir(folder).entryList({prefix + u'*'}, QDir::Files);
    found.sort();
    return found;
  }
  IsamShellScope shell;
};

TEST_F(IsamSettingsTables, NumberedTablesNumberTheirRecordsAndTheProjectsStandOnTheFirst) {
  for (enumProject kind : {eProjectProject, eProjectAuswertung}) {
    SCOPED_TRACE(int(kind));
    TdbProject p(kind, 0, eDBFlushNein, eTreiberIsam);
    ASSERT_TRUE(p.getDB());
    add(p, u"Eins"_s);
    EXPECT_EQ(p.autore(), 1);
    add(p, u"Zwei"_s);
    EXPECT_EQ(p.autore(), 2);
    ASSERT_TRUE(p.FindeNr(1));
    EXPECT_EQ(p.Name(), u"Eins"_s);
  }
  // Opened anew, the project table's driver stands on project 1.
  std::unique_ptr<TdbTreiber> local;
  // The record is read straight from the shared dbTreiberProject, with no search in between, so
  // the two checks below show where the open itself leaves the driver.
  ASSERT_TRUE(oDatProject->Open(enumsetProject{eProjectProject}, local, 0, eTreiberIsam));
  const auto* first = static_cast<const TRecProject*>(oDatProject->dbTreiberProject->trGetPRec(false));
  EXPECT_EQ(first->autore, 1);
  EXPECT_EQ(shortText(first->Name), u"Eins"_s);
  oDatProject->Close(enumsetProject{eProjectProject}, false, local, eTreiberIsam);
}

TEST_F(IsamSettingsTables, SettingsRowsAreNumberedAndWrittenThrough) {
  TdbSetup row(eSetupQy, eTreiberIsam);
  ASSERT_TRUE(row.getDB());
  // Every write reaches the file at once.
  EXPECT_EQ(row.getFlushPrim(nullptr), eDBFlushJa);
  for (int n = 1; n <= 2; ++n) {
    auto rec = std::make_unique<TSetupQy>();
    zeroRecord(*rec);
    row.setRec(*rec);
    ASSERT_TRUE(row.Add());
    // The braces copy the number into a temporary, so that EXPECT_EQ binds its reference to that
    // and not to a field inside the record.
    EXPECT_EQ(std::int32_t{row.getRecQY().autore}, n);
  }
}

TEST_F(IsamSettingsTables, OldTablesAreConvertedOnceIntoSqlite) {
  {
    // The inner block ends the life of the ISAM object before the SQLite object below takes over
    // the same table.
    TdbProject old(eProjectAuswertung, 0, eDBFlushNein, eTreiberIsam);
    for (const QString& name : {u"DXCC"_s, u"DLD"_s, u"WAE"_s}) add(old, name);
  }
  const QString folder = oSetups->getDirs().DirDiplom;
  ASSERT_EQ(files(folder, u"QYDIPA."_s), (QStringList{u"QYDIPA.DAT"_s, u"QYDIPA.IX"_s}));

  TdbProject p(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
  EXPECT_EQ(p.wurdeKonvertiert(), 1);
  EXPECT_EQ(p.UsedRecs(), 3);
  // The records keep their numbers.
  ASSERT_TRUE(p.FindeNr(2));
  // DLD was added second of the three, so number 2 finds it if the conversion neither sorted nor
  // renumbered the records.
  EXPECT_EQ(p.Name(), u"DLD"_s);
  // The old pair of files is moved, not copied: it is gone from the award folder and turns up
  // under the same names in QYOLD, where a later open no longer meets it.
  EXPECT_TRUE(files(folder, u"QYDIPA."_s).isEmpty());
  EXPECT_EQ(files(folder + u"QYOLD/"_s, u"QYDIPA"_s),
            (QStringList{u"QYDIPA.DAT"_s, u"QYDIPA.IX"_s}));
}

}  // namespace
}  // namespace qy::test
