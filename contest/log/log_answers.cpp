#include "contest/log/log_answers.h"

#include <algorithm>

namespace qy {

std::optional<qint64> LogAnswers::find(quint64 stamp, const QString& question) {
  if (stamp == 0) return std::nullopt;
  if (stamp != stamp_) {
    forget();
    return std::nullopt;
  }
  const auto it = answers_.constFind(question);
  if (it == answers_.cend()) return std::nullopt;
  return *it;
}

void LogAnswers::remember(quint64 stamp, const QString& question, qint64 answer) {
  if (stamp == 0) return;
  if (stamp != stamp_) {
    forget();
    stamp_ = stamp;
  }
  answers_.insert(question, answer);
}

void LogAnswers::carryForward(quint64 before, quint64 after,
                              std::initializer_list<std::pair<QString, qint64>> atLeast,
                              const std::function<bool(const QString& question, qint64 answer)>& keeps) {
  if (before == 0 || after == 0 || before != stamp_) {
    forget();
    return;
  }
  QHash<QString, qint64> kept;
  if (keeps)
    for (auto it = answers_.cbegin(); it != answers_.cend(); ++it)
      if (keeps(it.key(), it.value())) kept.insert(it.key(), it.value());
  for (const auto& [question, value] : atLeast) {
    const auto it = answers_.constFind(question);
    if (it != answers_.cend()) kept.insert(question, std::max(*it, value));
  }
  answers_ = std::move(kept);
  stamp_ = after;
}

void LogAnswers::forget() {
  answers_.clear();
  stamp_ = 0;
}

}  // namespace qy
