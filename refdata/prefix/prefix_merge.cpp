// The merged table: the main records, then the special and the own entries,
// built anew whenever an ePrefixAll object is created. An own entry that is
// a real prefix (IstPref "J") first removes every record whose prefix begins
// with it, whatever its source.
//
// Special and own entries are taken whole, with "E::" before their remark:
// they keep their whole prefix (up to 14 characters, a whole call), their
// dates and their alternatives, so the merged table judges them as the side
// tables would.

#include <cstring>
#include <optional>

#include "refdata/prefix/db_prefix.h"
#include "storage/database/sql_conditions.h"
#include "storage/table/table_transaction.h"

namespace {

TPrefix mergedOwnEntry(const TPrefixEig& e) {
  static_assert(sizeof(TPrefix) == sizeof(TPrefixEig));
  TPrefix t;
  std::memcpy(&t, &e, sizeof t);
  qy::setShortBytes(t.Bemerk, QByteArrayLiteral("E::") + qy::shortBytes(e.Bemerk));
  return t;
}

}  // namespace

void TdbPrefix::removeBeginningWith(const QString& pref) {
  if (getTreiberTyp() != eTreiberIsam) {
    LoescheSQL(qy::columnBeginsWith(QStringLiteral("Prefix"), pref));
    return;
  }
  // A file applies no condition: its prefix key holds the first six
  // characters, from which the records are looked through as long as their
  // prefix begins with them.
  const QString head = pref.left(6);
  while (SearchPrim(qy::KeyParts{head}, 1, eDBLimitAll, eDBSearchAlle)) {
    bool found = false;
    for (bool on = true; on && currentPrefix().startsWith(head); on = Naechste(false, true))
      if ((found = currentPrefix().startsWith(pref))) break;
    if (!found || !Loesche()) return;
  }
}

void TdbPrefix::rebuildMergedTable() {
  TdbTreiber* db = getDB();
  if (!db) return;
  // The table emptied and filled again in one transaction: a failure
  // leaves it as it was. A table of another driver has none.
  std::optional<qy::TableTransaction> transaction;
  if (sqlDatabase()) {
    transaction.emplace(*this);
    if (transaction->failed()) return;
  }
  LeereTabelle(false);
  // Filled without indexes, which are built once at the end. The table
  // then has no key of its own either, so every record brings its number.
  db->trLoescheIndexe();
  int number = 0;
  const auto add = [&](TPrefix record) {
    record.autore = ++number;
    SetRecPrefixP(record);
    return Add(eDBAddFastChecked);
  };

  bool ok = true;
  {
    TdbPrefix main(ePrefix, getTreiberTyp());
    for (bool more = main.Erste(1, eDBLimitCache); ok && more; more = main.Naechste(false, true))
      ok = add(main.GetRecPrefixP());
  }
  if (ok) {
    TdbPrefix special(ePrefixSpecial, getTreiberTyp());
    for (bool more = special.Erste(1, eDBLimitCache); ok && more;
         more = special.Naechste(false, true))
      ok = add(mergedOwnEntry(special.GetRecPrefixES()));
  }
  if (ok) {
    TdbPrefix own(ePrefixEig, getTreiberTyp());
    for (bool more = own.Erste(1, eDBLimitCache); ok && more; more = own.Naechste(false, true)) {
      if (own.IstPref() == u'J') removeBeginningWith(own.Prefix());
      ok = add(mergedOwnEntry(own.GetRecPrefixES()));
    }
  }

  db->trErstelleIndexe();
  if (transaction && !(ok && transaction->commit())) transaction.reset();
  Clear();
}
