#pragma once
// The contest table and record kinds.

#include <cstdint>

#include "foundation/records/set_of.h"

enum enumContest : std::uint8_t {
  eContestKopf = 0,        // headers, TContestKopf
  eContestKopfZus = 1,     // header extras, TContestKopfZus
  eContestQSO = 2,         // QSOs of one log, fixed TContLog
  eContestQSO99 = 3,       // import table, TContLog99
  eContestQSOVar = 4,      // QSOs of one log, tagged TContLogVar
  eContestQSOTemp = 5,     // temporary QSOs in memory, fixed TContLog
  eContestQSOVarTemp = 6,  // temporary QSOs in memory, tagged TContLogVar
};

using enumsetContest = qy::SetOf<enumContest, 7>;
