/*
 * Finds a call's DXCC entity through a prefix table object opened for each query.
 */
#include "contest/multipliers/multiplier_rules.h"

#include "refdata/prefix/db_prefix.h"
#include "refdata/prefix/prefix_choice.h"

namespace qy::multipliers {

QString entityToday(const QString& call) {
  // Needs its name: a temporary would be gone before the search.
  const ChoiceSwitch ohneAuswahl(false);
  TdbPrefix prefix(ePrefix, eTreiberSQLite);
  // Any result but 0 gives an empty text.
  return prefix.FindePrefixHeute(call, false, nullptr, nullptr, nullptr, 1) == 0 ? prefix.DXCC()
                                                                                : QString();
}

}  // namespace qy::multipliers
