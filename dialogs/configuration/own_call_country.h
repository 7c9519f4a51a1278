#pragma once
// What the contest configuration takes from the own call's country: zones,
// continent and DXCC entity, looked up in the prefix table for today.

#include <QString>

struct TContestKopf;

namespace qy {

struct OwnCallCountry {
  QString itu;        // ITU zone
  QString waz;        // CQ (WAZ) zone
  QString continent;  // two letters
  QString dxcc;       // entity prefix
};

// The country data of call; all empty when the prefix table does not know
// it. The DXCC choice dialog stays shut.
OwnCallCountry ownCallCountry(const QString& call);

// Whether headers of contest type t carry the own continent in ODXLoc
// (types 2, 3, 4, 5, 7, 11 and 72) and, all but type 7, the own DXCC entity
// in ANT.
bool headerCarriesOwnCountry(int t);

// Looks call up and writes its continent, and the entity where the header's
// type asks for it, into kopf; answers what it found.
OwnCallCountry putOwnCountry(TContestKopf& kopf, const QString& call);

// Whether s begins with one of the continent codes EU, AF, AS, NA, SA, OC
// (an island reference such as "EU-005").
bool beginsWithContinent(const QString& s);

// The leading whole number of s after leading blanks and an optional sign;
// characters after its digits are ignored, and a text that does not begin
// with digits gives 0. Numbers beyond the 32-bit range give 0 too.
int leadingNumber(const QString& s);

}  // namespace qy
