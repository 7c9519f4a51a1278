#pragma once
// Fixture of the log-book tests: a fresh data folder with the log-book,
// import and temporary folders of the settings inside it, the services up
// to the log-book folder, and a stored log project of the suite's own
// format with the default field definitions.

#include <gtest/gtest.h>

#include <QDir>
#include <memory>

#include "foundation/foundation_layer.h"
#include "foundation/registry/registry_files.h"
#include "logbook/logbook_layer.h"
#include "logbook/records/logbook_records.h"
#include "refdata/refdata_layer.h"
#include "settings/projects/project.h"
#include "settings/settings_layer.h"
#include "settings/setups.h"
#include "storage/storage_layer.h"
#include "tests/fixtures/table_sql_fixture.h"

namespace qy::test {

using namespace Qt::StringLiterals;

class LogbookTest : public TableSqlTest {
 protected:
  LogbookTest()
      : TableSqlTest({&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer,
                      &logbookLayer}) {
    ToSetupDirs dirs = oSetups->getDirs();
    dirs.DirLogbuch = subfolder("logbuch");
    dirs.DirImport = subfolder("import");
    dirs.DirTemp = folder.path() + u"temp/"_s;
    oSetups->setDirs(dirs);
    // The log book remembers things in the registry: one of its own.
    setRegistryFiles(folder.path() + u"user.ini"_s, folder.path() + u"machine.ini"_s);
    project = newProject(9, "QUILLORY7");
  }
  ~LogbookTest() override { setRegistryFiles(QString(), QString()); }

  QString subfolder(const char* name) const {
    const QString path = folder.path() + QString::fromLatin1(name) + u'/';
    QDir().mkpath(path);
    return path;
  }

  // A stored log project with the default field definitions.
  static std::unique_ptr<TdbProject> newProject(int dateiTyp, const char* program,
                                                const QString& name = u"Testlog"_s) {
    auto p = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    p->Clear();
    p->InitProjectQY3();
    p->setName(name);
    p->neuRecProject.LL.DateiTyp = std::uint8_t(dateiTyp);
    setShortText(p->neuRecProject.LL.Logbuchprogramm, QString::fromLatin1(program));
    EXPECT_TRUE(p->Add(u"test"_s));
    return p;
  }

  // A tagged record with the given items.
  static TLogbuchHl record(std::initializer_list<std::pair<int, QString>> items) {
    TLogbuchHl r;
    zeroRecord(r);
    for (const auto& [nr, text] : items) EXPECT_TRUE(logbook::setItem(r, std::uint8_t(nr), text));
    return r;
  }

  std::unique_ptr<TdbProject> project;
};

}  // namespace qy::test
