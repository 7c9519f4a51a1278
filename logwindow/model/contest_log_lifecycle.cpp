// The life of the log window: creation of its table objects and first
// entry form, the show procedure, the field-choice mode, the finishing of
// the log when the window closes, and the release of what it owns.

#include "contest/log/cont_log_alle.h"
#include "contest/log/log_judge.h"
#include "contest/tables/db_contest.h"
#include "dialogs/configuration/contest_module_access.h"
#include "logwindow/model/contest_log_model.h"
#include "logwindow/model/painting_lock.h"
#include "refdata/callbook/call_lookup.h"
#include "refdata/prefix/db_prefix.h"
#include "settings/setups.h"

namespace qy {

using namespace Qt::StringLiterals;

void ContestLogModel::FormCreate(int desktopHeight) {
  window_.keinresize = true;
  callCheck_.MitTimerCallchange = true;
  contact_.CallChangeSperre = true;
  setText(Control::eCall, QString());
  c(Control::lDXCCLand).text.clear();
  contact_.CallChangeSperre = false;

  // A quick scaling whose entry area would not fit the desktop opens at
  // 100 %.
  ToSetupLayout& layout = *oSetups->getLayout();
  if (qint64(layout.ContScalei) * 393.0 / 100 > desktopHeight) {
    layout.ContScalei = 100;
    oSetups->setLayout(layout);
  }

  const TContestKopf k = kopf().getRecKopf();
  const enumContest qsoTyp = kopf().GetQSOTyp();
  dbContestQSO = std::make_unique<TdbContest>(qsoTyp, k.Nummer, eTreiberSQLite);
  dbContestTempIntern = std::make_unique<TdbContest>(qsoTyp, k.Nummer, eTreiberSQLite);
  dbPrefixTempIntern = std::make_unique<TdbPrefix>(ePrefix, eTreiberSQLite);
  dbContestGetippt.reset();
  contlogalle = std::make_unique<TContLogAlle>(qsoTyp, k.Nummer);
  judge_ = std::make_unique<LogJudge>(*contlogalle, contestRec(), kopf(), kopfZus());

  contact_.AltDatum = -1;
  contact_.altzeit = -1;
  multipliers_.arrQSO = {};
  multipliers_.arrPunkte = {};
  multipliers_.arrMulties = {};
  c(Control::panelButtonsC).visible = false;

  // EinstellungenAnwenden: the full build, then the multipliers and points
  // of the entry area.
  InitContLogOhneZoom(true, true);
  AktualisiereMultiesUndPunkteImEditor(true);

  dbContestQSO->Clear();
  dbContestQSO->setclDatum(-1);
  dbContestQSO->setclZeit(-1);
  window_.keinresize = false;
}

bool ContestLogModel::lockPainting() {
  if (window_.allwindowlocked) return false;
  window_.allwindowlocked = view().Lockwindow();
  return window_.allwindowlocked;
}

void ContestLogModel::unlockPainting(bool locked) {
  if (!locked) return;
  view().Unlockwindow();
  window_.allwindowlocked = false;
}

void ContestLogModel::DoOnFormShow() {
  window_.aktiv = true;
  trace(u"TContestLogStd.DoOnFormShow in"_s);
  {
    PaintingLock painting{*this};
    if (!multipliers_.MultiesInitialisiert) {
      view().zeigeLetzteZeile();
      NeuNummerierung(false, false);
      // The window starts on the band of the log's last contact, which the
      // counts give: the lists of no other band are made first.
      takeCounts();
      if (!wagstartband.isNull()) bandMode_.aktBand = wagstartband;
      ZaehleAktMulties();
    } else if (!window_.logOpened) {
      // The entry was prepared, and the log counted, before the window
      // showed (as the facade opens it): the log is judged all the same.
      NeuNummerierung(false, false);
      ZaehleAktMulties();
    }
    window_.logOpened = true;
    SchalteInLiveModus(window_.StartMitLive);
  }
  AktualisiereMultiesUndPunkteImEditor(false);
  preeingabe(0, false);
  // The clock's date and time show at once, not only from its first tick
  // a second later.
  timerzeitTimer();
  trace(u"TContestLogStd.DoOnFormShow out"_s);
  if (!Hook<ContestModuleAccess>::installed()->ImportDateiname().isEmpty())
    c(Control::TimerImportBeiShow).enabled = true;
}

void ContestLogModel::SchalteInLiveModus(std::uint8_t b) {
  const TContestKopf k = kopf().getRecKopf();
  const auto zus = std::make_unique<TContestKopfZus>(kopfZus().getRecKopfZus());
  const auto haken = [this](Control name) {
    for (const Control item :
         {Control::menueFeldauswahlLive, Control::menueFeldauswahlManuell, Control::menueFeldauswahlNachtrag})
      c(item).checked = item == name;
  };
  switch (b) {
    case 0:
      haken(Control::menueFeldauswahlManuell);
      c(Control::btnkeyinga).visible = c(Control::btnCAT).visible = true;
      break;
    case 1:
      haken(Control::menueFeldauswahlLive);
      c(Control::btnkeyinga).visible = c(Control::btnCAT).visible = true;
      break;
    case 2:
      haken(Control::menueFeldauswahlNachtrag);
      if (c(Control::panelButtonsC).visible) btnkeyingbClick();
      c(Control::btnkeyinga).visible = c(Control::btnCAT).visible = false;
      break;
    default: break;
  }
  kopf().setRec(k);
  kopfZus().setRec(*zus);
  InitContLogPrim(false);
}

void ContestLogModel::InitMitDaten(std::uint8_t start) {
  multipliers_.MultiesInitialisiert = false;
  multipliers_.arrMulties = {};
  window_.StartMitLive = start;
  SchalteInLiveModus(start);
}

bool ContestLogModel::FormCloseQuery() {
  if (window_.aktiv) DoFormCloseOderHide(true);
  return true;
}

void ContestLogModel::DoFormCloseOderHide(bool withRecount) {
  window_.aktiv = false;
  for (const Control timer : {Control::TimerCallChange, Control::timeranordnen, Control::TimerMultiInScrollboxsichtbar,
                              Control::TimerImportBeiShow, Control::TimerUpdatealles, Control::TimerShowDXAlarm,
                              Control::TimerHoldNumbers})
    c(timer).enabled = false;

  // The band and mode in use, as their highest index in the contest's
  // lists; the next build of the entry form starts on them.
  const TContestRec& rec = contestRec();
  TContestKopf k = kopf().getRecKopf();
  for (int i = 1; i <= 100; ++i) {
    if (rec.BandArray[i] == bandMode_.aktBand) k.stdlastcontestband_ukwmodesperren = std::uint8_t(i);
    if (rec.ModeArray[i] == bandMode_.aktMode) k.stdlastcontestmode_ukwdoksperren = std::uint8_t(i);
  }
  kopf().setRec(k);

  if (withRecount) BeendeContest();
  view().speicherLogSpalten();

  if (kopf().getRecKopf().Nummer > 0)
    kopf().Change(eDBChangeStd);
  else
    kopf().Clear();
  if (kopfZus().getRecKopfZus().Nummer > 0)
    kopfZus().Change(eDBChangeStd);
  else
    kopfZus().Clear();

  view().speicher_in_registry();

  const SidePanelWidths widths = view().sidePanelWidths();
  ToSetupContest contest = *oSetups->getContest();
  if (widths.stat >= 0) contest.StatWidth = widths.stat;
  if (widths.map >= 0) contest.KarteWidth = widths.map;
  if (widths.log >= 0) contest.LogWidth = widths.log;
  if (widths.right >= 0) contest.RechtsWidthStd = widths.right;
  oSetups->setContest(contest);
}

void ContestLogModel::BeendeContest() {
  BerechneAlleMultiesUndAnzQSO();
  NeuNummerierung(false, false);
}

void ContestLogModel::PreFormDestroy() {
  if (window_.aktiv) DoFormCloseOderHide(true);
  // A contact begun and not stored gives its numbers back.
  if (judge_) judge_->holds().giveBack(true);
  judge_.reset();
  contlogalle.reset();
  dbContestQSO.reset();
  dbContestTempIntern.reset();
  dbPrefixTempIntern.reset();
  dbContestGetippt.reset();
  dbCallCB.reset();
}

}  // namespace qy
