// The next contact: the entry prepared with its serial numbers, reports,
// QSL flag, date and time; and the clock, which keeps date and time current
// and follows the contest's band/time windows.

#include "contest/log/cont_log_alle.h"
#include "contest/log/log_judge.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/trace/language.h"
#include "logwindow/model/band_windows.h"
#include "logwindow/model/contest_log_model.h"
#include "refdata/bands/baender.h"
#include "refdata/modes/modi.h"
#include "settings/setups.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace mt = multiTyp;

// The default report of the mode: "59 " or "599" adapted to the mode;
// none in contest type 'j'.
QString ContestLogModel::defaultReport(const QString& mode) const {
  if (GetTyp() == u'j') return QString();
  QString bericht = u"59 "_s;
  if (!mode.isEmpty()) {
    bericht = u"599"_s;
    oModi->Mode59(bericht, mode, false);
  }
  return oStrings->PadCut(bericht, 3, true);
}

namespace {

// The serial number a preset next number replaces: the first kind the
// contest sends, of over the log, on the band, in the mode; over the log
// where it sends none.
int presetKind(const TContestRec& rec) {
  const auto sentKind = [&rec](int kind) { return rec.ZweitRSTs == kind || rec.DrittRSTs == kind; };
  for (const int kind : {mt::serialOverLog, mt::serialPerBand, mt::serialPerMode})
    if (sentKind(kind)) return kind;
  return mt::serialOverLog;
}

}  // namespace

void ContestLogModel::clearMultiplierNews() {
  c(Control::leinmultiname).text.clear();
  c(Control::leinmulti).text.clear();
  c(Control::imgeinmulti).text = u"contest-multileer"_s;
}

void ContestLogModel::preeingabe(std::uint8_t wie, bool vonrechts) {
  TdbContest& q = *dbContestQSO;
  TContestRec& rec = contestRec();
  const QChar typ = GetTyp();

  // The contact before is stored or gone: what its entry held goes back.
  judge().holds().giveBack();
  c(Control::TimerHoldNumbers).enabled = false;
  contact_.begun = contact_.imported = contact_.unheld = contact_.toHold = false;
  contact_.enamemanuell = contact_.eqthmanuell = false;
  contact_.partTyped = {};
  contact_.sentExchangeFromFile = false;
  contact_.manuellloc.clear();
  c(Control::btnCAT).visible = false;
  neutralPartnerCaption();

  view().AktiviereEingabe(true);
  contact_.ewie = wie;
  if (wie == 0) {
    c(Control::eRSTr2).visible = true;
    contlogalle->warprefmenue = false;
    for (const Control label : {Control::lbeam, Control::lqrb, Control::lDXCCLand}) c(label).text.clear();
  }

  // The stamp the numbers and the panel are taken at, read before them:
  // what another program commits meanwhile is taken at the next tick.
  numbersAt_ = judge().stamp();
  ZaehleAktMulties();
  judge().nextNumbers(true, bandMode_.aktBand, bandMode_.aktMode, contact_.aktlfdnummer, contact_.aktnraufband,
                      contact_.aktnraufmode);
  const int vorgabe = oSetups->getContest()->NaechsteLfdNr;
  if (wie == 0 && vorgabe > 0) {
    const int kind = presetKind(rec);
    (kind == mt::serialPerBand   ? contact_.aktnraufband
     : kind == mt::serialPerMode ? contact_.aktnraufmode
                                 : contact_.aktlfdnummer) = vorgabe;
  }
  clearMultiplierNews();

  q.Clear();
  q.setclDatum(contact_.AltDatum);
  q.setclZeit(contact_.altzeit);
  q.setclMode(bandMode_.aktMode);
  q.setclBandcode(bandMode_.aktBand);
  wagBand = oBaender->Code2BandName(bandMode_.aktBand, false);

  const TContestKopf k = kopf().getRecKopf();
  q.setclqsls(QChar(char16_t(std::uint8_t(k.kqslw))));
  q.setclQSLr(QChar(char16_t(std::uint8_t(k.kqslr))));
  contact_.aktqsls = q.clqsls();
  const bool noQslSent =
      contact_.aktqsls.isNull() || contact_.aktqsls == u' ' || contact_.aktqsls == u'N' || contact_.aktqsls == u'n';
  c(Control::lQSLs).text = noQslSent ? TextDeutschEnglisch(u"&QSL senden: nein"_s, u"QSL send: no"_s)
                            : TextDeutschEnglisch(u"&QSL senden: ja"_s, u"QSL send: yes"_s);

  q.setcllfdNummer(contact_.aktlfdnummer);
  q.setclNrAufBand(contact_.aktnraufband);
  q.setclNrAufMode(std::uint16_t(contact_.aktnraufmode));
  contact_.AltCall.clear();

  // The sent exchange: the report and the fixed texts of the parts, the
  // serial numbers filled in where the entry shows them (a preset one at
  // once, the others once held); an exchange without parts sends the
  // contact's number.
  const QString bericht = defaultReport(q.clMode());
  const bool sendsSerial = mt::isSerial(rec.ZweitRSTs) || mt::isSerial(rec.DrittRSTs);
  if (!rec.SWLMode) {
    if (mt::isSerial(rec.ZweitRSTs)) setShortText(rec.sZweitRSTs, sentSerial(rec.ZweitRSTs));
    if (mt::isSerial(rec.DrittRSTs)) setShortText(rec.sDrittRSTs, sentSerial(rec.DrittRSTs));
  }
  QString rest = shortText(rec.sZweitRSTs);
  if (!shortText(rec.sDrittRSTs).isEmpty()) rest += u'/' + shortText(rec.sDrittRSTs);
  if (!shortText(rec.sViertRSTs).isEmpty()) rest += u'/' + shortText(rec.sViertRSTs);
  if (rec.SWLMode)
    rest.clear();
  else if (rest.isEmpty() && !sendsSerial && typ != u'7' && typ != u'p')
    rest = oStrings->NullStr(contact_.aktlfdnummer, 3);
  q.setclRSTs(oStrings->PadCut(bericht, 3, true) + rest);
  q.setclRSTr(oStrings->PadCut(bericht, 3, true) + (typ == u'9' && wie == 0 ? u"000"_s : QString()));

  if (q.clDatum() == 0) q.setclDatum(-1);
  if (!bandMode_.lastBand.isNull() && bandMode_.lastBand != bandMode_.aktBand) {
    WechsleBand(bandMode_.lastBand, false);
    bandMode_.lastBand = QChar();
  }
  contact_.wagCallname.clear();
  contact_.wagCallQTH.clear();
  if (bandMode_.lastfreq > 0) q.setclfreq(bandMode_.lastfreq);

  QSOinEditor();
  // With the clock running the entry shows the time now at once, not the
  // last contact's until the next tick (a look into an old contact ends
  // here minutes after it was made).
  if (c(Control::timerzeit).enabled) timerzeitTimer();
  if (c(Control::eCall).visible && !vonrechts) {
    focus_.active = Control::eCall;
    view().focusControl(Control::eCall);
  }
  ZeigePunkte();
}

void ContestLogModel::takeNumbersLeft() {
  // A contact begun keeps the numbers its entry shows.
  if (saving_ || batch_.isOpen() || contact_.begun || !judge().numbersChangedSince(numbersAt_)) return;
  numbersAt_ = judge().stamp();
  // The panel counts what the other program changed, as the numbers do,
  // and the log list shows it.
  ZaehleAktMulties();
  view().followLogChanges();
  multipliers_.wagQSO = judge().nextNumber();
  std::int32_t lfd = 0, onBand = 0, inMode = 0;
  judge().nextNumbers(true, bandMode_.aktBand, bandMode_.aktMode, lfd, onBand, inMode);
  // A preset number is the operator's.
  if (contestRec().SWLMode || oSetups->getContest()->NaechsteLfdNr != 0) {
    showEntryNumber();
    return;
  }
  showNumbers(lfd, onBand, inMode);
}

void ContestLogModel::showNumbers(std::int32_t lfd, std::int32_t onBand, std::int32_t inMode) {
  const TContestRec& rec = contestRec();
  TdbContest& q = *dbContestQSO;
  // The sent parts as the entry filled them (empty, or its number before)
  // follow; a number the operator typed there stays.
  std::vector<std::pair<Control, int>> filled;
  if (!rec.SWLMode)
    for (const auto& [kind, edit] :
         {std::pair{int(rec.ZweitRSTs), Control::eRSTs2}, std::pair{int(rec.DrittRSTs), Control::eRSTs3}}) {
      const QString t = fieldText(edit).trimmed();
      if (mt::isSerial(kind) && (t.isEmpty() || t == oStrings->NullStr(contact_.serialNumber(kind), 3)))
        filled.emplace_back(edit, kind);
    }
  contact_.aktlfdnummer = lfd;
  contact_.aktnraufband = onBand;
  contact_.aktnraufmode = inMode;
  bool shown = false;
  for (const auto& [edit, kind] : filled)
    if (const QString s = sentSerial(kind); s != fieldText(edit)) {
      setText(edit, s);
      shown = true;
    }
  q.setcllfdNummer(lfd);
  q.setclNrAufBand(onBand);
  q.setclNrAufMode(std::uint16_t(inMode));
  if (shown) {
    assembleReportParts(true);
    showSentParts(q.clRSTs());
  }
  showEntryNumber();
}

std::vector<int> ContestLogModel::heldKinds() const {
  const TContestRec& rec = contestRec();
  if (rec.SWLMode) return {0};
  std::vector<int> kinds;
  for (const int kind : {int(rec.ZweitRSTs), int(rec.DrittRSTs)})
    if (mt::isSerial(kind) && std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
  if (kinds.empty()) return {0};
  if (oSetups->getContest()->NaechsteLfdNr > 0) std::erase(kinds, presetKind(rec));
  return kinds;
}

void ContestLogModel::holdEntryNumbers() {
  contact_.toHold = true;
  c(Control::TimerHoldNumbers).enabled = true;
}

bool ContestLogModel::numbersHeld() const { return !c(Control::TimerHoldNumbers).enabled || !contact_.toHold; }

void ContestLogModel::holdTimerTick() {
  // A save under way (a notice it shows runs the timers) stores the
  // numbers the entry shows; the next contact ends the timer, a save that
  // failed leaves it to hold them.
  if (saving_) return;
  if (!contact_.begun || batch_.isOpen()) {
    c(Control::TimerHoldNumbers).enabled = false;
    return;
  }
  // Once held, the holds are watched at every tick: a hold another tool
  // took from the log is taken again before the operator sends its
  // number, and where another program took the number meanwhile the entry
  // shows the next free one.
  if (!contact_.toHold && !judge().holds().lost()) return;
  contact_.toHold = true;
  const std::vector<int> kinds = heldKinds();
  const QChar band = bandMode_.aktBand;
  const QString& mode = bandMode_.aktMode;
  const HeldNumbers::Outcome hold =
      kinds.empty() ? HeldNumbers::Outcome::refused : judge().holdNumbers(kinds, band, mode);
  // Another program writes the log: the next tick tries again.
  if (hold == HeldNumbers::Outcome::busy) return;
  contact_.toHold = false;
  if (hold != HeldNumbers::Outcome::held) {
    c(Control::TimerHoldNumbers).enabled = false;
    contact_.unheld = true;
    showNumbers(contact_.aktlfdnummer, contact_.aktnraufband, contact_.aktnraufmode);
    return;
  }
  std::int32_t lfd = contact_.aktlfdnummer, onBand = contact_.aktnraufband, inMode = contact_.aktnraufmode;
  for (const int kind : kinds) {
    const std::int32_t n = judge().holds().number(heldScope(kind, band, mode));
    (kind == mt::serialPerBand   ? onBand
     : kind == mt::serialPerMode ? inMode
     : kind == mt::serialOverLog ? lfd
                                 : multipliers_.wagQSO) = n;
  }
  showNumbers(lfd, onBand, inMode);
}

void ContestLogModel::clockTick() {
  if (!dbContestQSO) return;
  // Holds another tool took from the log are taken again.
  if (judge().holds().tend() && contact_.begun) holdEntryNumbers();
  takeNumbersLeft();
  timerzeitTimer();
}

void ContestLogModel::timerzeitTimer() {
  if (!dbContestQSO) return;
  TdbContest& q = *dbContestQSO;
  if (kopf().getRecKopf().stdBandauto_ukwlocmulti) {
    std::int32_t today = 0;
    std::int32_t now = 0;
    oDates->CurrentDateAndTimeUTC(today, now);
    const QChar target = bandByTimeWindows(contestRec(), bandMode_.aktBand, today, now);
    if (target != bandMode_.aktBand) {
      QSOausEditor();
      if (q.clCALL().isEmpty()) WechsleBand(target, false);
      QSOinEditor();
    }
  }
  const TContLogAlle::EingabeUhr clock = TContLogAlle::alleZeitTimer(kopf(), q, contact_.zeitauto);
  if (clock.datum) {
    setText(Control::eDatumD, clock.datumText);
    c(Control::lDatum).text = clock.datumText;
  }
  if (clock.zeit) {
    setText(Control::eZeitD, clock.zeitEdit);
    c(Control::lZeit).text = clock.zeitLabel;
  }
}

}  // namespace qy
