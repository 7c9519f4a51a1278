#pragma once
// While a legacy table is converted, the record object being filled is the
// project holder's IsamProject (oProjecte, settings folder): the record
// callbacks of the log-book tables read it. The settings folder installs
// the holder here (qy::Hook); without it nothing is kept.

#include "platform/hook.h"

class TdbBase;

namespace qy {

class ConversionObject {
 public:
  virtual ~ConversionObject() = default;
  // The object being filled, nullptr when no conversion runs.
  virtual void setIsamProject(TdbBase* /*object*/) {}
};

}  // namespace qy
