/*
 * Looks up the function that sets up a contest by its type code, going through the tables of all
 * groups in turn.
 */
#include "contest/rules/contest_blocks.h"

#include <array>

namespace qy {
namespace {

using BlockGroup = std::span<const ContestBlockEntry> (*)();

// The size must match the list: a larger number would leave null pointers at the end, which the
// loops below would call.
constexpr std::array<BlockGroup, 19> kGroups{
    &genericContests,
    &telegraphyClubContests,
    &mvpBwaFranconiaHesseContests,
    &hamburgRhinelandPalatinateContests,
    &dtcHandKeyQsoPartyContests,
    &holylandSchoolNordicContests,
    &hswThuringiaRuhrEastBavariaContests,
    &northSeaShSwabiaBerlinCologneContests,
    &westphalianMobileTrainingContests,
    &darc10mRttyBeginnerContests,
    &vfdbDlpxAgcwVhfContests,
    &iparcDigContests,
    &fieldDayVhfContests,
    &nordrheinSaarWagTrainingKasselContests,
    &holidaySwissContests,
    &clubNumberContests,
    &ylYouthSpecialEventContests,
    &worldWideZoneIslandContests,
    &worldWidePrefixContinentContests,
};

}  // namespace

ContestBlock contestBlock(QChar contesttyp) {
  // If two tables held the same code, the earlier group would win.
  for (BlockGroup group : kGroups)
    for (const ContestBlockEntry& entry : group())
      if (entry.code == contesttyp.unicode()) return entry.block;
  // Callers must expect null for a code without a block.
  return nullptr;
}

std::vector<char16_t> contestBlockCodes() {
  std::vector<char16_t> codes;
  for (BlockGroup group : kGroups)
    for (const ContestBlockEntry& entry : group()) codes.push_back(entry.code);
  return codes;
}

}  // namespace qy
