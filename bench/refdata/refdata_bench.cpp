// Calls per second of the band, mode and locator conversions that every
// contact passes through, and the time to resolve a call to its entity.

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <array>

#include "bench/bench_util.h"
#include "foundation/foundation_layer.h"
#include "refdata/bands/baender.h"
#include "refdata/locator/locator.h"
#include "refdata/modes/modi.h"
#include "refdata/refdata_layer.h"

namespace {

// The benchmarks measure time per call, the report wants a rate: 0.5 microseconds a call become
// 1e6 / 0.5 = 2,000,000 calls per second. A time of zero would give infinity.
double callsPerSecond(double microsecondsPerCall) { return 1e6 / microsecondsPerCall; }

// Times the three conversions one after another. The scope object must outlive all three loops, as
// they use the services of the layers it names; it ends with the function.
void reportConversions() {
  qy::services::ServicesScope scope({&qy::foundationLayer, &qy::refdataLayer});
  const long n = 2'000'000;

  // The run number modulo 8 picks the frequency, so run 9 takes 3.573, and the rate is a mean over
  // the mix.
  const std::array<double, 8> freqs{1.84, 3.573, 7.074, 14.2, 21.3, 144.3, 432.1, 3000};
  const double freq2code = qy::bench::microsecondsPerRun(
      n, [&](long i) { qy::bench::keep(oBaender->Freq2Code(freqs[std::size_t(i) % freqs.size()])); });
  qy::bench::report("refdata.freq2code", callsPerSecond(freq2code), "calls/s");

  // Upper and lower case, surrounding blanks and a "2x" prefix are mixed in, so the rate covers
  // more than plain names.
  const QStringList modes{QStringLiteral("CW"),   QStringLiteral(" usb "), QStringLiteral("2xSSB"),
                          QStringLiteral("RTTY"), QStringLiteral("PSK31"), QStringLiteral("FT8"),
                          QStringLiteral("FM"),   QStringLiteral("packet")};
  const double modecode = qy::bench::microsecondsPerRun(
      n, [&](long i) { qy::bench::keep(oModi->GetModeCode(modes[i % modes.size()])); });
  qy::bench::report("refdata.modecode", callsPerSecond(modecode), "calls/s");

  const QString own = QStringLiteral("JO62QM");
  // A four-character locator and a lower-case one stand among the six-character ones.
  const QStringList others{QStringLiteral("FN31PR"), QStringLiteral("JN58"), QStringLiteral("QF56OD"),
                           QStringLiteral("IO91WM"), QStringLiteral("KP20LE"), QStringLiteral("jo62qn")};
  // Distance and heading come back through references, so each run has its own pair.
  const double locloc2entf = qy::bench::microsecondsPerRun(n, [&](long i) {
    double km = 0, heading = 0;
    qy::bench::keep(oLocator->LocLoc2Entf(own, others[i % others.size()], km, heading, QString()));
    qy::bench::keep(km);
  });
  qy::bench::report("refdata.locloc2entf", callsPerSecond(locloc2entf), "calls/s");
}

}  // namespace

// In resolve_call_bench.cpp.
void reportResolveCall();

int main(int argc, char** argv) {
  // The foundation's screen service needs an application; no window is shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QCoreApplication application(argc, argv);
  // The scope inside has ended before the call resolution begins.
  reportConversions();
  reportResolveCall();
}
