#pragma once
// Checks on call signs: whether a typed call is well formed, whether a
// station counts as German, and whether the log's own station takes part
// as a German participant. The contest log object and the contest service
// wrap them for the windows.

#include <QChar>
#include <QString>
#include <cstdint>

#include "contest/records/contest_kopf.h"

namespace qy {

// The form of a base call: 1 when it is empty or shorter than 3
// characters, 0 when it contains "STAYHOME", 2 when it begins with two
// digits or with three letters A to Z, 0 otherwise.
std::uint8_t callForm(const QString& baseCall);

// Whether call is a German call ("D" and a second letter A to H or J to R).
// In the contests of type 75, 66, 122 and 16 every call counts as German.
bool isGermanCall(const QString& call, QChar contesttyp);

// Whether the log's own station is a German participant: its call is
// German, or (for calls such as "DI...") its DOK is a letter and two digits.
bool isGermanParticipant(const TContestKopf& kopf);

}  // namespace qy
