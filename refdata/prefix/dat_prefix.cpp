#include "refdata/prefix/dat_prefix.h"

#include "refdata/prefix/prefix_tables.h"

ToDatPrefix* oDatPrefix = nullptr;

namespace {
constexpr enumPrefix tableKinds[] = {ePrefix, ePrefixAll, ePrefixEig, ePrefixSpecial, ePrefixCty};
}

std::unique_ptr<TdbTreiber>& ToDatPrefix::shared(enumPrefix kind) {
  switch (kind) {
    case ePrefix:
      return dbTreiberPrefix;
    case ePrefixAll:
      return dbTreiberPrefixAll;
    case ePrefixEig:
      return dbTreiberPrefixEig;
    case ePrefixSpecial:
      return dbTreiberPrefixSpecial;
    case ePrefixCty:
      return dbTreiberPrefixCty;
    case ePrefixPos:
    case ePrefixADIFFarbe:
      break;
  }
  return dbTreiberNone;
}

bool ToDatPrefix::Open(const enumsetPrefix& was, std::unique_ptr<TdbTreiber>& TreiberLocal,
                       enumTreiberTyp TreiberTyp) {
  for (enumPrefix kind : tableKinds) {
    if (!was.contains(kind)) continue;
    if (OpenTable(*qy::prefixTableDefinition(kind), shared(kind), TreiberLocal, TreiberTyp) == 2)
      return false;
  }
  return true;
}

void ToDatPrefix::Close(const enumsetPrefix& was, bool closekomplett,
                        std::unique_ptr<TdbTreiber>& TreiberLocal, enumTreiberTyp TreiberTyp) {
  for (enumPrefix kind : tableKinds)
    if (was.contains(kind)) closeTreiber(TreiberTyp, shared(kind), closekomplett, TreiberLocal);
}

TdbTreiber* ToDatPrefix::GetDB(enumPrefix was, enumTreiberTyp TreiberTyp,
                               TdbTreiber* TreiberLocal) {
  return ToDatBase::GetDB(shared(was).get(), TreiberTyp, TreiberLocal);
}

QString ToDatPrefix::GetDatName(enumPrefix was) const {
  const qy::TableDefinition* table = qy::prefixTableDefinition(was);
  return table ? table->name : QString();
}
