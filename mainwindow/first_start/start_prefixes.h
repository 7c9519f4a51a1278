#pragma once
// The prefixes of a new data folder. The update server's prefix package
// comes only with the first update; until then the country file of
// Debian's package hamradio-files (cty.dat, see country_file.h) fills the
// prefix tables at the first start. The date of the last prefix update
// stays 0, so the first real update replaces these prefixes.

#include <QString>

namespace qy {

// The country file of the installed package hamradio-files (found in the
// data folders of the system); empty when it is not installed.
QString installedCountryFile();

// When the prefix table is empty: converts ctyFile into "ri6vuvavi.dur"
// and "qy6prefixs.csv" in a temporary folder and installs them with the
// prefix import. True when prefixes were installed; false (nothing
// changed) when the table has prefixes already, the file is missing,
// unreadable or holds no entity, or the session ends before the prefixes
// are stored (the next start installs them).
bool installStartPrefixes(const QString& ctyFile);

}  // namespace qy
