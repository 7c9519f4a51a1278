#pragma once
// Filling the rule record of a contest from its type code and a copy of the
// log's header. TContestFkt::InitContestRec reads the header from its table
// object, runs this, and hands the header back (and stores it when asked).

#include <QChar>
#include <cstdint>

#include "contest/records/contest_kopf.h"
#include "contest/records/contest_rec.h"

namespace qy {

// Clears rec and sets the defaults every contest starts from; with wie 0
// switches the header's NutzeZus on (the byte 255); then runs the block of
// contesttyp, which may read the header and change its NutzeZus. A code
// without a block keeps the defaults.
void fillContestRec(TContestRec& rec, TContestKopf& header, QChar contesttyp, std::uint8_t wie);

}  // namespace qy
