// The legacy table driver against the SQLite table layer on the same
// 100,000 records of 216 bytes with a unique 15-character key: finding a
// random key and walking in key order.

#include <QCoreApplication>
#include <cstdio>
#include <random>
#include <vector>

#include "bench/bench_start.h"
#include "bench/bench_util.h"
#include "foundation/foundation_layer.h"
#include "foundation/strings/vqstrings.h"
#include "storage/isam/file_manager.h"
#include "storage/isam/ifdriver.h"
#include "storage/storage_layer.h"
#include "tests/fixtures/sample_table_family.h"

namespace {

using qy::test::SampleRec;
using qy::test::TdbSample;
using qy::test::ToDatSample;

constexpr int records = 100'000;
constexpr int finds = 20'000;

// 7919 is prime and shares no factor with 100,000, so the numbers 0 to 99,999 map onto 100,000
// different keys in scattered order: 1 gives C007919, 13 gives 102,947 % 100,000 and so C002947.
// The largest product, 99,999 * 7919 = 791,892,081, still fits an int; from about 271,000 records
// on it would not.
QString callOf(int i) {
  return QStringLiteral("C%1").arg((i * 7919) % records, 6, 10, QLatin1Char('0'));
}

// Handed to the driver's Init, which gets the key text of a record through it. The key number goes
// unused because key 1 is the only one defined.
QString callKey(const void* record, int) {
  return qy::shortText(static_cast<const SampleRec*>(record)->Call);
}

}  // namespace

int main(int argc, char** argv) {
  qy::bench::Start<QCoreApplication> program(argc, argv, {&qy::foundationLayer, &qy::storageLayer});
  IFDInitFileManager(2, 160, 32);

  ToDatSample binder;
  TdbSample table(binder);
  auto* isam = new IFDriver;
  isam->Init(isam, QStringLiteral("QYISAM"), program.path() + QStringLiteral("/QYISAM"), false, false,
             false, true, sizeof(SampleRec), 1, nullptr, sizeof(SampleRec), &callKey, 32);
  isam->IFDDefineKey(1, 15, false);
  isam->IFDCreateFile();

  table.StartCache(true);
  for (int i = 0; i < records; ++i) {
    table.set(callOf(i), QStringLiteral("Name %1").arg(i), i % 300);
    table.Add();
    isam->IFDClearWorkBuffer();
    // Copied from the table's own record buffer, so both stores get the same contents for each i.
    std::memcpy(isam->WorkBuffer, &table.NeuSampleRec, sizeof(SampleRec));
    static_cast<SampleRec*>(isam->WorkBuffer)->autore = 0;  // a record in use
    isam->IFDAddRec();
  }
  table.EndCache(true);
  if (isam->IFDUsedRecs() != records) std::fprintf(stderr, "ISAM holds too few records\n");

  // The fixed seed gives the same keys in every run, and the remainder keeps each one among the
  // stored records, so the finds look for keys that exist.
  std::mt19937 random(42);
  std::vector<QString> keys;
  for (int i = 0; i < finds; ++i) keys.push_back(callOf(int(random() % records)));
  const auto find = [&] {
    return qy::bench::microsecondsPerRun(finds, [&](long i) {
      qy::bench::keep(table.Finde(keys[std::size_t(i)], 1, true, eDBLimit1));
    });
  };
  const auto isamFind = [&] {
    return qy::bench::microsecondsPerRun(finds, [&](long i) {
      isam->IFDFindRec(1, KeyStrOf(keys[std::size_t(i)]));
      // The find leaves its outcome in this global, which is what the loop keeps.
      qy::bench::keep(IFDErrorClass);
    });
  };
  // One pass of each goes unreported, so that the measured passes both start with warm caches.
  find();
  isamFind();
  const double findUs = find();
  qy::bench::report("isam.find_by_key", isamFind(), "us", findUs);

  const auto walk = [&] {
    long n = 0;
    const double us = qy::bench::microsecondsPerRun(1, [&](long) {
      for (bool found = table.Erste(1, eDBLimitCache); found; found = table.Naechste(false, true))
        ++n;
    });
    return us / double(n);
  };
  const auto isamWalk = [&] {
    long n = 0;
    const double us = qy::bench::microsecondsPerRun(1, [&](long) {
      // The loop stops at any nonzero error class, the end of the file or a failure alike; the
      // count below tells the two apart.
      for (isam->IFDFirstRec(1); IFDErrorClass == 0; isam->IFDNextRec(1)) ++n;
    });
    if (n != records) std::fprintf(stderr, "walked %ld of %d records\n", n, records);
    return us / double(n);
  };
  walk();
  isamWalk();
  const double walkUs = walk();
  qy::bench::report("isam.walk", isamWalk(), "us", walkUs);

  isam->Destroy();
  delete isam;
  return 0;
}
