#pragma once
// The key texts of the prefix records in ISAM files, in the order of each
// table's key list (prefix_tables.h): texts padded with blanks or cut to
// their width, the country upper case, the selection mark and the derived
// value u as one character each, numbers as five-character link keys.

#include <QString>

namespace qy {

// "QYPREFIX" and "QYPREFIXall" (TPrefix), keys 1 to 15.
QString BuildKeyPrefix(const void* Rec, int KeyNr);
// "QYPREFEE" and "QYPREFES" (TPrefixEig), keys 1 to 14.
QString BuildKeyPrefixEig(const void* Rec, int KeyNr);
// "QYPREFEC" (TPrefixCty), keys 1 to 3.
QString BuildKeyPrefixCty(const void* Rec, int KeyNr);

}  // namespace qy
