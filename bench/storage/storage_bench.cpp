// The table layer against raw prepared SQLite statements doing the same
// work, on a table of 100,000 records of 216 bytes with five keys: adding in
// one batch, finding by key, walking in key order and counting with a
// condition.

#include <sqlite3.h>

#include <QCoreApplication>
#include <cstdio>
#include <random>
#include <vector>

#include "bench/bench_start.h"
#include "bench/bench_util.h"
#include "bench/raw_statement.h"
#include "foundation/foundation_layer.h"
#include "storage/storage_layer.h"
#include "tests/fixtures/sample_table_family.h"

namespace {

using qy::test::SampleRec;
using qy::test::TdbSample;
using qy::test::ToDatSample;

constexpr int records = 100'000;
constexpr int finds = 20'000;
constexpr int counts = 2'000;

QString callOf(int i) {
  return QStringLiteral("C%1").arg((i * 7919) % records, 6, 10, QLatin1Char('0'));
}

void fillRecord(TdbSample& t, int i) {
  t.set(callOf(i), QStringLiteral("Name %1").arg(i), i % 300, QStringLiteral("P%1").arg(i % 1000),
        QStringLiteral("JO%1").arg(i % 100));
}

using qy::bench::bindText;
using qy::bench::Raw;

// Reads the row id and the record, as a table read does.
void readRow(sqlite3_stmt* stmt, SampleRec& rec) {
  qy::bench::keep(sqlite3_column_int64(stmt, 0));
  const int bytes = std::min(sqlite3_column_bytes(stmt, 7), int(sizeof rec));
  std::memcpy(&rec, sqlite3_column_blob(stmt, 7), std::size_t(bytes));
}

}  // namespace

int main(int argc, char** argv) {
  // The foundation's services need the application object (fonts).
  qy::bench::Start<QCoreApplication> program(argc, argv, {&qy::foundationLayer, &qy::storageLayer});

  ToDatSample binder;
  // The raw adds go to a table of the same layout in a database file of its
  // own, so that each side pays for its own journal.
  ToDatSample rawBinder(qy::test::sampleTable(QStringLiteral("QYRAW"), eTreiberTabUserTemp));
  TdbSample table(binder);
  { TdbSample rawTable(rawBinder); }  // creates the raw table with the same layout

  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(table.driver()->database()->path()).constData(), &db,
                  SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_busy_timeout(db, 5000);
  sqlite3* rawDb = nullptr;
  sqlite3_open_v2(QFile::encodeName(program.path() + QStringLiteral("/usertemp.db")).constData(),
                  &rawDb, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_busy_timeout(rawDb, 5000);

  // Adding in batches, raw and through the table layer in turns so that the
  // load of the machine weighs on both alike.
  constexpr int rounds = 10;
  constexpr int perRound = records / rounds;
  Raw insert(rawDb, "INSERT INTO QYRAW(Call,Name,DXCC,Prefix,Loc,Rec) VALUES (?,?,?,?,?,?)");
  double rawAdd = 0;
  double add = 0;
  for (int round = 0; round < rounds; ++round) {
    const int first = round * perRound;
    rawAdd += qy::bench::microsecondsPerRun(1, [&](long) {
      sqlite3_exec(rawDb, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
      for (int i = first; i < first + perRound; ++i) {
        fillRecord(table, i);
        const SampleRec& rec = table.NeuSampleRec;
        bindText(insert.stmt, 1, qy::shortText(rec.Call));
        bindText(insert.stmt, 2, qy::shortText(rec.Name));
        sqlite3_bind_int(insert.stmt, 3, rec.DXCC);
        bindText(insert.stmt, 4, qy::shortText(rec.Prefix));
        bindText(insert.stmt, 5, qy::shortText(rec.Loc));
        sqlite3_bind_blob(insert.stmt, 6, &rec, sizeof rec, SQLITE_TRANSIENT);
        sqlite3_step(insert.stmt);
        sqlite3_reset(insert.stmt);
      }
      sqlite3_exec(rawDb, "COMMIT", nullptr, nullptr, nullptr);
    });
    add += qy::bench::microsecondsPerRun(1, [&](long) {
      table.StartCache(true);
      for (int i = first; i < first + perRound; ++i) {
        fillRecord(table, i);
        table.Add();
      }
      table.EndCache(true);
    });
  }
  qy::bench::report("storage.add_batch", add / records, "us", rawAdd / records);

  // Finding by key.
  std::mt19937 random(42);
  std::vector<QString> keys;
  for (int i = 0; i < finds; ++i) keys.push_back(callOf(int(random() % records)));
  SampleRec rec;
  const auto rawFind = [&] {
    Raw find(
        db,
        "SELECT * FROM QYSAMPLE INDEXED BY QYSAMPLE_index0 WHERE (Call = ?) ORDER BY Call LIMIT 1");
    return qy::bench::microsecondsPerRun(finds, [&](long i) {
      bindText(find.stmt, 1, keys[std::size_t(i)]);
      if (sqlite3_step(find.stmt) == SQLITE_ROW) readRow(find.stmt, rec);
      sqlite3_reset(find.stmt);
    });
  };
  const auto find = [&] {
    return qy::bench::microsecondsPerRun(finds, [&](long i) {
      qy::bench::keep(table.Finde(keys[std::size_t(i)], 1, true, eDBLimit1));
    });
  };
  rawFind();
  find();
  const double rawFindUs = rawFind();
  qy::bench::report("storage.find_by_key", find(), "us", rawFindUs);

  // Walking every record in key order.
  const auto rawWalk = [&] {
    Raw walk(db, "SELECT * FROM QYSAMPLE ORDER BY Call");
    long n = 0;
    const double us = qy::bench::microsecondsPerRun(1, [&](long) {
      while (sqlite3_step(walk.stmt) == SQLITE_ROW) {
        readRow(walk.stmt, rec);
        ++n;
      }
    });
    return us / double(n);
  };
  const auto walk = [&] {
    long n = 0;
    const double us = qy::bench::microsecondsPerRun(1, [&](long) {
      for (bool found = table.Erste(1, eDBLimitCache); found; found = table.Naechste(false, true))
        ++n;
    });
    if (n != records) std::fprintf(stderr, "walked %ld of %d records\n", n, records);
    return us / double(n);
  };
  rawWalk();
  walk();
  const double rawWalkUs = rawWalk();
  qy::bench::report("storage.walk", walk(), "us", rawWalkUs);

  // Counting with a condition.
  const auto rawCount = [&] {
    Raw count(db, "SELECT COUNT(*) FROM QYSAMPLE WHERE DXCC = ?");
    return qy::bench::microsecondsPerRun(counts, [&](long i) {
      sqlite3_bind_int(count.stmt, 1, int(i % 300));
      if (sqlite3_step(count.stmt) == SQLITE_ROW)
        qy::bench::keep(sqlite3_column_int(count.stmt, 0));
      sqlite3_reset(count.stmt);
    });
  };
  const auto count = [&] {
    return qy::bench::microsecondsPerRun(counts, [&](long i) {
      qy::bench::keep(table.Zaehle(qy::SqlFragment(QStringLiteral("DXCC = ?"), {int(i % 300)}),
                                   QStringLiteral("*")));
    });
  };
  rawCount();
  count();
  const double rawCountUs = rawCount();
  qy::bench::report("storage.count", count(), "us", rawCountUs);

  sqlite3_close(rawDb);
  sqlite3_close(db);
  return 0;
}
