// The import of the update server's call data against raw prepared SQLite
// statements doing the same work: 10,000 call lines, half of them changing
// one of the 5,000 stored calls, half adding a new one, in one
// transaction.

#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "bench/bench_start.h"
#include "bench/bench_util.h"
#include "bench/raw_statement.h"
#include "foundation/foundation_layer.h"
#include "mainwindow/mainwindow_layer.h"
#include "mainwindow/update/update_fkt.h"
#include "refdata/callbook/call_lookup.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/storage_layer.h"

namespace {

// The stored calls are numbers 0 to 4999 and the file names 0 to 9999, so lines must stay twice
// stored for half of them to be changes.
constexpr int stored = 5'000;
constexpr int lines = 10'000;
constexpr int runs = 3;

// Pads the number to five digits: 42 gives DL00042.
QString callOf(int i) { return QStringLiteral("DL%1").arg(i, 5, 10, QLatin1Char('0')); }

using qy::bench::bindText;
using qy::bench::Raw;

// A failed statement is reported and the program goes on; the message is allocated by SQLite and
// has to be freed here.
void exec(sqlite3* db, const QByteArray& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::fprintf(stderr, "%s: %s\n", sql.constData(), error);
    sqlite3_free(error);
  }
}

// The call list as the stored calls leave it before each run.
void resetCallList() {
  TdbCall t(eCallHG);
  t.LeereTabelle(false);
  t.StartCache(true);
  for (int i = 0; i < stored; ++i) {
    t.Clear();
    t.SetCall(callOf(i));
    t.SetName(QStringLiteral("Alt %1").arg(i));
    // Numbers 0, 7, 14 and so on carry a value here, so the import meets both filled and empty
    // fields.
    t.SetDIG(i % 7 == 0 ? QStringLiteral("EPC") : QString());
    t.Add(eDBAddFastChecked);
  }
  t.EndCache(true);
}

// One row of the call list: every column but hrowID, as stored (with its
// type).
struct Row {
  QString call;
  // Copies owned by the row and freed at the end of main, as the struct has no destructor; empty
  // when the import left no record for the call.
  std::vector<sqlite3_value*> values;
};

}  // namespace

int main(int argc, char** argv) {
  qy::bench::Start<QCoreApplication> program(
      argc, argv,
      {&qy::foundationLayer, &qy::storageLayer, &qy::refdataLayer, &qy::settingsLayer, &qy::mainwindowLayer});

  // The file of the server: every stored call changes, as many are new.
  std::vector<int> order(lines);
  std::iota(order.begin(), order.end(), 0);
  // The fixed seed gives the same order at each start, with changes and additions mixed instead of
  // sorted by call.
  std::shuffle(order.begin(), order.end(), std::mt19937(42));
  QByteArray csv;
  for (int i : order)
    csv += callOf(i).toLatin1() + ";Name " + QByteArray::number(i) + ";b 1" + QByteArray::number(i % 10) +
           ";jo51ab;01.02.1960;" + QByteArray::number(i) + ";;;MF;;;;dl" + QByteArray::number(i) +
           "@example.org;;Ort;2024-03-0" + QByteArray::number(1 + i % 9) + "\r\n";
  const QString folder = program.path() + QStringLiteral("/import/");
  QDir().mkpath(folder);
  QFile file(folder + TUpdateFkt::CallDatei());
  if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size()) return 1;
  file.close();

  resetCallList();
  TdbCall probe(eCallHG);
  const QString path = probe.getDB()->sqlite()->database()->path();
  sqlite3* db = nullptr;
  // A second connection to the program's own database file, used to copy the layout and to read
  // back what the import wrote; the timeout below lets it wait for a lock instead of failing at
  // once.
  sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_busy_timeout(db, 5000);

  // The raw side: a table of the same layout and indexes in a database of
  // its own, filled from the stored calls.
  const QString rawPath = program.path() + QStringLiteral("/raw.db");
  sqlite3* rawDb = nullptr;
  sqlite3_open_v2(QFile::encodeName(rawPath).constData(), &rawDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                  nullptr);
  exec(rawDb, "PRAGMA journal_mode=WAL");
  exec(db, "ATTACH DATABASE '" + QFile::encodeName(rawPath) + "' AS raw");
  std::vector<QByteArray> schema;
  {
    // Indexes that SQLite makes itself for a constraint have no SQL text; they come into being
    // again with the table.
    Raw q(db, "SELECT sql FROM sqlite_master WHERE tbl_name = 'QY6CALL' AND sql IS NOT NULL");
    while (sqlite3_step(q.stmt) == SQLITE_ROW)
      schema.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(q.stmt, 0)));
  }
  // Puts the raw database's name before the table or index created: "CREATE INDEX a ON QY6CALL"
  // becomes "CREATE INDEX raw.a ON QY6CALL". The table after ON stays bare, since SQLite looks for
  // it in the index's own database.
  for (QByteArray sql : schema) {
    sql.replace("CREATE TABLE QY6CALL", "CREATE TABLE raw.QY6CALL");
    sql.replace("CREATE TABLE \"QY6CALL\"", "CREATE TABLE raw.QY6CALL");
    sql.replace("CREATE INDEX ", "CREATE INDEX raw.");
    sql.replace("CREATE UNIQUE INDEX ", "CREATE UNIQUE INDEX raw.");
    exec(db, sql);
  }
  // A snapshot of the stored calls, hrowID included, from which the raw table is refilled before
  // each run.
  exec(db, "CREATE TABLE raw.initial AS SELECT * FROM main.QY6CALL");
  exec(db, "DETACH DATABASE raw");
  std::vector<QByteArray> columns;
  {
    Raw q(rawDb, "SELECT name FROM pragma_table_info('QY6CALL') WHERE name <> 'hrowID'");
    while (sqlite3_step(q.stmt) == SQLITE_ROW)
      columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(q.stmt, 0)));
  }
  // For columns Call and Name these become "Call,Name", "?,?" and "Call=?,Name=?". The shared
  // column order lets one binding loop serve both the update and the insert.
  QByteArray names, marks, sets;
  for (const QByteArray& c : columns) {
    names += (names.isEmpty() ? "" : ",") + c;
    marks += marks.isEmpty() ? "?" : ",?";
    sets += (sets.isEmpty() ? "" : ",") + c + "=?";
  }

  // The rows the import leaves, which the raw side writes in the same
  // order.
  std::vector<Row> rows;
  const auto importOnce = [&] {
    QString newest;
    return qy::bench::medianMicroseconds(1, [&](int) {
      oUpdateFkt->ImportiereCalls(folder, nullptr, newest, lines, nullptr);
    });
  };
  // The time is dropped: this import only produces the records that are copied below.
  importOnce();
  {
    Raw q(db, ("SELECT " + names + " FROM QY6CALL WHERE Call = ?").constData());
    for (int i : order) {
      const QString call = callOf(i);
      bindText(q.stmt, 1, call);
      Row row{call, {}};
      if (sqlite3_step(q.stmt) == SQLITE_ROW)
        for (int c = 0; c < int(columns.size()); ++c)
          row.values.push_back(sqlite3_value_dup(sqlite3_column_value(q.stmt, c)));
      // The statement has to be reset before the next call can be bound to it.
      sqlite3_reset(q.stmt);
      rows.push_back(std::move(row));
    }
  }
  // The statements are prepared outside the timed part, which covers the transaction from BEGIN to
  // COMMIT.
  const auto rawOnce = [&] {
    Raw find(rawDb, "SELECT hrowID FROM QY6CALL WHERE Call = ?");
    Raw change(rawDb, ("UPDATE QY6CALL SET " + sets + " WHERE hrowID = ?").constData());
    Raw add(rawDb, ("INSERT INTO QY6CALL(" + names + ") VALUES (" + marks + ")").constData());
    return qy::bench::medianMicroseconds(1, [&](int) {
      exec(rawDb, "BEGIN IMMEDIATE");
      for (const Row& row : rows) {
        bindText(find.stmt, 1, row.call);
        const bool found = sqlite3_step(find.stmt) == SQLITE_ROW;
        // Read before the reset below, after which the found row is no longer available.
        const sqlite3_int64 id = found ? sqlite3_column_int64(find.stmt, 0) : 0;
        sqlite3_reset(find.stmt);
        sqlite3_stmt* write = found ? change.stmt : add.stmt;
        for (int c = 0; c < int(row.values.size()); ++c)
          sqlite3_bind_value(write, c + 1, row.values[std::size_t(c)]);
        // The key follows the column values in the UPDATE: with 20 columns it is parameter 21. The
        // INSERT has no such parameter.
        if (found) sqlite3_bind_int64(write, int(row.values.size()) + 1, id);
        sqlite3_step(write);
        sqlite3_reset(write);
      }
      exec(rawDb, "COMMIT");
    });
  };

  std::vector<double> ours, raw;
  // Both sides take turns, so a slow spell of the machine is less likely to burden only one of
  // them. Each starts from the 5,000 stored calls again, and that refilling is not timed.
  for (int run = 0; run < runs; ++run) {
    exec(rawDb, "DELETE FROM QY6CALL; INSERT INTO QY6CALL SELECT * FROM initial");
    raw.push_back(rawOnce());
    resetCallList();
    ours.push_back(importOnce());
  }
  // 5,000 stored and 5,000 new calls should make 10,000; another count only gives a message, and
  // the figure is still printed.
  if (probe.UsedRecs() != lines) std::fprintf(stderr, "%d calls after the import\n", probe.UsedRecs());
  // Microseconds become milliseconds on both sides: medians of 60,000 and 40,000 print as 60 ms
  // with ratio 1.5.
  qy::bench::report("app.call_import_10k", qy::bench::median(ours) / 1000, "ms", qy::bench::median(raw) / 1000);
  for (Row& row : rows)
    for (sqlite3_value* v : row.values) sqlite3_value_free(v);
  sqlite3_close(rawDb);
  sqlite3_close(db);
  return 0;
}
