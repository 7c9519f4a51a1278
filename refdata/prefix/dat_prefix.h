#pragma once
// ToDatPrefix, the binder of the prefix tables (oDatPrefix): it opens and
// closes the tables of a set of kinds for a record object. On SQLite every
// object gets a driver of its own (its TreiberLocal); the shared pair of a
// kind only stands for the table.

#include <QString>
#include <memory>

#include "foundation/records/set_of.h"
#include "refdata/prefix/prefix_records.h"
#include "storage/table/datbase.h"

using enumsetPrefix = qy::SetOf<enumPrefix, ePrefixADIFFarbe + 1>;

class ToDatPrefix : public ToDatBase {
 public:
  // Opens the tables of the kinds in was, in the order of the kinds, and
  // stops at the first that fails (false). Kinds without a table are left
  // out; an empty set gives true.
  bool Open(const enumsetPrefix& was, std::unique_ptr<TdbTreiber>& TreiberLocal,
            enumTreiberTyp TreiberTyp);
  // Releases the tables of the kinds in was for one object; with
  // closekomplett also the shared pairs.
  void Close(const enumsetPrefix& was, bool closekomplett,
             std::unique_ptr<TdbTreiber>& TreiberLocal, enumTreiberTyp TreiberTyp);
  // The pair an object of the kind works on; nullptr when it holds no
  // driver of the type.
  TdbTreiber* GetDB(enumPrefix was, enumTreiberTyp TreiberTyp, TdbTreiber* TreiberLocal);
  // The table name of the kind; empty for the kinds without a table.
  QString GetDatName(enumPrefix was) const;
  // The record corrections of the kinds in was that the occasion eK
  // calls for, on tables kept as ISAM files; nothing on SQLite or while a
  // correction runs.
  void Korrektur(enumDBKorrektur eK, const enumsetPrefix& was, enumTreiberTyp TreiberTyp);

 private:
  std::unique_ptr<TdbTreiber>& shared(enumPrefix kind);
  bool inKorrektur = false;

  std::unique_ptr<TdbTreiber> dbTreiberPrefix;
  std::unique_ptr<TdbTreiber> dbTreiberPrefixAll;
  std::unique_ptr<TdbTreiber> dbTreiberPrefixEig;
  std::unique_ptr<TdbTreiber> dbTreiberPrefixSpecial;
  std::unique_ptr<TdbTreiber> dbTreiberPrefixCty;
  // The kinds without a table never receive a pair.
  std::unique_ptr<TdbTreiber> dbTreiberNone;
};

// Created by the reference-data layer; nullptr outside it.
extern ToDatPrefix* oDatPrefix;
