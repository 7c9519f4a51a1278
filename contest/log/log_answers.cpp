/*
 * Keeps answers in two hashes under one shared log stamp: another nonzero stamp in find or
 * remember empties both, while carryForward moves the stamp on and saves the lasting answers and
 * the named ones.
 */
#include "contest/log/log_answers.h"

#include <algorithm>
#include <vector>

namespace qy {

std::optional<qint64> LogAnswers::find(quint64 stamp, const QString& question) {
  if (stamp == 0) return std::nullopt;
  if (stamp != stamp_) {
    forget();
    return std::nullopt;
  }
  for (const QHash<QString, qint64>* answers : {&passingAnswers_, &lastingAnswers_}) {
    const auto it = answers->constFind(question);
    if (it != answers->cend()) return *it;
  }
  return std::nullopt;
}

void LogAnswers::remember(quint64 stamp, const QString& question, qint64 answer) {
  if (stamp == 0) return;
  if (stamp != stamp_) {
    forget();
    stamp_ = stamp;
  }
  // The answer itself may decide the side, so a repeated question can change hashes; removing the
  // old entry keeps find from returning an outdated value.
  const bool lasting = lasting_ && lasting_(question, answer);
  (lasting ? lastingAnswers_ : passingAnswers_).insert(question, answer);
  (lasting ? passingAnswers_ : lastingAnswers_).remove(question);
}

void LogAnswers::carryForward(quint64 before, quint64 after,
                              std::initializer_list<std::pair<QString, qint64>> atLeast) {
  if (before == 0 || after == 0 || before != stamp_) {
    forget();
    return;
  }
  // The answers named, raised; each stays on the side it stood.
  std::vector<std::pair<QString, qint64>> carried;
  // A remembered 41 with value 42 becomes 42, while 57 stays 57. A question without a remembered
  // answer gets none, since the value is only a lower bound.
  for (const auto& [question, value] : atLeast) {
    if (const auto it = lastingAnswers_.find(question); it != lastingAnswers_.end())
      *it = std::max(*it, value);
    else if (const auto p = passingAnswers_.constFind(question); p != passingAnswers_.cend())
      carried.emplace_back(question, std::max(*p, value));
  }
  // Cleared only after the loop, which still reads the old values.
  passingAnswers_.clear();
  for (const auto& [question, value] : carried) passingAnswers_.insert(question, value);
  stamp_ = after;
}

void LogAnswers::forget() {
  lastingAnswers_.clear();
  passingAnswers_.clear();
  stamp_ = 0;
}

}  // namespace qy
