/*
 * Looks up a call's DXCC prefix with the choice dialog held off, opening a prefix table only when
 * the caller passes none.
 */
#include "contest/points/prefix_heute.h"

#include <memory>

#include "refdata/prefix/db_prefix.h"
#include "refdata/prefix/prefix_choice.h"

namespace qy {

QString dxccToday(const QString& call, TdbPrefix* dPrefix, TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpezial,
                  TdbPrefix* dbPrefixCty) {
  const ChoiceSwitch menueAus(false);
  // Declared outside the if so that a table opened here lives until DXCC() is read.
  std::unique_ptr<TdbPrefix> eigene;
  if (dPrefix == nullptr) {
    eigene = std::make_unique<TdbPrefix>(ePrefix, eTreiberSQLite);
    dPrefix = eigene.get();
  }
  if (dPrefix->FindePrefixHeute(call, false, dbPrefixEig, dbPrefixSpezial, dbPrefixCty, 1) != 0) return {};
  return dPrefix->DXCC();
}

}  // namespace qy
