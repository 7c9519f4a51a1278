#pragma once
// The tables of the prefix database: for each table kind its name, record,
// database group, keys, SQLite columns and column mapping.
//
//   ePrefix         "QYPREFIX"     shared data database   15 keys
//   ePrefixAll      "QYPREFIXall"  in memory               7 keys
//   ePrefixEig      "QYPREFEE"     the user's database    14 keys
//   ePrefixSpecial  "QYPREFES"     shared data database   14 keys
//   ePrefixCty      "QYPREFEC"     shared data database    3 keys
//
// The kinds ePrefixPos and ePrefixADIFFarbe have records but no table.
// Every key is a plain index; the last one is the auto key "autore", the
// record number that the table assigns. A table kept as an ISAM file has
// the same keys, their texts built as prefix_isam_keys.h says; only the
// merged table's file has the main table's 15 keys.
//
// Columns hold copies of record fields for searching and sorting; the
// record itself is the blob "Rec". The derived value "u" (qy::prefixU) is
// written as the digit text "0", "1" or "2" in "QYPREFIX" and "QYPREFIXall",
// and as the one character of code 0, 1 or 2 in "QYPREFEE" and "QYPREFES".
// Reading a row takes only "autore" from the columns.

#include <QString>
#include <QStringList>

#include "refdata/prefix/prefix_records.h"
#include "storage/table/datbase.h"

namespace qy {

// The table of a kind; nullptr for the kinds without a table.
const TableDefinition* prefixTableDefinition(enumPrefix kind);

// The columns of key keyNr (1-based) of a kind's table, the auto key
// written as "autore"; empty for a key the table lacks.
QStringList prefixKeyColumns(enumPrefix kind, int keyNr);

}  // namespace qy
