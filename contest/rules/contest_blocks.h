#pragma once
// The rules of each contest type code: one block per code, a function that
// sets the fields of the rule record the contest needs (the loader has
// cleared the record and set its defaults before). The blocks of one group
// of contests live in one file, which offers them through one function
// returning its table of entries; a new group adds its file and one line to
// the list in contest_blocks.cpp.

#include <QChar>
#include <span>
#include <vector>

#include "contest/records/contest_rec.h"
#include "contest/rules/contest_block_helpers.h"
#include "contest/rules/contest_rule_frame.h"

namespace qy {

using ContestBlock = void (*)(TContestRec& r, ContestRuleFrame& f);

struct ContestBlockEntry {
  char16_t code;  // contest type code
  ContestBlock block;
};

// The block of a contest type code; nullptr for a code without rules.
ContestBlock contestBlock(QChar contesttyp);

// Every code that has a block, in the order of the list (for checks).
std::vector<char16_t> contestBlockCodes();

// The groups of contests.
std::span<const ContestBlockEntry> genericContests();                        // 48
std::span<const ContestBlockEntry> telegraphyClubContests();                 // 102, 65, 10, 54, 115, 119
std::span<const ContestBlockEntry> mvpBwaFranconiaHesseContests();           // 86, 66, 70, 71
std::span<const ContestBlockEntry> hamburgRhinelandPalatinateContests();     // 74, 82, 104
std::span<const ContestBlockEntry> dtcHandKeyQsoPartyContests();             // 68, 113, 53, 80
std::span<const ContestBlockEntry> holylandSchoolNordicContests();           // 72, 69, 78
std::span<const ContestBlockEntry> hswThuringiaRuhrEastBavariaContests();    // 83, 84, 76, 85
std::span<const ContestBlockEntry> northSeaShSwabiaBerlinCologneContests();  // 73, 108, 79, 81, 67, 75
std::span<const ContestBlockEntry> westphalianMobileTrainingContests();      // 50, 51, 99, 121, 109, 12
std::span<const ContestBlockEntry> darc10mRttyBeginnerContests();            // 49, 22, 23
std::span<const ContestBlockEntry> vfdbDlpxAgcwVhfContests();                // 89, 111, 33, 56
std::span<const ContestBlockEntry> iparcDigContests();                       // 90, 55
std::span<const ContestBlockEntry> fieldDayVhfContests();                    // 57, 14, 103, 101, 17, 18, 106
std::span<const ContestBlockEntry> nordrheinSaarWagTrainingKasselContests();  // 97, 100, 87, 117, 8
std::span<const ContestBlockEntry> holidaySwissContests();                   // 88, 116, 122, 16, 20
std::span<const ContestBlockEntry> clubNumberContests();                     // 52, 98, 107, 110, 112, 118, 105
std::span<const ContestBlockEntry> ylYouthSpecialEventContests();            // 114, 6, 46, 19, 11
std::span<const ContestBlockEntry> worldWideZoneIslandContests();            // 7, 2, 15, 21
std::span<const ContestBlockEntry> worldWidePrefixContinentContests();       // 5, 3, 4

}  // namespace qy
