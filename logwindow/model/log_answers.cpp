#include "logwindow/model/log_answers.h"

#include <algorithm>

namespace qy {

std::optional<qint64> LogAntworten::finde(quint64 stand, const QString& frage) {
  if (stand == 0) return std::nullopt;
  if (stand != stand_) {
    vergiss();
    return std::nullopt;
  }
  const auto it = antworten_.constFind(frage);
  if (it == antworten_.cend()) return std::nullopt;
  return *it;
}

void LogAntworten::merke(quint64 stand, const QString& frage, qint64 antwort) {
  if (stand == 0) return;
  if (stand != stand_) {
    vergiss();
    stand_ = stand;
  }
  antworten_.insert(frage, antwort);
}

void LogAntworten::fortschreiben(quint64 vorher, quint64 nachher,
                                 std::initializer_list<std::pair<QString, qint64>> mindestens,
                                 const std::function<bool(const QString& frage)>& bleibt) {
  if (vorher == 0 || nachher == 0 || vorher != stand_) {
    vergiss();
    return;
  }
  QHash<QString, qint64> bleiben;
  if (bleibt)
    for (auto it = antworten_.cbegin(); it != antworten_.cend(); ++it)
      if (bleibt(it.key())) bleiben.insert(it.key(), it.value());
  for (const auto& [frage, wert] : mindestens) {
    const auto it = antworten_.constFind(frage);
    if (it != antworten_.cend()) bleiben.insert(frage, std::max(*it, wert));
  }
  antworten_ = std::move(bleiben);
  stand_ = nachher;
}

void LogAntworten::vergiss() {
  antworten_.clear();
  stand_ = 0;
}

}  // namespace qy
