#pragma once
// TdbBase, the record object through which every table of the program is
// read and written. One object stands for one table kind of one family,
// opened with one driver type. TdbBase knows no record layout: it positions
// in key order, counts, deletes, brackets batches, and passes each request
// to the object's driver pair. After every positioning call the family's
// reload_ copies the driver's record buffer into its own record copies.
//
// What a family writes (see ToDatBase for declaring the table):
//
//   class TdbPrefix : public TdbBase {
//    public:
//     explicit TdbPrefix(enumTreiberTyp typ) : TdbBase(typ) {
//       if (!getDB())
//         geoeffnet_ = oDatPrefix->OpenTable(prefixTable, oDatPrefix->TrPrefix,
//                                            TreiberLocal, typ, this) != 2;
//     }
//     ~TdbPrefix() override {
//       if (geoeffnet_) oDatPrefix->closeTreiber(TreiberTyp, oDatPrefix->TrPrefix, false,
//                                                TreiberLocal);
//     }
//     TdbTreiber* getDB() override {
//       return ToDatBase::GetDB(oDatPrefix->TrPrefix.get(), TreiberTyp, TreiberLocal.get());
//     }
//     void reload_(bool neu, bool i, bool erzwingen) override {
//       reloadRecord(&PrefixRec, &NeuPrefixRec, sizeof PrefixRec, neu, i, erzwingen);
//     }
//     bool Add(enumDBAddTyp f) { return addRecord(&NeuPrefixRec, &PrefixRec, sizeof PrefixRec, f);
//     } bool Change(enumDBChangeTyp f) {
//       return changeRecord(&NeuPrefixRec, &PrefixRec, sizeof PrefixRec, f);
//     }
//     TPrefixRec PrefixRec, NeuPrefixRec;  // read copy, edit copy
//    private:
//     bool geoeffnet_ = false;
//   };
//
// Key strings join a key's column values with sqlTrenner() ("||"); values
// that come from the operator or a file are passed as qy::KeyParts instead,
// since a value may hold "||" itself.

#include <QString>
#include <cstdint>
#include <memory>

#include "storage/dbbase_type.h"
#include "storage/table/dbtreiber.h"

namespace qy {

// The limit of a first-record read (Erste) that selects the rows a search
// "from" a key (Search) with dbLimit selects: one row, one page or every row.
enumDBLimitTyp firstReadLimit(enumDBLimitTyp dbLimit);

}  // namespace qy

class TdbBase {
 public:
  explicit TdbBase(enumTreiberTyp TreiberTyp);
  virtual ~TdbBase();
  TdbBase(const TdbBase&) = delete;
  TdbBase& operator=(const TdbBase&) = delete;

  // ---- Positioning: true when a record was reached ----

  // The record whose key index equals was.
  virtual bool Finde(const QString& was, int index, bool updateNeuRec, enumDBLimitTyp dbLimit,
                     const qy::SqlFragment& SQLZusatz = {});
  bool Finde(const qy::KeyParts& was, int index, bool updateNeuRec, enumDBLimitTyp dbLimit,
             const qy::SqlFragment& SQLZusatz = {});
  // The first record in key order index (0 counts as 1).
  virtual bool Erste(int index, enumDBLimitTyp dbLimit, const qy::SqlFragment& SQLZusatz = {});
  virtual bool Letzte(int index, enumDBLimitTyp dbLimit);
  // The next record in the key order of the last positioning.
  virtual bool Naechste(bool mitFindeIntern, bool mitFuelleRec);
  bool Vorige();
  bool NaechstePrim(std::uint8_t key);
  bool VorigePrim(std::uint8_t key);
  // The first record whose key is not below was.
  bool SearchPrim(const QString& was, int index, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                  const qy::SqlFragment& SQLZusatz = {}) {
    return Search(was, index, dbLimit, gleich, SQLZusatz);
  }
  bool SearchPrim(const qy::KeyParts& was, int index, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                  const qy::SqlFragment& SQLZusatz = {});
  bool FindByRef(int ref);
  // Reloads, and positions on ref first when it is another record (ref not
  // below 0).
  bool reloadRef(int ref);
  bool FindWithHauptKeyStr(const QString& keystr);
  bool DoGroupBy(int index, const qy::SqlFragment& SQLZusatz, const QString& GroupByZusatz);
  // A free SELECT of the program and the walk through its rows (SQLite).
  bool DoSQL(const qy::SqlFragment& SQLZusatz);
  bool NaechsteSQL();

  // ---- Reading and counting ----

  // The driver's buffer holding the current record; null without a pair.
  void* getPRec(bool erzwingen);
  int getWorkRefNr();
  QString getCurrentKeyStr(std::uint8_t key);
  int UsedRecs();
  int RecordCount();
  virtual int Zaehle(const qy::SqlFragment& sqlzusatz, const QString& distinct);
  // ISAM: the keys of key keynr from lowkey (cut to 50) to the last one,
  // under the table's lock (highkey does not bound them); SQLite: every row.
  int ZaehleKeys(int keynr, const QString& lowkey, const QString& highkey);
  // Key walk without reading records. On SQLite ErsteKey answers false;
  // NaechsteKey moves from (UserDatRef, UserKey) to the next row of the key.
  bool ErsteKey(int keynr, int& UserDatRef, QString& UserKey);
  bool NaechsteKey(int keynr, int& UserDatRef, QString& UserKey);
  virtual QString getHauptKeyStr() { return QString(); }
  virtual std::uint8_t getHauptKeyNr() { return 1; }

  // ---- Deleting, batches ----

  virtual bool Loesche();
  bool FindeLoesche(const QString& s);
  // Deletes every row of the condition (SQLite).
  bool LoescheSQL(const qy::SqlFragment& sqlzusatz);
  virtual bool LeereTabelle(bool loeschen);
  // One transaction from StartCache to EndCache; EndCache answers false when
  // the batch could not be stored (it is then rolled back).
  virtual void StartCache(bool schluesselsicher);
  virtual bool EndCache(bool MitSpeichern);
  // Rows an SQLite selection holds per page; 0 without an SQLite driver.
  void SetCacheLimit(int i);
  int GetCacheLimit();
  // The columns its selections read besides the row number and the walked
  // key's columns (TSqLiteDriver::LeseSpalten); empty: every column.
  void LeseSpalten(const QString& spalten);
  // A change writes the record columns alone (TSqLiteDriver::NurSatzSchreiben).
  void NurSatzSchreiben(bool an);
  // Flush after every write is an ISAM setting: SQLite answers eDBFlushJa
  // and cannot switch it. setFlushPrim answers whether it switched.
  enumDBFlushMode getFlushPrim(TdbTreiber* atreiber);
  bool setFlushPrim(TdbTreiber* atreiber, enumDBFlushMode e);
  // The locks of an ISAM table; nothing without an ISAM driver.
  void LockFileBlock();
  void ReadLockFileBlock();
  void UnLockFileBlock();

  // ---- SQLite helpers ----

  // Joins key parts in SQL conditions: "" for ISAM, "||" otherwise.
  QString sqlTrenner() const;
  void ResetGroupBy(bool mitDSlesen);
  bool FeldVorhanden(const qy::SqlQuery* DataSet, const QString& Feldname);
  void LinkTable(qy::SqlQuery* DataSet);
  void UnLinkTable();
  bool ResetDatenbank();
  void UnterdrueckeSQLMonitor(bool b);
  std::uint8_t wurdeKonvertiert() const;
  enumTreiberTyp getTreiberTyp() const { return TreiberTyp; }

  // Copying rows from db2's table in another database file: attach db2's
  // database as SecondaryDB, copy, detach.
  void VorbereitungCopyAddSQL(TdbBase* db2);
  bool CopyAddSQLPrim(TdbBase* db2, const QString& wer, const QString& zusatz);
  void NachbereitungCopyAddSQL(TdbBase* db2);
  bool CopyVorbereitet = false;

  // The pair of the object (overridden by the family); null when the table
  // is not open for it.
  virtual TdbTreiber* getDB() { return nullptr; }
  // The database of an SQLite object's table; null for another driver or a
  // table that is not open.
  std::shared_ptr<qy::SqlDatabase> sqlDatabase();
  // The table's "changed since" stamp (qy::SqlDatabase::changeStamp): it
  // moves on with every row this program writes to the table and with
  // every commit of another program on the same file; 0 when the table is
  // not open on SQLite. An answer taken at a stamp holds while the stamp
  // stands still. Read inside a write transaction after its last write, it
  // is the stamp the commit leaves: no other program can commit in
  // between, and one that commits after moves it on.
  quint64 changeStamp();
  // Copies the driver's record buffer into the family's record copies.
  virtual void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen);

  // The statement that attaches a database file as SecondaryDB.
  static QString attachStatement(const QString& path);

 protected:
  bool Search(const QString& was, int index, enumDBLimitTyp dbLimit, enumDBSearch gleich,
              const qy::SqlFragment& SQLZusatz = {});
  // Puts the driver back on the object's record; true at once on SQLite,
  // where each object has its own driver. On ISAM it finds the main key
  // again and keeps laufindex.
  bool FindeIntern(bool updateNeuRec);
  void ClearPrim();
  bool AddPrim(enumDBAddTyp Fast, int worklen);
  bool ChangePrim(enumDBChangeTyp Fast, int worklen);

  // The family's side of the road of one record, for records copied as
  // bytes. reloadRecord: the buffer into the read copy (updateIRec), then
  // the read copy into the edit copy (updateNeuRec). addRecord: the edit
  // copy as a new record; the buffer (with the auto key the table assigned)
  // comes back into both copies. changeRecord: the edit copy over the
  // current record; then the read copy equals it.
  void reloadRecord(void* readCopy, void* editCopy, std::size_t size, bool updateNeuRec,
                    bool updateIRec, bool erzwingen);
  bool addRecord(void* editCopy, void* readCopy, std::size_t size, enumDBAddTyp Fast);
  bool changeRecord(const void* editCopy, void* readCopy, std::size_t size, enumDBChangeTyp Fast);
  // The read and the edit copy of a family's layout for the object's kind,
  // and their size; null copies and a size of 0 for a kind the family does
  // not know.
  struct RecordCopies {
    void* read = nullptr;
    void* edit = nullptr;
    std::size_t size = 0;
  };

  int laufindex = 0;
  enumTreiberTyp TreiberTyp;
  std::unique_ptr<TdbTreiber> TreiberLocal;
  bool groupby = false;
  bool cached = false;

 private:
  TSqLiteDriver* sqliteDriver();
  IFDriver* isamDriver();
  // reload_ with the shell's error class as the positioning call left it.
  void reloadKeepingErrorClass(bool updateNeuRec, bool updateIRec);
  // A record size cut to the driver's buffer.
  std::size_t fit(std::size_t size);
};
