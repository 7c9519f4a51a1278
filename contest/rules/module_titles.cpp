/*
 * Holds the module's three fixed title texts and copies them into a rule record, which the contest
 * functions let it do before making their own settings.
 */
#include "contest/rules/module_titles.h"

#include "contest/records/contest_rec.h"

namespace qy {

QString moduleShortTitle() { return QStringLiteral("Brisvale"); }

QString moduleTitle() { return QStringLiteral("Quillory Contest Brisvale 1.0"); }

QString moduleTitleLine2() { return QStringLiteral("Contest-Logbuch für den Brisvale-Contest"); }

void setModuleTitles(TContestRec& rec) {
  rec.imgtitelcaption = moduleShortTitle();
  rec.Progname = moduleTitle();
  rec.copyrightcaption = moduleTitleLine2();
}

}  // namespace qy
