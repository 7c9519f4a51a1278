#pragma once
// Tests on a contact that the point rules of several contests share.

#include <QString>
#include <cstdint>

#include "contest/points/scored_contact.h"

// A German special-event or club call.
bool IstSonderCallDL(const QString& call);
// The own station of the log counts as German: by its call, or else by a
// regular DOK (a letter and two digits).
bool EigeneStationDL(const TContestKopf& kopf);
// The contact's DOK is the own DOK, which is not empty.
bool GleicherDOKWieEigener(const TContestKopf& kopf, const qy::ScoredContact& qso);
// The contact's DOK is one of the rule record's point DOKs.
bool DOKInPunkteListe(const TContestRec& contestrec, const qy::ScoredContact& qso);
// The contact's DOK is a regular DOK (a letter and two digits) of one of the
// rule record's point districts.
bool DistriktInPunkteListe(const TContestRec& contestrec, const qy::ScoredContact& qso);
// The ring of the square of locator around the own square: 1 for the own
// square, 2 for the eight around it, and so on across field boundaries.
// 0 when either locator has fewer than four characters.
std::int32_t LocatorRing(const QString& eigLoc, const QString& locator);

namespace qy {

// The call carries a portable, mobile, maritime or aeronautical mobile mark.
bool isPortableCall(const QString& call);
// A DOK of a letter "A" to "Z" and two digits.
bool isRegularDok(const QString& dok);
// The call ends with "/T": its first "/T" starts at the next-to-last
// character.
bool endsWithSlashT(const QString& call);

}  // namespace qy
