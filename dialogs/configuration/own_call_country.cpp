/*
 * Looks a call up in the prefix table, copies the result into a contest header, and reads
 * continent codes and leading numbers from texts. putOwnCountry asks headerCarriesOwnCountry
 * first, so other types cost no lookup.
 */
#include "dialogs/configuration/own_call_country.h"

#include <QStringList>

#include "contest/records/contest_kopf.h"
#include "refdata/prefix/db_prefix.h"
#include "refdata/prefix/prefix_choice.h"

namespace qy {

OwnCallCountry ownCallCountry(const QString& call) {
  const ChoiceSwitch menueAus(false);
  TdbPrefix prefix(ePrefix, eTreiberSQLite);
  // Any result but 0 counts as not found.
  if (prefix.FindePrefixHeute(call, false, nullptr, nullptr, nullptr, 1) != 0) return {};
  return {prefix.ITU(), prefix.WAZ(), prefix.Continent(), prefix.DXCC()};
}

bool headerCarriesOwnCountry(int t) {
  return t == 2 || t == 3 || t == 4 || t == 5 || t == 7 || t == 11 || t == 72;
}

OwnCallCountry putOwnCountry(TContestKopf& kopf, const QString& call) {
  const int t = std::uint8_t(kopf.typ);
  if (!headerCarriesOwnCountry(t)) return {};
  const OwnCallCountry country = ownCallCountry(call);
  // For an unknown call the continent is empty, and that empty text replaces the header's.
  setShortText(kopf.ODXLoc, country.continent);
  // ANT takes at most six characters of the entity.
  if (t != 7) setShortText(kopf.ANT, country.dxcc.left(6));
  return country;
}

bool beginsWithContinent(const QString& s) {
  static const QStringList continents{QStringLiteral("EU"), QStringLiteral("AF"),
                                      QStringLiteral("AS"), QStringLiteral("NA"),
                                      QStringLiteral("SA"), QStringLiteral("OC")};
  return continents.contains(s.left(2));
}

int leadingNumber(const QString& s) {
  qsizetype i = 0;
  while (i < s.size() && s[i] == u' ') ++i;
  const qsizetype start = i;
  if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) ++i;
  const qsizetype digits = i;
  while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) ++i;
  // A lone sign ends here. For "-12 km" start is 0, digits 1 and i 3, so "-12" is converted.
  if (i == digits) return 0;
  bool ok = false;
  const int value = s.mid(start, i - start).toInt(&ok);
  return ok ? value : 0;
}

}  // namespace qy
