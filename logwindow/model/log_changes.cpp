// Changing and deleting stored contacts of the open log: the safety
// question, the offer to use a deleted last serial number again, and the
// window after the judge stored the change with the log judged again.

#include "contest/log/cont_log_alle.h"
#include "contest/log/contact_identity.h"
#include "contest/log/log_judge.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "foundation/messages/vqmessage.h"
#include "logwindow/model/contest_log_model.h"
#include "settings/setups.h"

namespace qy {

using namespace Qt::StringLiterals;

bool ContestLogModel::LadeKontakt(int ref) {
  // Read anew also when it is the row read last: another program may have
  // changed it since.
  if (ref <= 0 || !dbContestQSO || !dbContestQSO->FindByRef(ref)) return false;
  // Kept as it is for the re-judging after the change.
  judge().noteBefore(ref);
  return true;
}

bool ContestLogModel::KontaktZumAendern(TdbContest& contact, int ref) {
  if (!contact.FindByRef(ref)) return false;
  if (contactIdentity(contact) == contactIdentity(*dbContestQSO)) return true;
  oMessages->vqFehler(contactChangedMeanwhile());
  return false;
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
  // The deleted last contact's number given to the next contact: its
  // serial number follows the highest left in the log, and its row takes
  // the freed number as well.
  bool numberFreed = false;
  if (sends(mt::serialOverLog) || sends(mt::serialPerBand) || sends(mt::serialPerMode)) {
    TdbContest last(kopf().GetQSOTyp(), kopf().getRecKopf().Nummer, eTreiberSQLite);
    if (last.Letzte(keyNummer, eDBLimit1) && last.getWorkRefNr() == ref) {
      numberFreed = oMessages->vqJaNeinFrage(
          u"Contest"_s, u"lfd.Nummer beibehalten?"_s,
          u"Soll die lfd. Nummer dieses QSOs für das nächste QSO genutzt werden?"_s, false);
      if (!numberFreed && !rec.SWLMode) {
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
  }
  if (!judge().remove(ref, numberFreed)) {
    // A contact another program changed meanwhile was told of by the judge.
    if (!judge().contactChanged()) oMessages->vqFehler(u"Das QSO konnte nicht gelöscht werden."_s);
    countAllAnew();
    return false;
  }
  afterJudgedChange();
  return true;
}

bool ContestLogModel::speichereKorrektur(bool dosetze, TdbContest* contact) {
  return judge().correct(contact ? *contact : *dbContestQSO, dosetze);
}

void ContestLogModel::NachAendern(bool /*dosetze*/) {
  multipliers_.NeuMulties = {};
  afterJudgedChange();
}

void ContestLogModel::NachLogAenderung() {
  judge().recount();
  afterJudgedChange();
}

void ContestLogModel::afterJudgedChange() {
  multipliers_.MultiesInitialisiert = false;
  multipliers_.listsFor.clear();
  ZaehleAktMulties();
  AktualisiereMultiesUndPunkteImEditor(false);
}

}  // namespace qy
