#pragma once
// Services, folders and database look-ups for the tests of the project
// tables: a fresh data folder with the log-book, import, award, label and
// temporary folders of the settings pointing into subfolders of it.

#include <gtest/gtest.h>

#include <QDir>
#include <QVariantList>

#include "foundation/foundation_layer.h"
#include "settings/settings_layer.h"
#include "settings/setups.h"
#include "storage/database/sql_query.h"
#include "storage/database/sqlite_driver_liste.h"
#include "storage/storage_layer.h"
#include "tests/fixtures/recording_presenter.h"
#include "tests/fixtures/test_support.h"

namespace qy::test {

class ProjectTables : public ::testing::Test {
 public:
  ProjectTables() {
    ToSetupDirs dirs = oSetups->getDirs();
    dirs.DirLogbuch = folder("logbuch");
    dirs.DirEinstellungen = folder("einstellungen");
    dirs.DirImport = folder("import");
    dirs.DirDiplom = folder("diplom");
    dirs.DirDaten = folder("daten");
    dirs.DirTemp = data.path() + QStringLiteral("temp/");
    oSetups->setDirs(dirs);
  }

  QString folder(const char* name) const {
    const QString path = data.path() + QString::fromLatin1(name) + u'/';
    QDir().mkpath(path);
    return path;
  }

  // The first value of each row of a statement on an open group's database.
  static QVariantList column(enumTreiberTabelleGruppe group, const QString& sql) {
    QVariantList values;
    const auto connection = oSQLiteDriverListe->connection(group);
    if (!connection) {
      ADD_FAILURE() << "database of group " << int(group) << " not open";
      return values;
    }
    SqlQuery q(connection);
    if (!q.prepare(sql) || !q.bind({}) || !q.open()) {
      ADD_FAILURE() << sql.toStdString() << ": " << q.errorText().toStdString();
      return values;
    }
    for (int r = 0; r < q.recordCount(); ++r) values.append(q.valueAt(r, 0));
    return values;
  }

 protected:
  TempDataFolder data;
  services::ServicesScope scope{{&foundationLayer, &storageLayer, &settingsLayer}};
  RecordingPresenter presenter;
};

}  // namespace qy::test
