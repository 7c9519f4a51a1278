// The six duplicate checks of the contest log object. Each serves the rule
// kinds that duplicate_rules.h assigns to it; all searches run on the
// object's own table object on the log.
//
// The band, mode-group and band-and-day checks compare base calls, so that
// the portable or prefixed form of a call ("DL1ABC/P", "PA/DL1ABC") is the
// same station as the plain call. They select the log's QSOs of that base
// call (qy::BaseCallRows) rather than the rows of the typed call's exact
// text.

#include "contest/log/base_call_rows.h"
#include "contest/log/cont_log_alle.h"
#include "contest/log/duplicate_rules.h"
#include "contest/tables/db_contest.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/services/window_services.h"
#include "refdata/prefix/call_analyser.h"
#include "settings/setups.h"

using namespace qy::duplicates;

namespace {

QString baseCallOf(const QString& Call) { return oPrefix->CallAusCall(Call, false, nullptr); }

Rule ruleFor(const TContestRec* contestRec) {
  return contestRec ? ruleOf(contestRec->Callbegrenzung) : Rule{};
}

bool alreadyMarked(TdbContest* dbContestQSO) {
  return dbContestQSO && dbContestQSO->clistdoppelt();
}

// The record being entered, which a search of the log may meet when it is
// stored already; -1 when there is no such record.
int recordBeingEntered(TdbContest* dbContestQSO) {
  return dbContestQSO ? dbContestQSO->getWorkRefNr() : -1;
}

// What every check does when frueher stands on an earlier contact: beep,
// describe the contact in meldungkurz, show the dialog where the rule asks
// for it, and answer the rule's result.
std::uint8_t reportEarlierContact(bool leise, const Rule& rule, const QString& Call, TdbContest& frueher,
                                   TdbContest* dbContestQSO, QString& meldungkurz,
                                   bool nurDatumZeit = false) {
  if (leise) return rule.result;
  qy::Hook<qy::WindowServices>::get().beep();
  meldungkurz = meldungKurz(frueher.clDatum(), frueher.clZeit(), frueher.clBandcode(),
                            frueher.clMode(), nurDatumZeit);
  if (dialogWanted(rule, oSetups->getContest()->MeldungenUnterdruecken,
                   alreadyMarked(dbContestQSO)))
    oMessages->vqAchtung(QString(),
                         dialogText(rule, baseCallOf(Call), frueher.clCALL(), meldungkurz));
  return rule.result;
}

}  // namespace

std::uint8_t TContLogAlle::_prim_Check_CallBandMode_nvorhanden(const QString& Call, QChar aktBand,
                                                               const QString& aktMode,
                                                               PContestRec contestRec,
                                                               TdbContest* dbContestQSO,
                                                               QString& meldungkurz) {
  const Rule rule = ruleFor(contestRec);
  if (rule.check != Check::BandMode || !dbcontestLogintern->FindeBCCallMode(aktBand, Call, aktMode))
    return kNotFound;
  return reportEarlierContact(leise, rule, Call, *dbcontestLogintern, dbContestQSO, meldungkurz);
}

std::uint8_t TContLogAlle::_prim_Check_CallBand_nvorhanden(const QString& Call, QChar aktBand,
                                                           PContestRec contestRec,
                                                           TdbContest* dbContestQSO, QChar typ,
                                                           QString& meldungkurz) {
  const Rule rule = ruleFor(contestRec);
  if (rule.check != Check::Band) return kNotFound;
  // In contest type '9' a call with another prefix in front is another
  // station.
  const bool gleicherPrefix = typ == u'9';
  const QString prefix = gleicherPrefix ? oPrefix->PrefAusCall(Call, false, nullptr) : QString();
  const int eigener = recordBeingEntered(dbContestQSO);
  TdbContest& log = *dbcontestLogintern;
  for (bool ok = basisCalls->erste(baseCallOf(Call), aktBand); ok; ok = basisCalls->naechste()) {
    if (log.getWorkRefNr() == eigener) continue;
    if (gleicherPrefix && oPrefix->PrefAusCall(log.clCALL(), false, nullptr) != prefix) continue;
    const bool nurDatumZeit =
        contestRec->Callbegrenzung == CallBandKeineMeldung && !alreadyMarked(dbContestQSO);
    return reportEarlierContact(leise, rule, Call, log, dbContestQSO, meldungkurz, nurDatumZeit);
  }
  return kNotFound;
}

std::uint8_t TContLogAlle::_prim_Check_CallTag_nvorhanden(const QString& Call, std::int32_t datum,
                                                          PContestRec contestRec,
                                                          TdbContest* dbContestQSO, QChar /*typ*/,
                                                          QString& meldungkurz) {
  const Rule rule = ruleFor(contestRec);
  if (rule.check != Check::Day) return kNotFound;
  const enumCallBegrenzung kind = contestRec->Callbegrenzung;
  const QChar aktBand = dbContestQSO ? dbContestQSO->clBandcode() : QChar(0);
  TdbContest& log = *dbcontestLogintern;
  const bool mitMode = kind == CallModeTagNurMeldung || kind == CallBandModeTagNurMeldung;
  const QString mode = mitMode && dbContestQSO ? dbContestQSO->clMode() : QString();
  const QChar band = kind == CallBandModeTagNurMeldung ? aktBand : QChar(0);
  if (!log.SearchCallTag(Call, datum, band, mode)) return kNotFound;
  return reportEarlierContact(leise, rule, Call, log, dbContestQSO, meldungkurz);
}

bool TContLogAlle::_prim_Check_CallModeCWSSBDigi_nvorhanden(const QString& Call,
                                                            const QString& aMode,
                                                            PContestRec contestRec,
                                                            TdbContest* dbContestQSO,
                                                            QString& Meldungkurz) {
  const Rule rule = ruleFor(contestRec);
  if (rule.check != Check::ModeGroup) return true;
  const ModeGroup gruppe = modeGroupOf(aMode);
  // A stored contact being edited is not its own duplicate.
  const int eigener = recordBeingEntered(dbContestQSO);
  TdbContest& log = *dbcontestLogintern;
  for (bool ok = basisCalls->erste(baseCallOf(Call), QChar(0)); ok; ok = basisCalls->naechste())
    if (log.getWorkRefNr() != eigener && modeGroupOf(log.clMode()) == gruppe) {
      reportEarlierContact(leise, rule, Call, log, dbContestQSO, Meldungkurz);
      return false;
    }
  return true;
}

bool TContLogAlle::_prim_Check_CallSpecial_VFDBTage_nvorhanden(const QString& Call, QChar aktband,
                                                               std::int32_t datum,
                                                               PContestRec contestRec,
                                                               TdbContest* dbContestQSO, QChar typ,
                                                               QString& meldungkurz) {
  const Rule rule = ruleFor(contestRec);
  if (rule.check != Check::BandDay || typ != u'o') return true;
  const int eigener = recordBeingEntered(dbContestQSO);
  TdbContest& log = *dbcontestLogintern;
  for (bool ok = basisCalls->erste(baseCallOf(Call), aktband); ok; ok = basisCalls->naechste())
    if (log.getWorkRefNr() != eigener && log.clDatum() == datum) {
      reportEarlierContact(leise, rule, Call, log, dbContestQSO, meldungkurz);
      return false;
    }
  return true;
}

std::uint8_t TContLogAlle::_prim_Check_CallDoppelt_nvorhanden(const QString& Call,
                                                              PContestRec contestRec,
                                                              TdbContest* dbContestQSO,
                                                              QString& meldungkurz) {
  const Rule rule = ruleFor(contestRec);
  if (rule.check != Check::Anywhere || !dbcontestLogintern->FindeCall(Call)) return kNotFound;
  return reportEarlierContact(leise, rule, Call, *dbcontestLogintern, dbContestQSO, meldungkurz);
}
