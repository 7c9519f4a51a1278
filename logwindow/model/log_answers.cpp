/*
 * Holds answers under one change stamp, so that those of two log states never mix: a lookup or a
 * store at another nonzero stamp empties the table first. Only carryForward takes answers over to
 * a new stamp. Stamp 0 marks the forgotten state, so it neither finds nor stores anything.
 */
#include "logwindow/model/log_answers.h"

#include <algorithm>

namespace qy {

std::optional<qint64> LogAnswers::find(quint64 stand, const QString& frage) {
  if (stand == 0) return std::nullopt;
  if (stand != stamp_) {
    forget();
    return std::nullopt;
  }
  const auto it = answers_.constFind(frage);
  if (it == answers_.cend()) return std::nullopt;
  return *it;
}

void LogAnswers::remember(quint64 stand, const QString& frage, qint64 antwort) {
  if (stand == 0) return;
  if (stand != stamp_) {
    forget();
    stamp_ = stand;
  }
  answers_.insert(frage, antwort);
}

void LogAnswers::carryForward(quint64 vorher, quint64 nachher,
                              std::initializer_list<std::pair<QString, qint64>> mindestens,
                              const std::function<bool(const QString& frage)>& bleibt) {
  if (vorher == 0 || nachher == 0 || vorher != stamp_) {
    forget();
    return;
  }
  QHash<QString, qint64> bleiben;
  if (bleibt)
    for (auto it = answers_.cbegin(); it != answers_.cend(); ++it)
      if (bleibt(it.key())) bleiben.insert(it.key(), it.value());
  // A named question is raised only if it was answered before: 41 remembered and 42 given becomes
  // 42. An unasked one stays unknown, as 42 is just a lower bound.
  for (const auto& [frage, wert] : mindestens) {
    const auto it = answers_.constFind(frage);
    if (it != answers_.cend()) bleiben.insert(frage, std::max(*it, wert));
  }
  answers_ = std::move(bleiben);
  stamp_ = nachher;
}

void LogAnswers::forget() {
  answers_.clear();
  stamp_ = 0;
}

}  // namespace qy
