// Resolving a call to its entity on a main prefix table of 40,000 records,
// against one indexed lookup of the same table by a raw prepared statement.

#include <sqlite3.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "bench/bench_util.h"
#include "foundation/foundation_layer.h"
#include "foundation/paths/data_folder.h"
#include "refdata/prefix/db_prefix.h"
#include "refdata/refdata_layer.h"
#include "storage/storage_layer.h"

namespace {

// Two letters, two letters and a digit, then two letters, a digit and a
// letter until the table holds `count` prefixes.
QStringList generatedPrefixes(int count) {
  QStringList prefixes;
  const auto letter = [](int i) { return QChar(u'A' + i % 26); };
  for (int a = 0; a < 26 * 26 && prefixes.size() < count; ++a)
    prefixes.append(QString(letter(a / 26)) + letter(a));
  for (int a = 0; a < 26 * 26 * 10 && prefixes.size() < count; ++a)
    prefixes.append(QString(letter(a / 260)) + letter(a / 10) + QChar(u'0' + a % 10));
  for (int a = 0; prefixes.size() < count; ++a)
    prefixes.append(QString(letter(a / 6760)) + letter(a / 260) + QChar(u'0' + a / 26 % 10) +
                    letter(a));
  return prefixes;
}

}  // namespace

void reportResolveCall() {
  QTemporaryDir dir;
  qy::setDataFolder(dir.path());
  qy::services::ServicesScope services(
      {&qy::foundationLayer, &qy::storageLayer, &qy::refdataLayer});

  const QStringList prefixes = generatedPrefixes(40'000);
  TdbPrefix table(ePrefix, eTreiberSQLite);
  table.StartCache(false);
  for (const QString& prefix : prefixes) {
    table.Clear();
    table.SetPrefix(prefix);
    table.SetDXCC(prefix.left(2));
    table.SetCountry(QStringLiteral("Entity ") + prefix.left(2));
    table.SetIstPref(u'J');
    table.Add(eDBAddFast);
  }
  table.EndCache(true);

  // Calls of two letters, a digit and one to three letters; no call follows
  // itself, so the memo never answers.
  QRandomGenerator random(7);
  const int n = 20'000;
  QStringList calls;
  while (calls.size() < n) {
    QString call = prefixes[int(random.bounded(prefixes.size()))].left(2) +
                   QChar(u'0' + random.bounded(10));
    for (int k = int(random.bounded(1, 4)); k > 0; --k) call += QChar(u'A' + random.bounded(26));
    if (calls.isEmpty() || calls.back() != call) calls.append(call);
  }

  bool menue = false;
  const double resolve = qy::bench::medianMicroseconds(n, [&](int i) {
    qy::bench::keep(table.FindePrefix(calls[i], 0, nullptr, menue, nullptr, nullptr, nullptr, 0));
  });

  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(table.getDB()->sqlite()->database()->path()).constData(),
                  &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT Rec FROM QYPREFIX WHERE Prefix >= ? ORDER BY Prefix LIMIT 1", -1,
                     &stmt, nullptr);
  const double indexed = qy::bench::medianMicroseconds(n, [&](int i) {
    const QString& call = calls[i];
    sqlite3_bind_text16(stmt, 1, call.utf16(), int(call.size() * 2), SQLITE_TRANSIENT);
    if (sqlite3_step(stmt) == SQLITE_ROW) qy::bench::keep(sqlite3_column_bytes(stmt, 0));
    sqlite3_reset(stmt);
  });
  sqlite3_finalize(stmt);
  sqlite3_close(db);

  qy::bench::report("refdata.resolve_call", resolve, "us", indexed);
}
