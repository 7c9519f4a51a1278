// The column widths of the QSO lists, measured over the whole log.

#include <algorithm>

#include "contest/records/contest_rec.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "foundation/strings/vqstrings.h"
#include "output/engine/alle_rout.h"
#include "output/engine/kept_qsos.h"
#include "output/engine/qso_walk.h"

namespace {
std::int32_t trimmedLength(const QString& s) { return std::int32_t(oStrings->trim(s).size()); }
}  // namespace

void TAlleRout::Liste_GetSpaltenbreiten(const TContestRec& contestRec, TdbContest* dbContestQSO,
                                        qy::KeptQsos* keep) {
  MaxRSTs = 0;
  MaxRSTr = 0;
  MaxCall = 0;
  MaxPkt = 0;
  MaxCMulti = std::int32_t(contestRec.cMultiName.size());
  MaxCMulti2 = std::int32_t(contestRec.cmulti2name.size());
  MaxCMulti3 = std::int32_t(contestRec.cmulti3name.size());
  const bool mitMulti3 = !contestRec.cmulti3name.isEmpty();
  qy::walkQsos(dbContestQSO, qy::keyDatumZeit, [&] {
    if (keep) keep->keep(*dbContestQSO);
    MaxRSTr = std::max(MaxRSTr, trimmedLength(dbContestQSO->clRSTr()));
    MaxRSTs = std::max(MaxRSTs, trimmedLength(dbContestQSO->clRSTs()));
    MaxCall = std::max(MaxCall, trimmedLength(dbContestQSO->clCALL()));
    MaxPkt = std::max(MaxPkt, std::int32_t(QString::number(dbContestQSO->clPkt()).size()));
    MaxCMulti = std::max(MaxCMulti, trimmedLength(dbContestQSO->clMulti()));
    MaxCMulti2 = std::max(MaxCMulti2, trimmedLength(dbContestQSO->clmulti2()));
    if (mitMulti3) MaxCMulti3 = std::max(MaxCMulti3, trimmedLength(dbContestQSO->clMulti3()));
  });
  MaxRSTr = std::max(MaxRSTr + 2, 9);
  MaxRSTs = std::max(MaxRSTs + 2, 9);
  MaxCall = std::max(MaxCall + 2, 8);
  MaxPkt = std::max(MaxPkt, 1);
  ++MaxCMulti;
  ++MaxCMulti2;
  ++MaxCMulti3;
}
