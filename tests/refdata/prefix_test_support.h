#pragma once
// Fixture of the prefix table tests: a fresh data folder with the
// foundation, storage and reference-data services, database errors and the
// storage layer's trace lines recorded.

#include <gtest/gtest.h>

#include <QStringList>
#include <ostream>

#include "foundation/dates/vqdates.h"
#include "foundation/foundation_layer.h"
#include "refdata/prefix/call_analyser.h"
#include "refdata/prefix/dat_prefix.h"
#include "refdata/prefix/db_prefix.h"
#include "refdata/refdata_layer.h"
#include "storage/database/sql_query.h"
#include "storage/sqlite/sql_monitor.h"
#include "storage/storage_layer.h"
#include "tests/fixtures/prefix_fixture.h"
#include "tests/fixtures/recording_presenter.h"
#include "tests/fixtures/test_support.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace qy::test {

// The rows of a statement on the database of t's table, each as its
// values joined by "|".
inline QStringList rows(TdbPrefix& t, const QString& sql) {
  TdbTreiber* db = t.getDB();
  if (!db || !db->sqlite()) return {QStringLiteral("no table")};
  SqlQuery q(db->sqlite()->database());
  if (!q.prepare(sql) || !q.bind({}) || !q.open()) return {q.errorText()};
  QStringList result;
  for (int r = 0; r < q.recordCount(); ++r) {
    QStringList values;
    for (int c = 0; c < q.fieldCount(); ++c) values.append(SqlQuery::text(q.valueAt(r, c)));
    result.append(values.join(u'|'));
  }
  return result;
}

class PrefixTablesTest : public ::testing::Test {
 protected:
  PrefixTablesTest() {
    setSqlMonitorListener([this](const QString& line) { trace.append(line); });
  }
  ~PrefixTablesTest() override { setSqlMonitorListener({}); }

  // Trace lines of statements run on a table since the last call.
  QStringList statements() {
    QStringList lines;
    for (const QString& line : std::as_const(trace))
      if (line.contains(QStringLiteral("SELECT"))) lines.append(line);
    trace.clear();
    return lines;
  }
  QStringList errors() const {
    QStringList texts;
    for (const MessageRequest& m : presenter.messages) texts.append(m.text);
    return texts;
  }
  static int day(const char* iso) {
    return oDates->DateStringToDate(QString::fromLatin1(iso), IsoDatePicture);
  }

  TempDataFolder folder;
  services::ServicesScope services{&foundationLayer, &storageLayer, &refdataLayer};
  RecordingPresenter presenter;
  QStringList trace;
};

}  // namespace qy::test
