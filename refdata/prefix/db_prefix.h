#pragma once
// TdbPrefix, the object through which every user reads one prefix table:
// the main table (ePrefix), the merged table (ePrefixAll), the own entries
// (ePrefixEig), the special calls (ePrefixSpecial) and the country file
// (ePrefixCty). Each user creates its own object and frees it when done.
//
// Creating an ePrefixAll object rebuilds the merged table from the main,
// special and own tables (two merged objects alive at once share the table
// the later one built).
//
// Positioning: an exact find goes to the record whose key equals the text,
// a search "from" to the first record whose key is not below it. Values
// travel as key parts, so a value never shifts into the next column. A
// prefix holding "%" or "_" is taken literally everywhere: the searches for
// entries that begin with a prefix escape it, and a search from a text that
// holds "%" compares by range instead of letting the text become a pattern.
//
// Memo: the exact finders FindeDXCCPrefix and FindePrefixMenue answer a
// repeated question from their last answer (also when the table changed
// meanwhile). Every finder that keeps a memo clears all memo fields first,
// so one finder's memo is never taken for another's.

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "refdata/prefix/db_prefix_base.h"

class TdbPrefix : public TdbPrefixBase {
 public:
  TdbPrefix(enumPrefix Typ, enumTreiberTyp TreiberTyp);
  ~TdbPrefix() override;

  // Loads (true) or drops (false) the prefix cache: every Prefix of the
  // table, sorted. While loaded, exact prefix finds answer "not there"
  // without a query, and loading fills the built-in German records of
  // oPrefix from the main or merged table.
  void InitPrefixCache(bool i);
  bool prefixCacheLoaded() const { return tscache_ != nullptr; }

  // ---- Whole records ----

  // Into both the current and the edited record; only for the kinds of the
  // record (main/merged, own/special, country file), else nothing.
  void SetRecPrefixP(const TPrefix& TPref);
  void SetRecPrefixES(const TPrefixEig& TPref);
  void SetRecPrefixCty(const TPrefixCty& TPref);
  // The edited record.
  TPrefix GetRecPrefixP() const { return neuRecPrefix; }
  TPrefixEig GetRecPrefixES() const { return neuRecPrefixEig; }
  TPrefixCty GetRecPrefixCty() const { return neuRecPrefixCty; }
  // The edited record as a main-table record: unchanged for the main and
  // merged kinds; from an own, special or country-file record only prefix
  // (its first 6 characters), entity, zones, continent, name, locator,
  // IstPref, WAE (not from the country file) and remark (own records).
  TPrefix GetRecToPrefix() const;
  // The same transfers into this main or merged object's records, the
  // remark marked "E::" + the own remark, or "C::".
  void CopyFromEig(const TdbPrefix& dbPrefixEig);
  void CopyFromCty(const TdbPrefix& dbPrefixCty);
  // This object's main record as a new own record in dbPrefixEig's records:
  // Prefix1 from Prefix, entity, zones, continent, name, locator, IstPref
  // and WAE.
  void CopyToEig(TdbPrefix& dbPrefixEig) const;

  // ---- Positioning ----

  // Exact, on the whole prefix: the main and merged tables in key 1, the
  // own and special tables in key 13, the country file in key 1. Answers at
  // once from the current record when it holds pref already.
  bool FindePrefixPrim(const QString& pref);
  // From pref. With auchnachfolgende false, the own, special and
  // country-file tables go to the first record whose whole prefix begins
  // with pref.
  bool SearchPrefixPrim(const QString& pref, enumDBLimitTyp dbLimit, bool auchnachfolgende,
                        enumDBSearch gleich);
  // From the key text pref (u, "||", prefix) in "u,Prefix".
  bool SearchUPrefixPrim(const QString& pref, enumDBLimitTyp dbLimit, enumDBSearch gleich);
  // Exact on entity and prefix, with memo. Both empty: false with empty
  // records.
  bool FindeDXCCPrefix(const QString& dxcc, const QString& prefix);
  // From the entity; with eDBSearchCheckedGleich from its own-prefix record.
  bool SearchDXCC(const QString& dxcc, enumDBLimitTyp dbLimit, enumDBSearch gleich);
  // Exact on prefix and choice-group mark, with memo.
  bool FindePrefixMenue(const QString& prefix, const QString& menue);
  bool SearchPrefixMenue(const QString& prefix, const QString& menue, enumDBLimitTyp dbLimit,
                         enumDBSearch gleich);
  // The country-file record of Call valid at datum (day number), or with
  // seit >= 1 the one that starts on seit; with neither, a record without
  // an end.
  bool FindeCtyPrefix(const QString& Call, int datum, int seit);
  bool FindeWAEPrim(const QString& wae);
  bool SearchWAEPrim(const QString& wae, enumDBLimitTyp dbLimit, enumDBSearch gleich);
  bool SearchWiePref(const QString& wiepref, enumDBLimitTyp dbLimit, enumDBSearch gleich);
  // The main record ("sel" H) of an entity; main table only.
  bool FindeHauptDXCC(const QString& dxcc);
  bool SearchHauptDXCC(const QString& dxcc, enumDBLimitTyp dbLimit, enumDBSearch gleich);
  // From the name, one record; main table only. genau has no effect.
  bool FindeCountry(const QString& country, bool genau);
  // From the name, open for stepping on; main table only.
  bool SearchCountry(const QString& country);
  // Exact on the record number.
  bool FindeAutore(int i);
  // Exact on the ADIF number, the entity's main record first; main table.
  bool FindeADIF(int i);
  bool SearchADIF(int i);
  // Exact in key 1.
  bool FindeNr(const QString& s);
  // Map positions only (which have no table).
  bool FindeNr(int i);

  // Whether the current entity is not valid today (local date).
  bool IstDeleted();

  // How exact prefix finds were answered: by the current record alone, as
  // "not there" from the cache, by the table.
  int cache0 = 0;
  int cache1 = 0;
  int cache3 = 0;

 private:
  void LoescheLetzte();
  void rebuildMergedTable();
  // Exact on the key parts; a key column whose part is empty must be empty.
  bool findeExact(const qy::KeyParts& parts, int index, const qy::SqlFragment& SQLZusatz = {});
  // From the key parts; a part holding "%" is compared by range.
  bool searchFrom(const qy::KeyParts& parts, int index, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                  const qy::SqlFragment& SQLZusatz = {});
  // The key of the whole prefix: "Prefix1,PrefixZus" of the own and special
  // tables, else "Prefix"; and a prefix's parts in it.
  int prefixKey() const { return isOwnTable() ? 13 : 1; }
  qy::KeyParts prefixParts(const QString& pref) const;
  bool isMainTable() const { return GetTyp() == ePrefix || GetTyp() == ePrefixAll; }
  bool isOwnTable() const { return GetTyp() == ePrefixEig || GetTyp() == ePrefixSpecial; }
  bool isMainOrOwn() const { return isMainTable() || isOwnTable(); }

  std::unique_ptr<std::vector<QString>> tscache_;
  int cachedummy = 0;

  int LastResultI = 0;
  bool LastResultB = false;
  bool LastPMenue = false;
  std::uint8_t LastEigSpec = 0;
  QString LastFkt;
  QString LastMenue;
  QString LastDXCC;
  QString LastCall;
  QString LastPrefix;
  int LastDatum = 0;
};
