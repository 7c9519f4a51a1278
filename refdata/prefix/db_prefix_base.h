#pragma once
// TdbPrefixBase, the record object over one prefix table: it opens the
// table of its kind when it is created (unless a driver is there already)
// and closes it again when freed, copies whole records between the table
// and its current and edited records, and offers the field accessors of
// qy::PrefixRecordBuffers.
//
// After every read the current record holds the record read, and the edited
// record equals it when the read asked for that. Change and Add store the
// edited record and then make the current record equal to it; a failed
// write leaves the current record as it was and keeps the edited one.
//
// The kinds ePrefixPos and ePrefixADIFFarbe have no table: their objects
// have no driver, and every read and write answers false.

#include <QString>
#include <cstdint>

#include "refdata/prefix/prefix_record_buffers.h"
#include "storage/table/dbbase.h"

class TdbPrefixBase : public TdbBase, public qy::PrefixRecordBuffers {
 public:
  TdbPrefixBase(enumPrefix Typ, enumTreiberTyp TreiberTyp);
  ~TdbPrefixBase() override;

  TdbTreiber* getDB() override;
  // Copies the driver's record into the current record (updateIRec has no
  // effect), and with updateNeuRec the current record into the edited one.
  void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;
  // Index 0 stands for the kind's main key (getHauptKeyNr).
  bool Erste(int index, enumDBLimitTyp dbLimit, const qy::SqlFragment& SQLZusatz = {}) override;
  // The auto key "autore": 15 for the main and merged tables, 14 for the
  // own and special tables, 3 for the country file; 1 for the kinds without
  // a table.
  std::uint8_t getHauptKeyNr() override;
  // The key text of the current record's main key: its record number (Nr
  // for ePrefixADIFFarbe).
  QString getHauptKeyStr() override;

  bool Change(enumDBChangeTyp Fast);
  // On success the edited and the current record carry the record number
  // the table assigned.
  bool Add(enumDBAddTyp Fast);
  bool Loesche() override;
  bool LeereTabelle(bool loeschen) override;
  // Empties the driver's work record and both records.
  void Clear();

 protected:
  // Runs after every write through this object (Change, Add, Loesche,
  // LeereTabelle), also a failed one, for what is kept of the table.
  virtual void tableWritten() {}

 private:
  // Whether this object opened its table, and so closes it.
  bool mitopendb = false;
};
