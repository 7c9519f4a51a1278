// Which country the log's station and a worked station belong to, as the
// configuration and the rules ask it.

#include "contest/checks/call_checks.h"
#include "contest/checks/dok_checks.h"
#include "contest/rules/contest_fkt.h"
#include "contest/tables/db_contest.h"
#include "refdata/prefix/call_analyser.h"
#include "refdata/prefix/db_prefix.h"
#include "refdata/prefix/prefix_choice.h"

bool TContestFkt::DLTeilnehmer(TdbContest& dbContestKopf) {
  return qy::isGermanParticipant(dbContestKopf.getRecKopf());
}

QString TContestFkt::getDOKBezeichnung(const QString& call) {
  const qy::ChoiceSwitch menueOff(false);
  TdbPrefix prefix(ePrefix, eTreiberSQLite);
  const QString baseCall = oPrefix->CallAusCall(call, false, nullptr);
  const bool found = prefix.FindePrefixHeute(baseCall, false, nullptr, nullptr, nullptr, 0) == 0;
  return qy::districtCaption(found ? prefix.DXCC() : QString());
}
