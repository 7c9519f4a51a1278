#pragma once
// The one form in which a contact stores its report: the three characters
// the exchange gives it, in the form of the contact's mode. A contact in
// phone has no tone, and a CW report of two characters is read with the
// tone 9 ("59" is "599"). The entry stores every report so, typed or
// imported; the import names a report it stores otherwise than its file
// gives it.

#include <QString>

namespace qy {

// The report in three characters (blank-filled, cut after three) in the
// form of mode: in phone (SSB, PR, FM, AM) its third character blank, on
// CW one of two characters with the tone 9; a report in decibels ("-10")
// as it is.
QString storedReport(const QString& report, const QString& mode);

}  // namespace qy
