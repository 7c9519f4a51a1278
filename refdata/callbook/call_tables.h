#pragma once
// The tables of the callsign database and their binder ToDatCall (one
// instance, oDatCall). For each kind of enumCall the binder knows the
// table's name, record size, keys, SQLite columns, database group and the
// folder of its legacy file, and it opens and closes the kind's table for a
// record object (TdbCallBase). A complete close of the call list or the call
// book first runs their repair step (TdbCall::Korrektur).
//
//   "QY6CALL"   eCallHG       CallDat, 23..2023 bytes     reference data
//   "QY5CALL2"  eCallHG2      CallDat                     reference data
//   "QY6CBUCH"  eCallCB       TCallbuch, 23..2023 bytes   callsign database
//   "QY5CBUCH2" eCallCB2      TCallbuch                   callsign database
//   "QYCNOTE"   eCallCBNotiz  TCallNotiz, 298 bytes       callsign database
//   "QYCBUCH"   eCallCBQy2    TCallBuchY2000, 333 bytes   import database
//   "QYCALL"    eCallHGQy2    CallQy2Dat, 71 bytes        import database
//   "QYCCL"     eCallContLoc  TContCallLoc, 46 bytes      contest database
//
// eCallHGUpd has no table. The call list and the call book are stored with
// their used part only (the "RecSize" column holds its length); a row whose
// stored length does not fit its record reads with an empty tagged area.

#include <QString>
#include <memory>

#include "foundation/records/set_of.h"
#include "refdata/callbook/call_records.h"
#include "storage/table/datbase.h"

using enumsetCall = qy::SetOf<enumCall, eCallHGUpd + 1>;

class ToDatCall : public ToDatBase {
 public:
  // Opens the table of each kind of the set in the order eCallHG, eCallHG2,
  // eCallCB, eCallCB2, eCallCBQy2, eCallHGQy2, eCallContLoc, eCallCBNotiz.
  // The first table that fails ends the open with false; the ones after it
  // are not tried. eCallHGUpd is ignored.
  bool Open(const enumsetCall& was, std::unique_ptr<TdbTreiber>& TreiberLocal,
            enumTreiberTyp TreiberTyp);
  // Closes the table of each kind of the set in the same order; with
  // closekomplett the call list and the call book are repaired first.
  void Close(const enumsetCall& was, bool closekomplett, std::unique_ptr<TdbTreiber>& TreiberLocal,
             enumTreiberTyp TreiberTyp);
  // Runs the repair step of the call list and then of the call book, when
  // they are in the set, for every occasion but eDBKorrekturStartPrim. A
  // call while a repair runs returns at once.
  void Korrektur(enumDBKorrektur eK, const enumsetCall& was, enumTreiberTyp TreiberTyp);
  // The table name of the kind; empty for eCallHGUpd.
  static QString GetDatName(enumCall was);
  // The pair through which a record object of the kind reaches its table:
  // its own for SQLite, the kind's shared pair otherwise; null when that
  // pair holds no driver of the type.
  TdbTreiber* GetDB(enumCall was, enumTreiberTyp TreiberTyp, TdbTreiber* TreiberLocal);

  // True while a repair started by Korrektur runs.
  bool inKorrektur = false;
  // Shared pairs of the tables, created on the first open of each.
  std::unique_ptr<TdbTreiber> dbTreiberCallBuch;
  std::unique_ptr<TdbTreiber> dbTreiberCallBuch2;
  std::unique_ptr<TdbTreiber> dbTreiberCallBuchQy2;
  std::unique_ptr<TdbTreiber> dbTreiberCallQy2;
  std::unique_ptr<TdbTreiber> dbTreiberContCallLoc;
  std::unique_ptr<TdbTreiber> dbTreiberCallNotiz;
  std::unique_ptr<TdbTreiber> dbTreiberCall;
  std::unique_ptr<TdbTreiber> dbTreiberCall2;

 private:
  // The shared pair of the kind's table; null for eCallHGUpd.
  std::unique_ptr<TdbTreiber>* sharedPair(enumCall was);
};

// Created by the reference-data layer; nullptr outside it.
extern ToDatCall* oDatCall;

namespace qy {

// The definition of the kind's table (eCallHG ... eCallContLoc).
const TableDefinition& callTableDefinition(enumCall was);

}  // namespace qy
