#pragma once
// Fixture of the contest table tests: a fresh data folder, the services up
// to the contest folder, a recording message presenter, and SQL access to
// the tables behind the table objects.

#include <gtest/gtest.h>

#include <QVariant>

#include "contest/contest_layer.h"
#include "contest/tables/dat_contest.h"
#include "contest/tables/db_contest.h"
#include "foundation/foundation_layer.h"
#include "foundation/strings/vqstrings.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "storage/database/sqlite_driver_liste.h"
#include "storage/storage_layer.h"
#include "tests/fixtures/recording_presenter.h"
#include "tests/fixtures/test_support.h"

namespace qy::test {

using namespace Qt::StringLiterals;

class ContestTablesTest : public ::testing::Test {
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
  static QVariant value(enumTreiberTabelleGruppe group, const QString& sql) {
    const QList<QVariantList> r = rows(group, sql);
    return r.isEmpty() || r.front().isEmpty() ? QVariant() : r.front().front();
  }
  static void exec(enumTreiberTabelleGruppe group, const QString& sql) {
    SqlQuery q(oSQLiteDriverListe->connection(group));
    ASSERT_TRUE(q.prepare(sql) && q.bind({}) && q.execute()) << q.errorText().toStdString();
  }
  static QStringList columnNames(enumTreiberTabelleGruppe group, const QString& table) {
    QStringList names;
    for (const QVariantList& row : rows(group, QStringLiteral("PRAGMA table_info(") + table + u')'))
      names.append(row.at(1).toString());
    return names;
  }
  // A condition with its values written in as SQL literals, as it reads.
  static QString rendered(const SqlFragment& f) {
    QString text;
    qsizetype next = 0;
    for (const QChar c : f.text) {
      if (c == u'?' && next < f.values.size())
        text += oStrings->QuotedStr(f.values[next++].toString());
      else
        text += c;
    }
    return text;
  }
  // Stores a new QSO with the fields set by fill.
  template <class Fill>
  static void addQSO(TdbContest& t, Fill fill) {
    t.Clear();
    fill(t);
    ASSERT_TRUE(t.Add());
  }

 protected:
  TempDataFolder folder;
  services::ServicesScope scope{
      {&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer, &contestLayer}};
  RecordingPresenter presenter;
};

// The three QSO layouts a log's table can have.
inline constexpr enumContest qsoLayouts[] = {eContestQSO, eContestQSOVar, eContestQSO99};

}  // namespace qy::test
