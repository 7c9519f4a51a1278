#pragma once
// A country file in the format of cty.dat (the list of DXCC and WAE
// entities that contest programs share) made into the two files of a
// prefix package, so that a new data folder has prefixes before the first
// update.
//
// The country file holds one entity per record, ended by ";": a head line
// "name: CQ: ITU: continent: latitude: longitude: UTC offset: prefix:"
// (longitude and offset west-positive; a "*" before the prefix marks a
// WAE-only entity), then its prefixes and, behind "=", whole calls,
// separated by ",". "(n)" and "[n]" behind one of them set its CQ and ITU
// zone, "<lat/long>" its place, "{cc}" its continent.
//
// Each prefix becomes a line of the prefix table, each whole call a line
// of the special calls. The entity's own prefix (or, when it lists none,
// the prefix the suite writes for it) carries the main-record mark "H".
// The prefixes and calls of a WAE entity fall under the DXCC entity that
// claims them (by its longest prefix, a call by the entity listing the same
// call) and carry the WAE entity as WAE. Calls "=VER…" only name the file's
// version and are skipped.

#include <QString>
#include <QStringList>

namespace qy {

struct PrefixPackageLines {
  QStringList prefixes;  // lines of "ri6vuvavi.dur"
  QStringList specials;  // lines of "qy6prefixs.csv"
};

// The lines made from the text of a country file; none when it holds no
// entity, or when the end of the session is signalled meanwhile.
PrefixPackageLines convertCountryFile(const QString& text);

}  // namespace qy
