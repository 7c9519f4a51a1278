// Contacts stored before others already in the log (a late entry, an
// import out of time order): whether the verdicts their saves gave stand
// as the log's order of time gives them, so that the rebuild, which judges
// every contact again in that order, can be spared.
//
// A save judges the contact on every contact stored before it; the
// rebuild judges it on the contacts made before it. Judged in the order
// the contacts were made, a contact's verdicts depend only on some of the
// contacts before it (see correction_rejudge.cpp): its duplicate mark on
// those of its base call, its multiplier mark on those of the same value
// on its band (and mode) that are no duplicates, of which the first one
// made holds the mark. So a contact X stored late keeps its own verdicts,
// and leaves those of the contacts after it as they were, when among the
// contacts stored before it
//   - none of its base call was made after it, and
//   - for each of its values (X no duplicate), none that is no duplicate
//     exists, or the first of them was made before it.
// Contacts stored in time order pass both by themselves. The rows are read
// once in the order they were stored; the kinds, contest types, point
// rules and logs that the short road of a correction cannot judge, and
// logs whose numbers have to move (without serial numbers they run in
// time order), take the rebuild.

#include <map>
#include <tuple>
#include <unordered_map>

#include "contest/multipliers/multiplier_rules.h"
#include "contest/points/point_rules.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "logwindow/model/contest_log_model.h"
#include "logwindow/model/correction_values.h"
#include "refdata/modes/modi.h"
#include "refdata/prefix/call_analyser.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace {

namespace mt = multiTyp;

using Moment = std::pair<std::int32_t, std::int32_t>;  // date, time

// A multiplier value of a kind on a band (and in a mode, by its code, when
// the kind counts per band and mode).
using BandModeValue = std::tuple<std::uint8_t, QString, QChar, QString>;

}  // namespace

void ContestLogModel::afterLateContacts(int firstRow) {
  if (firstRow > 0 && !lateContactsKeepVerdicts(firstRow)) NachLogAenderung();
}

bool ContestLogModel::lateContactsKeepVerdicts(int firstRow) {
  const TContestRec& rec = contestRec();
  // A DXCC that counts on one side of Europe alone is no multiplier on the
  // other: the groups below would hold contacts the count passes over.
  if (!sendsSerialOverLog(rec) || !shortRoadPossible() || pointsReadTheLog(GetTyp()) || logChangedElsewhere() ||
      rec.MultiSet.contains(mt::dxccEuropeOnly) || rec.MultiSet.contains(mt::dxccOutsideEurope))
    return false;
  const std::vector<std::uint8_t> kinds = testedKinds();
  std::vector<bool> perMode;
  for (std::uint8_t k : kinds) perMode.push_back(countMode(k) == 2);

  // Of the contacts read so far: the last one made of each base call, the
  // first one made of each value that is no duplicate.
  std::unordered_map<QString, Moment> lastOfBaseCall;
  std::map<BandModeValue, Moment> firstOfValue;
  TdbContest walk(kopf().GetQSOTyp(), kopf().getRecKopf().Nummer, eTreiberSQLite);
  const multipliers::RecordColumnsOnly columns(&walk);
  for (bool f = walk.Erste(keyNummer, eDBLimitCache); f; f = walk.Naechste(true, true)) {
    // A contact moved to another band by an older version is passed over
    // by the multiplier count, but not by the duplicate rule: the rebuild
    // judges such a log.
    if (!walk.clZuBand_alt().isNull()) return false;
    const Moment t{walk.clDatum(), walk.clZeit()};
    const bool late = walk.getWorkRefNr() >= firstRow;
    const auto [base, added] = lastOfBaseCall.try_emplace(oPrefix->CallAusCall(walk.clCALL(), false, nullptr), t);
    if (!added) {
      if (late && base->second > t) return false;
      base->second = std::max(base->second, t);
    }
    if (walk.clistdoppelt()) continue;
    const QString mode(oModi->GetModeCode(walk.clMode()));
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      const QString v = countedValue(kinds[i], walk);
      // The count finds a value by its exact text.
      if (v != v.trimmed()) return false;
      if (v.isEmpty() || (kinds[i] == mt::dok && v == u"NM")) continue;
      const auto [group, first] =
          firstOfValue.try_emplace({kinds[i], v, walk.clBandcode(), perMode[i] ? mode : QString()}, t);
      if (first) continue;
      if (late && group->second > t) return false;
      group->second = std::min(group->second, t);
    }
  }
  return true;
}

}  // namespace qy
