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
  // The answer to frage remembered at the stamp stand; none when the stamp
  // moved on since (every answer is then forgotten) or stand is 0, the
  // stamp of a log that cannot tell its changes.
  std::optional<qint64> find(quint64 stand, const QString& frage);
  void remember(quint64 stand, const QString& frage, qint64 antwort);
  void forget();
  // The log went from stand vorher to stand nachher by the caller's own
  // writes alone, which it knows: of the answers taken at vorher, those
  // named in mindestens hold on at nachher, raised to at least the value
  // given, and those the writes cannot have touched (bleibt) hold on as
  // they are; every other answer is forgotten.
  void carryForward(quint64 vorher, quint64 nachher, std::initializer_list<std::pair<QString, qint64>> mindestens,
                    const std::function<bool(const QString& frage)>& bleibt = {});

 private:
  quint64 stamp_ = 0;
  QHash<QString, qint64> answers_;
};

}  // namespace qy
