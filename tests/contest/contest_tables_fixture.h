#pragma once
// Fixture of the contest table tests: the table fixture with the services up
// to the contest folder, and QSOs added through a table object.

#include <gtest/gtest.h>

#include "contest/contest_layer.h"
#include "contest/tables/dat_contest.h"
#include "contest/tables/db_contest.h"
#include "foundation/foundation_layer.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "storage/storage_layer.h"
#include "tests/fixtures/table_sql_fixture.h"

namespace qy::test {

using namespace Qt::StringLiterals;

class ContestTablesTest : public TableSqlTest {
 public:
  // Stores a new QSO with the fields set by fill.
  template <class Fill>
  static void addQSO(TdbContest& t, Fill fill) {
    t.Clear();
    fill(t);
    ASSERT_TRUE(t.Add());
  }
  // Every stored byte of a log's contacts, in the log's order of date and
  // time: a row's columns as text, its record in hex.
  static QStringList storedContacts(enumContest kind, std::int32_t log) {
    QStringList stored;
    for (const QVariantList& row : rows(eTreiberTabUserContest, u"SELECT * FROM "_s + contestTableName(kind, log) +
                                                                    u" ORDER BY Datum, Zeit, hrowID"_s)) {
      QStringList values;
      for (const QVariant& v : row)
        values << (v.typeId() == QMetaType::QByteArray ? QString::fromLatin1(v.toByteArray().toHex()) : v.toString());
      stored << values.join(u'|');
    }
    return stored;
  }

 protected:
  ContestTablesTest()
      : TableSqlTest(
            {&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer, &contestLayer}) {}
};

// The three QSO layouts a log's table can have.
inline constexpr enumContest qsoLayouts[] = {eContestQSO, eContestQSOVar, eContestQSO99};

}  // namespace qy::test
