#pragma once
// The subdivisions of a country (a US state, a Canadian province, a
// Mexican state, a Swiss canton) that a received part of a contest's
// exchange takes from the fields of the ADIF description that give them
// (STATE, VE_PROV), each from a station of its country alone: STATE names
// a subdivision of the station's own country, "WA" Washington for a
// station of the USA and Western Australia for one of Australia, "BE"
// Bern for a Swiss station and Berlin for a German one.
//
//   for (const QString& field : adifSubdivisionFields(typ, kind)) ...
//   if (adifTakesSubdivision(typ, kind, u"STATE"_s, value, [&] { return entityOf(call); })) ...

#include <QChar>
#include <QString>
#include <QStringList>
#include <functional>

namespace qy {

// The fields of the ADIF description that give a subdivision a received
// part of that kind (its multiTyp) takes in contest type typ: STATE, and
// VE_PROV where the part takes Canadian provinces; none for a part that
// takes no subdivision.
QStringList adifSubdivisionFields(QChar typ, int kind);

// Whether value, given in field (STATE, VE_PROV), is a subdivision that
// a received part of that kind takes in contest type typ from the
// station, whose entity (DXCC prefix: "K", "VE", "HB9") is asked only
// where value is one of the part's lists. True for every other field.
bool adifTakesSubdivision(QChar typ, int kind, const QString& field, const QString& value,
                          const std::function<QString()>& entity);

}  // namespace qy
