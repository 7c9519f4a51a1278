#pragma once
// The table groups: every SQLite table lives in the database file of its
// group, and all tables of a group share one connection.
//
// The 21 base groups come three times: as themselves, as Extern1 and as
// Extern2. An Extern group opens a database file of the same name as its
// base group, so the same kind of database can be open from two further
// folders at once (a group's file lies in the folder of the first table that
// opens it).

#include <QString>
#include <cstdint>

enum enumTreiberTabelleGruppe : std::uint8_t {
  eTreiberTabUserTemp,
  eTreiberTabUserTempMem,
  eTreiberTabUserDaten,
  eTreiberTabUserDatenDX,
  eTreiberTabUserLogbuch,
  eTreiberTabUserCalls,
  eTreiberTabUserEinstellungen,
  eTreiberTabUserDiplom,
  eTreiberTabUserDiplom2,
  eTreiberTabUserImport,
  eTreiberTabUserStatistik,
  eTreiberTabUserStatistik2,
  eTreiberTabUserContest,
  eTreiberTabUserLabel,
  eTreiberTabDiplom,
  eTreiberTabContest,
  eTreiberTabLabel,
  eTreiberTabUpdate,
  eTreiberTabDaten,
  eTreiberTabFotos,
  eTreiberTabUserFotos,

  eTreiberTabUserTempExtern1,
  eTreiberTabUserTempMemExtern1,
  eTreiberTabUserDatenExtern1,
  eTreiberTabUserDatenDXExtern1,
  eTreiberTabUserLogbuchExtern1,
  eTreiberTabUserCallsExtern1,
  eTreiberTabUserEinstellungenExtern1,
  eTreiberTabUserDiplomExtern1,
  eTreiberTabUserDiplom2Extern1,
  eTreiberTabUserImportExtern1,
  eTreiberTabUserStatistikExtern1,
  eTreiberTabUserStatistik2Extern1,
  eTreiberTabUserContestExtern1,
  eTreiberTabUserLabelExtern1,
  eTreiberTabDiplomExtern1,
  eTreiberTabContestExtern1,
  eTreiberTabLabelExtern1,
  eTreiberTabUpdateExtern1,
  eTreiberTabDatenExtern1,
  eTreiberTabFotosExtern1,
  eTreiberTabUserFotosExtern1,

  eTreiberTabUserTempExtern2,
  eTreiberTabUserTempMemExtern2,
  eTreiberTabUserDatenExtern2,
  eTreiberTabUserDatenDXExtern2,
  eTreiberTabUserLogbuchExtern2,
  eTreiberTabUserCallsExtern2,
  eTreiberTabUserEinstellungenExtern2,
  eTreiberTabUserDiplomExtern2,
  eTreiberTabUserDiplom2Extern2,
  eTreiberTabUserImportExtern2,
  eTreiberTabUserStatistikExtern2,
  eTreiberTabUserStatistik2Extern2,
  eTreiberTabUserContestExtern2,
  eTreiberTabUserLabelExtern2,
  eTreiberTabDiplomExtern2,
  eTreiberTabContestExtern2,
  eTreiberTabLabelExtern2,
  eTreiberTabUpdateExtern2,
  eTreiberTabDatenExtern2,
  eTreiberTabFotosExtern2,
  eTreiberTabUserFotosExtern2,

  eTreiberTabDatenAppCall,
  eTreiberTabDatenAppCallLoc,
  eTreiberTabDatenAppDOK,

  // The company edition's databases.
  eTreiberTabCompany1,
  eTreiberTabCompany2,
  eTreiberTabCompany3,
  eTreiberTabCompanyTemp,
  eTreiberTabCompanyTempMem,
};

namespace qy {

inline constexpr int tableGroupCount = eTreiberTabCompanyTempMem + 1;
// Groups per copy (base, Extern1, Extern2).
inline constexpr int baseGroupCount = eTreiberTabUserFotos + 1;

// The database file name of a group: "usercontest.db", ... or ":memory:".
QString tableGroupFileName(enumTreiberTabelleGruppe group);

bool isInMemoryGroup(enumTreiberTabelleGruppe group);
bool isExternGroup(enumTreiberTabelleGruppe group);
bool isCompanyGroup(enumTreiberTabelleGruppe group);

}  // namespace qy
