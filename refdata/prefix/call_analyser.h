#pragma once
// ToPrefix, the call-sign analyser (oPrefix). Operators write calls with
// extra parts behind "/": a portable or mobile mark, a foreign prefix in
// front, a call-area digit behind, or a one-letter part that with the
// call's prefix names an island entity of its own. The analyser decides
// which part is the station's call (CallAusCall) and which part decides the
// entity (PrefAusCall). It keeps the operator's call-suffix table, the list
// of calls whose suffix is a location indicator ("specialcalls.txt" in the
// data folder), and the process-wide state of the prefix lookup: the
// dialog switch and the built-in records of German calls, which a prefix
// table object fills when it loads its prefix cache (main-table records
// whose Prefix and DXCC are both "DL", "DLDM" or "DMY2").

#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>

#include "foundation/records/call_suffix.h"
#include "foundation/records/one_based_array.h"
#include "foundation/strings/word_test_kinds.h"
#include "refdata/prefix/contact_fields.h"
#include "refdata/prefix/prefix_records.h"

class ToPrefix {
 public:
  ToPrefix();

  // ---- Call-suffix table ----

  // Entry i := cs for 1 <= i <= 18; any other i is ignored.
  void setCallSuffix(int i, const TCallSuffix& cs);
  // Entry i; an i outside 1..18 gives entry 18.
  TCallSuffix getCallSuffix(int i) const;
  // A, AM, M, MM, P, LH, LGT, LT, R and nine empty entries.
  void resetCallSuffix();

  // ---- Analysis of a call with "/" parts ----
  //
  // With abfrageDXCCSuffixErlaubt and the dialog switch on, a part that may
  // be a location indicator is put to the operator once per call, and the
  // answer is kept in "specialcalls.txt"; otherwise such a part counts as
  // one. dbQSO gives the date (and, for the question, the details) of the
  // contact; nullptr means today and no details.

  // The station's call in s.
  QString CallAusCall(const QString& s, bool abfrageDXCCSuffixErlaubt,
                      const qy::ContactFields* dbQSO);
  // The part of s that decides the entity.
  QString PrefAusCall(const QString& s, bool abfrageDXCCSuffixErlaubt,
                      const qy::ContactFields* dbQSO);
  // Whether c1 + "/" + c2 stays one unit; Laenge receives how many leading
  // characters of c1 form the entity prefix (0 when false). vorne: more
  // parts follow c2.
  bool SpecialCall(const QString& c1, const QString& c2, std::uint8_t& Laenge, bool vorne) const;
  // Whether the call carries a prefix part of its own.
  bool CallhatPrefix(const QString& s);
  // The code of the suffix that the analysis of c matched last (the table's
  // D), 255 when none matched.
  std::uint8_t GetCallSuffixNoStat(const QString& c);
  // The WPX prefix: up to the end of the first run of digits after the first
  // character (a slashed zero "Ø" read as the digit); with wpxkonform false
  // a run that starts at the third character ends after its first digit.
  QString HolePrefixAusCall(const QString& Call, bool wpxkonform) const;
  // Whether the entity has states and counties: K, KL7, KH6, KP5, KP2, KP4.
  bool HatStateCounty(const QString& DXCC) const;

  // Loads "specialcalls.txt" on the first call; later calls do nothing.
  void InitSpecialCalls();

  // ---- ADIF entities ----

  // The number of the ADIF entity whose prefix is dxcc (both trimmed); 0
  // for none and for an empty text.
  int DXCC2ADIFNr(const QString& dxcc) const;
  // The entry of AdifNr (five characters) of the whole number in Nr, or of
  // b; empty for a text that is no whole number and for numbers outside
  // 1..522.
  QString ADIFNr2DXCC(const QString& Nr) const;
  QString ADIFNrInt2DXCC(int b) const;

  // Entry n: the prefix of ADIF entity n padded with blanks to 5
  // characters, five blanks for a number that names no entity.
  qy::OneBasedArray<QString, 522> AdifNr;

  // ---- Entities by name, word tests, entity lists (refdata/entities/) ----

  // The German form of an English entity name: the German name of a name in
  // the name table (compared in upper case), else the name with every known
  // name or word inside it that stands between blanks, brackets, "-", "."
  // or ":" replaced by its German name.
  QString PrefixDeutsch(const QString& PrefName) const;

  // The entities whose main-table records match a search word (in upper
  // case) in their entity, prefix, selection or English or German name, also
  // through the German spellings and adjectives of the name table. The
  // entries, sorted and joined by blanks: "DXCC;;" of each main or deleted
  // entity with nurhauptdxcc, else "DXCC;Prefix;sel" of each record.
  QString FindeSuchwortInCountrynamen(const QString& suchwort, bool nurhauptdxcc);
  // For the free-text search: adxcc the entity a search word is
  // ("DXCC;Prefix;sel;"), else the entities its name words find (as
  // FindeSuchwortInCountrynamen without nurhauptdxcc); prefixe every prefix
  // of those entities and of the records without an entity that count like
  // one of them, each followed by ",".
  void FindeAlleDXCCAusSuchwort(const QString& suchwort, QString& adxcc, QString& prefixe);

  // Classifies a search word or field value as a call (eStrCall), an entity
  // (eStrDXCC, eStrDXCC3, eStrDXCC4) or a prefix (eStrPrefix): 0 not valid
  // for the kind, 1 valid, 2 a call of a typical form, 3 a station-kind
  // word; sresult receives the normalised value. Other kinds give 0 and
  // leave sresult alone. mitSuche looks the word up in the prefix tables.
  std::uint8_t strTest(enumStrTest e, const QString& sorig, QString& sresult, bool mitSuche);

  // A display list of entities, lines "key;name;mark" (mark "(-)" for a
  // deleted entity): DXCC entities with dxcc_wae (with or without the
  // deleted ones), else WAE entities. mitLand and mitDelKennung have no
  // effect. The DXCC lists are kept after the first call, sorted.
  void getPrefixListe(QStringList& ts, bool mitDel, bool dxcc_wae, bool mitLand,
                      bool mitDelKennung);
  // Positions prefindex in the sorted list on the line of the entity name
  // (its key); true when that line begins with the key and ";".
  bool FindeInPrefixListe(const QString& name, const QStringList& tsprefixe, int& prefindex,
                          bool mitDel);
  // Makes the records (FK/C, FK/C), (GM, GM/SH) and (GM, GM/SC) of the main
  // prefix table main records.
  void KorrekturPrefixDateiQY();

  // While false, choice groups of the lookup are settled without asking and
  // the location question is never asked.
  bool GlobPrefixMenue = true;

  // Built-in records of German calls (see above).
  TPrefix PrefixDL{};
  TPrefix PrefixDLDM{};
  TPrefix PrefixDMY2{};

  // Lines "DXCC;ADIF number (3 wide);name" of the entity queries, sorted,
  // shared by every prefix table object until a prefix table is written.
  QStringList TSCacheAdifCountry;

  // The lines of "specialcalls.txt"; null until InitSpecialCalls.
  std::unique_ptr<QStringList> TSSpecialCalls;

  // "DXCC;Prefix;sel;COUNTRY;GERMAN NAME" of each main-table record from
  // the name "0" on in name order; built on first use, kept until a prefix
  // table is written.
  std::unique_ptr<QStringList> TSDXCCCountry;
  // Sorted copies of the DXCC lists of getPrefixListe; empty until built.
  QStringList PrefixListeMitDel;
  QStringList PrefixListeOhneDel;
  // Drops the three lists above, which the next query builds again from
  // the tables; run after every write to the main, own or special table.
  void forgetTableLists();

 private:
  class Analysis;

  // Writes TSSpecialCalls whole to "specialcalls.txt".
  void saveSpecialCalls() const;

  qy::OneBasedArray<TCallSuffix, 18> CallSuffixe;
  // Trimmed entity prefix to ADIF number.
  std::map<QString, int> adifNumbers_;
};

// Created by the reference-data layer; nullptr outside it.
extern ToPrefix* oPrefix;
