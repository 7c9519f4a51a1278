#pragma once
// Checks on the district codes of a contact: the DOK of German stations
// (with the Swiss cantons in the Swiss contests), the area reference of
// the Holyland contest, the district letter of a DOK, and the caption of
// the district field by the country of a call.

#include <QChar>
#include <QString>

#include "foundation/records/set_of.h"

namespace qy {

// Whether s is an acceptable DOK in contest type contesttyp: never for a
// text shorter than 2, one without a letter A to Z, or one of the retired
// DOKs "M26", "M29", "M36". In types 122 and 16 only the 26 canton
// abbreviations count; elsewhere any text of 3 or more characters, and of
// two-character texts only the special DOKs (with "NM" in type 49 only).
bool dokOkAlle(const QString& s, QChar contesttyp);

// Whether the district part of contest type contesttyp is a Swiss canton
// (types 122 and 16).
bool takesCantons(QChar contesttyp);
// One of the 26 canton abbreviations.
bool isCanton(const QString& s);

// Whether s is a Holyland area reference: a letter, two digits and one of
// the area codes, 5 characters in all.
bool dokOkHolyland(const QString& s);

// dokOkHolyland in contest type 72, dokOkAlle in every other.
bool dokOk(const QString& s, QChar contesttyp);

// The district letter of a DOK, upper-cased: its first character when that
// is a letter; with multiplier kind 21 in multiSet the first letter
// anywhere in it. Empty for an empty text, for "NM" and when there is no
// such letter.
QString districtLetter(const QString& s, const ByteSet& multiSet);

// The caption of the district field for a station of DXCC entity dxcc:
// "Kanton" for "HB9", "ADL" for "OE", "DOK" for "DL", "Gebiet" otherwise.
QString districtCaption(const QString& dxcc);

}  // namespace qy
