// The answers of the log that the entry of one contact asks for more than
// once, remembered while the log stands still (log_answers.h).

#include "contest/log/cont_log_alle.h"
#include "contest/tables/db_contest.h"
#include "logwindow/model/contest_log_model.h"
#include "storage/database/sql_database.h"

namespace qy {

using namespace Qt::StringLiterals;

namespace {

QString serialQuestion() { return u"lfd"_s; }
constexpr QStringView bandQuestionPrefix = u"band|";
QString bandQuestion(QChar band) { return bandQuestionPrefix.toString() + band; }
QString modeQuestion(const QString& mode) { return u"mode|"_s + mode; }

}  // namespace

quint64 ContestLogModel::logChangeStamp() const {
  const std::shared_ptr<SqlDatabase> db = dbContestQSO ? dbContestQSO->sqlDatabase() : nullptr;
  // Own writes and the commits of other connections both move it on.
  return db ? db->connection().changeCounter() : 0;
}

void ContestLogModel::highestNumbers(bool withSerial, QChar band, const QString& mode, std::int32_t& lfd,
                                      std::int32_t& bandSerial, std::int32_t& modeSerial) {
  const quint64 stamp = logChangeStamp();
  const auto answer = [&](const QString& question, auto read) {
    if (const std::optional<qint64> a = logAnswers_.find(stamp, question)) return std::int32_t(*a);
    const std::int32_t n = read();
    logAnswers_.remember(stamp, question, n);
    return n;
  };
  if (withSerial) lfd = answer(serialQuestion(), [&] { return contlogalle->naechsteLfdNummer(); });
  bandSerial = answer(bandQuestion(band), [&] { return contlogalle->naechsteNummerAufBand(band); });
  modeSerial = answer(modeQuestion(mode), [&] { return contlogalle->naechsteNummerAufMode(mode); });
}

void ContestLogModel::carryOwnContact(quint64 before) {
  // The contact just stored is the only change since stamp before: the next
  // numbers follow from it, and the next contact needs no search for them.
  // The numbers of the other bands stay as they were (band codes compare
  // exactly); those of other modes are read again, as modes compare
  // without regard to case.
  const TdbContest& q = *dbContestQSO;
  logAnswers_.carryForward(before, logChangeStamp(),
                           {{serialQuestion(), q.cllfdNummer() + 1},
                            {bandQuestion(q.clBandcode()), q.clNrAufBand() + 1},
                            {modeQuestion(q.clMode()), q.clNrAufMode() + 1}},
                           [](const QString& question) { return question.startsWith(bandQuestionPrefix); });
}

}  // namespace qy
