// The contacts of a typed log from its plan, shared by the contests' roads.

#include "tests/desktop/operator_road.h"

namespace qy::test::desktop {

using namespace Qt::StringLiterals;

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
  for (int i = 0; i < plan.calls.size(); ++i) {
    Typed t;
    if (plan.bandSteps.contains(i)) t.before += step(u"F8"_s, band, bands);
    if (plan.modeSteps.contains(i)) t.before += step(u"F7"_s, mode, modes);
    const QString call = i == plan.pause ? plan.pauseCall : calls[plan.calls[i]];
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
