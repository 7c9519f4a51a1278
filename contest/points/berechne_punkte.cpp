/*
 * Gathers what a point rule needs from the tables and settings, lets contactPoints apply the rule
 * and returns its result. The header and the contact are read into plain records first; questions
 * that need a search or a lookup go through WindowAnswers, and are answered only when a rule asks.
 * pointFunction packs the call for code that knows the tables but not the window.
 */
#include "contest/points/berechne_punkte.h"

#include "contest/records/eu_members.h"
#include "contest/points/contact_from_table.h"
#include "contest/points/point_rules.h"
#include "contest/points/prefix_heute.h"
#include "contest/rules/contest_fkt.h"
#include "contest/tables/db_contest.h"
#include "settings/setups.h"

namespace qy {
namespace {

// The rules' questions, answered through the window's objects.
class WindowAnswers : public PointQueries {
 public:
  WindowAnswers(const PointWindow& fenster, TdbContest& kopf, TdbContest& qso, TdbPrefix* const (&prefix)[4])
      : fenster_(fenster), kopf_(kopf), qso_(qso), prefix_(prefix) {}

  bool IstEuropaeischeUnion(const QString& dxcc, bool max) override { return isEuropeanUnion(dxcc, max); }
  // The leading :: is needed, as the plain name would find this method and not the global
  // function.
  bool DOKSchonGearbeitet() override { return ::DOKSchonGearbeitet(qso_, fenster_.dbContestTempIntern()); }
  QString dxccToday(const QString& call) override {
    return qy::dxccToday(call, prefix_[0], prefix_[1], prefix_[2], prefix_[3]);
  }
  bool DLTeilnehmer() override { return oContestFkt->DLTeilnehmer(kopf_); }

 private:
  // All four members are references, prefix_ even to the local array in BerechnePunkte, so the
  // object must not outlive that call.
  const PointWindow& fenster_;
  TdbContest& kopf_;
  TdbContest& qso_;
  TdbPrefix* const (&prefix_)[4];
};

}  // namespace

std::int32_t BerechnePunkte(const PointWindow& fenster, const TContestRec& contestrec, TdbContest* dbContestKopf,
                            TdbContest* dbContestQSO, TdbPrefix* dPrefix, TdbPrefix* dbPrefixEig,
                            TdbPrefix* dbPrefixSpezial, TdbPrefix* dbPrefixCty) {
  // This must come before the tables are dereferenced below. The prefix tables are not tested, as
  // they may be null and are only passed on.
  if (dbContestKopf == nullptr || dbContestQSO == nullptr) return 0;
  TdbPrefix* const prefix[4] = {dPrefix, dbPrefixEig, dbPrefixSpezial, dbPrefixCty};
  WindowAnswers antworten(fenster, *dbContestKopf, *dbContestQSO, prefix);
  const TContestKopf kopf = dbContestKopf->getRecKopf();
  const ScoredContact qso = scoredContact(*dbContestQSO);
  const PointInput in{contestrec, kopf, qso, oSetups->getEigDaten()->EigLoc, antworten};
  return contactPoints(fenster.GetTyp(), in);
}

TBerechnePunkteFunc pointFunction(const PointWindow& fenster) {
  // The window is captured by reference, so each call uses the contest type the window has at that
  // moment.
  return [&fenster](const TContestRec& contestrec, TdbContest* dbContestKopf, TdbContest* dbContestQSO,
                    TdbPrefix* dPrefix, TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpezial, TdbPrefix* dbPrefixCty) {
    return BerechnePunkte(fenster, contestrec, dbContestKopf, dbContestQSO, dPrefix, dbPrefixEig, dbPrefixSpezial,
                          dbPrefixCty);
  };
}

}  // namespace qy
