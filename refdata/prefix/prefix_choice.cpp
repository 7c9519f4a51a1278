/*
 * Settles a choice group without the operator, and switches the dialog for a limited scope.
 */
#include "refdata/prefix/prefix_choice.h"

#include "refdata/prefix/call_analyser.h"
#include "refdata/prefix/db_prefix.h"

namespace qy {

bool takeDefaultMember(TdbPrefix& db) {
  // Read before the searches, since each may move db to another record.
  const QString prefix = db.Prefix();
  if (!db.FindePrefixMenue(prefix, QStringLiteral("-")) &&
      !db.FindePrefixMenue(prefix, QStringLiteral("1")))
    db.SearchPrefixMenue(prefix, QString(), eDBLimit1, eDBSearchAlle);
  return false;
}

// Needs oPrefix to be set; nested switches unwind in reverse order.
ChoiceSwitch::ChoiceSwitch(bool on) : saved_(oPrefix->GlobPrefixMenue) {
  oPrefix->GlobPrefixMenue = on;
}

ChoiceSwitch::~ChoiceSwitch() { oPrefix->GlobPrefixMenue = saved_; }

}  // namespace qy
