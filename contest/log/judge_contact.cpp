// One contact judged against the stored log: the duplicate rule, the test of
// every multiplier kind, and the next serial numbers. The checks and tests
// themselves are the contest log object's (TContLogAlle); the judge runs
// them in the window's order and decides what they mean for the contact.


#include <algorithm>

#include "contest/records/exchange_numbers.h"
#include "contest/log/cont_log_alle.h"
#include "contest/log/log_judge.h"
#include "contest/multipliers/held_rows.h"
#include "contest/records/count_mode.h"
#include "contest/records/exchange_parts.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "contest/tables/held_numbers.h"
#include "contest/tables/log_numbers.h"
#include "refdata/modes/modi.h"

namespace qy {

using namespace Qt::StringLiterals;

namespace {

namespace mt = multiTyp;

// The kinds the test judges, in its order.
constexpr std::uint8_t testOrder[] = {mt::dxcc,       mt::prefix,     mt::germanPrefix, mt::usState,
                                      mt::postcodeOrAge, mt::memberOrZone, mt::clubNumber, mt::dok,
                                      mt::district,   mt::callMulti,  mt::locator4,     mt::locator6};

// The contest types that keep the second call field through the test.
bool keepsCall2(QChar typ) {
  static const QString types = u"7fwiknpv"_s + QChar(7) + QChar(2) + QChar(4) + QChar(15);
  return types.contains(typ);
}

bool kindSwitchedOn(const TContestRec& rec, std::uint8_t k) {
  if (k == mt::dok)
    return rec.MultiSet.contains(mt::dok) || rec.MultiSet.contains(mt::area) || rec.MultiSet.contains(mt::ldk);
  return rec.MultiSet.contains(k);
}

}  // namespace

std::vector<std::uint8_t> LogJudge::testedKinds() const {
  std::vector<std::uint8_t> kinds;
  for (std::uint8_t k : testOrder)
    if (kindSwitchedOn(rec_, k)) kinds.push_back(k);
  return kinds;
}

DuplicateOutcome LogJudge::duplicates(TdbContest& contact, bool withDays, bool quiet) {
  TContLogAlle& rules = on().rules;
  struct Quiet {
    TContLogAlle& rules;
    bool before;
    ~Quiet() { rules.leise = before; }
  } restore{rules, rules.leise};
  rules.leise = rules.leise || quiet;
  return checkDuplicate(rules, contact.clCALL(), contact.clBandcode(), contact.clMode(), contact.clDatum(), &rec_,
                        &contact, typ(), withDays);
}

bool LogJudge::numbersInOneForm(TdbContest& contact) const {
  const QChar t = typ();
  const std::array<int, 3> kinds{rec_.ZweitRSTr, rec_.DrittRSTr, rec_.ViertRSTr};
  const QString typed = contact.clRSTr();
  // Most contests receive no number of this kind.
  const bool numbers = std::any_of(kinds.begin(), kinds.end(), [&](int kind) {
    return exchangeNumber(t, kind).form != ExchangeNumber::Form::text;
  });
  const QString stored = numbers ? storedNumbers(t, kinds, typed, contact.clCALL()) : typed;
  bool changed = stored != typed;
  if (changed) contact.setclRSTr(stored);
  // The field that keeps a part's value of its own (a member number or a
  // zone in the second call field, a postcode or an age in the zone field)
  // takes it from the stored exchange alone: a part stored empty leaves it
  // empty, whatever the call check found for the station in an earlier
  // contact. In a listener's log the second call field holds the other
  // station's call, which an empty part leaves.
  const ExchangeParts after = splitExchange(stored);
  const QString ExchangeParts::*const parts[] = {&ExchangeParts::part2, &ExchangeParts::part3, &ExchangeParts::part4};
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const int kind = kinds[i];
    const bool zoneField = kind == mt::postcodeOrAge;
    if (!zoneField && kind != mt::memberOrZone && kind != mt::clubNumber) continue;
    const QString kept = keptValue(t, kind, after.*parts[i], contact.clCALL());
    if (kept.isEmpty() && !zoneField && rec_.SWLMode) continue;
    if (kept == (zoneField ? contact.clWAZ() : contact.clCall2())) continue;
    changed = true;
    if (zoneField)
      contact.setclWAZ(kept);
    else
      contact.setclCall2(kept);
  }
  return changed;
}

OneBasedArray<QString, 100> LogJudge::multiplierValues(TdbContest& contact) const {
  const QChar t = typ();
  numbersInOneForm(contact);
  contact.setclMulti(QString());
  contact.setclmulti2(QString());
  if (!rec_.SWLMode && !keepsCall2(t)) contact.setclCall2(QString());
  if (u"7nif8k"_s.contains(t) && contact.clCall2() == u"0") contact.setclCall2(QString());

  OneBasedArray<QString, 100> w;
  w[mt::dxcc] = contact.clDXCC();
  w[mt::prefix] = w[mt::germanPrefix] = contact.clPrefix();
  w[mt::usState] = contact.clUSStaat();
  w[mt::postcodeOrAge] = contact.clWAZ();
  w[mt::memberOrZone] = w[mt::clubNumber] = contact.clCall2();
  w[mt::dok] = contact.clDOK();
  w[mt::callMulti] = contact.clCALL();
  w[mt::locator4] = contact.clLOC().left(4);
  w[mt::locator6] = contact.clLOC().left(6);
  if (rec_.MultiSet.contains(mt::callMulti) &&
      TContLogAlle::CallMultiErlaubt(contact.clCall2().trimmed(), &rec_, &kopf_))
    w[mt::memberOrZone] = w[mt::clubNumber] = QString();
  if (t == u'6') {
    const QString part = contact.clRSTr().mid(3, 2);
    if (part.isEmpty() || part == u"NM") w[mt::dxcc].clear();
  }
  if (rec_.MultiSet.contains(mt::dxccEuropeOnly) && contact.clCont() != u"EU") w[mt::dxcc].clear();
  if (rec_.MultiSet.contains(mt::dxccOutsideEurope) && contact.clCont() == u"EU") w[mt::dxcc].clear();
  if (w[mt::dok].trimmed() == u"NM") w[mt::dok].clear();
  // "NM" is no member, but New Mexico in the 10 m contest.
  if (w[mt::memberOrZone].trimmed() == u"NM" && t != QChar(15)) w[mt::memberOrZone].clear();
  w[mt::district] = w[mt::dok].trimmed().isEmpty() ? QString() : rules_.GetDistriktBuchstabe(w[mt::dok], rec_);
  return w;
}

std::vector<MultiplierNews> LogJudge::judgeOnTheLog(TdbContest& contact, TdbContest& copy, bool cached) {
  copy.Clear();
  copy.copyFrom(&contact, eDBcopyPrim, eDBAddStd);
  copy.setclistdoppelt(false);
  const DuplicateOutcome d = duplicates(copy, true, true);
  contact.setclistdoppelt(d.refused || d.marked);
  return testMultipliers(contact, cached);
}

TdbContest& LogJudge::scratchKind() {
  if (!kindCopy_) kindCopy_ = std::make_unique<TdbContest>(kopf_.GetQSOTypTemp(), log_, eTreiberSQLite);
  return *kindCopy_;
}

void LogJudge::setDistrict(TdbContest& contact) const {
  const QString dok = contact.clDOK();
  if (dok.trimmed().isEmpty()) return;
  const QString d = rules_.GetDistriktBuchstabe(dok, rec_);
  contact.setclDistrikt(d.isEmpty() ? QChar() : d[0]);
}

bool LogJudge::workedBefore(std::uint8_t k, const QString& v, QChar band, const QString& modeCode, bool cached) {
  // Each field the entry fills tests the contact again, and the save tests
  // it once more: the walk's answer for a value holds until the log changes.
  const quint64 now = cached ? stamp() : 0;
  // Where the test resolves calls, the answer holds while the prefix
  // tables stand too.
  const QString question = u"worked|"_s + QString::number(k) + u'|' + QString::number(int(testMode(rec_, k))) +
                           u'|' + band + u'|' + modeCode + u'|' +
                           (resolvesCalls() ? QString::number(rules_.prefixStamps()) : QString()) + u'|' + v;
  if (const std::optional<qint64> a = answers_.find(now, question)) return *a == 1;
  // On the full road the contacts before the one judged only grow, each
  // with its verdicts final: a value worked before one contact is worked
  // before every later one.
  if (replaying_ && workedOnTheRoad_.contains(question)) return true;
  const auto unworked = unworkedOnTheRoad_ ? unworkedOnTheRoad_->find({k, v}) : decltype(unworkedOnTheRoad_->end()){};
  if (unworkedOnTheRoad_ && unworked != unworkedOnTheRoad_->end() && unworked->second.contains(question)) return false;
  std::int32_t qso = 0;
  std::int16_t m1 = 0, m2 = 0, m3 = 0;
  const JudgedOn log = on();
  const std::int32_t r = log.rules._prim_Zaehle_Multi_auf_Band(k, band, qso, m1, m2, m3, false, false, &rec_,
                                                               noLists(), v, modeCode, &kopf_, &log.walk, nullptr);
  answers_.remember(now, question, r);
  if (replaying_ && r == 1) workedOnTheRoad_.insert(question);
  if (unworkedOnTheRoad_ && r == 0) (*unworkedOnTheRoad_)[{k, v}].insert(question);
  return r == 1;
}

void LogJudge::noteJudgedOnTheRoad(TdbContest& contact) {
  // Only a contact that is no duplicate can make its values worked for the
  // contacts after it; the walk finds a value by its exact text.
  if (!unworkedOnTheRoad_ || contact.clistdoppelt()) return;
  for (std::uint8_t k : testedKinds()) unworkedOnTheRoad_->erase({k, multipliers::countedValue(k, contact, rec_)});
}

void LogJudge::setColumns(std::uint8_t k, const QString& value, const QString& dok, TdbContest& contact) const {
  // The third column shares its storage with the second call field, which
  // holds the contact's own exchange: it is never written over.
  const QString names[] = {rec_.cMultiName, rec_.cmulti2name};
  for (std::uint8_t column = 1; column <= 2; ++column) {
    if (!TContLogAlle::CheckMultiNamen(k, column, &rec_)) continue;
    const QString s = k == mt::district && names[column - 1].trimmed() == u"DOK" ? dok : value;
    if (column == 1)
      contact.setclMulti(s);
    else
      contact.setclmulti2(s);
  }
}

std::vector<MultiplierNews> LogJudge::multipliers(TdbContest& contact) { return testMultipliers(contact, true); }

std::vector<MultiplierNews> LogJudge::testMultipliers(TdbContest& contact, bool cached) {
  // The kinds are tested on a copy with the fields the contest does not
  // keep emptied; the contact itself takes only its multiplier columns.
  TdbContest& copy = scratchKind();
  copy.Clear();
  copy.copyFrom(&contact, eDBcopyPrim, eDBAddStd);
  const OneBasedArray<QString, 100> values = multiplierValues(copy);
  contact.setclMulti(QString());
  contact.setclmulti2(QString());
  const QChar t = typ();
  const QChar band = contact.clBandcode();
  const QString modeCode(oModi->GetModeCode(contact.clMode()));
  std::vector<MultiplierNews> news;
  for (std::uint8_t k : testedKinds()) {
    const QString v = values[k].trimmed();
    if (v.isEmpty() || !on().rules.TestMulti(k, v, QString(), &rec_, QString(), false, &kopf_, &copy)) continue;
    bool worked = false;
    if (perBand(testMode(rec_, k))) {
      worked = workedBefore(k, v, band, modeCode, cached);
    } else {
      for (int i = 1; i <= 100 && !worked; ++i)
        if (!rec_.BandArray[i].isNull()) worked = workedBefore(k, v, rec_.BandArray[i], modeCode, cached);
    }
    if (t == u'L' && k == mt::dok) worked = false;
    MultiplierNews n;
    n.kind = k;
    n.value = v;
    n.slot = GetBandIndex(band, rec_.MultiPro, t, true);
    // A duplicate counts for nothing: its value stays new for the next
    // contact that brings it.
    n.isNew = !worked && !contact.clistdoppelt();
    if (n.isNew) {
      setColumns(k, v, values[mt::dok], contact);
      setColumns(k, v, values[mt::dok], copy);
      n.worth = 1 + on().rules.ZusatzMultiPunkte(k, &copy, &kopf_, &rec_);
    }
    news.push_back(n);
  }
  return news;
}

std::int32_t LogJudge::numberAnswer(const QString& question, const std::function<std::int32_t()>& read) {
  const quint64 now = stamp();
  if (const std::optional<qint64> a = answers_.find(now, question)) return std::int32_t(*a);
  const std::int32_t n = read();
  answers_.remember(now, question, n);
  return n;
}

void LogJudge::nextNumbers(bool withSerial, QChar band, const QString& mode, std::int32_t& lfd, std::int32_t& onBand,
                           std::int32_t& inMode) {
  forgetRunOutHolds();
  // The next number of a kind: after the stored contacts', and after those
  // the entries on the log hold.
  const auto next = [&](int kind) {
    const QString scope = heldScope(kind, band, mode);
    return numberAnswer(scope, [&] { return freeNumber(kind, band, mode); });
  };
  if (withSerial) lfd = next(mt::serialOverLog);
  onBand = next(mt::serialPerBand);
  inMode = next(mt::serialPerMode);
}

std::int32_t LogJudge::nextNumber() {
  forgetRunOutHolds();
  const QString scope = heldScope(0, QChar(), QString());
  return numberAnswer(scope, [&] { return freeNumber(0, QChar(), QString()); });
}

}  // namespace qy
