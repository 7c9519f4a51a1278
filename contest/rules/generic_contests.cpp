// The generic VHF contest: it has no rules of its own and carries only the
// module's title texts.

#include "contest/rules/contest_blocks.h"
#include "contest/rules/module_titles.h"

namespace qy {
namespace {

// Code 48 ('0').
void genericVhfContest(TContestRec& r, ContestRuleFrame&) { setModuleTitles(r); }

constexpr ContestBlockEntry kGenericBlocks[]{
    {48, &genericVhfContest},
};

}  // namespace

std::span<const ContestBlockEntry> genericContests() { return kGenericBlocks; }

}  // namespace qy
