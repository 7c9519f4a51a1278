#pragma once
// The type of a contest log's point function: the points of the contact on
// which dbContestQSO stands, by the rules of the log whose header table is
// dbContestKopf. The four prefix tables (the prefix table and its own,
// special and country-file companions) serve a prefix lookup and may each be
// null. The log window binds it (see contest/points/point_window.h) and hands
// it to the checks while a contact is typed and to the recount of a log.

#include <cstdint>
#include <functional>

struct TContestRec;
class TdbContest;
class TdbPrefix;

using TBerechnePunkteFunc =
    std::function<std::int32_t(const TContestRec& contestrec, TdbContest* dbContestKopf, TdbContest* dbContestQSO,
                               TdbPrefix* dPrefix, TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpezial,
                               TdbPrefix* dbPrefixCty)>;
