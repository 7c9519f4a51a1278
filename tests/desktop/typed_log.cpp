// The contacts of a typed log from its plan, shared by the contests' roads.

#include "tests/desktop/operator_road.h"

namespace qy::test::desktop {

using namespace Qt::StringLiterals;

namespace {

// The places in the list of calls of the typed contacts, in order: new
// calls with one worked before now and then, so that each band and mode
// of a road meets some twice.
const QList<int> callOrder{0,  1,  2,  3,  4,  5,  6,  2,  7,  8,  9,  10, 11, 12, 13, 5,  14, 15, 16, 17, 0,  1,
                           18, 19, 20, 21, 3,  22, 20, 23, 24, 25, 4,  26, 6,  27, 9,  12, 15, 18, 21, 24, 26, 1};

}  // namespace

QList<Typed> typedLog(const QStringList& calls, const Plan& plan, const QStringList& bands, const QStringList& modes,
                      const std::function<std::pair<QString, QString>(int i, const QString& call)>& exchange) {
  QList<Typed> log;
  qsizetype band = 0, mode = 0;
  // The band (F8) or mode (F7) list opens on the current entry; Down takes
  // the next one, where there is one.
  const auto step = [](const QString& key, qsizetype& at, const QStringList& entries) {
    if (at + 1 >= entries.size()) return u'{' + key + u"}{Return}"_s;
    ++at;
    return u'{' + key + u"}{Down}{Return}"_s;
  };
  for (int i = 0; i < callOrder.size(); ++i) {
    Typed t;
    if (plan.bandSteps.contains(i)) t.before += step(u"F8"_s, band, bands);
    if (plan.modeSteps.contains(i)) t.before += step(u"F7"_s, mode, modes);
    const QString call = i == plan.pause ? plan.pauseCall : calls[callOrder[i]];
    if (i == plan.pause) t.pauseOn = log.first().contact.call;
    const auto [serial, further] = exchange(i, call);
    t.contact = {call, bands[band], modes[mode], serial, further};
    log << t;
  }
  return log;
}

QStringList callsOf(const QList<std::pair<QString, QString>>& stations) {
  QStringList calls;
  for (const auto& [call, exchange] : stations) calls << call;
  return calls;
}

}  // namespace qy::test::desktop
