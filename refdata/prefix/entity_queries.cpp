// Entity queries of TdbPrefix by DXCC prefix: the entity's record, the
// entity in force at a date, its ADIF number and name, WAE entities.

#include <algorithm>

#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "refdata/prefix/call_analyser.h"
#include "refdata/prefix/db_prefix.h"

namespace {

// Marks the memo as FindeDXCC's. FindePrefix keeps its results in the same single memo under "FP",
// so each lookup overwrites the other's.
const QString memoEntity = QStringLiteral("FD");

// The name the entity lists give Svalbard.
QString entityName(const TdbPrefix& t) {
  return t.DXCC() == u"JW" ? QStringLiteral("Svalboard / Bear Isl.") : t.Country();
}

}  // namespace

// Answers 0 when the entity was found and 1 when not; both results are remembered, and a repeated
// question brings back the records as well as the answer.
std::uint8_t TdbPrefix::FindeDXCC(const QString& aDXCC, bool) {
  if (LastFkt == memoEntity && LastDXCC == aDXCC) {
    restoreMemoRecord();
    return std::uint8_t(LastResultI);
  }
  // Prefers the record whose prefix is the entity prefix itself, else takes the first one under
  // the entity key. That search can land on a different entity, hence the comparison of DXCC
  // afterwards.
  const auto entityIn = [&](TdbPrefix& t) {
    return t.FindeDXCCPrefix(aDXCC, aDXCC) ||
           (t.SearchDXCC(aDXCC, eDBLimit1, eDBSearchAlle) && t.DXCC() == aDXCC);
  };
  std::uint8_t result = 1;
  if (entityIn(*this)) {
    result = 0;
  } else if (TdbPrefix& own = intern(dbInternEig, ePrefixEig); entityIn(own)) {
    // The hit lies in the own table's object, so its record is carried over into this one, after
    // emptying what the failed searches here left behind.
    Clear();
    CopyFromEig(own);
    result = 0;
  }
  keepMemo(memoEntity, result);
  LastDXCC = aDXCC;
  return result;
}

// Moves to the entity that the current record points to at Dat: 0 when found, -1 when it points
// nowhere and the record stays, else the failed lookup's code. The end days count as inside. With
// DXCC3bis 50 and DXCC2bis 100, and both entities filled, day 50 leads to DXCC3, days 51 to 100 to
// DXCC2, and day 101 to wiePref.
int TdbPrefix::followEntity(int Dat) {
  const auto lookUp = [&](const QString& entity) {
    bool menue = false;
    if (entity.contains(u"RA"))
      return int(FindePrefix(entity, Dat, nullptr, menue, nullptr, nullptr, nullptr, 1));
    return int(FindeDXCC(entity, true));
  };
  if (!DXCC3().isEmpty() && DXCC3bis() >= Dat) return lookUp(DXCC3());
  if (!DXCC2().isEmpty() && DXCC2bis() >= Dat) return lookUp(DXCC2());
  if (const QString shared = wiePref(); !shared.isEmpty()) {
    bool menue = false;
    return FindePrefix(shared, Dat, nullptr, menue, nullptr, nullptr, nullptr, 1);
  }
  return -1;
}

void TdbPrefix::GetPref(int Dat) {
  if (seit() > Dat)
    SetCountry(QStringLiteral("not current"));
  else
    followEntity(Dat);
}

QString TdbPrefix::GetPrefDXCC(int Dat) {
  QString result = DXCC();
  // DXCC is read again only after a successful move; with -1 or a failed lookup the entity read at
  // the start is the answer, though the record may have changed.
  if (seit() <= Dat && followEntity(Dat) == 0) result = DXCC();
  return result;
}

QString TdbPrefix::_FindeADIFNr(const QString& amDXCC) {
  if (FindeDXCC(oStrings->trim(amDXCC), true) != 0) return QString();
  return oStrings->Str(std::int32_t(ADIFNr()), 3);
}

QString TdbPrefix::adifCountryLine(const QString& amDXCC) {
  QStringList& list = oPrefix->TSCacheAdifCountry;
  // The semicolon belongs to the key, so that "K" does not meet a line beginning "KH6;". A hit
  // answers from the list alone and leaves the current record as it is.
  const QString key = amDXCC + u';';
  const auto at = std::ranges::lower_bound(list, key);
  if (at != list.end() && at->startsWith(key)) return *at;
  if (FindeDXCC(amDXCC, true) != 0) return QString();
  const QString line =
      key + oStrings->Str(std::int32_t(ADIFNr()), 3) + u';' + entityName(*this);
  const auto place = std::ranges::lower_bound(list, line);
  // Inserting at the lower bound keeps the list sorted, which the binary searches rely on.
  // Entities not found are not entered.
  if (place == list.end() || *place != line) list.insert(place, line);
  return line;
}

QString TdbPrefix::_FindeADIFNrCache(const QString& amDXCC) {
  const QString dxcc = oStrings->trim(amDXCC);
  if (dxcc.isEmpty()) return QString();
  if (dxcc != cacheadifdxcc) {
    // Field 1 of "JW;number;name" is the number. An entity not found gives an empty line and so an
    // empty number, which is remembered too.
    cacheadifnr = adifCountryLine(dxcc).section(u';', 1, 1);
    cacheadifdxcc = dxcc;
  }
  return cacheadifnr;
}

QString TdbPrefix::FindeCountryCache(const QString& amDXCC) {
  const QString dxcc = oStrings->trim(amDXCC);
  if (dxcc != cachecountrydxcc) {
    // Takes everything from field 2 on, so a name containing a semicolon stays whole.
    cachecountryname = adifCountryLine(dxcc).section(u';', 2);
    cachecountrydxcc = dxcc;
  }
  return cachecountryname;
}

bool TdbPrefix::FindeWAE(const QString& wae) {
  LoescheLetzte();
  // An empty text would meet every record without a WAE entity.
  if (wae.isEmpty()) return false;
  // A record found without a country is not enough: its shared prefix is tried next, and after
  // that the full call lookup at today's date.
  if (FindePrefixPrim(wae) || FindeWAEPrim(wae)) {
    if (!Country().isEmpty()) return true;
    if (const QString shared = wiePref();
        !shared.isEmpty() && FindePrefixPrim(shared) && !Country().isEmpty())
      return true;
  }
  bool menue = false;
  return FindePrefix(wae, oDates->Today(), nullptr, menue, nullptr, nullptr, nullptr, 1) == 0;
}
