// The multiplier state of the log window: the lists of worked values per
// kind, the test of one contact against them, the taking back of its
// tentative new values, and the count of the current band.
//
// The full count of all bands runs once; afterwards every test and every
// taking back changes the counters by exactly what it added, so that they
// stay equal to a full recount of the log.

#include "contest/log/cont_log_alle.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "foundation/trace/language.h"
#include "logwindow/model/contest_log_model.h"
#include "logwindow/model/multiplier_kinds.h"
#include "refdata/modes/modi.h"
#include "refdata/prefix/call_analyser.h"
#include "settings/setups.h"
#include "storage/database/sql_query.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table/dbtreiber.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace {

namespace mt = multiTyp;

// The kinds the window tests, in the order of the test, with the width a
// value is brought to.
struct TestedKind {
  std::uint8_t kind;
  int width;
};
constexpr TestedKind testOrder[] = {{mt::dxcc, 8},       {mt::prefix, 4},        {mt::germanPrefix, 4},
                                    {mt::usState, 8},    {mt::postcodeOrAge, 8}, {mt::memberOrZone, 8},
                                    {mt::clubNumber, 8}, {mt::dok, 8},           {mt::district, 8},
                                    {mt::callMulti, 14}, {mt::locator4, 4},      {mt::locator6, 6}};

// The contest types that keep the second call field through the test.
bool keepsCall2(QChar typ) {
  static const QString types = u"7fwiknpv"_s + QChar(7) + QChar(2) + QChar(4) + QChar(15);
  return types.contains(typ);
}

bool kindSwitchedOn(const TContestRec& rec, std::uint8_t k) {
  if (k == mt::dok) return rec.MultiSet.contains(mt::dok) || rec.MultiSet.contains(mt::area) ||
                           rec.MultiSet.contains(mt::ldk);
  return rec.MultiSet.contains(k);
}

QString padded(const QString& s, int w) { return s.left(w).leftJustified(w, u' '); }

// Whether a list value brought to width w is v (already of that width),
// without building the brought value: the lists are walked value by value
// for every contact a recount judges.
bool equalPadded(const QString& s, const QString& v, int w) {
  for (qsizetype i = 0; i < w; ++i)
    if ((i < s.size() ? s[i] : QChar(u' ')) != v[i]) return false;
  return true;
}

}  // namespace

TdbContest* ContestLogModel::multiPlusTable() {
  if (!dbContestTempinternMultiPlus)
    dbContestTempinternMultiPlus =
        std::make_unique<TdbContest>(kopf().GetQSOTypTemp(), kopf().getRecKopf().Nummer, eTreiberSQLite);
  return dbContestTempinternMultiPlus.get();
}

std::uint8_t ContestLogModel::countMode(std::uint8_t k) const {
  const TContestRec& rec = contestRec();
  return k == mt::memberOrZone && rec.MultiProAbweichendMulti4 != 4 ? rec.MultiProAbweichendMulti4 : rec.MultiPro;
}

std::vector<std::uint8_t> ContestLogModel::testedKinds() const {
  std::vector<std::uint8_t> kinds;
  for (const TestedKind& a : testOrder)
    if (kindSwitchedOn(contestRec(), a.kind)) kinds.push_back(a.kind);
  return kinds;
}

void ContestLogModel::PruefeMulties(TdbContest* contest, TdbContest* tempMulti) {
  const OneBasedArray<QString, 100> w = multiplierValues(contest);
  for (std::uint8_t k : testedKinds()) PruefeMultiTyp(k, w, contest, tempMulti);
}

OneBasedArray<QString, 100> ContestLogModel::multiplierValues(TdbContest* contest) const {
  const TContestRec& rec = contestRec();
  const QChar typ = GetTyp();
  contest->setclMulti(QString());
  contest->setclmulti2(QString());
  if (!rec.SWLMode && !keepsCall2(typ)) contest->setclCall2(QString());
  if (u"7nif8k"_s.contains(typ) && contest->clCall2() == u"0") contest->setclCall2(QString());

  OneBasedArray<QString, 100> w;
  w[mt::dxcc] = contest->clDXCC();
  w[mt::prefix] = w[mt::germanPrefix] = contest->clPrefix();
  w[mt::usState] = contest->clUSStaat();
  w[mt::postcodeOrAge] = contest->clWAZ();
  w[mt::memberOrZone] = w[mt::clubNumber] = contest->clCall2();
  w[mt::dok] = contest->clDOK();
  w[mt::callMulti] = contest->clCALL();
  w[mt::locator4] = contest->clLOC().left(4);
  w[mt::locator6] = contest->clLOC().left(6);
  if (rec.MultiSet.contains(mt::callMulti) &&
      TContLogAlle::CallMultiErlaubt(contest->clCall2().trimmed(), const_cast<TContestRec*>(&rec), &kopf()))
    w[mt::memberOrZone] = w[mt::clubNumber] = QString();
  if (typ == u'Z' && !contest->clWAZ().trimmed().isEmpty()) {
    w[mt::dxcc].clear();
    contest->setclDXCC(QString());
  }
  if (typ == u'6') {
    const QString part = contest->clRSTr().mid(3, 2);
    if (part.isEmpty() || part == u"NM") w[mt::dxcc].clear();
  }
  if (rec.MultiSet.contains(mt::dxccEuropeOnly) && contest->clCont() != u"EU") w[mt::dxcc].clear();
  if (rec.MultiSet.contains(mt::dxccOutsideEurope) && contest->clCont() == u"EU") w[mt::dxcc].clear();
  if (w[mt::dok].trimmed() == u"NM") w[mt::dok].clear();
  if (w[mt::memberOrZone].trimmed() == u"NM") w[mt::memberOrZone].clear();
  w[mt::district] = w[mt::dok].trimmed().isEmpty() ? QString() : contlogalle->GetDistriktBuchstabe(w[mt::dok], rec);
  return w;
}

void ContestLogModel::PruefeMultiTyp(std::uint8_t k, const OneBasedArray<QString, 100>& values, TdbContest* contest,
                                     TdbContest* tempMulti) {
  TContestRec& rec = contestRec();
  TdbContest* t = tempMulti ? tempMulti : multiPlusTable();
  t->Clear();
  t->copyFrom(contest, eDBcopyPrim, eDBAddStd);
  const QString v = values[k].trimmed();
  const std::uint8_t m = countMode(k);
  if (v.isEmpty() || !contlogalle->TestMulti(k, v, QString(), &rec, QString(), false, &kopf(), t)) return;

  const QChar band = contest->clBandcode();
  const QString modeCode(oModi->GetModeCode(contest->clMode()));
  bool worked = false;
  // Each field the entry fills tests the contact again, and the save tests
  // it once more: the walk's answer for a value holds until the log changes.
  const quint64 stamp = logChangeStamp();
  const auto workedOn = [&](QChar b) {
    const QString frage =
        u"worked|"_s + QString::number(k) + u'|' + QString::number(m) + u'|' + b + u'|' + modeCode + u'|' + v;
    if (const std::optional<qint64> a = logAnswers_.find(stamp, frage)) return *a == 1;
    std::int32_t qso = 0;
    std::int16_t m1 = 0, m2 = 0, m3 = 0;
    const std::int32_t r =
        contlogalle->_prim_Zaehle_Multi_auf_Band(k, b, qso, m1, m2, m3, false, false, &rec, *multipliers_.Multies, v,
                                                 modeCode, &kopf(), dbContestTempIntern.get(), nullptr);
    logAnswers_.remember(stamp, frage, r);
    return r == 1;
  };
  if (m == 0 || m == 2) {
    worked = workedOn(band);
  } else {
    for (int i = 1; i <= 100 && !worked; ++i)
      if (!rec.BandArray[i].isNull()) worked = workedOn(rec.BandArray[i]);
  }
  if (GetTyp() == u'L' && k == mt::dok) worked = false;

  // A duplicate counts for nothing: its value stays new for the next
  // contact that brings it, as the full count of the log has it.
  if (worked || contest->clistdoppelt()) {
    MultiBereitsVorhanden(k, v);
    return;
  }
  const QString wert = TContLogAlle::MultiListenWert(k, v);
  SetzeMultiSpalten(k, v, values[mt::dok], contest);
  NeuerMulti(k, wert);
  const std::int32_t x = contlogalle->ZusatzMultiPunkte(k, t, &kopf(), &rec);
  MultiplierState::Addition& z = multipliers_.added[k];
  z.amount = 1 + x;
  z.onCurrentBand = band == bandMode_.aktBand;
  // The slot the full count puts the kind in: member numbers that count
  // apart are still counted on the band where they were new.
  z.slot = GetBandIndex(band, rec.MultiPro, GetTyp(), true);
  if (z.onCurrentBand) multipliers_.wagMulti += z.amount;
  if (z.slot > 0) multipliers_.arrMulties[z.slot] += z.amount;
}

void ContestLogModel::SetzeMultiSpalten(std::uint8_t k, const QString& wert, const QString& dok,
                                        TdbContest* contest) const {
  const TContestRec& rec = contestRec();
  PContestRec p = const_cast<TContestRec*>(&rec);
  const QString names[] = {rec.cMultiName, rec.cmulti2name, rec.cmulti3name};
  for (std::uint8_t column = 1; column <= 3; ++column) {
    if (!TContLogAlle::CheckMultiNamen(k, column, p)) continue;
    const QString s = k == mt::district && names[column - 1].trimmed() == u"DOK" ? dok : wert;
    if (column == 1)
      contest->setclMulti(s);
    else if (column == 2)
      contest->setclmulti2(s);
    else
      contest->setclMulti3(s);
  }
}

void ContestLogModel::showMark(const TMultiItem& slot, bool isNew) {
  const bool inverted = oSetups->getContest()->Multiinvers;
  c(Control::leinmultiname).text = slot.s.trimmed();
  c(Control::imgeinmulti).text = isNew != inverted ? u"contest-multirot"_s : u"contest-multigruen"_s;
  c(Control::leinmulti).text =
      (isNew ? u"neuer Multi"_s : u"Multi bereits vorhanden"_s) + u":  "_s + c(Control::leinmultiname).text;
  MerkeLetztenMulti(slot.s);
}

void ContestLogModel::MultiBereitsVorhanden(std::uint8_t k, const QString& wert) {
  QString v = wert;
  if (k == mt::callMulti) v = oPrefix->CallAusCall(v, false, nullptr);
  v = padded(v, 8);
  for (int i = 1; i <= multiesPerKind; ++i) {
    TMultiItem& slot = multipliers_.item(k, i);
    if (slot.s.isEmpty()) break;
    if (!equalPadded(slot.s, v, 8)) continue;
    slot.si = 2;
    showMark(slot, false);
    return;
  }
}

void ContestLogModel::NeuerMulti(std::uint8_t k, const QString& wert) {
  multipliers_.NeuMulties[k] = wert;
  const QString v = padded(wert, 8);
  for (int i = 1; i <= multiesPerKind; ++i) {
    TMultiItem& slot = multipliers_.item(k, i);
    if (!slot.s.isEmpty() && equalPadded(slot.s, v, 8)) {
      slot.si = 1;
      showMark(slot, true);
      return;
    }
    if (slot.s.isEmpty() || slot.s > QStringView(wert).left(8)) {
      if (!slot.s.isEmpty())
        for (int j = multiesPerKind; j > i; --j) multipliers_.item(k, j) = multipliers_.item(k, j - 1);
      slot = TMultiItem{wert.left(8), 1};
      showMark(slot, true);
      return;
    }
  }
}

void ContestLogModel::NimmNeuMultiesZurueck() {
  clearMarks();
  if (multipliers_.NeuMulties[mt::dok].trimmed() == u"NM") multipliers_.NeuMulties[mt::dok].clear();
  for (std::uint8_t k : countedMultiKinds)
    if (!multipliers_.NeuMulties[k].trimmed().isEmpty()) takeBack(k);
}

void ContestLogModel::takeBack(std::uint8_t k) {
  const QString wert = multipliers_.NeuMulties[k].left(8);
  for (int i = 1; i <= multiesPerKind; ++i) {
    if (multipliers_.item(k, i).s != wert) continue;
    for (int j = i; j < multiesPerKind; ++j) multipliers_.item(k, j) = multipliers_.item(k, j + 1);
    multipliers_.item(k, multiesPerKind) = TMultiItem{};
    break;
  }
  // Exactly what the test added comes off again, whatever the contact
  // looks like now.
  MultiplierState::Addition& z = multipliers_.added[k];
  if (z.onCurrentBand) multipliers_.wagMulti = std::max(0, multipliers_.wagMulti - z.amount);
  if (z.slot > 0) multipliers_.arrMulties[z.slot] = std::max(0, multipliers_.arrMulties[z.slot] - z.amount);
  z = MultiplierState::Addition{};
  multipliers_.NeuMulties[k].clear();
}

void ContestLogModel::clearMarks() {
  // A batch counts the lists anew at its end, marks included.
  if (batch_.isOpen()) return;
  for (const TestedKind& a : testOrder)
    for (int i = 1; i <= multiesPerKind; ++i) multipliers_.item(a.kind, i).si = 0;
}

void ContestLogModel::CheckMulti() {
  NimmNeuMultiesZurueck();
  if (!dbContestTempinternCheckMulti)
    dbContestTempinternCheckMulti =
        std::make_unique<TdbContest>(kopf().GetQSOTypTemp(), kopf().getRecKopf().Nummer, eTreiberSQLite);
  TdbContest* t = dbContestTempinternCheckMulti.get();
  t->Clear();
  t->copyFrom(dbContestQSO.get(), eDBcopyPrim, eDBAddStd);
  PruefeMulties(t, nullptr);
  // The contact takes the multiplier columns of its test, which the count
  // of the log reads once it is stored.
  dbContestQSO->setclMulti(t->clMulti());
  dbContestQSO->setclmulti2(t->clmulti2());
  AktualisiereMultiesUndPunkteImEditor(false);
}

std::int32_t ContestLogModel::countKind(std::uint8_t k, QChar band, bool withLists, bool counting, BandCounts* counts) {
  TContestRec& rec = contestRec();
  BandCounts own;
  if (!counts) counts = &own;
  const auto countIn = [&](const QString& modeCode, bool lists) {
    return contlogalle->_prim_Zaehle_Multi_auf_Band(k, band, counts->qso, counts->m1, counts->m2, counts->m3, counting,
                                                    lists, &rec, *multipliers_.Multies, QString(), modeCode, &kopf(),
                                                    dbContestTempIntern.get(), nullptr);
  };
  if (rec.MultiPro != 2) return band.isNull() ? 0 : countIn(QString(), withLists);
  // Per band and mode: the counts of every mode, the lists of the current
  // mode alone (the values a contact in that mode is tested against).
  const QString currentCode(oModi->GetModeCode(bandMode_.aktMode));
  std::int32_t sum = 0;
  for (int i = 1; i <= 100; ++i) {
    if (rec.ModeArray[i].isEmpty()) continue;
    const QString code(oModi->GetModeCode(rec.ModeArray[i]));
    sum += countIn(code, withLists && code == currentCode);
  }
  return sum;
}

void ContestLogModel::ZaehleAktMulties() {
  trace(u"TContestLogStd.ZaehleAktMulties in"_s);
  TContestRec& rec = contestRec();
  NimmNeuMultiesZurueck();
  const QString listsKey =
      QString(bandMode_.aktBand) + (rec.MultiPro == 2 ? QString(oModi->GetModeCode(bandMode_.aktMode)) : QString());
  const std::uint8_t savedAlternative = rec.MultiProAbweichendMulti4;
  const auto exceptionForKind16 = [&](std::uint8_t k) {
    const bool a = k == mt::memberOrZone && savedAlternative == 1;
    rec.MultiProAbweichendMulti4 = a ? 0 : savedAlternative;
    return a;
  };
  // The lists follow the log by the tests of each contact; they are counted
  // anew only for another band or mode, or after a recount. A batch counts
  // them once at its end: the tests of its contacts read the log, not the
  // lists.
  if (!multipliers_.MultiesInitialisiert || (listsKey != multipliers_.listsFor && !batch_.isOpen())) {
    // The lists counted anew, after a change of the settings too: the
    // log's answers are taken again.
    logAnswers_.forget();
    for (TMultiItem& item : *multipliers_.Multies) item = TMultiItem{};
    multipliers_.wagMulti = 0;
    for (std::uint8_t k : countedMultiKinds)
      multipliers_.wagMulti += countKind(k, bandMode_.aktBand, true, exceptionForKind16(k));
    rec.MultiProAbweichendMulti4 = savedAlternative;
    multipliers_.listsFor = listsKey;
  }
  if (!multipliers_.MultiesInitialisiert) {
    // What others add from here on is seen as a change after this count.
    noteLogVersion();
    // The counts a correction would change by difference are taken again
    // (recountLog).
    lastCount_.stamp = 0;
    // The walk has a table object of its own: a rule that searches the log
    // for the contact's DOK moves the window's table, and the walk would
    // go on from the row found, over and over.
    if (!pointsWalkTable_)
      pointsWalkTable_ = std::make_unique<TdbContest>(kopf().GetQSOTyp(), kopf().getRecKopf().Nummer, eTreiberSQLite);
    contlogalle->_prim_Zaehle_und_Punkte_alle(wagstartband, &rec, GetTyp(), multipliers_.arrPunkte, multipliers_.arrQSO,
                                              multipliers_.wagQSO, pointsWalkTable_.get(), &kopf(), punkteFunktion());
    multipliers_.arrMulties = {};
    if (rec.MultiPro == 0 || rec.MultiPro == 2) {
      QString countedBands;
      for (int i = 1; i <= 100; ++i) {
        const QChar b = rec.BandArray[i];
        if (b < u'a' || b > u'z' || countedBands.contains(b)) continue;
        countedBands += b;
        ZaehleBandMulties(b);
      }
    } else {
      ZaehleBandMulties(rec.BandArray[1]);
    }
    multipliers_.MultiesInitialisiert = true;
  }
  const std::uint8_t slot = GetBandIndex(bandMode_.aktBand, rec.MultiPro, GetTyp(), false);
  multipliers_.wagPunkte = slot > 0 ? multipliers_.arrPunkte[slot] : 0;
  multipliers_.wagQSOBand = slot > 0 ? multipliers_.arrQSO[slot] : 0;
  ZeigePunkte();
  trace(u"TContestLogStd.ZaehleAktMulties out"_s);
}

void ContestLogModel::countAllAnew() {
  multipliers_.MultiesInitialisiert = false;
  ZaehleAktMulties();
}

// The version of the log's database file that other connections' commits
// move on (own writes do not); 0 when it cannot be read.
quint64 ContestLogModel::logVersion() const {
  const std::shared_ptr<SqlDatabase> db = dbContestQSO ? dbContestQSO->sqlDatabase() : nullptr;
  if (!db) return 0;
  // Asked at every save: the statement stays prepared with the database.
  SqlQuery q(db);
  if (!q.prepare(u"PRAGMA data_version"_s) || !q.bind({}) || !q.open() || q.recordCount() < 1) return 0;
  return quint64(q.valueAt(0, 0).toLongLong());
}

bool ContestLogModel::logChangedElsewhere() { return logVersion() != countedLogVersion_; }

void ContestLogModel::noteLogVersion() { countedLogVersion_ = logVersion(); }

void ContestLogModel::ZaehleBandMulties(QChar band) {
  TContestRec& rec = contestRec();
  const std::uint8_t savedAlternative = rec.MultiProAbweichendMulti4;
  std::int32_t total = 0;
  for (std::uint8_t k : countedMultiKinds) {
    const bool a = k == mt::memberOrZone && savedAlternative == 1;
    rec.MultiProAbweichendMulti4 = a ? 0 : savedAlternative;
    total += countKind(k, band, false, a);
  }
  rec.MultiProAbweichendMulti4 = savedAlternative;
  const std::uint8_t slot = GetBandIndex(band, rec.MultiPro, GetTyp(), true);
  if (slot > 0) multipliers_.arrMulties[slot] += total;
}

}  // namespace qy
