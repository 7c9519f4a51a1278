#pragma once
// TdbTreiber, the driver pair of one open table: it may hold an ISAM driver,
// an SQLite driver, both or neither, and passes every table operation to
// whichever is present (the ISAM driver first, then the SQLite driver, whose
// answer counts). Without a driver the answer is false, 0 or empty.
//
// An ISAM driver (a legacy table) is shared by every pair that opened the
// table of its name: each open after the first raises its use count
// (ifdAnzahl), each close lowers it, and the close at count 0 releases the
// driver. The record buffer is the driver's own work buffer, so it lives
// exactly as long as the driver; a pair whose driver another pair released
// sees no ISAM driver any more. Each ISAM call has succeeded when the
// shell's IFDErrorClass is 0 afterwards.

#include <QString>
#include <cstdint>
#include <memory>

#include "storage/dbbase_type.h"
#include "storage/sqlite/sqlite_driver.h"

// The ISAM table driver of the ISAM shell.
class IFDriver;

class TdbTreiber {
 public:
  // A placeholder pair that never receives an SQLite driver.
  bool istDummy = false;
  // Outcome of the legacy conversion at open: 0 none tried, 1 read, 2 no old
  // file.
  std::uint8_t wurdekonvertiert = 0;

  // Positioning. eDBLimit1 asks for one row; eDBLimitCache for one page in
  // trErste and trLetzte; eDBLimitAll for every row in trFinde and
  // eDBLimitAllErzwingen in trSearch.
  bool trErste(int index, enumDBLimitTyp dbLimit, const qy::SqlFragment& SQLZusatz = {});
  bool trLetzte(int index, enumDBLimitTyp dbLimit);
  bool trFinde(int index, const QString& was, enumDBLimitTyp dbLimit,
               const qy::SqlFragment& SQLZusatz = {});
  bool trFinde(int index, const qy::KeyParts& was, enumDBLimitTyp dbLimit,
               const qy::SqlFragment& SQLZusatz = {});
  // gleich reaches neither driver.
  bool trSearch(int index, const QString& was, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                const qy::SqlFragment& SQLZusatz = {});
  bool trSearch(int index, const qy::KeyParts& was, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                const qy::SqlFragment& SQLZusatz = {});
  bool trGroupBy(int index, const qy::SqlFragment& SQLZusatz, const QString& GroupByZusatz);
  bool trNaechste(int index);
  bool trVorige(int index);
  bool trFindByRef(int Ref);
  bool trNextKey(int Keynr, int& Ref, QString& KS);
  bool trPrevKey(int Keynr, int& Ref, QString& KS);
  bool trFindKeyAndRef(int Keynr, int& Ref, QString& KS, int NFSD);
  // The key at RelPos of Scale along the index (ISAM only; false on SQLite,
  // which keeps no positions).
  bool trGetApprKeyAndRef(int Keynr, int RelPos, int Scale, int& Ref, QString& KS);

  // Writing. Only eDBChangeFastChecked changes by row id; every add kind
  // adds the normal way.
  bool trChange(enumDBChangeTyp Fast, int worklen);
  bool trAdd(enumDBAddTyp Fast, int worklen);
  void trClear();
  // With SQLZusatz every row of the condition is deleted (naechste and
  // index do not count), else the current row.
  bool trLoesche(bool naechste, int index, const qy::SqlFragment& SQLZusatz = {});
  bool trLeereTabelle(bool loeschen);
  // SQLite: one transaction; ISAM: the read lock of the table.
  bool trStartCache(bool schluesselsicher);
  // mitSpeichern reaches neither driver.
  bool trEndcache(bool mitSpeichern);

  // Reading and counting.
  void* trGetPRec(bool erzwingen);
  int trZaehle(int eindeutigerindex, const qy::SqlFragment& sqlzusatz, const QString& distinct);
  int trUsedRecs();
  int trRecordCount();
  int trGetWorkRefNr();
  int trUsedKeys(int keynr);
  QString trBuildkeywithnumber(int KeyNr);
  bool trCheckTreiberTyp(enumTreiberTyp TreiberTyp) const;

  // SQLite settings and data-view links.
  void trSetCacheLimit(int i);
  void trUnterdrueckeSQLMonitor(bool b);
  bool trFeldVorhanden(const qy::SqlQuery* DataSet, const QString& Feldname);
  void trLinkTable(qy::SqlQuery* DataSet);
  void trUnLinkTable();
  bool trResetDatenbank();
  // Rebuilds the table with its key and indexes / without them.
  bool trErstelleIndexe();
  bool trLoescheIndexe();

  // The SQLite driver of this pair; null without one.
  TSqLiteDriver* sqlite() const { return SqLiteTreiber.get(); }
  // This pair takes driver as its SQLite driver; null lets the one it had go.
  void setSqlite(std::unique_ptr<TSqLiteDriver> driver) { SqLiteTreiber = std::move(driver); }
  // The ISAM driver while it is registered; a released one is forgotten.
  IFDriver* isam();
  // An ISAM driver was set, also one that another pair has released since.
  bool hasIsam() const { return IsamTreiber != nullptr; }
  // This pair uses the ISAM driver d (possibly opened through another
  // pair) with its record buffer rec of size bytes; hold keeps d's object
  // when the table layer made it, and is null otherwise.
  void setIsam(IFDriver* d, std::shared_ptr<IFDriver> hold, void* rec, int size);
  // This pair no longer refers to its ISAM driver.
  void forgetIsam();

 private:
  IFDriver* IsamTreiber = nullptr;
  std::shared_ptr<IFDriver> IsamDrv;
  void* IsamRec = nullptr;
  int IsamSize = 0;
  std::unique_ptr<TSqLiteDriver> SqLiteTreiber;
};
