#pragma once
// Fixture of the callsign-database tests: the table fixture with the
// foundation, storage and reference-data services, and records added
// through a table object.

#include <gtest/gtest.h>

#include "foundation/foundation_layer.h"
#include "refdata/callbook/call_lookup.h"
#include "refdata/callbook/call_tables.h"
#include "refdata/refdata_layer.h"
#include "storage/storage_layer.h"
#include "tests/fixtures/table_sql_fixture.h"

namespace qy::test {

class CallbookTest : public TableSqlTest {
 public:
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
  CallbookTest() : TableSqlTest({&foundationLayer, &storageLayer, &refdataLayer}) {}
};

}  // namespace qy::test
