#pragma once
// The contest type this build of the contest module is titled for, and the
// module's title texts, which the rules of every contest carry.

#include <QString>

struct TContestRec;

namespace qy {

// Type 102 ('f'), the Brisvale contest.
inline constexpr char16_t buildContestTyp = 102;

QString moduleShortTitle();  // the title picture's caption
QString moduleTitle();       // the module's name with its version
QString moduleTitleLine2();  // the module's second title line

// Sets imgtitelcaption, Progname and copyrightcaption.
void setModuleTitles(TContestRec& rec);

}  // namespace qy
