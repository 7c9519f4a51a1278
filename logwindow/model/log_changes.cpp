// Changing and deleting stored contacts of the open log: the safety
// question, the offer to use a deleted last serial number again, and the
// recount after a change.

#include <utility>

#include "contest/log/cont_log_alle.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "foundation/messages/vqmessage.h"
#include "logwindow/model/contest_log_model.h"
#include "settings/setups.h"

namespace qy {

using namespace Qt::StringLiterals;

bool ContestLogModel::LadeKontakt(int ref) {
  if (ref <= 0 || !dbContestQSO || !dbContestQSO->reloadRef(ref)) return false;
  // Kept as it is for the re-judging after the change.
  if (!beforeCorrection_)
    beforeCorrection_ = std::make_unique<TdbContest>(kopf().GetQSOTyp(), kopf().getRecKopf().Nummer, eTreiberSQLite);
  beforeCorrection_->Clear();
  beforeCorrection_->copyFrom(dbContestQSO.get(), eDBcopyPrim, eDBAddStd);
  beforeCorrectionRef_ = ref;
  noteContributionsBefore();
  return true;
}

bool ContestLogModel::LoeschenPrim(int ref) {
  if (!LadeKontakt(ref)) return false;
  TdbContest& q = *dbContestQSO;
  if (!oMessages->vqJaNeinFrage(u"Löschen"_s, u"Sicherheitsabfrage"_s,
                                u"Eintrag löschen"_s + u": "_s + q.clCALL().trimmed() + u" ?"_s, true))
    return false;
  const TContestRec& rec = contestRec();
  namespace mt = multiTyp;
  const auto sends = [&rec](int kind) { return rec.ZweitRSTs == kind || rec.DrittRSTs == kind; };
  if (sends(mt::serialOverLog) || sends(mt::serialPerBand) || sends(mt::serialPerMode)) {
    TdbContest last(kopf().GetQSOTyp(), kopf().getRecKopf().Nummer, eTreiberSQLite);
    if (last.Letzte(keyNummer, eDBLimit1) && last.getWorkRefNr() == ref &&
        !oMessages->vqJaNeinFrage(u"Contest"_s, u"lfd.Nummer beibehalten?"_s,
                                  u"Soll die lfd. Nummer dieses QSOs für das nächste QSO genutzt werden?"_s, false) &&
        !rec.SWLMode) {
      std::int32_t nr = -1;
      if (sends(mt::serialOverLog))
        nr = q.cllfdNummer();
      else if (sends(mt::serialPerBand))
        nr = q.clNrAufBand();
      else if (sends(mt::serialPerMode))
        nr = q.clNrAufMode();
      if (nr >= 0) {
        ToSetupContest setup = *oSetups->getContest();
        setup.NaechsteLfdNr = nr + 1;
        oSetups->setContest(setup);
      }
    }
  }
  if (!q.Loesche()) {
    oMessages->vqFehler(u"Das QSO konnte nicht gelöscht werden."_s);
    countAllAnew();
    return false;
  }
  beforeCorrectionRef_ = 0;
  NachKorrektur(beforeCorrection_.get(), 0);
  return true;
}

void ContestLogModel::NachAendern(bool dosetze) {
  multipliers_.NeuMulties = {};
  const int ref = std::exchange(beforeCorrectionRef_, 0);
  // The dialog changed the contact LadeKontakt read, which dbContestQSO
  // still holds.
  if (dosetze && ref > 0 && dbContestQSO->getWorkRefNr() == ref)
    NachKorrektur(beforeCorrection_.get(), ref);
  else if (dosetze)
    NachLogAenderung();
  contributionsBefore_.reset();
  countedWhenLoaded_ = false;
}

void ContestLogModel::NachLogAenderung() {
  multipliers_.MultiesInitialisiert = false;
  const bool inTimeOrder = NeuNummerierung(true, true);
  recountLog(inTimeOrder);
}

void ContestLogModel::recountLog(bool inTimeOrder) {
  // The counters first: the header takes its points from them.
  countAllAnew();
  BerechneAlleMultiesUndAnzQSO();
  lastCount_.inTimeOrder = inTimeOrder;
  lastCount_.points = multipliers_.arrPunkte;
  lastCount_.qso = multipliers_.arrQSO;
  lastCount_.multiCounts = multipliers_.arrMulties;
  lastCount_.wagQSO = multipliers_.wagQSO;
  lastCount_.startband = wagstartband;
  AktualisiereMultiesUndPunkteImEditor(false);
  lastCount_.stamp = logWriteStamp();
}

}  // namespace qy
