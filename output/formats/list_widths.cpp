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
// Converted to the type of the width fields, since std::max needs both arguments alike.
std::int32_t trimmedLength(const QString& s) { return std::int32_t(oStrings->trim(s).size()); }
}  // namespace

// Has to run before the head and lines are written, as both pad to these widths. When keep is
// given, it gets each contact in the same walk.
void TAlleRout::Liste_GetSpaltenbreiten(const TContestRec& contestRec, TdbContest* dbContestQSO,
                                        qy::KeptQsos* keep) {
  widths_.MaxRSTs = 0;
  widths_.MaxRSTr = 0;
  widths_.MaxCall = 0;
  widths_.MaxPkt = 0;
  // Starting from the caption's length keeps the caption whole when all values are shorter.
  widths_.MaxCMulti = std::int32_t(contestRec.cMultiName.size());
  widths_.MaxCMulti2 = std::int32_t(contestRec.cmulti2name.size());
  widths_.MaxCMulti3 = std::int32_t(contestRec.cmulti3name.size());
  const bool mitMulti3 = !contestRec.cmulti3name.isEmpty();
  qy::walkQsos(dbContestQSO, qy::keyDatumZeit, [&] {
    if (keep) keep->keep(*dbContestQSO);
    widths_.MaxRSTr = std::max(widths_.MaxRSTr, trimmedLength(dbContestQSO->clRSTr()));
    widths_.MaxRSTs = std::max(widths_.MaxRSTs, trimmedLength(dbContestQSO->clRSTs()));
    widths_.MaxCall = std::max(widths_.MaxCall, trimmedLength(dbContestQSO->clCALL()));
    widths_.MaxPkt = std::max(widths_.MaxPkt, std::int32_t(QString::number(dbContestQSO->clPkt()).size()));
    widths_.MaxCMulti = std::max(widths_.MaxCMulti, trimmedLength(dbContestQSO->clMulti()));
    widths_.MaxCMulti2 = std::max(widths_.MaxCMulti2, trimmedLength(dbContestQSO->clmulti2()));
    if (mitMulti3) widths_.MaxCMulti3 = std::max(widths_.MaxCMulti3, trimmedLength(dbContestQSO->clMulti3()));
  });
  // exchangeColumn puts a blank after the report, which takes one of the two extra characters: a
  // text of 12 gives width 14, so ten remain for the nine characters after the report.
  widths_.MaxRSTr = std::max(widths_.MaxRSTr + 2, 9);
  widths_.MaxRSTs = std::max(widths_.MaxRSTs + 2, 9);
  widths_.MaxCall = std::max(widths_.MaxCall + 2, 8);
  // An empty log leaves 0 here; one character still holds the caption P.
  widths_.MaxPkt = std::max(widths_.MaxPkt, 1);
  // One blank beyond the longest value or caption: 7 gives 8.
  ++widths_.MaxCMulti;
  ++widths_.MaxCMulti2;
  ++widths_.MaxCMulti3;
}
