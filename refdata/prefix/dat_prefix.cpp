/*
 * Opens, releases and corrects the prefix tables for a set of kinds. Open walks the kinds in a
 * fixed order, hands each one's shared slot to OpenTable and, after a result of 0, corrects that
 * table before it goes on to the next. Close goes the other way: corrections first, while the
 * tables are still held, then the release of each kind. One flag keeps a correction from starting
 * another through the same binder.
 */
#include "refdata/prefix/dat_prefix.h"

#include <cstddef>

#include "refdata/prefix/db_prefix.h"
#include "refdata/prefix/prefix_tables.h"

ToDatPrefix* oDatPrefix = nullptr;

namespace {

// Open dereferences the table definition of each kind listed here, so a kind without a table must
// stay out.
constexpr enumPrefix tableKinds[] = {ePrefix, ePrefixAll, ePrefixEig, ePrefixSpecial, ePrefixCty};

// Where a kind's record keeps its number.
std::size_t autoreOffset(enumPrefix kind) {
  // The own and special kinds keep TPrefixEig records but are answered with the offset in TPrefix;
  // the build stops if the two ever differ.
  static_assert(offsetof(TPrefix, autore) == offsetof(TPrefixEig, autore));
  return kind == ePrefixCty ? offsetof(TPrefixCty, autore) : offsetof(TPrefix, autore);
}

}  // namespace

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
    const qy::TableDefinition& table = *qy::prefixTableDefinition(kind);
    const std::uint8_t result = OpenTable(table, shared(kind), TreiberLocal, TreiberTyp);
    if (result == 2) return false;
    // Results other than 0 and 2 count as success but bring neither correction nor numbering.
    if (result != 0 || kind == ePrefixAll) continue;
    Korrektur(eDBKorrekturStartImmer, enumsetPrefix{kind}, TreiberTyp);
    // A file opened now numbers its records itself with its last key (the
    // merged table is numbered by its rebuild).
    if (TreiberTyp == eTreiberIsam) {
      TdbTreiber* pair = shared(kind).get();
      if (auto* record = static_cast<std::byte*>(pair->trGetPRec(false)))
        SetAutoKey_(pair, std::uint8_t(table.keys.size()), record + autoreOffset(kind), TreiberTyp);
    }
  }
  return true;
}

void ToDatPrefix::Close(const enumsetPrefix& was, bool closekomplett,
                        std::unique_ptr<TdbTreiber>& TreiberLocal, enumTreiberTyp TreiberTyp) {
  if (closekomplett)
    Korrektur(eDBKorrekturClose, enumsetPrefix{ePrefixEig, ePrefixSpecial, ePrefixPos}, TreiberTyp);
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

void ToDatPrefix::Korrektur(enumDBKorrektur eK, const enumsetPrefix& was,
                            enumTreiberTyp TreiberTyp) {
  if (TreiberTyp == eTreiberSQLite || inKorrektur) return;
  inKorrektur = true;
  // Clears the flag on every way out, exceptions included; left set, it would turn all later
  // corrections into no-ops.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{inKorrektur};
  const bool start = eK == eDBKorrekturStartImmer;
  const bool close = eK == eDBKorrekturClose;
  const bool update = eK == eDBKorrekturUpdate;
  const auto correct = [&](enumPrefix kind, bool applies) {
    if (!applies || !was.contains(kind)) return;
    TdbPrefix t(kind, TreiberTyp);
    t.Korrektur();
  };
  // A close corrects the own and special tables twice.
  correct(ePrefix, start || close || update);
  // With the set that Close passes, the order is own, own, special, special, map positions. A
  // start or an update corrects a kind once at most.
  correct(ePrefixEig, start || close);
  correct(ePrefixEig, close || update);
  for (enumPrefix kind : {ePrefixSpecial, ePrefixCty}) correct(kind, start || close);
  for (enumPrefix kind : {ePrefixSpecial, ePrefixCty, ePrefixPos}) correct(kind, close || update);
}
