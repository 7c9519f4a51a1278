#pragma once
// The enumerations shared by the table layer, the SQLite driver and every
// table family: which engine a table object uses and how its reads and
// writes reach that engine.

#include <cstdint>

class QString;

// Engine of a table object. eTreiberStr is no engine: opening with it fails.
enum enumTreiberTyp : std::uint8_t { eTreiberIsam, eTreiberStr, eTreiberSQLite };

// How many rows a positioning call selects (see TdbTreiber for which flag of
// the SQLite driver each value sets).
enum enumDBLimitTyp : std::uint8_t { eDBLimit1, eDBLimitAll, eDBLimitCache, eDBLimitAllErzwingen };

// Comparison kind of a search; handed through, applied by neither engine.
enum enumDBSearch : std::uint8_t {
  eDBSearchAlle,
  eDBSearchCheckedAlle,
  eDBSearchGleich,
  eDBSearchCheckedGleich
};

enum enumDBAddTyp : std::uint8_t { eDBAddStd, eDBAddFast, eDBAddFastChecked };

// Only eDBChangeFastChecked makes the SQLite driver write with its prepared
// update by row id; the other two change the row the driver stands on.
enum enumDBChangeTyp : std::uint8_t { eDBChangeStd, eDBChangeFast, eDBChangeFastChecked };

// Flush after every write (ISAM). SQLite tables always answer eDBFlushJa.
enum enumDBFlushMode : std::uint8_t { eDBFlushJa, eDBFlushNein };

// Whether and how an empty SQLite table is filled from its legacy ISAM file.
enum enumDBKonvertTyp : std::uint8_t {
  eTreiberKonvertNo,
  eTreiberKonvertStd,
  eTreiberKonvertAutokey,
  eTreiberKonvertImmer
};

// How a record is copied from another table object: added, added with the
// fast checked write, written over the current record, or only copied.
enum enumDBcopyWie : std::uint8_t { eDBcopyAdd, eDBcopyAddFastChecked, eDBcopyChange, eDBcopyPrim };

// The occasion of a family's repair step: one of the two kinds at start, a
// complete close of its tables, or after an update of its data.
enum enumDBKorrektur : std::uint8_t {
  eDBKorrekturStartPrim,
  eDBKorrekturStartImmer,
  eDBKorrekturClose,
  eDBKorrekturUpdate
};

// The ISAM key of a record for a key number (1-based), given by each table
// family to its binder and to the ISAM driver.
using FuncBuildKey = QString (*)(const void* Rec, int KeyNr);
