/*
 * Maps a table group to its database file name and sorts groups into in-memory, Extern and company
 * ones. All of it rests on the numeric order of the enumeration: three equal runs of base groups,
 * then the app groups, then the company groups. A new group must keep that order, and a new base
 * group needs its name at the same place in the array.
 */
#include "storage/database/table_groups.h"

#include <array>

namespace qy {
namespace {

constexpr const char* memoryName = ":memory:";

// File names of the base groups, in group order.
constexpr std::array<const char*, baseGroupCount> baseFileNames{
    "usertemp.db",
    "" /* in memory */,
    "userdaten.db",
    "userdatendx.db",
    "userlogbuch.db",
    "usercalls.db",
    "usereinstellungen.db",
    "userdiplom.db",
    "userdiplom2.db",
    "userimport.db",
    "userstatistik.db",
    "userstatistik2.db",
    "usercontest.db",
    "userLabel.db",
    "diplom.db",
    "contest.db",
    "label.db",
    "update.db",
    "daten.db",
    "datenf.db",
    "userdatenf.db",
};

}  // namespace

QString tableGroupFileName(enumTreiberTabelleGruppe group) {
  // Must come first: the array holds only an empty text for the in-memory base group.
  if (isInMemoryGroup(group)) return QString::fromLatin1(memoryName);
  // The remainder leads an Extern group back to its base group: eTreiberTabUserContestExtern1 is
  // 21 + 12 = 33, and 33 % 21 = 12 gives "usercontest.db".
  if (group < 3 * baseGroupCount) return QString::fromLatin1(baseFileNames[group % baseGroupCount]);
  switch (group) {
    case eTreiberTabDatenAppCall:
      return QStringLiteral("datenappcall.db");
    case eTreiberTabDatenAppCallLoc:
      return QStringLiteral("datenappcallloc.db");
    case eTreiberTabDatenAppDOK:
      return QStringLiteral("datenappdok.db");
    case eTreiberTabCompany1:
      return QStringLiteral("company1.db");
    case eTreiberTabCompany2:
      return QStringLiteral("company2.db");
    case eTreiberTabCompany3:
      return QStringLiteral("company3.db");
    case eTreiberTabCompanyTemp:
      return QStringLiteral("companytemp.db");
    default:
      return QString();
  }
}

bool isInMemoryGroup(enumTreiberTabelleGruppe group) {
  return group == eTreiberTabUserTempMem || group == eTreiberTabUserTempMemExtern1 ||
         group == eTreiberTabUserTempMemExtern2 || group == eTreiberTabCompanyTempMem;
}

bool isExternGroup(enumTreiberTabelleGruppe group) {
  return group >= baseGroupCount && group < 3 * baseGroupCount;
}

// Holds only while the company groups stay last in the enumeration.
bool isCompanyGroup(enumTreiberTabelleGruppe group) { return group >= eTreiberTabCompany1; }

}  // namespace qy
