// The changes of a log, each in one write transaction with its re-judge and
// the header: the save of a contact, a correction, a deletion, and a batch
// of saves. A change begins its transaction before it stores anything and
// waits for another program that holds the log meanwhile for as long as
// that one's longest write can take.

#include <algorithm>
#include <optional>
#include <utility>

#include "contest/log/cont_log_alle.h"
#include "contest/log/contact_identity.h"
#include "contest/log/log_judge.h"
#include "contest/points/point_rules.h"
#include "contest/records/exchange_numbers.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "contest/tables/held_numbers.h"
#include "contest/tables/log_numbers.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/records/record_types.h"
#include "foundation/strings/vqstrings.h"
#include "storage/database/error_report.h"
#include "storage/database/sql_query.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table/dbtreiber.h"
#include "storage/table/table_transaction.h"

namespace qy {

using namespace Qt::StringLiterals;

namespace {

namespace mt = multiTyp;

// Contacts stored between two commits of a batch: a program ended in the
// middle loses at most these, and other programs on the log see an import
// grow in steps.
constexpr int batchSize = 1000;

// Whether a stored contact comes after the contact of q's row in the log's
// order of time (date, time, then row); true when that cannot be read.
bool madeBeforeAStoredContact(TSqLiteDriver* driver, TdbContest& q) {
  if (!driver) return true;
  SqlQuery later(driver->database());
  if (!later.prepare(u"SELECT 1 FROM "_s + driver->tableName() +
                     u" WHERE (Datum, Zeit, hrowID) > (?, ?, ?) LIMIT 1"_s) ||
      !later.bind({{}, {q.clDatum(), q.clZeit(), q.getWorkRefNr()}}) || !later.open())
    return true;
  return later.recordCount() > 0;
}

}  // namespace


void LogJudge::reportChangeFailure(const TableTransaction& transaction) {
  reportDatabaseError(transaction.failure());
}

bool LogJudge::beginChange(std::optional<TableTransaction>& transaction, TdbBase& rows, bool continuing) {
  transaction.emplace(std::initializer_list<TdbBase*>{&rows, &kopf_, &kopfZus_}, patienceMs);
  if (transaction->failed()) {
    reportChangeFailure(*transaction);
    return false;
  }
  keepMarkTable();
  // Rows another program wrote without judging them took the mark away:
  // a short road, which judges only what the change touches, leaves it
  // away for the full road of the next opening.
  if (!continuing) judgedAtBegin_ = judgedBefore();
  return true;
}

LogJudge::FailureTold::~FailureTold() {
  if (judge.failure_.isEmpty()) return;
  oMessages->vqFehler(judge.failure_);
  judge.failure_.clear();
}

bool LogJudge::commitChange(TableTransaction& transaction) { return commitCounts(transaction, judgedAtBegin_); }

bool LogJudge::commitCounts(TableTransaction& transaction, bool judged) {
  // The counts stand with the mark, for the other programs on the log,
  // while the log's write count stands. So do the value lists where no
  // contact changed since they were made (the mark's own write changes
  // none).
  const bool listsStand = listsCurrent();
  if (judged)
    if (const std::optional<LogState> state = noteJudged(); state && kept_->counted())
      leaveCounts(*state, listsStand);
  // The stamp the commit leaves: read inside, where no other program can
  // write between it and the commit.
  const quint64 left = stamp();
  if (!transaction.commit()) {
    kept_->lost();
    reportChangeFailure(transaction);
    return false;
  }
  kept_->committed(left, listsStand);
  return true;
}

bool LogJudge::afterChange(TdbContest* before, int ref, bool rejudge) {
  // A program ended here leaves the log as it was before the change.
  if (faultBeforeRejudge && !faultBeforeRejudge()) return false;
  // No row moves on this road: a late contact keeps the number it was
  // stored with, a deleted one leaves its gap, and a corrected one keeps its
  // row. The rows other programs hold stay theirs; the full road numbers a
  // log without serial numbers in time order on opening and closing.
  bool shortRoad = true;
  if (contributionsBefore_ && pointsOfOthersMove(before, ref)) contributionsBefore_.reset();
  if (rejudge)
    shortRoad = shortRoadPossible() && rejudgeChange(before, ref);
  else if (contributionsBefore_)
    shortRoad = countByDifference(before, ref, {});
  if (!shortRoad) {
    // What the short road wrote is judged again with the rest.
    if (!rebuild(false)) return false;
    countAll();
  } else if (!contributionsBefore_) {
    countAll();
  }
  writeHeader();
  return true;
}

bool LogJudge::pointsOfOthersMove(TdbContest* before, int ref) {
  // A station of the own DOK scores once, on the first of its contacts in
  // the log: a contact of another DOK leaves every other contact's points.
  if (!pointsReadTheLog(typ())) return false;
  const QString own = shortText(kopf_.neuRecContestKopf.DOK);
  if (own.isEmpty()) return false;
  if (before && before->clDOK() == own) return true;
  return ref > 0 && (!rows_->FindByRef(ref) || rows_->clDOK() == own);
}

bool LogJudge::lastsOverOwnWrites(const QString& question, qint64 answer) {
  // A save moves the next number on its own band only, which the carry
  // raises (band codes compare exactly), and leaves a value worked before
  // worked.
  static const QString onBand = heldScope(mt::serialPerBand, QChar(), QString());
  return question.startsWith(onBand) || (answer == 1 && question.startsWith(u"worked|"));
}

void LogJudge::takeSentNumbers(const QString& sent, std::int32_t& lfd, std::int32_t& onBand,
                               std::int32_t& inMode) const {
  if (rec_.SWLMode) return;
  QString s1, s2, s3, s4;
  TContLogAlle::ZerlegeRST(sent, s1, s2, s3, s4);
  const auto take = [&](int kind, const QString& part) {
    const QString t = part.trimmed();
    if (!mt::isSerial(kind) || t.isEmpty() || !std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }))
      return;
    bool ok = false;
    const std::int32_t n = t.toInt(&ok);
    if (!ok || n <= 0) return;
    (kind == mt::serialPerBand ? onBand : kind == mt::serialPerMode ? inMode : lfd) = n;
  };
  take(rec_.ZweitRSTs, s2);
  take(rec_.DrittRSTs, s3);
}

bool LogJudge::store(TdbContest& q, StoreRequest& r, std::int32_t& points) {
  const FailureTold told{*this};
  sentTwice_ = {};
  // One write transaction: a second program on the same log waits and
  // cannot take the same numbers. In a batch the batch holds the
  // transaction; the save's one write there, the row's insert, stands or
  // fails whole, so it takes no savepoint of its own.
  std::optional<TableTransaction> transaction;
  if (!batch_ && !beginChange(transaction, q)) return false;
  const quint64 stampBefore = stamp();
  // After another program's change the counts it left stand with the log.
  const bool countedBefore = !batch_ && (countsCurrent() || takeStoredCounts());
  if (!r.ownNumbers) {
    std::int32_t lfd = 0, onBand = 0, inMode = 0;
    const QChar band = q.clBandcode();
    const QString mode = q.clMode();
    if (batch_) {
      nextNumbers(true, band, mode, lfd, onBand, inMode);
    } else {
      // Read inside the write transaction, past what was read before
      // (another program's hold leaves the log's stamp as it was): no
      // other program stores or holds a number meanwhile, so that a
      // number the entry did not hold goes to this contact alone.
      lfd = freeNumber(mt::serialOverLog, band, mode);
      onBand = freeNumber(mt::serialPerBand, band, mode);
      inMode = freeNumber(mt::serialPerMode, band, mode);
    }
    if (r.keepSentExchange) takeSentNumbers(q.clRSTs(), lfd, onBand, inMode);
    for (const int kind : r.shownKinds) {
      std::int32_t& number = kind == mt::serialPerBand ? onBand : kind == mt::serialPerMode ? inMode : lfd;
      const std::int32_t shown = kind == mt::serialPerBand ? r.onBand : kind == mt::serialPerMode ? r.inMode : r.lfd;
      // The operator has sent the number his entry showed: it is the
      // contact's, also where another program took it after this one's
      // hold was lost (the notice names both contacts).
      if (mt::isSerial(kind)) number = shown;
    }
    // Another program may have taken numbers meanwhile, or an imported
    // record be on another band or mode than the entry was prepared for;
    // and the entry shows no number before it holds it: the sent text
    // takes the numbers stored, unless it came from the file.
    r.lfd = lfd;
    r.onBand = onBand;
    r.inMode = inMode;
    if (!r.keepSentExchange) {
      const auto number = [&](int kind) { return kind == mt::serialPerBand ? onBand : kind == mt::serialPerMode ? inMode : lfd; };
      QString s1, s2, s3, s4;
      TContLogAlle::ZerlegeRST(q.clRSTs(), s1, s2, s3, s4);
      if (!rec_.SWLMode && mt::isSerial(rec_.ZweitRSTs)) s2 = oStrings->NullStr(number(rec_.ZweitRSTs), 3);
      if (!rec_.SWLMode && mt::isSerial(rec_.DrittRSTs)) s3 = oStrings->NullStr(number(rec_.DrittRSTs), 3);
      q.setclRSTs(TContLogAlle::ErstelleRST(s1, s2, s3, s4));
    }
  }
  q.setcllfdNummer(r.lfd);
  q.setclNrAufBand(r.onBand);
  q.setclNrAufMode(std::uint16_t(r.inMode));
  // A new contact owns no row yet, whatever number the record still
  // carries: the table numbers the row inside this transaction.
  q.setclNummer(0);
  // A typed contact takes the clock's reading; an imported one keeps its
  // own date and time.
  if (!r.imported && r.clock) r.clock();
  setDistrict(q);
  numbersInOneForm(q);

  // The contact's verdicts on the contacts stored before it.
  if (!entry_) entry_ = std::make_unique<TdbContest>(kopf_.GetQSOTyp(), log_, eTreiberSQLite);
  storedNews_ = judgeOnTheLog(q, *entry_, true);
  if (countedBefore) noteContributions(q, 0);

  // The points on the numbers as entered, the row with them padded. The
  // rule sees the log without the contact.
  const QString sent = q.clRSTs(), received = q.clRSTr();
  const auto prepareRow = [&] {
    q.setclRSTs(sent);
    q.setclRSTr(received);
    points = std::uint16_t(pointFunction()(rec_, &kopf_, &q, nullptr, nullptr, nullptr, nullptr));
    q.setclPkt(std::uint16_t(points));
    q.setclRSTs(storedSerials({rec_.ZweitRSTs, rec_.DrittRSTs, rec_.ViertRSTs}, sent));
    q.setclRSTr(storedNumbers(typ(), {rec_.ZweitRSTr, rec_.DrittRSTr, rec_.ViertRSTr}, received, q.clCALL()));
  };
  // The highest number the table gave before, which a row taking its
  // number held does not lower.
  const bool rowHeld = holds_->number(heldScope(0, QChar(), QString())) > 0 ||
                       holds_->number(heldScope(mt::serialOverLog, QChar(), QString())) > 0;
  const qint64 highestGiven = rowHeld ? nextContactNumber(*walk_) - 1 : 0;
  // A clash (a second contact in the same second) is tried again a second
  // later, 11 attempts in all.
  bool ok = false;
  for (int attempt = 0; attempt < 11 && !ok; ++attempt) {
    prepareRow();
    ok = q.Add(eDBAddStd);
    if (!ok) q.setclZeit(q.clZeit() + 1);
  }
  if (!ok) {
    contributionsBefore_.reset();
    return false;
  }
  int ref = q.getWorkRefNr();
  if (holds_->holdsAny() && !handOverHeld(q, r, highestGiven, ref)) {
    contributionsBefore_.reset();
    return false;
  }
  noteSentTwice(q, ref);
  // A contact made before a stored one (a late entry) comes first in the
  // log's order: the contacts after it are judged again.
  const bool late = madeBeforeAStoredContact(logTable(), q);
  if (batch_) {
    if (late && (firstLateRow_ == 0 || ref < firstLateRow_)) firstLateRow_ = ref;
    // The contact just stored is the only change since: the next numbers
    // follow from it (band codes compare exactly, modes without regard to
    // case, so the modes are read again), and a value worked before it
    // stays worked (the verdicts of the contacts stored before others are
    // judged when the batch ends).
    answers_.carryForward(stampBefore, stamp(),
                          {{heldScope(mt::serialOverLog, QChar(), QString()), r.lfd + 1},
                           {heldScope(mt::serialPerBand, q.clBandcode(), QString()), r.onBand + 1},
                           {heldScope(mt::serialPerMode, QChar(), q.clMode()), r.inMode + 1}});
    kept_->lost();
    return true;
  }
  ok = afterChange(nullptr, ref, late);
  contributionsBefore_.reset();
  ok = ok && commitChange(*transaction);
  // The holds ended with the contact stored.
  if (ok) holds_->handedOver();
  return ok;
}

bool LogJudge::noteBefore(int ref) {
  if (ref <= 0 || !rows_->FindByRef(ref)) return false;
  if (!before_) before_ = std::make_unique<TdbContest>(kopf_.GetQSOTyp(), log_, eTreiberSQLite);
  before_->Clear();
  before_->copyFrom(rows_.get(), eDBcopyPrim, eDBAddStd);
  beforeRef_ = ref;
  beforeStamp_ = stamp();
  contributionsBefore_.reset();
  if (countsCurrent()) noteContributions(*before_, 0);
  return true;
}

bool LogJudge::findNoted(int& ref) {
  const QString identity = contactIdentity(*before_);
  if (rows_->FindByRef(ref) && contactIdentity(*rows_) == identity) return true;
  // The contact is sought by its call and moment among the rows.
  std::vector<int> holding;
  if (TSqLiteDriver* driver = logTable()) {
    SqlQuery q(driver->database());
    if (q.prepare(u"SELECT hrowID FROM "_s + driver->tableName() + u" WHERE Call = ? AND Datum = ? AND Zeit = ?"_s) &&
        q.bind({{}, {before_->clCALL(), before_->clDatum(), before_->clZeit()}}) && q.open()) {
      for (int row = 0; row < q.recordCount(); ++row) {
        const int r = q.valueAt(row, 0).toInt();
        if (rows_->FindByRef(r) && contactIdentity(*rows_) == identity) holding.push_back(r);
      }
    }
  }
  if (holding.size() == 1) {
    ref = holding.front();
    return true;
  }
  contactChanged_ = true;
  failure_ = contactChangedMeanwhile();
  return false;
}

bool LogJudge::correct(TdbContest& q, bool verdicts) {
  const FailureTold told{*this};
  contactChanged_ = false;
  std::optional<TableTransaction> transaction;
  if (!beginChange(transaction, q)) return false;
  // The counts before the change are those the log had when the contact
  // was noted, unless the log changed since.
  const bool countedBefore = beforeRef_ > 0 && countsCurrent() && kept_->countedAt(beforeStamp_);
  const bool known = beforeRef_ > 0 && q.getWorkRefNr() == beforeRef_;
  if (!countedBefore || !known) contributionsBefore_.reset();
  int ref = q.getWorkRefNr();
  // The change is written over the contact noted before, wherever it now
  // stands, and over nothing else.
  if (known && !findNoted(ref)) return false;
  if (known) noteContributionsAtTheLog(*before_);
  if (ref != q.getWorkRefNr()) {
    if (!entry_) entry_ = std::make_unique<TdbContest>(kopf_.GetQSOTyp(), log_, eTreiberSQLite);
    entry_->Clear();
    entry_->copyFrom(&q, eDBcopyPrim, eDBAddStd);
    if (!q.FindByRef(ref)) return false;
    q.copyFrom(entry_.get(), eDBcopyPrim, eDBAddStd);
    q.setclNummer(ref);
  }
  // A zone or member number corrected is stored in its one form; a number
  // of another form changes the verdicts it is judged by.
  const bool numbers = numbersInOneForm(q);
  bool ok = q.Change(eDBChangeStd);
  ok = ok && afterChange(known ? before_.get() : nullptr, q.getWorkRefNr(), verdicts || numbers || !known);
  beforeRef_ = 0;
  contributionsBefore_.reset();
  return ok && commitChange(*transaction);
}

bool LogJudge::remove(int ref, bool numberFreed) {
  const FailureTold told{*this};
  contactChanged_ = false;
  std::optional<TableTransaction> transaction;
  if (!beginChange(transaction, *rows_)) return false;
  const bool countedBefore = beforeRef_ == ref && countsCurrent() && kept_->countedAt(beforeStamp_);
  if (beforeRef_ != ref && !noteBefore(ref)) return false;
  if (!countedBefore) contributionsBefore_.reset();
  if (!findNoted(ref)) return false;
  noteContributionsAtTheLog(*before_);
  bool ok = rows_->FindByRef(ref) && rows_->Loesche();
  // In the same transaction as the deletion: a contact saved by another
  // program right after it takes the freed number as its row and its
  // serial number alike.
  ok = ok && (!numberFreed || counterToLastRow());
  ok = ok && afterChange(before_.get(), 0, true);
  beforeRef_ = 0;
  contributionsBefore_.reset();
  return ok && commitChange(*transaction);
}

bool LogJudge::beginBatch() {
  lostInBatch_ = 0;
  releaseFailed_ = false;
  batch_ = std::make_unique<Batch>();
  // Inside a transaction begun elsewhere the batch's commits would only
  // release savepoints: the batch stays off.
  if (!beginChange(batch_->transaction, *rows_) || batch_->transaction->isNested()) {
    batch_.reset();
    return false;
  }
  firstLateRow_ = 0;
  kept_->lost();
  return true;
}

bool LogJudge::storedInBatch() {
  if (!batch_ || ++batch_->unsaved < batchSize) return true;
  // The contacts so far are kept; the log is judged when the batch ends.
  const int unsaved = std::exchange(batch_->unsaved, 0);
  const bool ok = batch_->transaction->commit();
  if (!ok) {
    lostInBatch_ += unsaved;
    reportChangeFailure(*batch_->transaction);
  }
  if (!beginChange(batch_->transaction, *rows_, true)) batch_.reset();
  return ok;
}

void LogJudge::releaseBatch() {
  if (!batch_ || !batch_->transaction || batch_->transaction->failed() || batch_->transaction->holdsSavepoints())
    return;
  const int unsaved = std::exchange(batch_->unsaved, 0);
  if (!batch_->transaction->commit()) {
    lostInBatch_ += unsaved;
    releaseFailed_ = true;
  }
  batch_->transaction.reset();
}

void LogJudge::retakeBatch() {
  if (!batch_ || batch_->transaction) return;
  batch_->transaction.emplace(std::initializer_list<TdbBase*>{rows_.get(), &kopf_, &kopfZus_}, patienceMs);
  if (batch_->transaction->failed()) {
    // Without a transaction of its own the batch stores the rest one by
    // one, each save telling its own failure.
    batch_.reset();
    return;
  }
  keepMarkTable();
}

bool LogJudge::endBatch() {
  const int first = std::exchange(firstLateRow_, 0);
  // A batch whose next transaction could not begin stored the rest of its
  // contacts one by one: those it stored before others are judged with the
  // whole log.
  if (!batch_) return (first == 0 || recount(false)) && !releaseFailed_;
  const std::unique_ptr<Batch> batch = std::move(batch_);
  // Contacts stored before others are judged again where that moves a
  // verdict; then the counts and the header, with the batch's contacts.
  bool ok = true;
  if (first > 0 && !lateContactsKeepVerdicts(first)) ok = rebuild(false);
  if (ok) {
    countAll();
    writeHeader();
    ok = commitChange(*batch->transaction);
  }
  // Without its commit the batch takes back what it stored since the last.
  if (!ok) lostInBatch_ += batch->unsaved;
  return ok && !releaseFailed_;
}

}  // namespace qy
