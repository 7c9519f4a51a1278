#pragma once
// What the contest configuration uses of the contest-module facade, which
// holds the current contest for the whole run: its rule record, its two
// header table objects positioned on it, and the name of a log file chosen
// for import. The facade installs it (qy::Hook<ContestModuleAccess>); the
// configuration reads and changes what it hands out.

#include <QString>

#include "contest/records/contest_rec.h"
#include "platform/hook.h"

class TdbContest;

namespace qy {

class ContestModuleAccess {
 public:
  virtual ~ContestModuleAccess() = default;
  // The rule record of the current contest.
  virtual TContestRec& AktContestRec() = 0;
  // The header table object and the header-extras table object.
  virtual TdbContest& aktdbContestKopf() = 0;
  virtual TdbContest& aktdbContestKopfZus() = 0;
  // Full name, in upper case, of a log file whose header prefills a new
  // configuration; empty when none.
  virtual QString ImportDateiname() = 0;
  // Opens the application's help at the context number. Default: no help
  // is installed, nothing opens.
  virtual void ZeigeHilfe(int /*context*/) {}
};

}  // namespace qy
