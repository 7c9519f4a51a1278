#pragma once
// Showing the rules of a contest to the operator.

#include <QChar>
#include <QString>
#include <cstdint>

namespace qy {

// With nurdatei, answers where the rules are (the address or the file's
// path; empty when there are none) and shows nothing. Without it, opens
// the rules page or document on the desktop, or the rules file in the
// notes editor ("Contestregeln"), or tells the operator that there are no
// rules at hand; the answer is then empty.
QString showContestRules(QChar contesttyp, std::uint8_t teilnahmeart, bool nurdatei);

}  // namespace qy
