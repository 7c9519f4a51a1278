// Windows-1252 conversion of record texts, against Qt's Latin-1 conversion
// of the same text as the baseline; then the reading of ADIF files.

#include <QString>

#include "bench/bench_util.h"
#include "bench/foundation/adif_read_bench.h"
#include "foundation/text/cp1252.h"

int main() {
  const QString text = QStringLiteral("DL1ABC Müller Straße 12, 12345 Großstadt JO62QM");
  const long n = 1'000'000;
  const double baseline = qy::bench::microsecondsPerRun(n, [&](long) { qy::bench::keep(text.toLatin1()); });
  const double encode = qy::bench::microsecondsPerRun(n, [&](long) { qy::bench::keep(qy::cp1252::encode(text)); });
  qy::bench::report("foundation.cp1252_encode", encode, "us", baseline);
  const QByteArray bytes = qy::cp1252::encode(text);
  const double decodeBase = qy::bench::microsecondsPerRun(n, [&](long) { qy::bench::keep(QString::fromLatin1(bytes)); });
  const double decode = qy::bench::microsecondsPerRun(n, [&](long) { qy::bench::keep(qy::cp1252::decode(bytes)); });
  qy::bench::report("foundation.cp1252_decode", decode, "us", decodeBase);
  qy::bench::adifReadFigures();
}
