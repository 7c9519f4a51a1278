// The numbers the entry of the contact being typed holds in the log, so
// that two programs typing into one log never offer the same number: the
// first key in the call takes them (off the key's path, through
// HeldNumbers), the save hands them to the stored contact, an emptied
// entry gives them back. A number sent twice all the same is named.

#include "contest/log/cont_log_alle.h"
#include "contest/log/log_judge.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "contest/tables/log_numbers.h"
#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/trace/language.h"

namespace qy {

using namespace Qt::StringLiterals;

namespace {

namespace mt = multiTyp;

}  // namespace

std::int32_t LogJudge::storedNext(int serialKind, QChar band, const QString& mode) {
  switch (serialKind) {
    case mt::serialOverLog: return rules_.naechsteLfdNummer();
    case mt::serialPerBand: return rules_.naechsteNummerAufBand(band);
    case mt::serialPerMode: return rules_.naechsteNummerAufMode(mode);
    default: return nextContactNumber(*walk_);
  }
}

std::int32_t LogJudge::freeNumber(int serialKind, QChar band, const QString& mode) {
  return std::max(storedNext(serialKind, band, mode), holds_->above(heldScope(serialKind, band, mode)));
}

HeldNumbers::Outcome LogJudge::holdNumbers(const std::vector<int>& serialKinds, QChar band, const QString& mode) {
  std::vector<QString> scopes;
  std::map<QString, int> kinds;
  for (const int kind : serialKinds) {
    scopes.push_back(heldScope(kind, band, mode));
    kinds[scopes.back()] = kind;
  }
  const auto stored = [&](const QString& scope, std::int32_t n) {
    const int kind = kinds[scope];
    if (!mt::isSerial(kind)) return rows_->FindByRef(n);
    return !rowsSendingNumber(*rows_, kind, band, mode, n, 0).empty();
  };
  return holds_->take(scopes, [&](const QString& scope) { return storedNext(kinds[scope], band, mode); }, stored);
}

void LogJudge::forgetRunOutHolds() {
  if (!holds_->countedRanOut()) return;
  answers_.forget();
  holds_->forgetCounted();
}

bool LogJudge::numbersChangedSince(quint64 stamp) { return this->stamp() != stamp || holds_->countedRanOut(); }

bool LogJudge::handOverHeld(TdbContest& q, const StoreRequest& r, qint64 highestGiven, int& ref) {
  // A log that sends its serial number over the log numbers its rows with
  // it; a log that sends none shows its contact's row. A number the
  // operator typed instead is no row's.
  std::int32_t row = holds_->number(heldScope(0, QChar(), QString()));
  if (const std::int32_t lfd = holds_->number(heldScope(mt::serialOverLog, QChar(), QString())); lfd > 0 && lfd == r.lfd)
    row = lfd;
  if (row > 0 && row != ref && !rows_->FindByRef(row)) {
    if (!moveRows({{ref, row}}) || !counterToLastRow(highestGiven) || !q.FindByRef(row)) return false;
    ref = row;
  }
  return holds_->handOver();
}

void LogJudge::noteSentTwice(TdbContest& q, int ref) {
  if (rec_.SWLMode) return;
  const std::int32_t numbers[] = {q.cllfdNummer(), q.clNrAufBand(), q.clNrAufMode()};
  const int kinds[] = {mt::serialOverLog, mt::serialPerBand, mt::serialPerMode};
  for (std::size_t i = 0; i < std::size(kinds) && sentTwice_.number.isEmpty(); ++i) {
    const int kind = kinds[i];
    if (rec_.ZweitRSTs != kind && rec_.DrittRSTs != kind) continue;
    const std::vector<int> others = rowsSendingNumber(*rows_, kind, q.clBandcode(), q.clMode(), numbers[i], ref);
    if (others.empty() || !rows_->FindByRef(others.front())) continue;
    // Each contact by its call, its time and its number in the log.
    const auto named = [](TdbContest& c) {
      return c.clCALL() + u' ' + TextDeutschEnglisch(u"um"_s, u"at"_s) + u' ' +
             oDates->TimeToTimeString(c.clZeit(), u"hh:mm"_s) + u" (Nr "_s + QString::number(c.clNummer()) + u')';
    };
    sentTwice_ = {oStrings->NullStr(numbers[i], 3), named(q), named(*rows_)};
  }
}

QString LogJudge::SentTwice::notice() const {
  return TextDeutschEnglisch(u"Die Nummer "_s + number + u" ging an zwei QSOs: an "_s + contact + u" und an "_s + other +
                                 u". Beide behalten die gesendete Nummer."_s,
                             u"The number "_s + number + u" was sent twice: to "_s + contact + u" and to "_s + other +
                                 u". Both keep the number sent."_s);
}

}  // namespace qy
