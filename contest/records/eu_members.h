#pragma once
// Membership of a DXCC entity in the European Union.

#include <QString>

namespace qy {

// Whether dxcc (a DXCC prefix) is one of the 27 member states; with max
// also one of the nine overseas countries and territories tied to them.
bool isEuropeanUnion(const QString& dxcc, bool max);

}  // namespace qy
