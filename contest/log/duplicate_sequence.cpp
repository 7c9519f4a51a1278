/*
 * Runs the checks one after another on a typed call and folds their byte and Boolean answers into
 * one DuplicateOutcome. They share the description text and the contact being entered, so a mark
 * set after one check is visible to the next. A refusal ends the sequence, a mark does not.
 */
#include "contest/log/duplicate_sequence.h"

#include "contest/log/cont_log_alle.h"
#include "contest/log/duplicate_rules.h"
#include "contest/tables/db_contest.h"

namespace qy {

DuplicateOutcome checkDuplicate(TContLogAlle& log, const QString& Call, QChar band,
                                const QString& mode, std::int32_t datum, PContestRec contestRec,
                                TdbContest* dbContestQSO, QChar typ, bool withDays) {
  DuplicateOutcome outcome;
  // A byte result: 1 refuses, 2 and 3 mark and let the checking go on.
  const auto take = [&](std::uint8_t result) {
    if (result == duplicates::kRefuse) {
      outcome.refused = true;
    } else if (result == duplicates::kMarkQuietly || result == duplicates::kMark) {
      outcome.marked = true;
      // Set after the check has returned, so that check still saw the old state and could show an
      // UnlessMarked dialog. Without a record, outcome.marked alone carries the result.
      if (dbContestQSO) dbContestQSO->setclistdoppelt(true);
    }
  };
  take(log._prim_Check_CallBandMode_nvorhanden(Call, band, mode, contestRec, dbContestQSO,
                                               outcome.meldungkurz));
  if (!outcome.refused)
    take(log._prim_Check_CallBand_nvorhanden(Call, band, contestRec, dbContestQSO, typ,
                                             outcome.meldungkurz));
  // withDays switches off only this check; the CallSpecial check below compares dates regardless.
  if (!outcome.refused && withDays)
    take(log._prim_Check_CallTag_nvorhanden(Call, datum, contestRec, dbContestQSO, typ,
                                            outcome.meldungkurz));
  // The Boolean checks answer true for a new contact, hence the negation; they can refuse but
  // never mark.
  if (!outcome.refused)
    outcome.refused = !log._prim_Check_CallModeCWSSBDigi_nvorhanden(Call, mode, contestRec,
                                                                    dbContestQSO,
                                                                    outcome.meldungkurz);
  // The checks accept a null contestRec, but it is dereferenced here and must be tested first.
  if (!outcome.refused && contestRec && contestRec->Callbegrenzung == CallSpecial)
    outcome.refused = !log._prim_Check_CallSpecial_VFDBTage_nvorhanden(
        Call, band, datum, contestRec, dbContestQSO, typ, outcome.meldungkurz);
  if (!outcome.refused)
    take(log._prim_Check_CallDoppelt_nvorhanden(Call, contestRec, dbContestQSO,
                                                outcome.meldungkurz));
  return outcome;
}

}  // namespace qy
