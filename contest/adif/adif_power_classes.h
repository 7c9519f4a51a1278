#pragma once
// The power classes of the QRP contests whose exchange holds the class
// the station works in ("VLP", "QRP", "MP", "QRO"), as the class a power
// in watts falls in: other loggers write the station's power in RX_PWR,
// not its class.
//
//   if (adifTakesPowerClass(typ, caption)) ... adifPowerClass(typ, u"5"_s)  // "QRP"

#include <QChar>
#include <QString>

namespace qy {

// Whether the received part of that caption holds a power class in
// contest type typ.
bool adifTakesPowerClass(QChar typ, const QString& caption);

// The class a power in watts ("5", "0.5", "0,5", "20 W") falls in by the
// limits of contest type typ's categories, output power; empty where the
// text is no power or the contest has no class for it.
QString adifPowerClass(QChar typ, const QString& watts);

}  // namespace qy
