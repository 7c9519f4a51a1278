#pragma once
// Fixture of the callsign-database tests: a fresh data folder, the
// foundation, storage and reference-data services, a recording message
// presenter, and SQL access to the tables behind the table objects.

#include <gtest/gtest.h>

#include <QVariant>

#include "foundation/foundation_layer.h"
#include "refdata/callbook/call_lookup.h"
#include "refdata/callbook/call_tables.h"
#include "refdata/refdata_layer.h"
#include "storage/database/sqlite_driver_liste.h"
#include "storage/storage_layer.h"
#include "tests/fixtures/recording_presenter.h"
#include "tests/fixtures/test_support.h"

namespace qy::test {

class CallbookTest : public ::testing::Test {
 public:
  // The rows of a statement on a group's database, each as its values.
  static QList<QVariantList> rows(enumTreiberTabelleGruppe group, const QString& sql) {
    QList<QVariantList> result;
    SqlQuery q(oSQLiteDriverListe->connection(group));
    if (!q.prepare(sql) || !q.bind({}) || !q.open()) {
      ADD_FAILURE() << sql.toStdString() << ": " << q.errorText().toStdString();
      return result;
    }
    for (int r = 0; r < q.recordCount(); ++r) {
      QVariantList values;
      for (int f = 0; f < q.fieldCount(); ++f) values.append(q.valueAt(r, f));
      result.append(values);
    }
    return result;
  }
  static void exec(enumTreiberTabelleGruppe group, const QString& sql) {
    SqlQuery q(oSQLiteDriverListe->connection(group));
    ASSERT_TRUE(q.prepare(sql) && q.bind({}) && q.execute()) << q.errorText().toStdString();
  }
  // Stores a new record of the object's kind with the call and fields set
  // by fill.
  template <class Fill>
  static void add(TdbCall& t, const QString& call, Fill fill) {
    t.Clear();
    t.SetCall(call);
    fill(t);
    ASSERT_TRUE(t.Add(eDBAddStd)) << call.toStdString();
  }
  static void add(TdbCall& t, const QString& call) {
    add(t, call, [](TdbCall&) {});
  }

 protected:
  TempDataFolder folder;
  services::ServicesScope scope{{&foundationLayer, &storageLayer, &refdataLayer}};
  RecordingPresenter presenter;
};

}  // namespace qy::test
