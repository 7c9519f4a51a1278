#pragma once
// The correction run that oDatQSO starts when a project's log opens.

#include "platform/hook.h"
#include "storage/dbbase_type.h"

class TdbProject;

namespace qy {

// The correction run of a project's log when its table opens: a record
// object on the log runs TdbQSO::Korrektur. Tests may install another.
class LogCorrection {
 public:
  virtual ~LogCorrection() = default;
  virtual void run(TdbProject* p, enumTreiberTyp TreiberTyp) const;
};

}  // namespace qy
