// The multiplier state of the log window: the lists of worked values per
// kind, the marks of the contact being typed in them, the taking back of
// its tentative new values, and the counters of the score panel. The
// judge (contest/log/log_judge.h) tests the contact and counts the log;
// the window keeps what it shows.

#include "contest/log/cont_log_alle.h"
#include "contest/log/log_judge.h"
#include "contest/records/counted_multi_kinds.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "logwindow/model/contest_log_model.h"
#include "refdata/modes/modi.h"
#include "refdata/prefix/call_analyser.h"
#include "settings/setups.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace {

namespace mt = multiTyp;

QString padded(const QString& s, int w) { return s.left(w).leftJustified(w, u' '); }

// Whether a list value brought to width w is v (already of that width),
// without building the brought value: the lists are walked value by value
// for every contact tested.
bool equalPadded(const QString& s, const QString& v, int w) {
  for (qsizetype i = 0; i < w; ++i)
    if ((i < s.size() ? s[i] : QChar(u' ')) != v[i]) return false;
  return true;
}

}  // namespace

void ContestLogModel::takeMultiplierNews(const std::vector<MultiplierNews>& news, QChar band) {
  for (const MultiplierNews& n : news) {
    if (!n.isNew) {
      MultiBereitsVorhanden(n.kind, n.value);
      continue;
    }
    NeuerMulti(n.kind, TContLogAlle::MultiListenWert(n.kind, n.value));
    MultiplierState::Addition& z = multipliers_.added[n.kind];
    z.amount = n.worth;
    z.onCurrentBand = band == bandMode_.aktBand;
    z.slot = n.slot;
    if (z.onCurrentBand) multipliers_.wagMulti += z.amount;
    if (z.slot > 0) multipliers_.arrMulties[z.slot] += z.amount;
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
  for (std::uint8_t k : countedMultiKinds)
    for (int i = 1; i <= multiesPerKind; ++i) multipliers_.item(k, i).si = 0;
}

void ContestLogModel::CheckMulti() {
  // A batch's contacts show no news on their way: the save tests each one
  // as it stores it, and the lists are counted at the batch's end.
  if (batch_.isOpen()) return;
  NimmNeuMultiesZurueck();
  // The judge sets the contact's multiplier columns, which the count of
  // the log reads once it is stored.
  TdbContest& q = *dbContestQSO;
  std::vector<MultiplierNews> news = judge().multipliers(q);
  // The placeholder call is no call worked.
  if (contact_.leercall)
    std::erase_if(news, [](const MultiplierNews& n) { return n.kind == multiTyp::callMulti; });
  takeMultiplierNews(news, q.clBandcode());
  AktualisiereMultiesUndPunkteImEditor(false);
}

void ContestLogModel::takeCounts() {
  const TContestRec& rec = contestRec();
  const LogCounts& counts = judge().counts();
  multipliers_.arrPunkte = counts.points;
  multipliers_.arrQSO = counts.qso;
  multipliers_.arrMulties = counts.multipliers;
  multipliers_.wagQSO = judge().nextNumber();
  wagstartband = counts.lastBand;
  multipliers_.added = {};
  const std::uint8_t slot = GetBandIndex(bandMode_.aktBand, rec.MultiPro, GetTyp(), true);
  multipliers_.wagMulti = slot > 0 ? counts.multipliers[slot] : 0;
  multipliers_.MultiesInitialisiert = true;
}

void ContestLogModel::ZaehleAktMulties() {
  trace(u"TContestLogStd.ZaehleAktMulties in"_s);
  TContestRec& rec = contestRec();
  NimmNeuMultiesZurueck();
  const QString listsKey =
      QString(bandMode_.aktBand) + (rec.MultiPro == 2 ? QString(oModi->GetModeCode(bandMode_.aktMode)) : QString());
  // A batch counts once at its end: the tests of its contacts read the log,
  // not the lists or the counters.
  if (!batch_.isOpen()) {
    // The stamp is read before the counts and lists: another program's
    // change committed while they are read moves it on, and the next tick
    // takes them again.
    const quint64 now = judge().stamp();
    const bool changed = !multipliers_.MultiesInitialisiert || now != listsAt_;
    if (changed || listsKey != multipliers_.listsFor) {
      takeCounts();
      judge().fillLists(bandMode_.aktBand, QString(oModi->GetModeCode(bandMode_.aktMode)), *multipliers_.Multies);
      multipliers_.listsFor = listsKey;
      listsAt_ = now;
    }
  }
  const std::uint8_t slot = GetBandIndex(bandMode_.aktBand, rec.MultiPro, GetTyp(), false);
  multipliers_.wagPunkte = slot > 0 ? multipliers_.arrPunkte[slot] : 0;
  multipliers_.wagQSOBand = slot > 0 ? multipliers_.arrQSO[slot] : 0;
  ZeigePunkte();
  trace(u"TContestLogStd.ZaehleAktMulties out"_s);
}

void ContestLogModel::countAllAnew() {
  multipliers_.MultiesInitialisiert = false;
  judge().forgetCounts();
  ZaehleAktMulties();
}

}  // namespace qy
