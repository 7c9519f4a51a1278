#pragma once
// The four settings tables of the suite and their binder ToDatSetup (one
// instance, oDatSetup). Each table holds its record whole, as the byte image
// in the column "Rec", in the settings database; the column "autore" carries
// the record number, which the table assigns on insert:
//
//   "QYSETUP"    eSetupQy     TSetupQy, 3530 bytes     folder DirEinstellungen
//   "QYSETUP2"   eSetupQyZus  TSetupQyZus, 50408 bytes folder DirEinstellungen
//   "ORVOPSETP"  eSetupTl     TSetupTl, 2296 bytes     folder DirDaten
//   "KVSETUP"    eSetupTm     TSetupTm, 5265 bytes     folder DirDaten
//
// Every program of the suite works on the first row of each table. The
// records hold passwords of outside services in the clear: the settings
// database is created readable by its owner only, and nothing here writes
// record bytes to a trace or log.

#include <QString>
#include <cstdint>
#include <memory>

#include "foundation/records/set_of.h"
#include "storage/table/datbase.h"

enum enumSetup : std::uint8_t { eSetupQy, eSetupQyZus, eSetupTl, eSetupTm };
using enumsetSetup = qy::SetOf<enumSetup, eSetupTm + 1>;

class ToDatSetup : public ToDatBase {
 public:
  // Opens the table of each kind of the set in the order eSetupQy,
  // eSetupTm, eSetupTl, eSetupQyZus and stops at the first that fails; true
  // when every requested table opened (or none was requested).
  bool Open__(const enumsetSetup& was, std::unique_ptr<TdbTreiber>& TreiberLocal,
              enumTreiberTyp TreiberTyp);
  // Closes the table of each kind of the set in the order eSetupQy,
  // eSetupQyZus, eSetupTl, eSetupTm; closekomplett also frees the shared
  // pairs.
  void Close__(const enumsetSetup& was, bool closekomplett,
               std::unique_ptr<TdbTreiber>& TreiberLocal, enumTreiberTyp TreiberTyp);
  // The pair through which a record object of the kind reaches its table:
  // its own for SQLite, the kind's shared pair otherwise; null when that
  // pair holds no driver of the type.
  TdbTreiber* GetDB(enumSetup was, enumTreiberTyp TreiberTyp, TdbTreiber* TreiberLocal);
  // "QYSETUP", "QYSETUP2", "ORVOPSETP", "KVSETUP"; empty for another value.
  static QString GetDatName(enumSetup was);
  // Opens the requested tables for SQLite on the storage's placeholder pair
  // (oDBFkt), which receives no driver, closes them again and answers the
  // open's result; false without the storage services.
  bool TestOpen(const enumsetSetup& was);

  // Shared pairs of the tables, created on the first open of each.
  std::unique_ptr<TdbTreiber> dbTreiberSetupQy;
  std::unique_ptr<TdbTreiber> dbTreiberSetupQyZus;
  std::unique_ptr<TdbTreiber> dbTreiberSetupTM;
  std::unique_ptr<TdbTreiber> dbTreiberSetupTL;

 private:
  bool openTable(enumSetup was, std::unique_ptr<TdbTreiber>& TreiberLocal,
                 enumTreiberTyp TreiberTyp);
  std::unique_ptr<TdbTreiber>* sharedPair(enumSetup was);
};

// Created by the settings layer; nullptr outside it.
extern ToDatSetup* oDatSetup;

namespace qy {

// The definition of the kind's table.
const TableDefinition& setupTableDefinition(enumSetup was);

}  // namespace qy
