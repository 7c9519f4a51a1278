#pragma once
// The record object of the settings tables: one row of one of the four
// settings tables (the first row is the one every program of the suite
// uses). It keeps a read copy (what was last read from or written to the
// table) and an edited copy (what the getters return and Change and Add
// write) of the record of its kind; the copies of the other three kinds stay
// zero. An object lives for one load or store and opens its table itself
// when no driver is there yet.

#include <QString>
#include <cstdint>
#include <memory>

#include "settings/records/setup_qy.h"
#include "settings/records/setup_qy_zus.h"
#include "settings/records/setup_tables.h"
#include "settings/records/setup_tl_tm.h"
#include "storage/table/dbbase.h"

class TdbSetupBase : public TdbBase {
 public:
  TdbSetupBase(enumSetup Typ, enumTreiberTyp TreiberTyp);
  ~TdbSetupBase() override;

  TdbTreiber* getDB() override;
  // The driver's buffer into the read copy (always) and, with
  // updateNeuRec, into the edited copy.
  void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;
  // The link form of the read copy's record number.
  QString getHauptKeyStr() override;
  std::uint8_t getHauptKeyNr() override { return 1; }

  // Writes the edited copy over the current row; the read copy then equals
  // it.
  bool Change(enumDBChangeTyp Fast);
  // Inserts the edited copy as a new row; both copies then carry the record
  // number the table assigned.
  bool Add();
  // Empties the driver's work record and both copies.
  void Clear();

  enumSetup GetTyp() const { return Typ; }
  // Copies of the edited records, whatever the object's kind.
  TSetupQy getRecQY() const { return neuRec->SetupQy; }
  TSetupQyZus getRecQYZus() const { return neuRec->SetupQYZus; }
  TSetupTm getRecTM() const { return neuRec->SetupTM; }
  TSetupTl getRecTL() const { return neuRec->SetupTL; }
  // Both copies become rec when it is of the object's kind; otherwise
  // nothing happens.
  void setRec(const TSetupQy& rec);
  void setRec(const TSetupQyZus& rec);
  void setRec(const TSetupTm& rec);
  void setRec(const TSetupTl& rec);

 private:
  // One record of each kind; the additional record alone takes 50 KB, so
  // the copies live on the heap.
  struct Records {
    TSetupQy SetupQy;
    TSetupQyZus SetupQYZus;
    TSetupTm SetupTM;
    TSetupTl SetupTL;
  };
  // The object's own record in a set of copies, and its size.
  void* own(Records& r) const;
  std::size_t ownSize() const;
  template <class Rec>
  void setOwn(enumSetup kind, Rec Records::*field, const Rec& rec);

  enumSetup Typ;
  std::unique_ptr<Records> iRec;
  std::unique_ptr<Records> neuRec;
  bool mitopendb = false;  // this object opened the table and closes it
};

class TdbSetup : public TdbSetupBase {
 public:
  using TdbSetupBase::TdbSetupBase;
};
