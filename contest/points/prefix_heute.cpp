#include "contest/points/prefix_heute.h"

#include <memory>

#include "refdata/prefix/call_analyser.h"
#include "refdata/prefix/db_prefix.h"

namespace qy {

PrefixMenueAus::PrefixMenueAus() : vorher_(oPrefix->GlobPrefixMenue) { oPrefix->GlobPrefixMenue = false; }

PrefixMenueAus::~PrefixMenueAus() { oPrefix->GlobPrefixMenue = vorher_; }

QString dxccHeute(const QString& call, TdbPrefix* dPrefix, TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpezial,
                  TdbPrefix* dbPrefixCty) {
  const PrefixMenueAus menueAus;
  std::unique_ptr<TdbPrefix> eigene;
  if (dPrefix == nullptr) {
    eigene = std::make_unique<TdbPrefix>(ePrefix, eTreiberSQLite);
    dPrefix = eigene.get();
  }
  if (dPrefix->FindePrefixHeute(call, false, dbPrefixEig, dbPrefixSpezial, dbPrefixCty, 1) != 0) return {};
  return dPrefix->DXCC();
}

}  // namespace qy
