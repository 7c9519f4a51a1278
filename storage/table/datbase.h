#pragma once
// ToDatBase, the base of the table-family binders: it opens a table kind for
// a record object (TdbBase) as a driver pair and closes it again.
//
// How a family declares its tables: one qy::TableDefinition per table kind,
//
//   const qy::TableDefinition prefixTable{
//       .name = "QYPREFIX",
//       .sizeRec = sizeof(TPrefixRec),
//       .group = eTreiberTabDaten,
//       .keys = {{5, true, "DXCC,Prefix"}, ..., {5, false, "autore AUTOKEY"}},
//       .columns = {"DXCC:string:KEY", "Prefix:string:KEY", "Rec:BLOB:"},
//       .zuordnen = &prefixFelder,  // FelderZuordnenProc: record <-> key columns
//   };
//
// and a binder (one global object per family, deriving from ToDatBase) that
// owns the shared pair of each kind and opens it for a record object:
//
//   result = OpenTable(prefixTable, TrPrefix, object.TreiberLocal, TreiberTyp, &object);
//   ...
//   closeTreiber(TreiberTyp, TrPrefix, false, object.TreiberLocal);
//
// The record object's getDB answers GetDB(TrPrefix.get(), TreiberTyp,
// TreiberLocal.get()). Keys are numbered from 1 in the order given; a key
// expression ending in " AUTOKEY" names the column that the table numbers
// itself (its value is the row's hrowID).

#include <QList>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "storage/database/table_groups.h"
#include "storage/dbbase_type.h"
#include "storage/table/dbtreiber.h"

// One key definition: ISAM key length, duplicates allowed, and the SQL
// column list the key orders and searches by ("DXCC,Prefix",
// "Bandcode,wagBandNr DESC", "autore AUTOKEY").
struct TRecKey {
  std::uint8_t len = 0;
  bool dup = false;
  QString sql;
};

class ToKeys {
 public:
  ToKeys() { arr.reserve(20); }
  void add(std::uint8_t len, bool dup, const QString& sql) { arr.push_back({len, dup, sql}); }
  // Definition k (1-based); an empty one above the count.
  TRecKey get(int k) const { return k >= 1 && k <= getLen() ? arr[std::size_t(k - 1)] : TRecKey(); }
  int getLen() const { return int(arr.size()); }

 private:
  std::vector<TRecKey> arr;
};

namespace qy {

// Everything a family states about one table kind.
struct TableDefinition {
  QString name;        // table name (and base name of its legacy file)
  int sizeRec = 0;     // record size in bytes (the largest record)
  int sizeVarRec = 0;  // fixed part of a variable-length record; 0: fixed length
  enumTreiberTabelleGruppe group = eTreiberTabUserDaten;
  QList<TRecKey> keys;  // key k is keys[k - 1]
  // The keys of the table's ISAM file where they differ from keys (a family
  // whose SQLite keys are not its ISAM keys): an ISAM open defines them, a
  // conversion reads the legacy file with them. Empty: keys.
  QList<TRecKey> isamKeys{};
  QStringList columns;  // "Name:type:KEY", "Name:type" or "Rec:BLOB:"
  FelderZuordnenProc zuordnen = nullptr;
  FuncBuildKey keyFunc = nullptr;
  bool netz = false;
  enumDBKonvertTyp konvert = eTreiberKonvertNo;
};

// The SQL column type of a column definition's field type: "string" gives
// "VARCHAR COLLATE NOCASE", "string[30]" "VARCHAR(30) COLLATE NOCASE",
// "longint" "INTEGER", ... and any type it does not know "BLOB".
QString sqlColumnType(const QString& type);

}  // namespace qy

class ToDatBase {
 public:
  virtual ~ToDatBase() = default;

  // When set, opening never converts legacy data.
  bool nichtkonvertieren = false;

  // Opens one table kind: eTreiberSQLite into TrLocal (created when null),
  // eTreiberIsam into the shared pair Tr. Answers 0 when opened now, 1 when
  // it was open already (or Tr is a placeholder pair), 2 on failure, and
  // always 2 for eTreiberStr. Variable-length records (SizeVarRec other
  // than SizeRec) get a last column "RecSize". An SQLite table opened now
  // and still empty (or always, with eTreiberKonvertImmer) is filled once
  // from the legacy file DateiName + ".DAT", read with arrKeyIsam (else
  // arrKey), unless nichtkonvertieren or eTreiberKonvertNo; TrLocal's
  // wurdekonvertiert tells the outcome (legacy_conversion.cpp).
  std::uint8_t initTreiber(enumTreiberTyp TreiberTyp, std::unique_ptr<TdbTreiber>& Tr, int SizeRec,
                           int SizeVarRec, const QString& DatName, const QString& DateiName,
                           int AnzKey, FuncBuildKey KeyFunc, bool Netz,
                           enumTreiberTabelleGruppe TreiberTab, enumDBKonvertTyp Konverttyp,
                           const QStringList& sarray, FelderZuordnenProc PZuordnen,
                           std::unique_ptr<TdbTreiber>& TrLocal, TdbBase* Zusatzobject,
                           const ToKeys* arrKey, const ToKeys* arrKeyIsam);
  std::uint8_t initTreiberSQLite(std::unique_ptr<TdbTreiber>& Tr,
                                 enumTreiberTabelleGruppe TreiberTab, const QString& DatName,
                                 const QString& DateiPfad, int sizerec, const QStringList& sarray,
                                 FelderZuordnenProc PZuordnen, const ToKeys* arrKey, bool varrec,
                                 TdbBase* Zusatzobject);
  // Opens the ISAM file pair DateiName (created when missing) as the table
  // DatName into Tr: 0 with a new driver, 1 when a driver of that name was
  // open and is now shared (its keys are not defined again), 2 when the
  // file manager does not run or the driver could not be made (the shell's
  // error is reported; nothing stays behind).
  std::uint8_t initTreiberIsam(std::unique_ptr<TdbTreiber>& Tr, int SizeRec, int SizeVarRec,
                               const QString& DatName, const QString& DateiName, int AnzKey,
                               FuncBuildKey KeyFunc, bool Netz, const ToKeys* arrKey);
  // One release of Tr's ISAM driver: the use count goes down, or at 0 the
  // driver is released with its record buffer.
  void closeTreiberIsam(TdbTreiber& Tr);

  // Closes one table kind for one object (the SQLite driver of TrLocal, one
  // use of the ISAM driver), or with komplett also the shared pair. Nothing
  // at all when Tr is null.
  void closeTreiber(enumTreiberTyp TreiberTyp, std::unique_ptr<TdbTreiber>& Tr, bool komplett,
                    std::unique_ptr<TdbTreiber>& TrLocal);

  // ISAM only; SQLite numbers its auto key itself and has no flush mode.
  // Wert is the 32-bit number field of the ISAM record buffer that the
  // driver numbers for key KeyNr (packed: at any byte).
  void SetAutoKey_(TdbTreiber* Treiber, std::uint8_t KeyNr, void* Wert, enumTreiberTyp TreiberTyp);
  // The number field offset bytes into a record buffer, where offset is a
  // multiple of 4 (record buffers are allocated aligned; the records are
  // packed).
  static int& numberField(void* record, std::size_t offset) {
    return *reinterpret_cast<int*>(static_cast<char*>(record) + offset);
  }
  void InitFlush(TdbTreiber* Treiber, bool an, enumTreiberTyp TreiberTyp);
  // Whether storage of that type is ready: SQLite always; ISAM while the
  // file manager runs.
  bool DBIstInitialisiert(enumTreiberTyp TreiberTyp) const;

  // Copies every record of the ISAM table of Quelle, in the order of key 1,
  // into the SQLite table of Ziel as one transaction. True when the copy
  // reached the end of the source and was stored; otherwise nothing of it
  // stays. A record the target refuses is skipped.
  virtual bool Konvertiere(TdbTreiber& Quelle, TdbTreiber& Ziel, enumDBKonvertTyp Konverttyp,
                           int SizeRec);

  // The usual open of a family's table kind: builds the keys, creates the
  // shared pair when missing and opens the table, its file named by the
  // definition in folder (the data folder when empty).
  std::uint8_t OpenTable(const qy::TableDefinition& definition, std::unique_ptr<TdbTreiber>& Tr,
                         std::unique_ptr<TdbTreiber>& TrLocal, enumTreiberTyp TreiberTyp,
                         TdbBase* Zusatzobject = nullptr, const QString& folder = QString());

  // The pair a record object works on: its own for SQLite, the shared one
  // for ISAM; null when that pair holds no driver of the type.
  static TdbTreiber* GetDB(TdbTreiber* Tr, enumTreiberTyp TreiberTyp, TdbTreiber* TrLocal);

 private:
  // The legacy file of a freshly opened, empty SQLite table (see
  // legacy_conversion.cpp).
  void convertLegacyFile(const QString& DateiName, int SizeRec, int SizeVarRec, int AnzKey,
                         FuncBuildKey KeyFunc, enumDBKonvertTyp Konverttyp, TdbTreiber& TrLocal,
                         TdbBase* Zusatzobject, const ToKeys* keys);
};
