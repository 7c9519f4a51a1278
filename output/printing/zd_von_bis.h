#pragma once
// TZDVonBis: the range of records of a list window that list printing
// prints: all rows of the list, only its marked rows, or the rows between
// two bounds of the list's current sort key. The list window makes it,
// sets the kind and the bounds and hands it to the list printing, which
// walks it (Erste, Naechste) and asks for each record whether it is
// printed (Check).
//
// A range over the list's own table compares the values its table's range
// class supplies (GetVonBisString / Long / Date); one with PVBConst set
// compares that field of a log-book table of the project, walked in the
// list's key order. Bounds typed by the operator reach the table only as
// values of the key search.

#include <QString>
#include <cstdint>
#include <memory>

#include "foundation/records/record_types.h"
#include "storage/database/sql_query.h"

class TdbBase;
class TdbProject;
class TdbQSO;
class TvqBrow;
struct RowRec;

enum enumVonBis : std::uint8_t { eVonBisNone, eVonBisString, eVonBisLong, eVonBisDate };

// What Check answers: print the record; skipped, and the walk is on the
// next one; skipped, and no record follows; the range ends.
inline constexpr std::uint8_t kVonBisDrucken = 0;
inline constexpr std::uint8_t kVonBisWeiter = 1;
inline constexpr std::uint8_t kVonBisEnde = 2;
inline constexpr std::uint8_t kVonBisAbbruch = 3;

class TZDVonBis {
 public:
  // Init: the list panel, the log project of its log book, the list's
  // table object (may be nullptr) and the title printed on each page.
  TZDVonBis(TvqBrow* brow, TdbProject* dbProject, TdbBase* dbObject, const QString& header);
  // Redraws the list and frees the log-book table object.
  virtual ~TZDVonBis();
  TZDVonBis(const TZDVonBis&) = delete;
  TZDVonBis& operator=(const TZDVonBis&) = delete;

  // The compared text, number and day number of the record with reference
  // ref; supplied by the range class of the list's table (empty or 0
  // here).
  virtual QString GetVonBisString(int ref);
  virtual int GetVonBisLong(int ref);
  virtual int GetVonBisDate(int ref);
  // Whether the current record is printed; RR then holds its row. One of
  // kVonBisDrucken ... kVonBisAbbruch; when skipped the walk has moved on.
  virtual std::uint8_t Check(RowRec& RR);

  // The first record of the range: the first marked row, or the first in
  // key order (at the lower bound with VonSprung). False when there is none.
  bool Erste();
  // The next marked row, or the next record in key order.
  bool Naechste();
  // After the test of a record: print it (invb), stop (abbruch), or move on
  // to the next record.
  std::uint8_t CheckNaechste(bool invb, bool abbruch, int aref);

  std::unique_ptr<TdbQSO> dbQSO;  // made by Erste when PVBConst is set
  TdbProject* dbProject = nullptr;
  int GKN = 0;  // the key number of the walk
  TdbBase* dbObject = nullptr;
  enumVonBis VBTyp = eVonBisNone;
  TvqBrow* brow = nullptr;
  QString FrageName;  // the caption of the range
  std::uint8_t Laenge = 0;  // the length of a key value
  bool MitSelect = false;   // only the marked rows
  bool BisAbbruch = false;  // stop at the first record above the upper bound
  bool VonSprung = false;   // start with a key search for the lower bound
  QString VStr;
  QString BStr;
  int VDate = 0;  // day numbers, 0: none
  int BDate = 0;
  int Vlong = 0;  // 0: none
  int BLong = 0;
  QString browheader;
  int PVBConst = 0;  // the compared log-book field, 0: the list's own table
  TKeyStr HKey{};    // the fixed key prefix of the range; empty: none
  TKeyStr LKey{};
  // A condition of the program's own for the first search in the log book.
  qy::SqlFragment sqlzusatz;

 private:
  // The table object the walk runs over.
  TdbBase* walked() const;
  // Puts the walked table on the marked row's record of the list.
  void followMarkedRow();
  // The key search to the lower bound.
  bool springe();
};
