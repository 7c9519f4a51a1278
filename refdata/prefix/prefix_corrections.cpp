// The correction of old own and special tables: entities whose DXCC prefix
// was retired are moved to their successors.

#include <utility>

#include "refdata/prefix/db_prefix.h"

namespace {

const std::pair<const char16_t*, const char16_t*> retiredEntities[] = {
    {u"4O3", u"4O"},  {u"T9", u"E7"},     {u"ZK1N", u"E5/N"},  {u"ZK1/N", u"E5/N"},
    {u"E5", u"E5/N"}, {u"ZK1S", u"E5/S"}, {u"ZK1/S", u"E5/S"}, {u"E50", u"E5/S"},
    {u"ST0", u"Z8"},  {u"ZK2", u"E6"},    {u"TX0", u"FK/C"},
};

}  // namespace

void TdbPrefix::Korrektur() {
  if (!isOwnTable()) return;
  for (const auto& [retired, successor] : retiredEntities) {
    const QString old = QString::fromUtf16(retired);
    // From the entity's first record in the order of the entity key, so
    // that records whose prefix sorts before the entity's are reached too.
    while (SearchDXCC(old, eDBLimit1, eDBSearchAlle) && DXCC() == old) {
      SetDXCC(QString::fromUtf16(successor));
      if (!Change(eDBChangeFast)) break;
    }
  }
}
