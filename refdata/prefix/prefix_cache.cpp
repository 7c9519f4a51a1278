// The prefix cache of a table object: every Prefix of its table, sorted
// without regard to case, duplicates left out.

#include <algorithm>

#include "refdata/prefix/call_analyser.h"
#include "refdata/prefix/db_prefix.h"
#include "storage/sqlite/sql_monitor.h"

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
    const auto [first, last] = std::ranges::unique(*tscache_, same);
    tscache_->erase(first, last);
  }
  qy::sendSqlMonitorLine(QStringLiteral("TdbPrefix.InitPrefixCache out"));
}
