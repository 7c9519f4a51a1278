#pragma once
// The key texts of the prefix records in ISAM files, in the order of each
// table's key list (prefix_tables.h): texts padded with blanks or cut to
// their width, the country upper case, the selection mark and the derived
// value u as one character each, numbers as five-character link keys.

#include <QString>
#include <QStringList>

#include "refdata/prefix/prefix_records.h"

namespace qy {

// "QYPREFIX" and "QYPREFIXall" (TPrefix), keys 1 to 15.
QString BuildKeyPrefix(const void* Rec, int KeyNr);
// "QYPREFEE" and "QYPREFES" (TPrefixEig), keys 1 to 14.
QString BuildKeyPrefixEig(const void* Rec, int KeyNr);
// "QYPREFEC" (TPrefixCty), keys 1 to 3.
QString BuildKeyPrefixCty(const void* Rec, int KeyNr);

// A search of key keyNr of a kind's table (numbered as in the table's key
// list) in its ISAM file: the file's key number, which differs for the
// merged table, whose file has the main table's keys, and the search texts
// in the form of that key's texts, each padded to its field's width (link
// keys of numbers are passed as they are). A part longer than its field
// can equal no key: it is cut and followed by the character of code 255,
// so that a search from it lands behind every key whose field holds its
// first characters, as a search of the column would, and no part follows.
struct PrefixIsamSearch {
  int keyNr = 0;
  QStringList parts;
  bool tooLong = false;
};
PrefixIsamSearch prefixIsamSearch(enumPrefix kind, int keyNr, const QStringList& parts);

}  // namespace qy
