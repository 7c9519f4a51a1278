#pragma once
// qy::LogJudge, the one judge of an open contest log. With the rules of the
// log's own contest (the rule record, the header, the contest log object
// TContLogAlle) it decides every verdict the log stores: the duplicate
// mark, the multiplier columns and the points of each contact, the counts
// per band that the header (or its extra record) keeps for the outputs and
// the window shows, and in a log that scores the distance the summary of
// what it worked (distance_summary.h), which the header keeps too.
//
// A contact's number is its row, which other programs and windows hold for
// it: a change never moves rows it does not concern. A contact takes the
// next number when it is stored, also when it was made before others (a
// late entry), a deleted contact leaves a gap, a corrected one keeps its
// row. A typed contact takes the numbers its entry held in the log from
// the first key in its call, so that another program's entry begun
// meanwhile offers the next ones. Opening and closing a log without serial
// numbers whose numbers do not run 1, 2, 3 ... in time order number it so
// again: only the rows out of their place move, and the verdicts stay
// where the judge left them (the full road judges a log whose verdicts it
// did not leave, and does whenever it is asked for); where only the last
// contacts were deleted, no row moves: the next contact takes the number
// after the last again. A log with serial numbers keeps every contact's
// number.
//
// The verdict of a contact depends on the contacts made before it alone:
// the log is judged as if its contacts were entered in time order. Every
// road asks the judge: the check of a contact while it is typed, its save,
// an import, a correction, a deletion, a late entry, a band or mode
// change, the recount on opening. A change takes a short road (only the
// contacts it can touch) where that gives what the full road gives, and
// the full road otherwise; the stored change, its re-judge and the header
// are written in one transaction, so that a program that ends in between
// leaves the log as it was.
//
// The files:
//   log_judge.cpp          the judge's tables, the counts and the header
//   kept_counts.cpp        whether the counts stand, and what stands
//                          beside the log for the other programs
//   judge_contact.cpp      a contact against the stored log: duplicates,
//                          multipliers, points, next numbers
//   judge_recount.cpp      the full road
//   judge_short_road.cpp   the short road of a change
//   judge_changes.cpp      the changes: save, correction, deletion, batches
//   judge_mark.cpp         whether a log's stored verdicts can be trusted
//   judge_held_numbers.cpp the numbers the entry of a contact being typed
//                          holds

#include <QChar>
#include <QSet>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "contest/log/duplicate_sequence.h"
#include "contest/log/kept_counts.h"
#include "contest/log/log_answers.h"
#include "contest/multipliers/multi_arrays.h"
#include "contest/points/berechne_punkte_func.h"
#include "contest/records/contest_rec.h"
#include "contest/tables/held_numbers.h"
#include "contest/tables/log_numbers.h"
#include "contest/tables/log_writes.h"
#include "foundation/records/one_based_array.h"
#include "storage/table/table_transaction.h"

class TContLogAlle;
class TdbContest;
class TSqLiteDriver;

namespace qy {

class PointWindow;
class ProgressWindow;

// The test of one multiplier kind for a contact.
struct MultiplierNews {
  std::uint8_t kind = 0;
  QString value;            // the value tested, trimmed
  bool isNew = false;       // a new multiplier; otherwise one already in the log
  std::int32_t worth = 0;   // what a new one adds to the counts (1 + its extra worth)
  std::uint8_t slot = 0;    // the multiplier slot of the contact's band
};

// What the save of a contact asks.
struct StoreRequest {
  // An imported contact keeps its date and time; a typed one takes the
  // clock's reading after the insert (clock sets it in the record).
  bool imported = false;
  std::function<void()> clock;
  // The numbers the entry gave; with ownNumbers (typed or preset) they are
  // kept, otherwise a save takes the log's next ones (an imported record
  // may be on another band or mode than the entry was prepared for) and
  // the sent serial number follows, unless the sent exchange is kept as it
  // was sent (an imported file's), whose serial parts then give the
  // contact's numbers.
  bool ownNumbers = false;
  bool keepSentExchange = false;
  std::int32_t lfd = 0, onBand = 0, inMode = 0;
  // The serial kinds whose numbers the entry held since the operator
  // began the contact: they are the numbers sent, kept also without
  // ownNumbers.
  std::vector<int> shownKinds;
};

class LogJudge {
 public:
  // How long a change waits for another program's write on the log: the
  // full road of a large log. A test of a log held for good waits less.
  int patienceMs = 120000;

  // The log of the header that kopf holds, with the rule record rec and
  // the contest log object rules, which outlive the judge; kopfZus holds
  // the header's extra record.
  LogJudge(TContLogAlle& rules, TContestRec& rec, TdbContest& kopf, TdbContest& kopfZus);
  ~LogJudge();
  LogJudge(const LogJudge&) = delete;
  LogJudge& operator=(const LogJudge&) = delete;

  // The contest type code of the header.
  QChar typ() const;
  // The point function of the log.
  TBerechnePunkteFunc pointFunction() const;
  // The log's change stamp (TdbBase::changeStamp of its QSO table).
  quint64 stamp();
  // Whether the log sends a serial number over the whole log: its contacts
  // keep their numbers; otherwise the numbers run in time order.
  bool keepsNumbers() const;

  // ---- A contact against the stored log (judge_contact.cpp)

  // The duplicate rule on contact (not stored, or stored and being
  // corrected), in the order the window runs the checks; the day rules only
  // withDays. A mark sets the contact's duplicate mark. The checks show
  // their dialogs unless quiet.
  DuplicateOutcome duplicates(TdbContest& contact, bool withDays, bool quiet = false);
  // Every multiplier kind of the contest tested for contact: the fields the
  // contest does not keep emptied, the multiplier columns set for the new
  // multipliers. A duplicate brings none.
  std::vector<MultiplierNews> multipliers(TdbContest& contact);
  // The kinds tested, in the order of the test (how each counts:
  // count_mode.h).
  std::vector<std::uint8_t> testedKinds() const;
  // The next numbers over the log, on band and in mode (withSerial: also
  // the running number).
  void nextNumbers(bool withSerial, QChar band, const QString& mode, std::int32_t& lfd, std::int32_t& onBand,
                   std::int32_t& inMode);
  // The number the next contact is stored with (its row).
  std::int32_t nextNumber();
  // Whether the next numbers may differ from those read at stamp: the log
  // changed since, or a hold counted in them ran out.
  bool numbersChangedSince(quint64 stamp);

  // ---- The numbers the entry holds (judge_held_numbers.cpp)

  // The entry of the contact being typed holds the numbers it shows from
  // the first key in its call until the contact is stored or the entry
  // emptied (holds().giveBack()): its row (serial kind 0) or its serial
  // numbers of the kinds serialKinds (on band, in mode), each the number
  // held already or the next one that no contact and no other entry on
  // the log holds; holds of other kinds are given back. Where another
  // program writes the log, nothing is done (busy: try again later); where
  // the holds cannot be written, nothing is held (the entry keeps the
  // numbers it shows, and a number sent twice is told at the save).
  HeldNumbers::Outcome holdNumbers(const std::vector<int>& serialKinds, QChar band, const QString& mode);
  HeldNumbers& holds() { return *holds_; }
  // After a save: the serial number the contact sends that another
  // contact of the log sends too, and both contacts, each by its call, its
  // time and its number in the log; number empty when there is none.
  struct SentTwice {
    QString number, contact, other;
    // The notice to the operator, naming both.
    QString notice() const;
  };
  const SentTwice& sentTwice() const { return sentTwice_; }

  // ---- The counts (log_judge.cpp)

  // The log's counts: taken where another program left them with the
  // log, counted anew when the log changed since otherwise (or
  // forgetCounts asked for it).
  const LogCounts& counts();
  void forgetCounts() { kept_->forget(); }
  // The worked values of every kind on band (and, per band and mode, in
  // the mode of code modeCode) into lists, as the window's grid shows them.
  void fillLists(QChar band, const QString& modeCode, TMultiesArray& lists);

  // ---- Changes (judge_changes.cpp); each one transaction with its
  // re-judge and the header. False: nothing was changed (a failure is
  // reported).

  // Stores contact (the window's record): its numbers, points and padded
  // serial numbers, its verdicts on the contacts before it; the log judged
  // again where the contact comes before others. The numbers the entry
  // held go to the contact (its row follows the number held, where no row
  // has it); a serial number another contact sends too is kept, and
  // sentTwice names both. contact's record then holds what was stored;
  // points its points, storedNews the test of its multipliers.
  bool store(TdbContest& contact, StoreRequest& request, std::int32_t& points);
  const std::vector<MultiplierNews>& storedNews() const { return storedNews_; }
  // Before a correction or deletion: the contact of row ref as it is
  // stored.
  bool noteBefore(int ref);
  // Stores the correction of the contact noted before, which contact holds
  // (the edit dialog's record), and judges the log again when verdicts
  // touches numbering, duplicates or multipliers. The correction is written
  // over that contact wherever it now stands; where another program
  // changed or deleted it meanwhile, nothing is written and the operator is
  // told (contactChanged).
  bool correct(TdbContest& contact, bool verdicts);
  // Deletes the contact of row ref (the one noted before, wherever it now
  // stands; the same refusal). numberFreed: the operator gives the number
  // of the deleted last contact to the next one, whose row then takes it
  // too where no row above it is left.
  bool remove(int ref, bool numberFreed = false);
  // The last correction or deletion was refused: another program changed
  // or deleted its contact meanwhile.
  bool contactChanged() const { return contactChanged_; }
  // The full road: every contact judged again in time order, the counts
  // and the header; with renumber the numbers of a log without serial
  // numbers made to run in that order.
  bool recount(bool renumber = true);
  // Opening: a log whose stored verdicts cannot be trusted is judged again
  // by the full road, changing nothing of its contacts but their marks,
  // points and numbers (and the calls an older version stored with slashed
  // zeros, and the zones and member numbers it stored as typed); then the
  // counts.
  bool open();
  // Closing: the header written with the counts.
  void close();

  // A batch of saves (an import): its transaction is begun here and
  // committed every batchSize contacts; the counts, the header and the
  // re-judge of contacts stored before others follow when it ends.
  bool beginBatch();
  // Commits when due; false when the commit failed (the contacts since the
  // last commit are lost).
  bool storedInBatch();
  bool endBatch();
  // The contacts the last batch stored but lost with a commit that failed.
  int lostInBatch() const { return lostInBatch_; }
  // While the program waits for the operator the batch holds no
  // transaction: released, it commits what it stored (between two
  // contacts; inside a change it holds on), and retaken it begins the next
  // transaction, or stores the rest one by one where it cannot. Neither
  // tells the operator anything: a commit that failed makes endBatch fail.
  void releaseBatch();
  void retakeBatch();

  // A fault hook for tests: called inside a change's transaction after the
  // change is stored and before the re-judge; answering false ends the
  // change there as a program killed at that point would (nothing is
  // committed).
  std::function<bool()> faultBeforeRejudge;

 private:
  struct CorrectionGroup;
  // A value of a kind as the counts take it: on its band, or (band null)
  // once over all bands.
  using ValueGroup = std::tuple<std::uint8_t, QString, QChar>;
  struct Contribution {
    std::int32_t band = 0;  // to the band's multipliers
    std::int16_t m1 = 0, m2 = 0, m3 = 0;
  };
  // An open batch: its transaction, and the contacts stored since its
  // last commit.
  struct Batch {
    std::optional<TableTransaction> transaction;
    int unsaved = 0;
  };

  // The numbers a sent exchange kept as it was sent (an imported file's)
  // names in its serial parts: each is the contact's number of its kind,
  // as a number typed into the sent part is, so that the numbers the entry
  // offers later lie above every number sent.
  void takeSentNumbers(const QString& sent, std::int32_t& lfd, std::int32_t& onBand, std::int32_t& inMode) const;
  // The SQLite driver of the log's table; null on another driver.
  TSqLiteDriver* logTable();
  // Runs a statement that writes the log or the judge's own tables beside
  // it; its writes count as the log's (or table's), for its change stamp.
  bool writeOnLog(const QString& sql, const QVariantList& values = {}, const QString& table = QString());

  // The counts (log_judge.cpp).
  void countAll();
  std::int32_t countKind(std::uint8_t k, QChar band, bool counting, LogCounts::BandCounts* counts,
                         TMultiesArray* lists = nullptr, const QString& listMode = QString());
  void writeHeader();
  bool countsCurrent();
  // The counts another program (or this one) left with the log's mark, at
  // the log as it stands: taken without counting the log again. False
  // where none stand for it (rows were written since, the log is judged
  // by other rules, or the counts do not agree with the log).
  bool takeStoredCounts();
  // Inside a change's transaction, the log just marked as it stood at
  // state: its counts stand beside it, withLists the value lists made
  // last; counts that missed a contact are counted anew first.
  void leaveCounts(const LogState& state, bool withLists);
  // The value lists made last stand for the log as it is.
  bool listsCurrent();
  // The counts current, or taken where they stand, or counted anew.
  void countsAtTheLog();
  // A value list for the walks that list nothing.
  TMultiesArray& noLists();

  // A contact (judge_contact.cpp).
  // The numbers the contact received (a zone, a member number, an age) in
  // their one stored form (storedNumber), in its exchange, and the fields
  // that keep a part's value of its own set from the stored exchange
  // alone; true when one was in another form or a field held another
  // value.
  bool numbersInOneForm(TdbContest& contact) const;
  OneBasedArray<QString, 100> multiplierValues(TdbContest& contact) const;
  bool workedBefore(std::uint8_t k, const QString& v, QChar band, const QString& modeCode, bool cached);
  void setColumns(std::uint8_t k, const QString& value, const QString& dok, TdbContest& contact) const;
  std::vector<MultiplierNews> testMultipliers(TdbContest& contact, bool cached);
  // The contact's verdicts on the log as it stands, its duplicate mark and
  // its multiplier columns: the duplicate rule runs on copy, a record
  // without a row, so that no row counts as the contact itself.
  std::vector<MultiplierNews> judgeOnTheLog(TdbContest& contact, TdbContest& copy, bool cached);
  void setDistrict(TdbContest& contact) const;
  TdbContest& scratchKind();
  // The answer to a question of the next numbers, read while the log
  // stands as it was when it was last read.
  std::int32_t numberAnswer(const QString& question, const std::function<std::int32_t()>& read);

  // The numbers held (judge_held_numbers.cpp).
  // The next number of that kind stored contacts leave.
  std::int32_t storedNext(int serialKind, QChar band, const QString& mode);
  // The next number of that kind that neither a stored contact nor a
  // program's entry on the log has, read anew.
  std::int32_t freeNumber(int serialKind, QChar band, const QString& mode);
  // Inside the save's transaction, row ref just added for contact q, whose
  // entry held its numbers: the row takes the number held (its row, or its
  // serial number over the log) where no row has it, the table's counter
  // staying at least at highestGiven; the holds end. ref becomes the row.
  bool handOverHeld(TdbContest& q, const StoreRequest& r, qint64 highestGiven, int& ref);
  // The serial numbers contact q of row ref sends that another contact
  // sends too, into sentTwice_.
  void noteSentTwice(TdbContest& q, int ref);
  // Forgets the answers that count a hold run out since.
  void forgetRunOutHolds();
  std::unique_ptr<HeldNumbers> holds_;
  SentTwice sentTwice_;

  // The full road (judge_recount.cpp). rebuild judges every contact again,
  // with renumber the numbers of a log without serial numbers made to run
  // in time order; within a change's transaction. judgeAll adds the counts
  // and the header.
  bool rebuild(bool renumber);
  bool judgeAll(bool renumber);
  // A contact whose call (or second call) an older version stored with
  // slashed zeros: read with the digit, with the prefix and country its
  // call gives; and one whose numbers an older version stored as typed
  // ("8" beside "08"): read in their one form. False for a contact of
  // today's form.
  bool readOlderForm(TdbContest& contact);
  // How the numbers of the log stand, as opening and closing keep them.
  Numbering numbering();
  // The numbers of a log in time order whose last contacts were deleted:
  // the next contact takes the number after the last again, in a change
  // of its own, without the full road.
  bool freeLastNumbers();
  // The numbers of a judged log out of time order (a late entry, a
  // deletion, a corrected time): the rows out of their place take the
  // numbers of their places, in a change of its own, without the full
  // road.
  bool numberInTimeOrder();
  // Rows from take the numbers to, and the next contact the number after
  // the last; the progress window follows the moves.
  bool renumberRows(const std::vector<std::pair<int, int>>& moves, ProgressWindow& progress);
  // Inside a change's transaction: the next contact takes the number after
  // the highest row, or after atLeast where that is higher.
  bool counterToLastRow(qint64 atLeast = 0);
  // The moves themselves; a progress window, where one shows, follows them.
  bool moveRows(const std::vector<std::pair<int, int>>& moves, ProgressWindow* progress = nullptr);
  void openScratch();
  // The view of the contacts made before the one the full road judges, and
  // the moment it stops at: the contact of date, time and row.
  bool openMadeBefore();
  bool stopMadeBeforeAt(std::int32_t datum, std::int32_t zeit, int row);

  // The log a contact is judged on (judge_contact.cpp): the contest log
  // object whose checks run on it and a table object on it for the walks
  // of the multiplier tests. The stored log, or while the full road judges
  // the log the view of its contacts made before the one judged.
  struct JudgedOn {
    TContLogAlle& rules;
    TdbContest& walk;
  };
  JudgedOn on() const;
  // While it lives, contacts are judged on the view of the contacts made
  // before them (opened before), quietly, as the full road judges them.
  class Replaying {
   public:
    explicit Replaying(LogJudge& judge);
    ~Replaying();
    Replaying(const Replaying&) = delete;
    Replaying& operator=(const Replaying&) = delete;

   private:
    LogJudge& judge_;
    bool quiet_;
  };
  bool replaying_ = false;
  // The values the full road found worked (workedBefore's questions);
  // emptied when the road ends.
  QSet<QString> workedOnTheRoad_;
  // While the full road judges every contact in turn: the questions it
  // found not worked, by kind and value, which stay so until a contact of
  // that value that is no duplicate is judged (noteJudgedOnTheRoad).
  // Without them each contact of a value that only duplicates carry would
  // read every earlier one.
  std::optional<std::map<std::pair<std::uint8_t, QString>, QSet<QString>>> unworkedOnTheRoad_;
  void noteJudgedOnTheRoad(TdbContest& contact);

  // The short road (judge_short_road.cpp).
  bool shortRoadPossible() const;
  // Whether a value's multiplier goes to the first contact of it that is
  // no duplicate, on its band, in a column of the kind's own: the test of
  // the batch's contacts stored before others.
  bool firstContactDecides() const;
  bool countsByDifferencePossible() const;
  // The groups of the values contact c carries; spaced set where a value
  // has spaces around it.
  std::vector<CorrectionGroup> markGroups(TdbContest& c, bool& spaced) const;
  // Whether contact c, with that duplicate mark, makes its value of kind
  // k worked for the contacts after it: the value counted for it.
  bool counts(std::uint8_t k, TdbContest& c, bool duplicate) const;
  bool rejudgeChange(TdbContest* before, int ref);
  bool firstCounting(const CorrectionGroup& g, int ref, const std::set<int>& flipped, std::set<int>& rows);
  bool judgeMultipliersAgain(const std::set<int>& rows, int ref);
  bool lateContactsKeepVerdicts(int firstRow);
  std::vector<ValueGroup> valueGroups(TdbContest& c) const;
  Contribution contributionOf(const ValueGroup& g, int exceptRef);
  void noteContributions(TdbContest& c, int exceptRef);
  // Inside a change, before contact c's share in the counts changes: what
  // the values of c add, where not noted yet (ref: the changed contact,
  // passed over).
  void noteContributionsBefore(TdbContest& c, int ref);
  // Inside a change's transaction, contributions not noted before: those
  // of contact c, stored as it is, where the counts are current or stand
  // with the log.
  void noteContributionsAtTheLog(TdbContest& c);
  bool countByDifference(TdbContest* before, int ref, const std::set<int>& flipped);
  // Whether a change (before: the contact as it was; ref: its row now, 0
  // when deleted) moves the points of contacts other than those the counts
  // by difference score again.
  bool pointsOfOthersMove(TdbContest* before, int ref);

  // The changes (judge_changes.cpp).
  // Inside a change's transaction, after the change was stored (before: the
  // contact as it was, null for a new one; ref: its row, 0 when it was
  // deleted): the re-judge (rejudge) or the counts alone, and the header.
  bool afterChange(TdbContest* before, int ref, bool rejudge);
  // Marks the log judged (where it was when the change began, or the change
  // judged it whole) and commits; the counts are then the log's at the
  // stamp the commit leaves.
  bool commitChange(TableTransaction& transaction);
  // The same after a count, which judges nothing: the log is marked judged
  // only when it was judged before the count (judged), so that a log that
  // rows written by another program left unjudged is judged on opening.
  bool commitCounts(TableTransaction& transaction, bool judged);
  static void reportChangeFailure(const TableTransaction& transaction);
  // Inside a change's transaction: whether row ref still holds the contact
  // noted before; otherwise ref takes the one row that holds it now (the
  // log numbered anew by another program meanwhile). False, the change to
  // be refused, when no row or more than one holds it.
  bool findNoted(int& ref);
  bool contactChanged_ = false;
  // Begins a change's transaction on the log (through rows) and its header,
  // waiting for another program as long as a change waits; false, the
  // failure told, when it could not begin. continuing: the next transaction
  // of a batch, whose first one noted whether the log was judged.
  bool beginChange(std::optional<TableTransaction>& transaction, TdbBase& rows, bool continuing = false);
  // What went wrong in a change, told once its transaction is rolled back
  // (a message shown meanwhile would hold other programs on the log): made
  // before the transaction, it tells when it goes.
  struct FailureTold {
    LogJudge& judge;
    ~FailureTold();
  };
  QString failure_;

  // Whether a log's stored verdicts can be trusted (judge_mark.cpp): the
  // mark stands at the log's write count as it is now.
  bool judgedBefore();
  // The log as it stood when it was marked judged; none where it cannot
  // be marked.
  std::optional<LogState> noteJudged();
  // The log's write count and contacts (log_writes.h), read again once
  // the log's change stamp moved.
  LogState logState();
  std::optional<std::pair<quint64, LogState>> stateRead_;
  QString judgingRules() const;
  // Whether the contest's verdicts resolve calls anew on the prefix
  // tables (its multiplier tests or its points), rather than take the
  // country the entry stored.
  bool resolvesCalls() const;
  // Inside a write transaction on the log, before its first write: the
  // mark's table and the triggers that count the log's writes made where
  // they are missing.
  void keepMarkTable();
  // The log was judged when the change's transaction began (its mark was
  // there), or the change judged it whole: the commit marks it judged.
  bool judgedAtBegin_ = false;

  TContLogAlle& rules_;
  TContestRec& rec_;
  TdbContest& kopf_;
  TdbContest& kopfZus_;
  int log_ = 0;
  // The log's QSO table: walks and counts, the rows a change writes, the
  // contact noted before a correction.
  std::unique_ptr<TdbContest> walk_;
  std::unique_ptr<TdbContest> rows_;
  std::unique_ptr<TdbContest> before_;
  int beforeRef_ = 0;
  quint64 beforeStamp_ = 0;
  // A record without a row, on which a contact being stored is judged.
  std::unique_ptr<TdbContest> entry_;
  // Kinds are tested on a copy of the contact in the temporary table.
  std::unique_ptr<TdbContest> kindCopy_;
  // The duplicate rule of the short road judged on a scratch log of earlier
  // contacts, in the in-memory database of the run.
  std::unique_ptr<TContLogAlle> scratchRules_;
  std::unique_ptr<TdbContest> scratch_;
  // The full road's view of the contacts made before the one it judges:
  // its contest log object and a table object on it for the multiplier
  // walks.
  std::unique_ptr<TContLogAlle> madeBeforeRules_;
  std::unique_ptr<TdbContest> madeBeforeWalk_;
  // The header and its extra record as stored.
  std::unique_ptr<TdbContest> storedHeader_;
  std::unique_ptr<TdbContest> storedExtra_;
  // The point function searches the log on a table object of its own.
  std::unique_ptr<TdbContest> pointsTable_;
  std::unique_ptr<PointWindow> pointWindow_;
  // The answers a save in a batch leaves as they are: the next numbers on
  // the bands, a value worked before.
  static bool lastsOverOwnWrites(const QString& question, qint64 answer);
  LogAnswers answers_{&LogJudge::lastsOverOwnWrites};
  std::unique_ptr<TMultiesArray> noLists_;
  // The counts, the value lists made with them, and whether they stand.
  std::unique_ptr<KeptCounts> kept_;
  // What the values of the contact noted before a correction added to the
  // counts then.
  std::optional<std::map<ValueGroup, Contribution>> contributionsBefore_;
  // The first row stored before contacts already in the log in an open
  // batch (0: none).
  int firstLateRow_ = 0;
  int lostInBatch_ = 0;
  // A commit of the batch released for the operator failed.
  bool releaseFailed_ = false;
  std::vector<MultiplierNews> storedNews_;
  std::unique_ptr<Batch> batch_;
};

}  // namespace qy
