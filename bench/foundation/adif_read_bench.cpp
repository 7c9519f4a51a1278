// Reading ADIF files of other log books into their records, without a log:
// a UTF-8 file of a logger that declares its values' lengths right, and the
// same records with lengths far larger than their values (as one logger
// writes its note fields: the length of its buffer, some past the file's
// end, some over the next records). A record costs the same whatever its
// tags declare, and the same in a file five times as long.

#include "bench/foundation/adif_read_bench.h"

#include <QByteArray>

#include "bench/bench_util.h"
#include "foundation/adif/adif_file.h"

namespace qy::bench {
namespace {

QByteArray field(const char* tag, const QByteArray& value, qint64 declared = -1) {
  return QByteArray("<") + tag + ':' + QByteArray::number(declared < 0 ? qint64(value.size()) : declared) + '>' +
         value + ' ';
}

// A file of records contacts; huge: the names and comments declare lengths
// past the file's end or over many records.
QByteArray adifFile(int records, bool huge) {
  const char* names[] = {"J\xc3\xbcrgen", "Bj\xc3\xb6rn", "K\xc3\xa4the", "Uwe", "J\xc3\xb6rg", "G\xc3\xbcnter"};
  QByteArray text = "Logger ADIF export\r\n" + field("ADIF_VER", "3.1.4") + "<EOH>\r\n";
  for (int i = 0; i < records; ++i) {
    const QByteArray call = "DL" + QByteArray::number(i % 10) + char('A' + i % 26) + char('A' + i / 26 % 26);
    const QByteArray name = names[i % 6];
    text += field("CALL", call) + field("BAND", "40M") + field("MODE", "CW") + field("QSO_DATE", "20260314") +
            field("TIME_ON", "1400") + field("RST_RCVD", "599") + field("SRX_STRING", "599 012 B36") +
            field("NAME", name, huge ? (i % 2 ? 99999999999 : 20000) : -1) +
            field("COMMENT", "QSB {op " + name + "}", huge ? 1000000 : -1) + "<EOR>\r\n";
  }
  return text;
}

// Microseconds a record of the file takes to read, the best of three runs.
double perRecord(int records, bool huge) {
  const QByteArray file = adifFile(records, huge);
  double best = 0;
  for (int run = 0; run < 3; ++run) {
    std::size_t read = 0;
    const double us = microsecondsOnce([&] { read = readAdifFile(file).records.size(); });
    if (read != std::size_t(records)) std::fprintf(stderr, "adif_read: %zu of %d records read\n", read, records);
    best = run == 0 ? us : std::min(best, us);
  }
  return best / records;
}

}  // namespace

void adifReadFigures() {
  const double exact = perRecord(10000, false);
  report("foundation.adif_read_10000", exact, "us");
  const double huge = perRecord(10000, true);
  report("foundation.adif_read_huge_lengths_10000", huge, "us", exact);
  report("foundation.adif_read_huge_lengths_50000", perRecord(50000, true), "us", huge);
}

}  // namespace qy::bench
