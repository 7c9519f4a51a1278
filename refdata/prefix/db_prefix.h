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
// meanwhile through another object) as long as this object still holds the
// record the finder left; once the record was emptied, moved, replaced or
// written, the question goes to the table again. Every finder that keeps a
// memo clears all memo fields first, so one finder's memo is never taken
// for another's.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "refdata/prefix/contact_fields.h"
#include "refdata/prefix/db_prefix_base.h"
#include "refdata/prefix/stored_prefixes.h"

class TdbPrefix : public TdbPrefixBase {
 public:
  TdbPrefix(enumPrefix Typ, enumTreiberTyp TreiberTyp);
  ~TdbPrefix() override;

  // The change stamps of the tables a call lookup with those side tables
  // (null: this object's own objects on them) reads, added up: an answer
  // read at them holds while they stand.
  quint64 lookupStamps(TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpec, TdbPrefix* dbPrefixCty,
                       std::uint8_t MitEigSpec);
  // While an object of this class lives, lookupStamps asks the tables
  // once for the same tables and answers the same after, and today() reads
  // the clock once: for a run of lookups in which this program writes no
  // prefix table (a count over a whole log), which resolves every call at
  // the state and on the day the run began in rather than asking each
  // database per call whether another connection committed. Nested runs
  // share the outermost one's state.
  class StateHeld {
   public:
    StateHeld();
    ~StateHeld();
    StateHeld(const StateHeld&) = delete;
    StateHeld& operator=(const StateHeld&) = delete;
  };
  // The day a lookup for today resolves on.
  static std::int32_t today();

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
  // Own and special tables: entities whose prefix was retired take their
  // successor's. Run by the binder on tables kept as ISAM files.
  void Korrektur();

  // ---- Call lookup ----
  //
  // Resolves a call at a date (day number; 0 or less: today in UTC) to its
  // entity record, which is then the current record: 0 found, 1 not found,
  // 2 the record that matched is not valid at the date. MitEigSpec: 0 the
  // main table only; 1 first the own table, the country file and the special
  // table; 2 the same without the country file. The merged kind asks no
  // side table, as it holds their entries. Side-table objects passed stay
  // the caller's; for a nullptr the object uses internal ones of its own.
  // MMenue receives whether a choice group was settled by a choice.
  //
  // A lookup that repeats the last one (same call, date, table selection
  // and dialog switch) answers from the memo and puts back the record it
  // found, without reading the table; a write through this object drops
  // the memo.

  // At today's local date; Menue false keeps the choice dialog shut.
  std::uint8_t FindePrefixHeute(const QString& Call, bool Menue, TdbPrefix* dbPrefixEig,
                                TdbPrefix* dbPrefixSpec, TdbPrefix* dbPrefixCty,
                                std::uint8_t MitEigSpec);
  std::uint8_t FindePrefix(const QString& Call, int Datum, const qy::ContactFields* qso,
                           bool& MMenue, TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpec,
                           TdbPrefix* dbPrefixCty, std::uint8_t MitEigSpec);
  // The side tables alone: 'E' own, 'C' country file, 'S' special, or
  // character 0 when none holds the call (the current record stays).
  QChar FindePrefixEigSpec(const QString& Call, int Datum, TdbPrefix* dbPrefixEig,
                           TdbPrefix* dbPrefixSpec, TdbPrefix* dbPrefixCty,
                           std::uint8_t MitEigSpec);

  // ---- Entity queries by DXCC prefix ----

  // The record of entity aDXCC in the main table, else in the own table
  // (remark "E::"): 0 found, 1 not. CacheErlaubt has no effect.
  std::uint8_t FindeDXCC(const QString& aDXCC, bool CacheErlaubt);
  // Moves to the entity the current record stands for at day Dat (its
  // alternative entities, the prefix it shares its entity with); before the
  // record's first day only its name becomes "not current".
  void GetPref(int Dat);
  // The entity prefix the current record stands for at day Dat; may move
  // the current record.
  QString GetPrefDXCC(int Dat);
  // The ADIF number of an entity right-aligned in 3 places; "" when the
  // entity is unknown.
  QString _FindeADIFNr(const QString& amDXCC);
  // The ADIF number and the name of an entity, from a one-entry cache of the
  // object, then from the list shared by all objects, then from the table.
  QString _FindeADIFNrCache(const QString& amDXCC);
  QString FindeCountryCache(const QString& amDXCC);
  // Whether wae is a known WAE or DXCC entity with a name.
  bool FindeWAE(const QString& wae);

  // ---- QSL bureau ----

  // The bureau the card of a contact goes to (acall the contact's call,
  // aqslvia the route call or "", adxcc its stored entity): the table's
  // bureau text or the entity prefix, "UA" for the Russian entities, "W" and
  // the call area (or "WA4") 8 wide for US calls. FuerSortierung: the bureau
  // 6 wide followed by the route call (or the contact's call) 8 wide.
  QString GetQSLBureau(const QString& acall, const QString& aqslvia, const QString& adxcc,
                       bool FuerSortierung, TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpec);

  // How exact prefix finds were answered: by the current record alone, as
  // "not there" from the cache, by the table.
  int cache0 = 0;
  int cache1 = 0;
  int cache3 = 0;

 protected:
  // The memo and the one-entry caches of this object, and the run's entity
  // lists after a write to a table they are built from, are dropped.
  void tableWritten() override;

 private:
  void LoescheLetzte();
  // The memo of an exact finder: its answer with the record it left, and
  // whether the object still holds that record.
  void keepFinderMemo(const QString& fkt, bool found);
  bool onFinderRecord();
  // Clears the memo and writes one of the lookup or entity finder with the
  // record it leaves.
  void keepMemo(const QString& fkt, int result);
  void restoreMemoRecord();

  // Steps of the call lookup. The two counters bound the nesting of
  // searches and evaluations (reference cycles in the table).
  std::uint8_t findePrefixSteps(QString& Call, int& Datum, const qy::ContactFields* qso,
                                bool& MMenue, TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpec,
                                TdbPrefix* dbPrefixCty, std::uint8_t MitEigSpec);
  bool SuchePrefixSchluessel(QString Key, QChar& Joker, bool AlsDXCC);
  std::uint8_t FindeLaengstenPrefix(const QString& Call, int Datum, bool ohneDatum, bool& MMenue,
                                    const qy::ContactFields* qso, std::uint8_t& Suchzaehler,
                                    std::uint8_t& Auswertungszaehler);
  std::uint8_t WertePrefixAus(const QString& Call, QString& CallVar, int Datum,
                              bool AusAlternative, bool ohneDatum, bool& MMenue,
                              const qy::ContactFields* qso, std::uint8_t& Suchzaehler,
                              std::uint8_t& Auswertungszaehler);
  std::uint8_t sharedEntity(const QString& Call, QString& CallVar, int Datum, bool AusAlternative,
                            bool ohneDatum, bool& MMenue, const qy::ContactFields* qso,
                            std::uint8_t& Suchzaehler, std::uint8_t& Auswertungszaehler);
  bool PrefixMenueAuswahl(int Datum, const qy::ContactFields* qso, bool ohneDatum);
  bool FindeImSeitentisch(TdbPrefix& T, const QString& Call);
  // The prefixes the table holds, read through this object and shared with
  // every object of the table while its database stands still; nullptr
  // while they are not known (not yet, or the table is no SQLite table).
  // Reading them moves this object's record.
  const qy::StoredPrefixes* storedPrefixes();
  // While on, storedPrefixes asks each database for its change state once:
  // for the searching steps of one lookup, until a record is evaluated
  // (which may ask the user).
  static void shareChangeStates(bool on);
  // The entity lookups of GetPref; -1 when the record names no other
  // entity at Dat, else the code of the lookup.
  int followEntity(int Dat);
  // One of the lines of the shared ADIF and name list, for amDXCC.
  QString adifCountryLine(const QString& amDXCC);

  // The internal side-table objects, created on first need.
  TdbPrefix& intern(std::unique_ptr<TdbPrefix>& table, enumPrefix kind);
  std::unique_ptr<TdbPrefix> dbInternEig;
  std::unique_ptr<TdbPrefix> dbInternSpecial;
  std::unique_ptr<TdbPrefix> dbInternCty;

  QString cachecountrydxcc;
  QString cachecountryname;
  QString cacheadifdxcc;
  QString cacheadifnr;
  // The records the lookup or FindeDXCC left when it wrote its memo.
  TPrefix lastRecPrefix{};
  TPrefix lastNeuRecPrefix{};
  // The current record an exact finder left when it wrote its memo.
  std::vector<std::byte> finderRecord;
  void rebuildMergedTable();
  // Deletes every record whose prefix begins with pref, taken literally.
  void removeBeginningWith(const QString& pref);
  // Exact on the key parts; a key column whose part is empty must be empty.
  bool findeExact(const qy::KeyParts& parts, int index, const qy::SqlFragment& SQLZusatz = {});
  // From the key parts; a part holding "%" is compared by range.
  bool searchFrom(const qy::KeyParts& parts, int index, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                  const qy::SqlFragment& SQLZusatz = {});
  // ISAM files apply no SQL conditions: the first record of the key parts
  // (in key order) that meets the condition; without one the buffers are
  // emptied.
  bool findeWhere(const qy::KeyParts& parts, int index, const std::function<bool()>& meets);
  bool findeCtyPrefixIsam(const QString& Call, int datum, int seit);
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
  // The change stamps of the tables the memo's lookup read, added up
  // (each only grows): a write to any of them, through any object or by
  // another program, voids the memo.
  quint64 LastStamps = 0;
};
