#pragma once
// Received exchange values that are numbers: a zone, a member number, an
// age. "8", "08" and "008" are one value, so each such value has one stored
// form, and every store, compare, count and search of it goes through
// storedNumber: the entry, the judge, the import, the correction, the
// files. A zone is stored in two digits, as the entry prefills it from the
// prefix data; a member number or an age without leading zeros, as the
// call tables and the sent presets give them. A serial number is stored
// in at least three digits (storedPart); postcodes and club numbers are
// codes, whose every character counts. A leading "#" is the number sign
// some operators and programs write before a number: "#34" is the number
// 34 wherever a number is read.

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>

namespace qy {

// How a received part of an exchange kind takes a number in a contest type.
struct ExchangeNumber {
  enum class Form : std::uint8_t {
    text,    // as typed
    zone,    // two digits
    number,  // without leading zeros
    // A maritime mobile station's zone in two digits, another station's
    // serial number in at least three.
    zoneOrSerial,
  };
  // The zones a part that is a zone must name: ITU zones (see
  // isItuZoneOrHeadquarters) or CQ zones (1 to 40). none: any value stands
  // there (a state, a serial).
  enum class Zone : std::uint8_t { none, itu, cq };
  Form form = Form::text;
  Zone zone = Zone::none;
};
ExchangeNumber exchangeNumber(QChar typ, int kind);

// The stored form of value received from call in a part of that kind in
// contest type typ: a zone in two digits ("8", "08", "008" and "#8" are
// "08"), a member number or an age without leading zeros ("0815" is "815",
// "00" is "0"), a serial number in at least three digits ("5" is "005").
// A value that is no number (blanks around it aside), and every value of a
// part that takes no number, stays as it is.
QString storedNumber(QChar typ, int kind, const QString& value, const QString& call);

// The stored form of a part of an exchange of that kind, the one rule of
// every road that stores a part (the entry, the import, the correction,
// the judge): a serial number in at least three digits ("5", "#5" and
// " 5" are "005"), a zone, member number or age as storedNumber gives it,
// and a value that is no number as it is.
QString storedPart(QChar typ, int kind, const QString& value, const QString& call);

// A received exchange text from call (the report, then parts 2 to 4 of
// these kinds) with every part in its stored form.
QString storedNumbers(QChar typ, const std::array<int, 3>& kinds, const QString& exchange, const QString& call);

// A sent exchange text (the report, then parts 2 to 4 of these kinds) with
// its serial numbers in their stored form; its other parts are the
// station's own and stay as they were sent.
QString storedSerials(const std::array<int, 3>& kinds, const QString& exchange);

// A CQ zone: a number from 1 to 40.
bool isCqZone(const QString& s);
// An ITU zone (a number from 1 to 75, at most two digits); a society's
// short name of 3 to 6 characters that is no number, which its
// headquarters station sends in place of a zone; or the sign of an IARU
// official: "AC" (the administrative council), "R1", "R2" or "R3" (a
// region's committee).
bool isItuZoneOrHeadquarters(const QString& s);

// Whether value, in its stored form, names a zone of the part's list; true
// for a part that is no zone.
bool zoneAccepted(QChar typ, int kind, const QString& value);

// The value a received part from call keeps in a field of its own, from
// its stored form: the zone field takes the first two characters of a postcode or an
// age (kind 15), the second call field the first four of a member or zone
// number (kind 16) and the first six of a club number (kind 19); empty for
// a part blank there and for the other kinds.
QString keptValue(QChar typ, int kind, const QString& part, const QString& call);

}  // namespace qy
