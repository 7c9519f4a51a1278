#pragma once
// Answers of the log to questions that the entry of one contact asks again
// and again: whether a multiplier value was worked on a band, the highest
// serial numbers. Each answer costs a search or a walk in the log; it holds
// as long as the log's change stamp stands still, so that the same question
// asked again before the next write is answered from memory.

#include <QHash>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

namespace qy {

class LogAnswers {
 public:
  // lasting tells the answers the caller's own writes cannot change, asked
  // with the question and its answer (none without).
  using Lasting = std::function<bool(const QString& question, qint64 answer)>;
  explicit LogAnswers(Lasting lasting = {}) : lasting_(std::move(lasting)) {}

  // The answer to question remembered at stamp; none when the log's stamp
  // moved on since (every answer is then forgotten) or stamp is 0, the
  // stamp of a log that cannot tell its changes.
  std::optional<qint64> find(quint64 stamp, const QString& question);
  void remember(quint64 stamp, const QString& question, qint64 answer);
  void forget();
  // The log went from stamp before to stamp after by the caller's own
  // writes alone, which it knows: of the answers taken at stamp before, those
  // named in atLeast hold on at stamp after, raised to at least the value
  // given, and the lasting ones hold on as they are; every other answer is
  // forgotten. It costs what the answers remembered since the last carry
  // cost, not what all of them do: a long run of writes, each carried,
  // stays as fast at its end as at its start.
  void carryForward(quint64 before, quint64 after, std::initializer_list<std::pair<QString, qint64>> atLeast);

 private:
  Lasting lasting_;
  quint64 stamp_ = 0;
  // The lasting answers, and the others; a question stands in one of them.
  QHash<QString, qint64> lastingAnswers_;
  QHash<QString, qint64> passingAnswers_;
};

}  // namespace qy
