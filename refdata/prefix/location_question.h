#pragma once
// Whether a part written behind a call is a location indicator that decides
// the call's entity: a part that is no known prefix is not; for a known one
// the operator is asked.

#include <QString>

#include "refdata/prefix/contact_fields.h"

namespace qy {

// call: the whole call as written; part: the part in question; qso: the
// contact (its date, QTH and entity go into the question), or nullptr.
bool askLocationIndicator(const QString& call, const QString& part, const ContactFields* qso);

}  // namespace qy
