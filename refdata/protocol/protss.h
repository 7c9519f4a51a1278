#pragma once
// The protocol service: the one place through which the project objects
// hand their trace lines. The lines go to the service objects' protocol
// hook, which writes nothing.

#include <QString>

#include "foundation/services/ssobject.h"

class TProtSS : public Tssobject {
 public:
  void ProtFile(const QString& s, bool erzwingen) { ssProt(s, erzwingen); }
};

extern TProtSS* oProtSS;
