// The prefix cache of a table object: every Prefix of its table, sorted
// without regard to case, duplicates left out. And the stored prefixes of a
// table that all objects of it share while its database stands still.

#include <algorithm>
#include <memory>
#include <optional>

#include "refdata/prefix/call_analyser.h"
#include "refdata/prefix/db_prefix.h"
#include "storage/database/sql_database.h"
#include "storage/sqlite/sql_monitor.h"

namespace {

// The stored prefixes of one table kind in one database, with the change
// state they were read at.
struct PrefixesOfTable {
  enumPrefix kind;
  std::weak_ptr<qy::SqlDatabase> database;
  quint64 generation = 0;
  quint64 readAt = 0;
  // The change state the last lookup met; the table is read again only
  // once it has stood still from one lookup to the next, so a database
  // written between all lookups is never read whole for nothing.
  quint64 seenAt = 0;
  std::optional<qy::StoredPrefixes> prefixes;
};

std::vector<PrefixesOfTable>& prefixesOfTables() {
  static std::vector<PrefixesOfTable> tables;
  return tables;
}

// The change state of a database asked while the searching steps of one
// lookup run: nothing writes between them, and the main table, the special
// table and the country file mostly share one database.
struct AskedState {
  bool shared = false;
  const qy::SqlDatabase* database = nullptr;
  quint64 state = 0;
};

AskedState& askedState() {
  static AskedState asked;
  return asked;
}

}  // namespace

void TdbPrefix::InitPrefixCache(bool i) {
  qy::sendSqlMonitorLine(QStringLiteral("TdbPrefix.InitPrefixCache in"));
  if (!i) {
    tscache_.reset();
  } else {
    if (!tscache_) tscache_ = std::make_unique<std::vector<QString>>();
    UnterdrueckeSQLMonitor(true);
    for (bool more = Erste(prefixKey(), eDBLimitCache); more; more = Naechste(false, true)) {
      const QString prefix = Prefix();
      tscache_->push_back(prefix);
      // The built-in records of German calls.
      if (!isMainTable() || !oPrefix || prefix != DXCC()) continue;
      if (prefix == u"DL")
        oPrefix->PrefixDL = neuRecPrefix;
      else if (prefix == u"DLDM")
        oPrefix->PrefixDLDM = neuRecPrefix;
      else if (prefix == u"DMY2")
        oPrefix->PrefixDMY2 = neuRecPrefix;
    }
    UnterdrueckeSQLMonitor(false);
    const auto less = [](const QString& a, const QString& b) {
      return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    };
    const auto same = [](const QString& a, const QString& b) {
      return QString::compare(a, b, Qt::CaseInsensitive) == 0;
    };
    std::ranges::stable_sort(*tscache_, less);
    tscache_->erase(std::unique(tscache_->begin(), tscache_->end(), same), tscache_->end());
  }
  qy::sendSqlMonitorLine(QStringLiteral("TdbPrefix.InitPrefixCache out"));
}

const qy::StoredPrefixes* TdbPrefix::storedPrefixes() {
  const std::shared_ptr<qy::SqlDatabase> database = sqlDatabase();
  if (!database) return nullptr;
  const quint64 generation = database->generation();
  AskedState& asked = askedState();
  const bool known = asked.shared && asked.database == database.get();
  const quint64 state = known ? asked.state : database->connection().changeCounter();
  if (asked.shared && !known) {
    asked.database = database.get();
    asked.state = state;
  }

  std::vector<PrefixesOfTable>& tables = prefixesOfTables();
  std::erase_if(tables, [](const PrefixesOfTable& t) { return t.database.expired(); });
  auto it = std::ranges::find_if(tables, [&](const PrefixesOfTable& t) {
    return t.kind == GetTyp() && !t.database.owner_before(database) &&
           !database.owner_before(t.database);
  });
  if (it == tables.end()) {
    tables.push_back({GetTyp(), database, generation, 0, state, std::nullopt});
    return nullptr;
  }
  if (it->prefixes && it->generation == generation && it->readAt == state) return &*it->prefixes;
  if (it->generation != generation || it->seenAt != state) {
    it->generation = generation;
    it->seenAt = state;
    it->prefixes.reset();
    return nullptr;
  }
  std::vector<QString> prefixes;
  UnterdrueckeSQLMonitor(true);
  for (bool more = Erste(prefixKey(), eDBLimitCache); more; more = Naechste(false, true))
    prefixes.push_back(currentPrefix());
  UnterdrueckeSQLMonitor(false);
  it->prefixes.emplace(std::move(prefixes));
  it->readAt = state;
  return &*it->prefixes;
}

void TdbPrefix::shareChangeStates(bool on) { askedState() = AskedState{on, nullptr, 0}; }
