#pragma once
// The process-wide rule object of the contest folder, oContestFkt: it fills
// the rule record of the current contest from its type code and the log's
// header.

#include <QChar>
#include <cstdint>

#include "contest/records/contest_rec.h"

class TdbContest;

class TContestFkt {
 public:
  // Fills contestrec for contesttyp from the header on which dbContestKopf
  // stands (see qy::fillContestRec; wie 0 switches the header's NutzeZus
  // on), then hands the header copy, with what the rules changed in it,
  // back to dbContestKopf as its current header. With mitchange the header
  // table is first positioned on the copy's Nummer and the header stored
  // there; a header without a number, or whose number is not found, is not
  // stored (storing after a failed positioning would overwrite another
  // log's header). Shows no message; a failed store leaves the record
  // filled and the header object carrying the copy.
  void InitContestRec(TContestRec& contestrec, TdbContest& dbContestKopf, QChar contesttyp,
                      bool mitchange, std::uint8_t wie);
};

// Created by the contest layer; nullptr outside it.
extern TContestFkt* oContestFkt;
